"""The hall of heroes: calm marble walls with gold trim (so that the deeds' displays stand out), its
facade and arch with the hall's name, the stairs, and the plaques that name each deed."""

from art.shapes import circle, ellipse, fitted_text, rect
from art.town_common import sign


def marble_wall(name, w, h, rng):
    """A wall panel: cream marble, one gold band at the top and bottom, a shaded recess panel."""
    return [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.05, 'gold'), rect(0, h * 0.95, w, h * 0.05, 'gold'),
            rect(w * 0.12, h * 0.12, w * 0.76, h * 0.74, 'concrete', op=0.16),
            rect(w * 0.12, h * 0.12, w * 0.76, 3, 'gold', op=0.7)]


def deep_wall(name, w, h, rng):
    return [rect(0, 0, w, h, 'concrete'), rect(0, 0, w, h, 'cream', op=0.55), rect(0, 0, w, h * 0.04, 'gold'),
            rect(0, h * 0.96, w, h * 0.04, 'gold')]


def column(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.05, 'gold'), rect(0, h * 0.95, w, h * 0.05, 'gold'),
            rect(w * 0.2, h * 0.05, w * 0.12, h * 0.9, 'concrete', op=0.3),
            rect(w * 0.68, h * 0.05, w * 0.12, h * 0.9, 'concrete', op=0.3)]


def facade_stone(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.07, 'gold')]
    for y in range(int(h * 0.1), int(h), 48):
        out.append(rect(0, y, w, 2, 'concrete', op=0.5))
    return out


def arch(name, w, h, rng):
    r = min(w * 0.3, h * 0.4)
    d = (f'<path d="M{w / 2 - r:.1f},{h:.1f} V{h * 0.4 + r:.1f} A{r:.1f},{r:.1f} 0 0 1 {w / 2 + r:.1f},{h * 0.4 + r:.1f}'
         f' V{h:.1f} Z" fill="#1a1423"/>')
    return facade_stone(name, w, h, rng) + [d]


def front(name, w, h, rng):
    """The pediment over the entrance, with the hall's name."""
    return [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.08, 'gold'), rect(0, h * 0.9, w, h * 0.1, 'gold'),
            rect(w * 0.08, h * 0.3, w * 0.84, h * 0.36, 'ink', rx=6, stroke='gold', sw=4),
            fitted_text(w / 2, h * 0.56, 'HALL OF HEROES', w * 0.76, h * 0.2, 'gold')]


def step(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.18, 'gold'), rect(0, h * 0.78, w, h * 0.22, 'concrete')]


def floor(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.12, 'gold')]
    for i, x in enumerate(range(0, int(w), 80)):
        if i % 2:
            out.append(rect(x, h * 0.2, 80, h * 0.8, 'concrete', op=0.25))
    return out


def statue(name, w, h, rng):
    """A stone figure on the hall's cream walls: grey stone with cream light on it, outlined in ink so
    that it reads against the marble."""
    o = {'stroke': 'ink', 'sw': 3}
    return [rect(w * 0.28, h * 0.64, w * 0.18, h * 0.35, 'concrete', rx=6, **o),
            rect(w * 0.54, h * 0.64, w * 0.18, h * 0.35, 'concrete', rx=6, **o),
            rect(w * 0.05, h * 0.26, w * 0.18, h * 0.34, 'concrete', rx=8, **o),
            rect(w * 0.77, h * 0.26, w * 0.18, h * 0.34, 'concrete', rx=8, **o),
            rect(w * 0.24, h * 0.24, w * 0.52, h * 0.42, 'concrete', rx=8, **o),
            rect(w * 0.3, h * 0.28, w * 0.1, h * 0.34, 'cream', op=0.6),
            circle(w / 2, h * 0.13, w * 0.18, 'concrete', **o), circle(w * 0.45, h * 0.11, w * 0.06, 'cream', op=0.6)]


def statue_head(name, w, h, rng):
    o = {'stroke': 'ink', 'sw': 3}
    return [ellipse(w / 2, h / 2, w * 0.45, h * 0.45, 'concrete', **o), circle(w * 0.36, h * 0.42, w * 0.05, 'ink'),
            circle(w * 0.64, h * 0.42, w * 0.05, 'ink'), rect(w * 0.28, h * 0.6, w * 0.44, h * 0.08, 'ink', rx=4)]


def statue_hand(name, w, h, rng):
    return [ellipse(w / 2, h * 0.6, w * 0.42, h * 0.36, 'concrete', stroke='ink', sw=2)] + [
        rect(w * (0.12 + i * 0.2), h * 0.05, w * 0.14, h * 0.5, 'concrete', rx=w * 0.07, stroke='ink', sw=2)
        for i in range(4)]


def pedestal(name, w, h, rng):
    return [rect(1.5, 1.5, w - 3, h * 0.14, 'cream', stroke='ink', sw=3),
            rect(w * 0.08, h * 0.14, w * 0.84, h * 0.74, 'cream', stroke='ink', sw=3),
            rect(w * 0.08, h * 0.14, w * 0.14, h * 0.74, 'concrete', op=0.45),
            rect(1.5, h * 0.88, w - 3, h * 0.12 - 1.5, 'gold', stroke='ink', sw=3)]


def plaque(words):
    def draw(name, w, h, rng):
        return sign(w, h, words, 'gold', 'ink', 'cream', rx=6)
    return draw


ART = {
    'hohWall1': marble_wall, 'hohShortWall2': marble_wall, 'hohWall2': marble_wall, 'hohCorner': marble_wall,
    'hohDeepWall1': deep_wall, 'hohAlcoveCol1': column, 'hohAlcoveCol2': column, 'hohArchbit1': column,
    'hohFacade01': facade_stone, 'hohFacade02': facade_stone, 'hohFacade03': facade_stone,
    'hohArch1': arch, 'hohArch2': arch, 'hohArchlip': arch, 'hohFront': front,
    **{f'hohStep{i}': step for i in range(1, 7)}, 'hohStepsFloor': floor, 'hohFloor1': floor, 'hohAlcove1': floor,
    'hohArchfloor1': floor, 'hohArchfloor2': floor,
    'hohBillboardsign': plaque(['BILLBOARD', 'a deed']), 'hohPolaroidsign': plaque(['POLAROID', 'a deed']),
    'hohHitmensign': plaque(['HIT MEN', 'a deed']), 'smartmanPlaque': plaque(['SMARTEST MAN', 'his statue']),
    'moustachePlaque': plaque(['MOUSTACHE', 'his statue']),
    'moustacheMan': statue, 'smartestMan': statue, 'moustacheManface': statue_head, 'moustacheManhand': statue_hand,
    'statueped1': pedestal, 'statueped2': pedestal, 'statueped2b': pedestal, 'canback': pedestal,
    'hohCanwall': pedestal,
}
