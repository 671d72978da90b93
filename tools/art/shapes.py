"""The art's shared palette and SVG primitives: flat shapes, lines, text as glyph outlines, splats,
brick courses and window grids. Every drawer of tools/gen_art.py and tools/art/town_*.py builds its
picture from these, so the whole town keeps one style."""

import hashlib
import math
import os
import random

PALETTE = {
    'ink': '#1a1423',
    'night': '#22305a',
    'dusk': '#4a5a8c',
    'brick': '#b8563d',
    'concrete': '#8d9299',
    'cream': '#efe3c6',
    'skin': '#e7b28c',
    'neon': '#ff4fa3',
    'gold': '#e6b43c',
    'blood': '#b3192b',
}
P = PALETTE


def write_svgs(out_dir, pieces):
    """Writes one <name>.svg per entry of `pieces` (name -> (width, height, drawing)), the drawing called
    with the width and height and giving the file's shapes."""
    for name, (w, h, draw) in pieces.items():
        body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}px" height="{h}px" viewBox="0 0 {w} {h}">',
                f'<title>{name}</title>'] + draw(w, h) + ['</svg>']
        with open(os.path.join(out_dir, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write('\n'.join(body) + '\n')


def seeded(text):
    return random.Random(int(hashlib.sha1(text.encode()).hexdigest()[:12], 16))


# --- SVG primitives -------------------------------------------------------------------------------


def num(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


def rect(x, y, w, h, fill, rx=0, op=1.0, stroke=None, sw=0):
    extra = f' rx="{num(rx)}"' if rx else ''
    if op < 1:
        extra += f' fill-opacity="{op:.2f}"'
    if stroke:
        extra += f' stroke="{P[stroke]}" stroke-width="{num(sw)}"'
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{P[fill]}"{extra}/>'


def circle(cx, cy, r, fill, op=1.0, stroke=None, sw=0):
    extra = f' fill-opacity="{op:.2f}"' if op < 1 else ''
    if stroke:
        extra += f' stroke="{P[stroke]}" stroke-width="{num(sw)}"'
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{P[fill]}"{extra}/>'


def ellipse(cx, cy, rx, ry, fill, op=1.0, stroke=None, sw=0):
    extra = f' fill-opacity="{op:.2f}"' if op < 1 else ''
    if stroke:
        extra += f' stroke="{P[stroke]}" stroke-width="{num(sw)}"'
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{P[fill]}"{extra}/>'


def poly(points, fill, op=1.0, stroke=None, sw=0):
    pts = ' '.join(f'{num(x)},{num(y)}' for x, y in points)
    extra = f' fill-opacity="{op:.2f}"' if op < 1 else ''
    if stroke:
        extra += f' stroke="{P[stroke]}" stroke-width="{num(sw)}" stroke-linejoin="round"'
    return f'<polygon points="{pts}" fill="{P[fill]}"{extra}/>'


def line(x1, y1, x2, y2, color, sw, op=1.0):
    extra = f' stroke-opacity="{op:.2f}"' if op < 1 else ''
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" stroke="{P[color]}" '
            f'stroke-width="{num(sw)}" stroke-linecap="round"{extra}/>')


FONT_FILES = {
    'bold': '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',
    'normal': '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
}
_fonts = {}


def glyph_font(weight):
    if weight not in _fonts:
        from fontTools.ttLib import TTFont
        _fonts[weight] = TTFont(FONT_FILES[weight])
    return _fonts[weight]


def text(x, y, s, size, fill, anchor='middle', weight='bold'):
    """One line of text as the outlines of its glyphs, one path on the baseline y: drawing the art then
    lays out no font, which costs the game several ms for every new size of text."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    font = glyph_font(weight)
    cmap = font.getBestCmap()
    glyphs = font.getGlyphSet()
    scale = size / font['head'].unitsPerEm
    names = [cmap.get(ord(c), '.notdef') for c in s]
    width = sum(glyphs[n].width for n in names) * scale
    pen_x = x - {'start': 0, 'middle': width / 2, 'end': width}[anchor]
    pen = SVGPathPen(glyphs, ntos=num)
    for n in names:
        glyphs[n].draw(TransformPen(pen, (scale, 0, 0, -scale, pen_x, y)))
        pen_x += glyphs[n].width * scale
    return f'<path d="{pen.getCommands()}" fill="{P[fill]}"/>'


def splats(rng, w, h, count, rmax, color='blood', op=0.9):
    out = []
    for _ in range(count):
        cx, cy = rng.uniform(0.1, 0.9) * w, rng.uniform(0.15, 0.85) * h
        r = rng.uniform(0.4, 1.0) * rmax
        out.append(circle(cx, cy, r, color, op))
        for _ in range(rng.randint(2, 4)):
            a, d = rng.uniform(0, 6.283), rng.uniform(1.1, 1.8) * r
            out.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.6, r * rng.uniform(0.15, 0.35),
                              color, op))
    return out


def bricks(w, h, rng, colour='brick'):
    out = [rect(0, 0, w, h, colour)]
    rows = int(h // 24)
    for r in range(rows):
        out.append(line(0, r * 24, w, r * 24, 'ink', 1, 0.25))
    return out


def windows(x0, y0, w, h, rng, cols, rows, lit=0.3):
    out = []
    cw, ch = w / cols, h / rows
    for c in range(cols):
        for r in range(rows):
            fill = 'gold' if rng.random() < lit else 'night'
            out.append(rect(x0 + c * cw + cw * 0.2, y0 + r * ch + ch * 0.2, cw * 0.6, ch * 0.55, fill))
    return out


def text_width(s, size, weight='bold'):
    """The advance width of one line of text at `size` px."""
    font = glyph_font(weight)
    cmap = font.getBestCmap()
    glyphs = font.getGlyphSet()
    return sum(glyphs[cmap.get(ord(c), '.notdef')].width for c in s) * size / font['head'].unitsPerEm


def fitted_text(cx, baseline, s, max_w, max_size, fill, weight='bold'):
    """One centred line of text, as large as `max_size` but never wider than `max_w`."""
    size = min(max_size, max_size * max_w / max(1.0, text_width(s, max_size, weight)))
    return text(cx, baseline, s, size, fill, weight=weight)


DARK = ('ink', 'night', 'dusk', 'blood', 'brick')


def outline_colour(fill):
    """The outline that makes a shape of `fill` read on every backdrop: cream around dark, ink around light."""
    return 'cream' if fill in DARK else 'ink'


def silhouette(shapes, w, h, colour, sw):
    """`shapes` drawn a little smaller inside their w x h box with one outline of width `sw` in `colour`
    around their outer silhouette only: the shapes are drawn once with a stroke twice as wide, then again
    over it, which covers every stroke but the outer half."""
    sx, sy = (w - 2 * sw) / w, (h - 2 * sw) / h
    inner = f'transform="translate({num(sw)} {num(sw)}) scale({sx:.4f} {sy:.4f})"'
    return ([f'<g {inner} stroke="{P[colour]}" stroke-width="{num(2 * sw)}" stroke-linejoin="round">'] + shapes +
            ['</g>', f'<g {inner}>'] + shapes + ['</g>'])
