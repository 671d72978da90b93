"""The party's own art: the figures and props of the party and its neighbours that the town's pieces do
not draw (the upper singer, the billboard, the flag pole and its flag, the shootable demon, the fourth
raver, the strobe, the ravers' demon faces, the roof pair). Flat shapes in the town's palette, every
figure with an ink outline (cream around the dark ones) so that it reads on every backdrop.

write_party_art(out_dir, gen_art) writes one SVG per name of PARTY_ART; gen_art.py calls it with itself,
whose text() writes the billboard's sign as glyph outlines."""

from art.shapes import write_svgs

INK, NIGHT, DUSK, BRICK, CONCRETE, CREAM, SKIN, NEON, GOLD, BLOOD = (
    '#1a1423', '#22305a', '#4a5a8c', '#b8563d', '#8d9299', '#efe3c6', '#e7b28c', '#ff4fa3', '#e6b43c', '#b3192b')
LINE = 3  # the outline's width


DARK = (INK, NIGHT)


def _attrs(fill, stroke, sw, op):
    if stroke == INK and fill in DARK:
        stroke = CREAM  # a dark piece is outlined in cream, so it reads on the night as on the street
    a = f' fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    if op < 1:
        a += f' opacity="{op:.2f}"'
    return a


def box(x, y, w, h, fill, rx=0, stroke=INK, sw=LINE, op=1.0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"{_attrs(fill, stroke, sw, op)}/>'


def oval(cx, cy, rx, ry, fill, stroke=INK, sw=LINE, op=1.0):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{_attrs(fill, stroke, sw, op)}/>'


def poly(points, fill, stroke=INK, sw=LINE, op=1.0):
    pts = ' '.join(f'{x},{y}' for x, y in points)
    return f'<polygon points="{pts}"{_attrs(fill, stroke, sw, op)}/>'


def line(x1, y1, x2, y2, color=INK, sw=LINE):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" stroke-width="{sw}" stroke-linecap="round"/>'


def face(w, h, hair, eyes_y=0.42, brows=False):
    """A round townsperson's head filling w x h: skin, a cap of hair, two eyes."""
    out = [oval(w / 2, h / 2 + 2, w / 2 - 3, h / 2 - 4, SKIN),
           f'<path d="M4,{h * 0.45} Q{w / 2},{-h * 0.12} {w - 4},{h * 0.45} Q{w / 2},{h * 0.18} 4,{h * 0.45} Z"'
           f'{_attrs(hair, INK, LINE, 1)}/>',
           oval(w * 0.36, h * eyes_y + 6, 3, 4, INK, stroke=None), oval(w * 0.64, h * eyes_y + 6, 3, 4, INK, stroke=None)]
    if brows:
        out += [line(w * 0.28, h * eyes_y - 1, w * 0.42, h * eyes_y + 1), line(w * 0.58, h * eyes_y + 1, w * 0.72, h * eyes_y - 1)]
    return out


def townsperson(w, h, shirt, trousers, arm_up=False):
    """A standing figure without its head, feet at the bottom: legs, shirt, arms."""
    leg_w, top = w * 0.28, h * 0.5
    out = [box(w * 0.18, top, leg_w, h * 0.5 - 6, trousers, rx=4), box(w * 0.54, top, leg_w, h * 0.5 - 6, trousers, rx=4),
           box(w * 0.1, h - 12, w * 0.36, 10, INK, rx=4, stroke=CREAM, sw=1.5),
           box(w * 0.5, h - 12, w * 0.36, 10, INK, rx=4, stroke=CREAM, sw=1.5),
           box(w * 0.12, 6, w * 0.76, h * 0.5, shirt, rx=10),
           box(2, 12, w * 0.16, h * 0.4, shirt, rx=6)]
    if arm_up:
        out.append(poly([(w - 2, 14), (w - 14, 12), (w - 8, -0.0 + 2), (w - 2, 2)], shirt))
    else:
        out.append(box(w * 0.82, 12, w * 0.16, h * 0.4, shirt, rx=6))
    out += [oval(w * 0.1, h * 0.5 + 8, 6, 6, SKIN), oval(w * 0.9, h * 0.5 + 8 if not arm_up else 6, 6, 6, SKIN)]
    return out


_text = None  # gen_art's text(), set by write_party_art


def billboard(w, h):
    # the party's billboard: a lit frame on two legs, an empty cream field for the head to be sprayed on,
    # and the party's name on its neon strip
    sign = [_text(w / 2, h - 32, 'BLOCK PARTY TONIGHT', 10, 'ink')] if _text else []
    return [box(w * 0.2, h - 18, 10, 18, CONCRETE), box(w * 0.8 - 10, h - 18, 10, 18, CONCRETE),
            box(2, 2, w - 4, h - 20, GOLD, rx=4), box(12, 12, w - 24, h - 46, CREAM, rx=2, stroke=DUSK, sw=2),
            box(12, h - 44, w - 24, 16, NEON, stroke=None)] + sign + [
            oval(20, 8, 4, 4, CREAM, stroke=None), oval(w / 2, 8, 4, 4, CREAM, stroke=None),
            oval(w - 20, 8, 4, 4, CREAM, stroke=None)]


def flag(w, h):
    return [poly([(2, 2), (w - 2, 6), (w - 10, h / 2), (w - 2, h - 6), (2, h - 2)], NEON),
            oval(w * 0.4, h / 2, 8, 8, GOLD, stroke=INK, sw=2)]


def pole(w, h):
    return [box(2, h / 2 - 4, w - 4, 8, CONCRETE, rx=4), oval(w - 6, h / 2, 5, 5, GOLD), box(0, 0, 10, h, DUSK, rx=2)]


def demon(w, h):
    return [poly([(w * 0.2, h * 0.18), (w * 0.08, 2), (w * 0.36, h * 0.12)], BLOOD),
            poly([(w * 0.8, h * 0.18), (w * 0.92, 2), (w * 0.64, h * 0.12)], BLOOD),
            oval(w / 2, h * 0.3, w * 0.38, h * 0.2, BLOOD),
            box(w * 0.16, h * 0.42, w * 0.68, h * 0.46, BLOOD, rx=10),
            box(w * 0.16, h - 14, w * 0.28, 12, INK, rx=4, stroke=CREAM, sw=1.5),
            box(w * 0.56, h - 14, w * 0.28, 12, INK, rx=4, stroke=CREAM, sw=1.5),
            oval(w * 0.38, h * 0.28, 4, 3, GOLD, stroke=None), oval(w * 0.62, h * 0.28, 4, 3, GOLD, stroke=None),
            line(w * 0.36, h * 0.38, w * 0.64, h * 0.38, INK, 2)]


def smoke(w, h):
    return [oval(w * 0.3, h * 0.7, w * 0.22, h * 0.22, CONCRETE, stroke=None, op=0.5),
            oval(w * 0.55, h * 0.45, w * 0.25, h * 0.25, CONCRETE, stroke=None, op=0.4),
            oval(w * 0.7, h * 0.2, w * 0.2, h * 0.18, CONCRETE, stroke=None, op=0.3)]


def strobe(w, h):
    return [poly([(w / 2 - 8, 0), (w / 2 + 8, 0), (w, h), (0, h)], CREAM, stroke=None, op=0.35)]


def rave_demons(w, h):
    out = []
    for i, x in enumerate((60, 170, 280, 390)):
        out += [oval(x, h * 0.35, 30, 36, BLOOD, stroke=INK, sw=2, op=0.85),
                oval(x - 10, h * 0.32, 4, 3, GOLD, stroke=None), oval(x + 10, h * 0.32, 4, 3, GOLD, stroke=None),
                poly([(x - 26, h * 0.22), (x - 34, h * 0.04), (x - 14, h * 0.16)], BLOOD, sw=2),
                poly([(x + 26, h * 0.22), (x + 34, h * 0.04), (x + 14, h * 0.16)], BLOOD, sw=2)]
    return out


def cup(w, h):
    return [poly([(2, 2), (w - 2, 2), (w - 5, h - 2), (5, h - 2)], BLOOD), box(2, 2, w - 4, 4, CREAM, stroke=None)]


def mouth(w, h):
    return [oval(w / 2, h / 2, w / 2 - 2, h / 2 - 2, INK, stroke=None), oval(w / 2, h * 0.7, w * 0.25, h * 0.15, BLOOD, stroke=None)]


def mic_stand(w, h):
    """The upper singer's stand: a tripod foot, the pole, and a boom leaning in to his mouth with the
    microphone at its top-left end."""
    px = w - 10  # the pole's x
    out = [line(px - 12, h - 2, px, h - 22, INK, 6), line(px + 8, h - 2, px, h - 22, INK, 6),
           line(px, h - 22, px, 44, INK, 6), line(px, 44, 12, 16, INK, 6),
           line(px - 12, h - 2, px, h - 22, CONCRETE, 3), line(px + 8, h - 2, px, h - 22, CONCRETE, 3),
           line(px, h - 22, px, 44, CONCRETE, 3), line(px, 44, 12, 16, CONCRETE, 3),
           oval(px, 44, 4, 4, GOLD, sw=1.5)]
    # the microphone: a dark head (cream-outlined) on a short grip
    out += [poly([(6, 10), (14, 6), (20, 14), (12, 20)], INK, sw=1.5),
            oval(8, 8, 7, 7, INK, stroke=CREAM, sw=2), line(3, 6, 12, 6, DUSK, 1.5), line(3, 10, 13, 10, DUSK, 1.5)]
    return out


def singer_head(w, h):
    """The upper singer's head: a tall dark quiff (cream-outlined), sideburns, an ear, eyes shut in the
    song under raised brows, and a closed mouth that the open mouth covers while he sings."""
    cx = w / 2
    return [oval(w - 6, h * 0.55, 5, 7, SKIN),
            oval(cx - 1, h * 0.58, w / 2 - 5, h * 0.4, SKIN),
            f'<path d="M5,{h * 0.5} C2,{h * 0.12} {w * 0.3},{-2} {w * 0.62},{3} C{w * 0.95},{7} {w},{h * 0.28} '
            f'{w - 6},{h * 0.42} C{w * 0.7},{h * 0.22} {w * 0.3},{h * 0.26} 9,{h * 0.52} Z"{_attrs(NIGHT, INK, LINE, 1)}/>',
            box(5, h * 0.42, 5, h * 0.26, NIGHT, rx=2, sw=1.5),
            f'<path d="M{w * 0.26},{h * 0.5} q5,-4 10,0" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>',
            f'<path d="M{w * 0.56},{h * 0.5} q5,-4 10,0" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>',
            line(w * 0.24, h * 0.37, w * 0.44, h * 0.33, INK, 2.5), line(w * 0.54, h * 0.33, w * 0.74, h * 0.37, INK, 2.5),
            line(cx - 5, h * 0.76, cx + 5, h * 0.76, INK, 2)]


def singer_body(w, h):
    """The upper singer's body from the collar down: a gold stage jacket with dark lapels over a neon
    shirt, one arm flung out, the other hand on the microphone's boom, dark trousers and boots."""
    jacket_bottom = h * 0.52
    return [box(w * 0.2, jacket_bottom - 6, w * 0.26, h - jacket_bottom - 4, NIGHT, rx=3),
            box(w * 0.52, jacket_bottom - 6, w * 0.26, h - jacket_bottom - 4, NIGHT, rx=3),
            box(w * 0.12, h - 12, w * 0.36, 10, INK, rx=4, stroke=CREAM, sw=1.5),
            box(w * 0.5, h - 12, w * 0.38, 10, INK, rx=4, stroke=CREAM, sw=1.5),
            # the flung-out arm (behind the jacket) ends in an open hand
            poly([(w * 0.22, 10), (2, h * 0.3), (6, h * 0.36), (w * 0.26, h * 0.2)], GOLD),
            oval(5, h * 0.36, 6, 6, SKIN),
            poly([(w * 0.14, 4), (w * 0.86, 4), (w * 0.9, jacket_bottom), (w * 0.1, jacket_bottom)], GOLD),
            poly([(w * 0.38, 4), (w * 0.62, 4), (w * 0.56, h * 0.3), (w * 0.44, h * 0.3)], NEON, sw=2),
            poly([(w * 0.36, 4), (w * 0.44, 4), (w * 0.47, h * 0.3), (w * 0.32, h * 0.14)], INK, sw=1.5),
            poly([(w * 0.56, 4), (w * 0.64, 4), (w * 0.68, h * 0.14), (w * 0.53, h * 0.3)], INK, sw=1.5),
            oval(w * 0.5, h * 0.38, 2, 2, INK, stroke=None), oval(w * 0.5, h * 0.45, 2, 2, INK, stroke=None),
            # the other arm reaches up to the boom
            poly([(w * 0.78, 8), (w - 1, 4), (w - 4, 14), (w * 0.8, h * 0.2)], GOLD),
            oval(w - 6, 7, 6, 6, SKIN)]


# name -> (width, height, drawing)
PARTY_ART = {
    'partySingerHead': (48, 54, singer_head),
    'partySingerBody': (60, 150, singer_body),
    'partyMouth': (16, 12, mouth),
    'partyMicStand': (48, 170, mic_stand),
    'partyBillboard': (300, 150, billboard),
    'partyFlag': (60, 36, flag),
    'partyFlagPole': (110, 12, pole),
    'partyDemon': (60, 100, demon),
    'partyDemonSmoke': (60, 60, smoke),
    'partyRaverBody': (48, 130, lambda w, h: townsperson(w, h, GOLD, NIGHT, arm_up=True)),
    'partyStrobe': (120, 260, strobe),
    'partyRaveDemons': (460, 120, rave_demons),
    'roofPairHead1': (52, 56, lambda w, h: face(w, h, BRICK)),
    'roofPairHead2': (52, 56, lambda w, h: face(w, h, GOLD, brows=True)),
    'roofPairMouth': (14, 10, mouth),
    'roofPairBody1': (60, 150, lambda w, h: townsperson(w, h, DUSK, INK)),
    'roofPairBody2': (60, 150, lambda w, h: townsperson(w, h, BRICK, NIGHT, arm_up=True)),
    'roofPairCup': (14, 18, cup),
}


def write_party_art(out_dir, gen_art):
    global _text
    _text = gen_art.text
    write_svgs(out_dir, PARTY_ART)
