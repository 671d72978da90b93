"""Scaffolds and outdoor stairs: gold poles and planks, braced, on the night's dark walls."""

from art.shapes import line, rect


def scaffold(name, w, h, rng):
    out = []
    level = 100
    for y in range(0, int(h), level):
        out += [rect(0, y + level - 14, w, 10, 'concrete'), rect(0, y + level - 14, w, 3, 'cream', op=0.6),
                line(8, y + level - 14, w - 8, y + 6, 'gold', 3, 0.75)]
    for x in (0, w / 2 - 5, w - 10):
        out.append(rect(x, 0, 10, h, 'gold'))
        out.append(rect(x + 2, 0, 3, h, 'cream', op=0.4))
    return out


def stairs(name, w, h, rng):
    n = 8
    out = []
    for i in range(n):
        y = h * (1 - (i + 1) / n)
        out += [rect(w * i / n, y, w * (n - i) / n, h / n, 'concrete'), rect(w * i / n, y, w * (n - i) / n, 4, 'cream')]
    out.append(line(0, h, w, 0, 'gold', 4))
    return out


ART = {
    **{n: scaffold for n in ('dromScaffold1', 'dromScaffold2', 'scaffoldBack', 'dromScaffoldside', 'dromScaffoldtop',
                             'upScaffold', 'windowcleanerSide')},
    **{n: stairs for n in ('bigsteps', 'bigstepsSide', 'bigstepsSide2', 'godStairs2')},
}
