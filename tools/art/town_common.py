"""Shared pieces of the night town's art: lit facades, skylines, signs and rooms. The area tables
(tools/art/town_*.py) build their pictures from these, so streets, buildings, roofs and hall share
one look: flat shapes in the title's night palette, dark walls with warm lit windows, neon signs
with the town's own names on them."""

from art.shapes import circle, fitted_text, line, poly, rect  # noqa: F401

# Fraction of a facade's windows that are lit: a town at night, not a town asleep.
LIT = 0.45


def window_grid(x0, y0, w, h, rng, cols, rows, lit=LIT, frame='ink', sill='concrete'):
    """A grid of windows, some lit (gold with a brighter core, a few with a blind), the others dark,
    each in a frame over a sill. Few shapes a window: a facade of a hundred windows rasterises in a
    few milliseconds."""
    out = []
    cw, ch = w / cols, h / rows
    for c in range(cols):
        for r in range(rows):
            x, y = x0 + c * cw + cw * 0.18, y0 + r * ch + ch * 0.16
            ww, wh = cw * 0.64, ch * 0.58
            out.append(rect(x - 3, y - 2, ww + 6, wh + 7, frame))
            out.append(rect(x - 4, y + wh + 2, ww + 8, 3, sill))
            if rng.random() < lit:
                out.append(rect(x, y, ww, wh, 'gold'))
                if rng.random() < 0.3:  # a blind half down
                    out.append(rect(x, y, ww, wh * 0.4, 'brick', op=0.8))
            else:
                out.append(rect(x, y, ww, wh, 'night'))
    return out


def facade(w, h, rng, wall='brick', floor_h=110, col_w=90, lit=LIT, top=True):
    """A building face filling its whole rectangle: wall, storey lines, a window grid and a cornice."""
    out = [rect(0, 0, w, h, wall)]
    rows = max(2, int(h // floor_h))
    cols = max(2, int(w // col_w))
    for r in range(1, rows):
        out.append(rect(0, r * h / rows - 3, w, 6, 'ink', op=0.35))
    out += window_grid(w * 0.04, h * 0.04, w * 0.92, h * 0.92, rng, cols, rows, lit)
    out.append(rect(0, 0, 5, h, 'ink', op=0.4))
    out.append(rect(w - 5, 0, 5, h, 'ink', op=0.4))
    if top:
        out += [rect(0, 0, w, 16, 'ink'), rect(0, 16, w, 5, 'concrete')]
    return out


def skyline(w, h, rng, bands=(('night', 0.95), ('dusk', 0.7), ('ink', 0.45))):
    """Far buildings in bands, back to front, with lit windows and a few roof antennas; above them
    the art stays transparent so the sky shows."""
    out = []
    for colour, top in bands:
        x = -rng.uniform(0, 30)
        while x < w:
            bw = rng.uniform(36, 110)
            bh = h * min(1.0, rng.uniform(top - 0.25, top))
            out.append(rect(x, h - bh, bw + 1, bh, colour))
            if rng.random() < 0.3:
                out.append(line(x + bw / 2, h - bh, x + bw / 2, h - bh - rng.uniform(10, 30), colour, 2))
                out.append(circle(x + bw / 2, h - bh - 30, 2, 'neon'))
            for _ in range(int(bw * bh / 1400)):
                if rng.random() < 0.5:
                    out.append(rect(x + rng.uniform(4, max(5, bw - 9)), h - bh + rng.uniform(8, max(9, bh - 10)), 5, 7,
                                    'gold', op=0.9))
            x += bw
    return out


def sign(w, h, lines, fill='ink', ink='neon', border='neon', rx=10):
    """A sign board with one or two lines of readable text."""
    out = [rect(3, 3, w - 6, h - 6, fill, rx=rx, stroke=border, sw=5)]
    if len(lines) == 1:
        out.append(fitted_text(w / 2, h * 0.66, lines[0], w * 0.84, h * 0.5, ink))
    else:
        out.append(fitted_text(w / 2, h * 0.47, lines[0], w * 0.84, h * 0.34, ink))
        out.append(fitted_text(w / 2, h * 0.8, lines[1], w * 0.84, h * 0.2, 'cream', weight='normal'))
    return out


def room(w, h, rng, wall='dusk', floor='ink', lamps=2):
    """A lit interior seen through the building: back wall, floor, skirting, lamps and a picture;
    it fills its whole rectangle."""
    out = [rect(0, 0, w, h, wall), rect(0, h * 0.8, w, h * 0.2, floor), rect(0, h * 0.78, w, h * 0.03, 'cream', op=0.7)]
    for i in range(lamps):
        cx = w * (i + 0.5) / lamps
        out += [line(cx, 0, cx, h * 0.14, 'ink', 2), poly([(cx - 14, h * 0.2), (cx + 14, h * 0.2), (cx + 8, h * 0.14),
                                                            (cx - 8, h * 0.14)], 'gold'),
                poly([(cx - 14, h * 0.2), (cx + 14, h * 0.2), (cx + 50, h * 0.78), (cx - 50, h * 0.78)], 'gold', op=0.12)]
    px = w * rng.uniform(0.15, 0.6)
    out.append(rect(px, h * 0.3, w * 0.18, h * 0.24, 'brick', stroke='gold', sw=3))
    return out
