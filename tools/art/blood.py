"""The blood that deaths leave on the street and the death roof: flat dark-red pieces that the blood
timelines (tools/timelines/blood.py) lay on the road and roof art.

- `bloodPool1` .. `bloodPool4`: wet pools seen at the street's low angle (wide, flat), a darker core and
  a glint, each with a few drops around it; the splats grow them stage by stage.
- `bloodSpatter1` .. `bloodSpatter3`: a spray of drops thrown off an impact.
- `bloodSmear1`, `bloodSmear2`: the long wet trails that a tumbling corpse leaves.
- `bloodDried1` .. `bloodDried3`: the same stains gone dark, for a surface that has taken its last blood.
- `bloodDrip`, `bloodDripDried`: blood run down the front of the death roof's building.

Each piece is drawn in the palette of gen_art.py, seeded by its name, so every run writes the same bytes.
"""

import math
import os

POOLS = ['bloodPool%d' % n for n in range(1, 5)]
SPATTERS = ['bloodSpatter%d' % n for n in range(1, 4)]
SMEARS = ['bloodSmear1', 'bloodSmear2']
DRIED = ['bloodDried%d' % n for n in range(1, 4)]
DRIPS = ['bloodDrip', 'bloodDripDried']

SIZES = {**{n: (140, 40) for n in POOLS}, **{n: (110, 34) for n in SPATTERS}, **{n: (240, 26) for n in SMEARS},
         **{n: (170, 44) for n in DRIED}, **{n: (40, 300) for n in DRIPS}}


def names():
    """Every blood art class this module writes."""
    return POOLS + SPATTERS + SMEARS + DRIED + DRIPS


def blob(g, rng, cx, cy, rx, ry, fill, op=1.0, lobes=9):
    """An irregular flat blob: a polygon round (cx, cy) whose radius wobbles lobe by lobe."""
    pts = []
    steps = lobes * 4
    phase = [rng.uniform(0.78, 1.0) for _ in range(lobes)]
    for i in range(steps):
        a = 2 * math.pi * i / steps
        r = phase[(i // 4) % lobes] if i % 4 else 1.0
        pts.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return g.poly(pts, fill, op)


def drops(g, rng, w, h, count, rmax, fill='blood', op=1.0):
    out = []
    for _ in range(count):
        r = rng.uniform(0.35, 1.0) * rmax
        out.append(g.ellipse(rng.uniform(r, w - r), rng.uniform(r * 0.5, h - r * 0.5), r, r * 0.55, fill, op))
    return out


def pool(g, rng, w, h):
    return ([blob(g, rng, w / 2, h / 2, w * 0.36, h * 0.34, 'blood')] +
            [blob(g, rng, w * 0.5, h * 0.52, w * 0.2, h * 0.18, 'ink', 0.35)] +
            drops(g, rng, w, h, 5, h * 0.12) +
            [g.ellipse(w * 0.38, h * 0.36, w * 0.06, h * 0.05, 'cream', 0.45)])


def spatter(g, rng, w, h):
    return drops(g, rng, w, h, 14, h * 0.16) + [blob(g, rng, w / 2, h / 2, w * 0.14, h * 0.2, 'blood')]


def smear(g, rng, w, h):
    out = []
    x = w * 0.04
    while x < w * 0.92:
        step = rng.uniform(w * 0.08, w * 0.16)
        out.append(blob(g, rng, x + step / 2, h / 2 + rng.uniform(-1.5, 1.5), step * 0.7, h * rng.uniform(0.22, 0.4),
                        'blood', lobes=5))
        x += step * 0.8
    return out + [g.rect(w * 0.1, h * 0.46, w * 0.75, 2, 'ink', op=0.3)]


def dried(g, rng, w, h):
    # Old blood: the stain and its drops darkened by the ink over them.
    stain = [blob(g, rng, w / 2, h / 2, w * 0.42, h * 0.36, 'blood'),
             blob(g, rng, w * 0.3, h * 0.6, w * 0.16, h * 0.16, 'blood')] + drops(g, rng, w, h, 7, h * 0.1)
    core = blob(g, rng, w / 2, h * 0.5, w * 0.26, h * 0.2, 'ink', 0.3)
    return stain + darkened([s.replace(g.P['blood'], g.P['ink']) for s in stain]) + [core]


def darkened(shapes, op=0.45):
    """The same shapes again in ink as one layer, so that overlaps darken once."""
    return [f'<g opacity="{op:.2f}">'] + shapes + ['</g>']


def drip(g, rng, w, h, old):
    runs = [(w * 0.25, 4, h * rng.uniform(0.4, 0.8)), (w * 0.5, 5, h * 0.97), (w * 0.75, 4, h * rng.uniform(0.4, 0.8))]

    def shapes(fill):
        out = [g.rect(w * 0.1, 0, w * 0.8, h * 0.05, fill, rx=4)]
        for x, width, length in runs:
            out.append(g.rect(x - width / 2, 0, width, length - 5, fill, rx=2))
            out.append(g.ellipse(x, length - 5, width * 0.9, 5, fill))
        return out
    return shapes('blood') + (darkened(shapes('ink')) if old else [])


def shapes(g, name, w, h):
    # A dried drip runs where the wet one ran.
    rng = g.seeded(name.replace('DripDried', 'Drip'))
    if name in POOLS:
        return pool(g, rng, w, h)
    if name in SPATTERS:
        return spatter(g, rng, w, h)
    if name in SMEARS:
        return smear(g, rng, w, h)
    if name in DRIED:
        return dried(g, rng, w, h)
    return drip(g, rng, w, h, name.endswith('Dried'))


def write(g, out_dir):
    """Writes every blood piece as <name>.svg; `g` is gen_art (its palette and primitives)."""
    for name in names():
        w, h = SIZES[name]
        body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}px" height="{h}px" viewBox="0 0 {w} {h}">',
                f'<title>{name}</title>'] + shapes(g, name, w, h) + ['</svg>']
        with open(os.path.join(out_dir, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write('\n'.join(body) + '\n')
