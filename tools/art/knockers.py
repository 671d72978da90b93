"""Art of the characters who knock the player about, drawn for their own timelines
(tools/timelines/characters_knockers.py): the kicker on the ledges, the dodgeball thrower, God's
lightning bolt, tablet, golf club and kicking foot, and the seventh death's jaw.

Each piece is flat, in the town's palette, with one outline (ink around light shapes, cream around dark
ones) so it reads on every backdrop. Pieces are drawn facing right, limbs with their joint at the top.
ART lists (name, w, h, drawer); gen_art.py adds them to the library.
"""

OUT = 2.2  # outline width


def pieces(P, rect, circle, ellipse, poly, line):
    def outline_of(fill):
        return 'cream' if fill in ('ink', 'night', 'dusk', 'blood', 'brick') else 'ink'

    def capsule(w, h, fill):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, fill, rx=(w - 2 * OUT) / 2, stroke=outline_of(fill), sw=OUT)]

    # The kicker: a lanky figure in a gold tracksuit with a neon band.
    def talvo_leg(name, w, h, rng):
        return capsule(w, h - 8, 'gold') + [rect(OUT, h - 14, w + 0 - 2 * OUT, 12, 'ink', rx=4, stroke='cream', sw=OUT)]

    def talvo_body(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'gold', rx=10, stroke='ink', sw=OUT),
                rect(OUT, h * 0.35, w - 2 * OUT, 8, 'neon'),
                line(w / 2, 8, w / 2, h - 8, 'ink', 1.5)]

    def talvo_head(name, w, h, rng):
        return [circle(w / 2, h / 2, w / 2 - OUT, 'skin', stroke='ink', sw=OUT),
                rect(4, h * 0.22, w - 8, 7, 'neon', rx=3),
                circle(w * 0.64, h * 0.52, 2.5, 'ink'), line(w * 0.5, h * 0.74, w * 0.78, h * 0.7, 'ink', 2)]

    # The thrower: a stocky gym teacher in a dusk tracksuit with a whistle.
    def brisko_legs(name, w, h, rng):
        return [rect(OUT, OUT, w * 0.45, h - 2 * OUT, 'dusk', rx=6, stroke='cream', sw=OUT),
                rect(w * 0.55 - OUT, OUT, w * 0.45, h - 2 * OUT, 'dusk', rx=6, stroke='cream', sw=OUT),
                rect(0, h - 10, w * 0.5, 10, 'cream', rx=3), rect(w * 0.5, h - 10, w * 0.5, 10, 'cream', rx=3)]

    def brisko_body(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'dusk', rx=14, stroke='cream', sw=OUT),
                rect(w * 0.2, 6, 5, h * 0.7, 'cream'), rect(w * 0.7, 6, 5, h * 0.7, 'cream'),
                line(w * 0.5, 4, w * 0.5, h * 0.45, 'gold', 2), circle(w * 0.5, h * 0.48, 5, 'gold', stroke='ink', sw=1.5)]

    def brisko_head(name, w, h, rng):
        return [circle(w / 2, h / 2, w / 2 - OUT, 'skin', stroke='ink', sw=OUT),
                poly([(4, h * 0.35), (w / 2, 2), (w - 4, h * 0.35)], 'blood', stroke='ink', sw=1.5),
                rect(w * 0.55, h * 0.28, w * 0.42, 6, 'blood'),
                circle(w * 0.66, h * 0.5, 2.5, 'ink'), rect(w * 0.5, h * 0.62, w * 0.3, 3, 'ink')]

    def brisko_mouth(name, w, h, rng):
        return [ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 'ink', stroke='cream', sw=1)]

    def brisko_arm(name, w, h, rng):
        return capsule(w, h - 12, 'dusk') + [circle(w / 2, h - 9, 8, 'skin', stroke='ink', sw=1.5)]

    # God's things.
    def god_bolt(name, w, h, rng):
        pts = [(w * 0.55, 0), (w * 0.25, h * 0.45), (w * 0.5, h * 0.45), (w * 0.2, h), (w * 0.85, h * 0.38),
               (w * 0.58, h * 0.38), (w * 0.9, 0)]
        return [poly(pts, 'gold', stroke='cream', sw=3), poly(pts, 'cream', op=0.35)]

    def god_tablet(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'ink', rx=5, stroke='cream', sw=OUT),
                rect(6, 6, w - 12, h - 14, 'dusk'), rect(10, 10, w * 0.5, 4, 'cream'),
                rect(10, 18, w * 0.35, 4, 'neon')]

    def god_golf(name, w, h, rng):
        return [line(w * 0.7, 4, w * 0.35, h - 12, 'concrete', 4), rect(2, h - 14, w * 0.45, 10, 'cream', rx=3, stroke='ink', sw=1.5)]

    def god_foot(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'cream', rx=h / 2 - OUT, stroke='ink', sw=OUT),
                rect(w * 0.2, h * 0.35, w * 0.6, 3, 'concrete')]

    def death_jaw(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'cream', rx=4, stroke='ink', sw=OUT)] + \
            [line(6 + i * (w - 12) / 4, OUT, 6 + i * (w - 12) / 4, h * 0.6, 'ink', 1.2) for i in range(5)]

    return [
        ('talvoLeg', 16, 66, talvo_leg), ('talvoBody', 48, 72, talvo_body), ('talvoHead', 40, 44, talvo_head),
        ('briskoLegs', 44, 72, brisko_legs), ('briskoBody', 52, 66, brisko_body), ('briskoHead', 44, 48, brisko_head),
        ('briskoMouth', 14, 8, brisko_mouth), ('briskoArmArt', 16, 62, brisko_arm),
        ('godBolt', 120, 420, god_bolt), ('godTablet', 44, 32, god_tablet), ('godGolf', 40, 70, god_golf),
        ('godFootKick', 34, 16, god_foot), ('deathJaw', 30, 12, death_jaw),
    ]


NAMES = ['talvoLeg', 'talvoBody', 'talvoHead', 'briskoLegs', 'briskoBody', 'briskoHead', 'briskoMouth',
         'briskoArmArt', 'godBolt', 'godTablet', 'godGolf', 'godFootKick', 'deathJaw']
