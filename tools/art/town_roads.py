"""The road strips: pavement edge, asphalt, lane marks and drains; the bloody ones carry the
town's earlier deaths. All are opaque and fill their rectangle."""

from art.shapes import rect, splats


def road(name, w, h, rng):
    out = [rect(0, 0, w, h, 'ink'), rect(0, 0, w, h * 0.16, 'concrete'), rect(0, h * 0.16, w, 3, 'cream', op=0.5)]
    for x in range(30, int(w), 130):
        out.append(rect(x, h * 0.56, 64, 6, 'cream', op=0.8))
    for x in range(200, int(w), 400):
        out.append(rect(x, h * 0.2, 30, 8, 'night'))
    if 'bloody' in name:
        # Old and worn faint, so that the fresh blood of each death reads over them.
        out += splats(rng, w, h, 7, h * 0.16, op=0.22)
    if 'shadow' in name:
        out.append(rect(0, 0, w, h, 'ink', op=0.45))
    return out


ART = {n: road for n in ('road1', 'road2bloody', 'road3bloody', 'road4bloody', 'road4shadow', 'road1bloody')}
