"""The elevator in the main building: a dark shaft, riveted steel walls, a hazard-striped edge."""

from art.shapes import circle, line, poly, rect


def steel(name, w, h, rng):
    out = [rect(0, 0, w, h, 'concrete', stroke='ink', sw=3), rect(w * 0.2, 0, w * 0.06, h, 'cream', op=0.3)]
    for x in (8, w - 8):
        for y in range(12, int(h), 40):
            out.append(circle(x, y, 3, 'ink', 0.6))
    return out


def shaft(name, w, h, rng):
    return [rect(0, 0, w, h, 'night'), line(w * 0.3, 0, w * 0.3, h, 'concrete', 3), line(w * 0.7, 0, w * 0.7, h, 'concrete', 3),
            rect(0, 0, w, 10, 'ink')]


def hazard_edge(name, w, h, rng):
    out = [rect(0, 0, w, h, 'gold')]
    for y in range(-int(w), int(h), 40):
        out.append(poly([(0, y), (w, y + w * 0.6), (w, y + w * 0.6 + 18), (0, y + 18)], 'ink'))
    return out


ART = {
    'elevatorBack': shaft, 'elevatorSide': steel, 'elevatorSide2': steel, 'elevatorFloor': steel,
    'elevatorCounterweight': steel, 'elevatorFrontedge': hazard_edge,
}
