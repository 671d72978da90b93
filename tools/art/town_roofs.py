"""Roofs, ledges and plinths: each roof slab carries a strip of the storey below it, so a roof
never ends in mid-air."""

from art.shapes import line, rect
from art.town_common import window_grid
from art.shapes import splats


def roof(name, w, h, rng):
    """A flat roof: tar top, parapet, vents and a water tank, over the top of the storey below."""
    deck = h * 0.34
    out = [rect(0, deck, w, h - deck, 'brick'), rect(0, deck, w, 8, 'ink'), rect(0, deck - 10, w, 12, 'concrete')]
    out += window_grid(w * 0.03, deck + 12, w * 0.94, h - deck - 12, rng, max(2, int(w // 80)), 1, lit=0.5)
    out += [rect(w * 0.12, deck * 0.25, w * 0.1, deck * 0.75 - 10, 'dusk'), rect(w * 0.1, deck * 0.2, w * 0.14, 6, 'ink'),
            rect(w * 0.68, deck * 0.1, w * 0.12, deck * 0.9 - 10, 'concrete'), line(w * 0.7, deck - 10, w * 0.7, deck * 0.1,
                                                                                    'ink', 2)]
    if 'bloody' in name:
        out += splats(rng, w, deck, 5, deck * 0.3)
    return out


def roof_edge(name, w, h, rng):
    return [rect(0, 0, w, h, 'concrete'), rect(0, 0, w, h * 0.25, 'ink'), rect(0, h * 0.8, w, h * 0.2, 'ink', op=0.4)]


def plinth(name, w, h, rng):
    return [rect(0, 0, w, h * 0.14, 'concrete'), rect(w * 0.06, h * 0.14, w * 0.88, h * 0.86, 'dusk'),
            rect(w * 0.06, h * 0.14, w * 0.1, h * 0.86, 'ink', op=0.4), rect(0, h * 0.9, w, h * 0.1, 'ink')]


def ledge(name, w, h, rng):
    return [rect(0, 0, w, h * 0.45, 'concrete'), rect(0, h * 0.45, w, h * 0.55, 'dusk'), rect(0, 0, w, 3, 'cream', op=0.5)]


ART = {
    'goblinRoof': roof, 'goblinRoofbloody': roof, 'gentryRoof': roof, 'section3topspot': roof,
    'gentryRoofbit': roof_edge, 'plinth1': plinth, 'plinth2': plinth, 'plinth3': plinth, 'plinth4': plinth,
    'talvoLedge1': ledge, 'talvoLedge2': ledge,
}
