"""Scenery pieces that the sections and the town's ceilings draw of their own: the road's manholes and
drains that slide with the near half of the street, the hall stairs' balustrade behind the steps, and the
two ceilings that the player can see (a gilt lintel over the hall's scoreboard, a steel beam under the
party roof) and the title's foot. Flat shapes in the town's palette with an ink outline, as the party's art.

write(out_dir) writes one SVG per name of SCENERY_ART; gen_art.py calls it after the named art."""

from art.party import BLOOD, BRICK, CONCRETE, CREAM, DUSK, GOLD, INK, NIGHT, box, line, oval, poly
from art.shapes import write_svgs


def manhole(w, h):
    # a round iron lid seen low from the pavement: a flat ellipse with its rim and a cross of ribs
    cx, cy = w / 2, h / 2
    return [oval(cx, cy, w / 2 - 2, h / 2 - 2, NIGHT, stroke=CONCRETE, sw=2),
            oval(cx, cy, w / 2 - 9, h / 2 - 5, DUSK, stroke=None, op=0.6),
            line(cx - w * 0.3, cy, cx + w * 0.3, cy, CONCRETE, 1.5),
            line(cx - w * 0.15, cy - h * 0.25, cx + w * 0.15, cy + h * 0.25, CONCRETE, 1.5),
            line(cx + w * 0.15, cy - h * 0.25, cx - w * 0.15, cy + h * 0.25, CONCRETE, 1.5)]


def drain(w, h):
    # a kerb drain's grate: a dark slot with bars, its concrete lip on top
    out = [box(1, 4, w - 2, h - 5, INK, stroke=CONCRETE, sw=2), box(0, 0, w, 5, CONCRETE, stroke=None)]
    for i in range(1, 8):
        x = w * i / 8
        out.append(line(x, 6, x, h - 3, DUSK, 2))
    return out


def balustrade(w, h):
    # the hall stairs' marble rail: a gilt handrail 120 px over the steps' line, rising with the flight
    # and running on level along the landing, on cream posts down to the steps
    rise = [(0, 191), (360, 27), (w, 27)]
    foot = [(x, y + 120) for x, y in rise]
    out = []
    for i in range(25):
        t = i / 24
        x = t * (w - 20) + 10
        top = 191 - (191 - 27) * min(1, x / 360)
        out.append(box(x - 6, top + 8, 12, 106, CREAM, rx=5, sw=2))
    out.append(poly(rise + [(w, 41), (360, 41), (0, 205)], GOLD, sw=2))
    out.append(poly(foot + [(w, 141), (360, 141), (0, 305)], CONCRETE, sw=2, op=0.9))
    return out


def hall_lintel(w, h):
    # the hall's low ceiling: a gilt marble lintel with dentils underneath and a brick-red inlay
    out = [box(0, 0, w, h - 6, CREAM, sw=2), box(4, 4, w - 8, 5, GOLD, stroke=None),
           box(w * 0.1, h * 0.35, w * 0.8, 4, BRICK, stroke=None, op=0.8)]
    for i in range(int(w // 16)):
        out.append(box(4 + i * 16, h - 8, 9, 7, GOLD, sw=1.5))
    return out


def ceiling_beam(w, h):
    # a riveted steel I-beam under the roof, with a red warning band at each end
    out = [box(0, 0, w, h, CONCRETE, sw=2), box(0, h * 0.4, w, h * 0.2, DUSK, stroke=None),
           box(0, 0, 18, h, BLOOD, sw=2), box(w - 18, 0, 18, h, BLOOD, sw=2)]
    for i in range(1, int(w // 24)):
        out.append(oval(i * 24, h * 0.22, 2, 2, INK, stroke=None))
        out.append(oval(i * 24, h * 0.78, 2, 2, INK, stroke=None))
    return out


def title_foot(w, h):
    # the title's foot: night fading in over 12 px, then solid to the bottom; stretched across the window
    return [box(0, 0, w, 12, INK, stroke=None, op=0.5), box(0, 12, w, h - 12, INK, stroke=None)]


SCENERY_ART = {
    'titleFoot': (64, 80, title_foot),
    'roadManhole': (70, 22, manhole),
    'roadDrain': (90, 18, drain),
    'hohBalustrade': (960, 310, balustrade),
    'hallLintel': (240, 24, hall_lintel),
    'ceilingBeam': (240, 24, ceiling_beam),
}


def write(out_dir):
    write_svgs(out_dir, SCENERY_ART)
