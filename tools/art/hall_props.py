"""The hall's deed displays and the props that follow the deeds, drawn for their own timelines
(tools/timelines/world.py, tools/timelines/hall.py): each display has a picture for the deed not yet
done (an empty stand, a veiled frame) and one for the deed done (its gold trophy), the plaque that
counts the deeds, and the hot tub's ramp folded up and let down.

Flat shapes in the town's palette; the hall's things are cream marble with gold trim, the trophies
gold, and each thing has one outline (ink around light shapes, cream around dark ones) so that it
reads on the hall's cream walls and on the night street alike. ART lists (name, w, h, drawer);
gen_art.py adds them to the library.
"""

import math

from art.shapes import circle, ellipse, fitted_text, line, outline_colour, poly, rect

OUT = 2.5  # outline width


def _box(x, y, w, h, fill, rx=0):
    return rect(x, y, w, h, fill, rx=rx, stroke=outline_colour(fill), sw=OUT)


def _stand(w, h, top):
    """A marble stand from `top` down to the floor: a cap, a shaft, a plinth."""
    return [_box(w * 0.16, top + 12, w * 0.68, h - top - 24, 'cream'),
            rect(w * 0.28, top + 16, w * 0.1, h - top - 32, 'concrete', op=0.35),
            _box(OUT, top, w - 2 * OUT, 14, 'cream', rx=3), rect(OUT + 2, top + 9, w - 2 * OUT - 4, 3, 'gold'),
            _box(OUT, h - 14, w - 2 * OUT, 14 - OUT / 2, 'cream', rx=2), rect(OUT + 2, h - 12, w - 2 * OUT - 4, 3, 'gold')]


def _cushion(w, top):
    return [ellipse(w / 2, top - 6, w * 0.4, 8, 'dusk', stroke='cream', sw=OUT), circle(w * 0.14, top - 2, 3, 'gold')]


def _gold_glasses(cx, cy, s):
    return [rect(cx - s, cy - s * 0.35, s * 0.85, s * 0.7, 'gold', rx=4, stroke='ink', sw=2),
            rect(cx + s * 0.15, cy - s * 0.35, s * 0.85, s * 0.7, 'gold', rx=4, stroke='ink', sw=2),
            rect(cx - s * 0.2, cy - s * 0.12, s * 0.4, s * 0.18, 'gold', stroke='ink', sw=1.5),
            rect(cx - s * 0.8, cy - s * 0.22, s * 0.2, s * 0.3, 'cream', op=0.7)]


def _gold_moustache(cx, cy, s):
    return [poly([(cx - s, cy + s * 0.3), (cx - s * 0.55, cy - s * 0.3), (cx, cy), (cx + s * 0.55, cy - s * 0.3),
                  (cx + s, cy + s * 0.3), (cx + s * 0.4, cy + s * 0.15), (cx, cy + s * 0.35),
                  (cx - s * 0.4, cy + s * 0.15)], 'gold', stroke='ink', sw=2)]


def _gold_can(cx, bottom, w, h):
    return [_box(cx - w / 2, bottom - h, w, h, 'gold', rx=4), _box(cx - w * 0.2, bottom - h - 8, w * 0.4, 8, 'gold'),
            rect(cx - w / 2 + 4, bottom - h * 0.7, w - 8, h * 0.25, 'neon'),
            rect(cx - w / 2 + 3, bottom - h + 4, 3, h - 8, 'cream', op=0.7)]


def trophy_stand(trophy):
    """A stand with its cushion; `trophy` draws the deed's gold thing on it, or None for the empty stand."""
    def draw(name, w, h, rng):
        top = h * 0.42
        out = _stand(w, h, top) + _cushion(w, top)
        if trophy:
            out += trophy(w / 2, top - 20, w * 0.34)
        return out
    return draw


def can_case(full):
    """The spray can's glass case: empty, or with the gold can inside."""
    def draw(name, w, h, rng):
        out = _stand(w, h, h * 0.6)
        glass = [rect(OUT + 3, OUT, w - 2 * OUT - 6, h * 0.6 - OUT, 'dusk', op=0.18, stroke='gold', sw=OUT),
                 line(w * 0.25, h * 0.08, w * 0.4, h * 0.5, 'cream', 2, 0.6)]
        if full:
            out += _gold_can(w / 2, h * 0.6 - 2, w * 0.3, h * 0.36)
        return out + glass
    return draw


def veil(name, w, h, rng):
    """The tarp over a deed not done: dusk cloth in folds, a neon cord along its top."""
    out = [poly([(OUT, OUT), (w - OUT, OUT), (w - OUT * 2, h - OUT), (w * 0.7, h - OUT * 2), (w * 0.5, h - OUT),
                 (w * 0.3, h - OUT * 2), (OUT * 2, h - OUT)], 'dusk', stroke='cream', sw=OUT)]
    out += [line(w * f, h * 0.2, w * f, h * 0.85, 'ink', 2, 0.5) for f in (0.22, 0.42, 0.62, 0.82)]
    return out + [rect(OUT, OUT, w - 2 * OUT, 4, 'neon')]


def ribbon(name, w, h, rng):
    """The tarp drawn off a deed done: a gold ribbon with a star."""
    out = [poly([(OUT, OUT), (w - OUT, OUT), (w - 10, h / 2), (w - OUT, h - OUT), (OUT, h - OUT), (10, h / 2)],
                'gold', stroke='ink', sw=OUT)]
    r, cx, cy = h * 0.32, w / 2, h / 2
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        star.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out + [poly(star, 'cream', stroke='ink', sw=1.5)]


def gilt_frame(picture):
    """A gold frame on the wall; `picture` fills its canvas, or None for the dark canvas waiting."""
    def draw(name, w, h, rng):
        m = max(6, w * 0.12)
        out = [_box(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'gold', rx=2), rect(m, m, w - 2 * m, h - 2 * m, 'ink')]
        if picture:
            out += picture(m, m, w - 2 * m, h - 2 * m)
        else:
            out.append(fitted_text(w / 2, h / 2 + 5, '?', w - 2 * m, h * 0.4, 'dusk'))
        return out
    return draw


def painted_board(x, y, w, h):
    """The sprayed billboard in small: night sky, a neon swirl, a gold drip."""
    return [rect(x, y, w, h, 'night'), ellipse(x + w * 0.45, y + h * 0.45, w * 0.3, h * 0.25, 'neon', op=0.85),
            ellipse(x + w * 0.45, y + h * 0.45, w * 0.14, h * 0.11, 'night'),
            rect(x + w * 0.7, y + h * 0.3, 4, h * 0.55, 'gold', rx=2)]


def snapshot(x, y, w, h):
    """The polaroid: a cream border round a night shot of a lit window and a figure."""
    return [rect(x, y, w, h, 'cream'), rect(x + 3, y + 3, w - 6, h * 0.72, 'night'),
            rect(x + w * 0.55, y + h * 0.12, w * 0.25, h * 0.2, 'gold'),
            circle(x + w * 0.32, y + h * 0.32, w * 0.1, 'skin'), rect(x + w * 0.22, y + h * 0.42, w * 0.2, h * 0.32, 'neon')]


def deed_plaque(name, w, h, rng):
    """The plaque that counts the deeds: a dark plate in a gold rim with seven slots for its lamps."""
    out = [_box(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'ink', rx=6), fitted_text(w / 2, h - 5, 'DEEDS', w * 0.5, 9, 'gold')]
    # The lamps are 12 x 50, 15 apart, their tops 15 below the plate's (tools/timelines/world.py).
    out += [rect(15 * n - 7, 14, 14, 52, 'night', rx=2, stroke='dusk', sw=1) for n in range(1, 8)]
    return out


def ramp_planks(name, w, h, rng):
    """The hot tub's wooden ramp, its planks across its length."""
    out = [_box(OUT, OUT, w - 2 * OUT, h - 2 * OUT, 'brick', rx=3)]
    long_side = max(w, h)
    for i in range(1, int(long_side // 14)):
        if w >= h:
            out.append(line(i * 14, OUT + 1, i * 14, h - OUT - 1, 'ink', 1.5, 0.5))
        else:
            out.append(line(OUT + 1, i * 14, w - OUT - 1, i * 14, 'ink', 1.5, 0.5))
    return out


ART = [
    ('hallStandGlassesWaiting', 60, 140, trophy_stand(None)),
    ('hallStandGlassesWon', 60, 140, trophy_stand(_gold_glasses)),
    ('hallStandMoustacheWaiting', 60, 140, trophy_stand(None)),
    ('hallStandMoustacheWon', 60, 140, trophy_stand(_gold_moustache)),
    ('hallCanCaseEmpty', 70, 100, can_case(False)),
    ('hallCanCaseFull', 70, 100, can_case(True)),
    ('hallVeil', 90, 30, veil),
    ('hallRibbon', 90, 30, ribbon),
    ('hallBoardFrameWaiting', 90, 70, gilt_frame(None)),
    ('hallBoardFrameWon', 90, 70, gilt_frame(painted_board)),
    ('hallPhotoFrameWaiting', 50, 60, gilt_frame(None)),
    ('hallPhotoFrameWon', 50, 60, gilt_frame(snapshot)),
    ('hallDeedPlaque', 120, 80, deed_plaque),
    ('tubRampFolded', 20, 90, ramp_planks),
    ('tubRampDown', 140, 14, ramp_planks),
]

NAMES = [n for n, _, _, _ in ART]
