"""The streets: the party block, the singer's tower, the shop, the diner, the far skylines and the
sky. One drawer per art class."""

from art.shapes import circle, fitted_text, line, poly, rect, text  # noqa: F401
from art.town_common import facade, room, sign, skyline


def party_block(name, w, h, rng):
    return facade(w, h, rng, 'brick', floor_h=120, col_w=100) + [
        rect(w * 0.3, h - 120, w * 0.4, 120, 'ink'), rect(w * 0.32, h - 112, w * 0.36, 104, 'gold', op=0.8)]


def party_wall(name, w, h, rng):
    return facade(w, h, rng, 'brick', floor_h=60, col_w=70, top=False)


def party_room(name, w, h, rng):
    out = room(w, h, rng, 'night', lamps=0)
    for i in range(16):  # a string of party lights
        x = w * (i + 0.5) / 16
        out.append(circle(x, h * 0.12 + (i % 2) * 6, 4, 'neon' if i % 3 else 'gold'))
    out.append(line(0, h * 0.12, w, h * 0.12, 'ink', 1.5, 0.6))
    return out


def loft_sign(name, w, h, rng):
    return sign(w, h, ['LOFTS'], 'ink', 'gold', 'gold')


def sold_sign(name, w, h, rng):
    return sign(w, h, ['SOLD OUT', 'every loft gone'], 'blood', 'cream', 'cream')


def tower(name, w, h, rng):
    return facade(w, h, rng, 'dusk', floor_h=90, col_w=80)


def tower_wall(name, w, h, rng):
    return facade(w, h, rng, 'night', floor_h=50, col_w=56, top=False)


def shopfront(name, w, h, rng):
    return [rect(0, 0, w, h, 'dusk'), rect(0, 0, w, h * 0.24, 'ink'),
            fitted_text(w / 2, h * 0.19, 'VORP TABLETS', w * 0.8, h * 0.17, 'neon'),
            rect(w * 0.05, h * 0.3, w * 0.58, h * 0.6, 'gold', op=0.85), rect(w * 0.05, h * 0.3, w * 0.58, h * 0.6, 'ink',
                                                                             op=0, stroke='ink', sw=8),
            rect(w * 0.7, h * 0.3, w * 0.24, h * 0.7, 'ink'), rect(w * 0.72, h * 0.33, w * 0.2, h * 0.3, 'gold', op=0.6),
            rect(0, h * 0.92, w, h * 0.08, 'ink')]


def shop_room(name, w, h, rng):
    return room(w, h, rng, 'dusk', lamps=2)


def shop_shelf(name, w, h, rng):
    out = [rect(0, 0, w, h, 'night')]
    for r in range(2):
        out.append(rect(0, h * (0.45 + r * 0.45), w, 6, 'concrete'))
        for c in range(6):
            x, y = w * (0.04 + c * 0.16), h * (0.12 + r * 0.45)
            out += [rect(x, y, w * 0.1, h * 0.3, 'ink', rx=3), rect(x + 2, y + 3, w * 0.1 - 4, h * 0.3 - 8, 'neon', op=0.7)]
    return out


def diner(name, w, h, rng):
    return sign(w, h, ['DINER', 'open all night'], 'ink', 'neon', 'gold')


def diner_letter(letter):
    def draw(name, w, h, rng):
        return [rect(2, 2, w - 4, h - 4, 'ink', rx=8, stroke='neon', sw=3), text(w / 2, h * 0.8, letter, h * 0.78, 'neon')]
    return draw


def diner_arrow(name, w, h, rng):
    pts = [(0, h * 0.3), (w * 0.62, h * 0.3), (w * 0.62, 0), (w, h / 2), (w * 0.62, h), (w * 0.62, h * 0.7), (0, h * 0.7)]
    out = [poly(pts, 'neon', stroke='ink', sw=4)]
    for i in range(5):
        out.append(circle(w * (0.08 + i * 0.12), h / 2, 4, 'gold'))
    return out


def far_skyline(name, w, h, rng):
    return skyline(w, h, rng)


def sky(name, w, h, rng):
    """The night sky tile, stacked in rows and columns behind the whole town: even, with stars."""
    out = [rect(0, 0, w, h, 'night')]
    for _ in range(12):
        out.append(circle(rng.uniform(2, w - 2), rng.uniform(2, h - 2), rng.uniform(0.6, 1.4), 'cream'))
    return out


def spare_sign(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream', rx=3), rect(0, 0, w, h, 'concrete', op=0.25),
            fitted_text(w / 2, h * 0.62, 'SPARE A TWEET?', w * 0.88, h * 0.42, 'ink')]


def end_sign(words):
    def draw(name, w, h, rng):
        return [rect(w * 0.46, h * 0.6, w * 0.08, h * 0.4, 'brick'), rect(2, 2, w - 4, h * 0.66, 'cream', rx=4,
                                                                        stroke='ink', sw=3),
                fitted_text(w / 2, h * 0.44, words, w * 0.86, h * 0.3, 'blood')]
    return draw


ART = {
    'gentrybuilding': party_block, 'gentryWall1': party_wall, 'gentryRoom1': party_room, 'gentryRoom2': party_room,
    'gentrySign1': loft_sign, 'gentrySign2': sold_sign,
    'drombuilding1': tower, 'drombuilding2': tower, 'dromWalls1': tower_wall,
    'section1vorpshop': shopfront, 'vorpshopBackwall': shop_room, 'vorpshopRwall': shop_room, 'vorpshopIpads': shop_shelf,
    'diner': diner, 'dinerD': diner_letter('D'), 'dinerE': diner_letter('E'), 'dinerArrow': diner_arrow,
    **{n: far_skyline for n in ('bg1', 'bg2', 'bg2b', 'bg2c', 'bg3', 'bg4', 'bg4b', 'tutbg3', 'tutbg4', 'tutbg5')},
    'skypower': sky, 'homeless1': spare_sign, 'godSign1': end_sign('THE END IS NEAR'), 'godSign2': end_sign('REPENT'),
}
