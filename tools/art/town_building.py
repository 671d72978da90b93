"""The main building: its walls, the upper storeys and the lit rooms seen inside it."""

from art.shapes import circle, rect
from art.town_common import facade, room


def main_walls(name, w, h, rng):
    # Stored at half size: storeys of 60 px show as 120.
    return facade(w, h, rng, 'brick', floor_h=60, col_w=60)


def upper_storeys(name, w, h, rng):
    return facade(w, h, rng, 'concrete', floor_h=100, col_w=80)


def bay(name, w, h, rng):
    return facade(w, h, rng, 'dusk', floor_h=70, col_w=70, top=False) + [rect(0, h - 10, w, 10, 'ink')]


def lit_room(wall):
    def draw(name, w, h, rng):
        return room(w, h, rng, wall, lamps=max(1, int(w // 160)))
    return draw


def rave_room(name, w, h, rng):
    out = room(w, h, rng, 'night', lamps=0)
    for _ in range(14):  # strobe spots
        out.append(circle(rng.uniform(0, w), rng.uniform(0, h * 0.7), rng.uniform(3, 10), rng.choice(['neon', 'gold']),
                          0.85))
    return out


ART = {
    'mainWalls': main_walls, 'section2': upper_storeys, 'section2bit1': bay, 'section2bit2': bay,
    'sec1room1': lit_room('dusk'), 'sec1room2': lit_room('brick'), 'section3room1': lit_room('dusk'),
    'section3room2': lit_room('brick'), 'section3room3': lit_room('night'), 'raveRoom': rave_room,
}
