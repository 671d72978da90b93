"""The corpse body's own pieces (meldbody1 to meldbody14): what a fall does to the hero's body, laid over
the rig pieces that the corpse is made of (tools/timelines/death.py places them along the figure).

Each piece is drawn lying, as the corpse lies: along x, the head's side toward +x. They are the hero's
colours torn and bloodied (his gold shirt, cream trousers, ink shoes, skin), flat, with one outline (ink
around light shapes, cream around dark ones) so that they read on the grey roof and the dark road alike.
The first six and the pool under him come with any landing; the rest only with the street's harder one.
ART lists (name, w, h, drawer); gen_art.py adds them to the library.
"""

OUT = 1.6  # outline width


def pieces(P, rect, circle, ellipse, poly, line):
    def outline_of(fill):
        return 'cream' if fill in ('ink', 'night', 'dusk', 'blood', 'brick') else 'ink'

    def ragged(x0, y0, w, h, teeth, rng):
        """A torn patch: a box whose right edge is ripped in `teeth` points."""
        pts = [(x0, y0)]
        for i in range(teeth + 1):
            reach = 0.85 + 0.15 * rng.random() if i % 2 else 0.76
            pts.append((x0 + w * reach, y0 + h * i / teeth))
        return pts + [(x0, y0 + h)]

    def drops(rng, w, h, n, rmax):
        return [circle(rng.uniform(w * 0.15, w * 0.85), rng.uniform(h * 0.15, h * 0.85), rng.uniform(1.2, rmax),
                       'blood', op=0.9) for _ in range(n)]

    # The shirt torn open over the chest, the skin under it grazed.
    def torn_shirt(name, w, h, rng):
        return [poly(ragged(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 6, rng), 'gold', stroke='ink', sw=OUT),
                ellipse(w * 0.72, h * 0.5, w * 0.18, h * 0.3, 'skin', stroke='ink', sw=1),
                ellipse(w * 0.72, h * 0.52, w * 0.1, h * 0.16, 'blood')] + drops(rng, w, h, 4, 2.4)

    # A sleeve scraped through to the skin.
    def graze(name, w, h, rng):
        out = [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'skin', rx=h / 2 - OUT, stroke='ink', sw=OUT)]
        out += [line(w * (0.2 + 0.15 * i), h * 0.3, w * (0.3 + 0.15 * i), h * 0.75, 'blood', 1.6) for i in range(4)]
        return out

    # A torn trouser leg, the shin showing through the rip.
    def torn_leg(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'cream', rx=h / 2 - OUT, stroke='ink', sw=OUT),
                poly([(w * 0.3, h * 0.15), (w * 0.55, h * 0.05), (w * 0.7, h * 0.4), (w * 0.5, h * 0.95),
                      (w * 0.35, h * 0.6)], 'skin', stroke='ink', sw=1),
                ellipse(w * 0.5, h * 0.5, w * 0.08, h * 0.2, 'blood')]

    # A hand in its own blood.
    def bloody_hand(name, w, h, rng):
        return [ellipse(w / 2, h / 2, w / 2 - OUT, h / 2 - OUT, 'blood', stroke='cream', sw=OUT),
                ellipse(w * 0.45, h * 0.5, w * 0.22, h * 0.24, 'skin', stroke='ink', sw=1)]

    # Fingers bent the wrong way.
    def broken_fingers(name, w, h, rng):
        out = [ellipse(w * 0.3, h / 2, w * 0.26, h * 0.34, 'skin', stroke='ink', sw=OUT)]
        for i, turn in enumerate((-0.35, 0.1, 0.45)):
            y = h * (0.28 + 0.22 * i)
            out.append(poly([(w * 0.5, y - 2), (w * 0.78, y - 2 + h * turn * 0.3), (w * 0.97, y + h * turn),
                             (w * 0.93, y + h * turn + 4), (w * 0.74, y + 2 + h * turn * 0.3), (w * 0.5, y + 2)],
                            'skin', stroke='ink', sw=1))
        return out

    # The shoe knocked off at the impact, lying on its side.
    def lost_shoe(name, w, h, rng):
        return [rect(OUT, h * 0.3, w - 2 * OUT, h * 0.7 - OUT, 'ink', rx=h * 0.3, stroke='cream', sw=OUT),
                rect(w * 0.1, h * 0.72, w * 0.8, h * 0.14, 'cream'),
                line(w * 0.3, h * 0.3, w * 0.45, h * 0.05, 'cream', 1.4)]

    # The foot it came off: a sock.
    def sock(name, w, h, rng):
        return [rect(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'cream', rx=h / 2 - OUT, stroke='ink', sw=OUT),
                rect(w * 0.1, OUT, w * 0.14, h - 2 * OUT, 'blood', op=0.8)]

    # A forearm bone through the sleeve.
    def bone(name, w, h, rng):
        return [ellipse(w * 0.5, h * 0.5, w * 0.3, h * 0.4, 'blood'),
                rect(w * 0.2, h * 0.38, w * 0.62, h * 0.24, 'cream', rx=h * 0.12, stroke='ink', sw=OUT),
                circle(w * 0.84, h * 0.4, h * 0.16, 'cream', stroke='ink', sw=1),
                circle(w * 0.84, h * 0.62, h * 0.16, 'cream', stroke='ink', sw=1)]

    # The shin bent at the break.
    def twisted_shin(name, w, h, rng):
        return [poly([(OUT, h * 0.35), (w * 0.55, h * 0.3), (w - OUT, OUT), (w - OUT, h * 0.35),
                      (w * 0.6, h * 0.7), (OUT, h * 0.7)], 'cream', stroke='ink', sw=OUT),
                circle(w * 0.56, h * 0.5, h * 0.16, 'blood')]

    # The pool that spreads under him.
    def pool(name, w, h, rng):
        out = [ellipse(w / 2, h / 2, w / 2 - OUT, h / 2 - OUT, 'blood', op=0.92, stroke='ink', sw=OUT)]
        out += [ellipse(rng.uniform(w * 0.1, w * 0.9), rng.uniform(h * 0.3, h * 0.7), rng.uniform(5, 10),
                        rng.uniform(3, 5), 'blood', op=0.92) for _ in range(5)]
        out.append(ellipse(w * 0.4, h * 0.4, w * 0.2, h * 0.14, 'ink', op=0.25))
        return out

    # The belt snapped at the buckle.
    def snapped_belt(name, w, h, rng):
        return [rect(OUT, h * 0.35, w * 0.45, h * 0.3, 'ink', stroke='cream', sw=1),
                rect(w * 0.55, h * 0.25, w * 0.45 - OUT, h * 0.3, 'ink', stroke='cream', sw=1),
                rect(w * 0.42, h * 0.2, w * 0.14, h * 0.55, 'gold', stroke='ink', sw=1)]

    # A strip of the shirt torn loose.
    def shirt_strip(name, w, h, rng):
        return [poly([(OUT, h * 0.3), (w * 0.5, OUT), (w - OUT, h * 0.4), (w * 0.8, h - OUT), (w * 0.3, h * 0.7)],
                     'gold', stroke='ink', sw=OUT),
                line(w * 0.25, h * 0.45, w * 0.75, h * 0.5, 'blood', 1.6)]

    return [
        ('meldbody1', 34, 30, torn_shirt), ('meldbody2', 26, 12, graze), ('meldbody3', 26, 12, graze),
        ('meldbody4', 40, 16, torn_leg), ('meldbody5', 40, 16, torn_leg), ('meldbody6', 22, 20, bloody_hand),
        ('meldbody7', 24, 20, broken_fingers), ('meldbody8', 30, 14, lost_shoe), ('meldbody9', 22, 11, sock),
        ('meldbody10', 30, 14, bone), ('meldbody11', 34, 18, twisted_shin), ('meldbody12', 170, 26, pool),
        ('meldbody13', 26, 14, snapped_belt), ('meldbody14', 24, 16, shirt_strip),
    ]
