"""The tutorial street: its boards say what each control does, in words and an arrow."""

from art.shapes import fitted_text, poly, rect

# In the order the boards stand along the street from the start.
BOARDS = {
    'tutBoard7': ('RUN', 'hold the pad'),
    'tutBoard1': ('JUMP', 'round button'),
    'tutBoard3': ('HANG ON', 'jump to a ledge'),
    'tutBoard4': ('CLIMB', 'press up'),
    'tutBoard2': ('LET GO', 'press down'),
}


def board(name, w, h, rng):
    title, hint = BOARDS[name]
    return [rect(3, 3, w - 6, h - 6, 'cream', rx=10, stroke='ink', sw=5), rect(3, 3, w - 6, h * 0.18, 'neon', rx=8),
            fitted_text(w / 2, h * 0.62, title, w * 0.84, h * 0.36, 'ink'),
            fitted_text(w / 2, h * 0.86, hint, w * 0.84, h * 0.16, 'dusk', weight='normal')]


def backing(name, w, h, rng):
    """The opaque boards behind the signs: planks filling the whole rectangle."""
    out = [rect(0, 0, w, h, 'dusk')]
    for i in range(int(h // 22) + 1):
        out.append(rect(0, i * 22, w, 3, 'ink', op=0.5))
    return out + [rect(w * 0.1, 0, 8, h, 'ink', op=0.6), rect(w * 0.9 - 8, 0, 8, h, 'ink', op=0.6)]


def arrow(direction):
    def draw(name, w, h, rng):
        pts = [(0, h * 0.3), (w * 0.6, h * 0.3), (w * 0.6, 0), (w, h / 2), (w * 0.6, h), (w * 0.6, h * 0.7), (0, h * 0.7)]
        if direction < 0:
            pts = [(w - x, y) for x, y in pts]
        return [poly(pts, 'neon', stroke='ink', sw=4)]
    return draw


def kerb_floor(name, w, h, rng):
    out = [rect(0, 0, w, h, 'concrete'), rect(0, 0, w, h * 0.2, 'cream')]
    for x in range(0, int(w), 70):
        out.append(rect(x, h * 0.2, 3, h * 0.8, 'ink', op=0.35))
    return out


ART = {
    **{n: board for n in BOARDS}, 'tutBoard5': backing, 'tutBoard6': backing,
    'tutTri1': arrow(1), 'tutTri2': arrow(1), 'tutTri3': arrow(1), 'tutTri4': arrow(1), 'tutTri5': arrow(1),
    'tutFloor1': kerb_floor,
}
