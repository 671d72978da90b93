"""The credits overlay (`TMPt7bjfcmhst`): the night backdrop that hides the game while the run is reset,
the game's own title, roles and thanks, the guitarist's entrance and dances, a small figure of the
player and the screen dimmer. The
frames the credits' code acts on are fixed (feed/Credits.h); the cards fall between them."""

import math

from timelines.characters_party import GUITARIST_BODY, HAND_AT, HEAD_AT
from timelines.dsl import *  # noqa: F401,F403

CREDITS_FRAMES = 5100
INK, NIGHT, DUSK, CREAM, SKIN, NEON, GOLD, CONCRETE = ('#1a1423', '#22305a', '#4a5a8c', '#efe3c6', '#e7b28c', '#ff4fa3',
                                                    '#e6b43c', '#8d9299')

# The backdrop is far larger than the layout, so it reaches every window edge whatever the aspect.
BACK_LEFT, BACK_TOP, BACK_W, BACK_H = -4000, -2000, 8800, 4500

# (first frame, last frame, heading, line): each card fades in and out over 20 frames and drifts up; its
# keys carry the texts' places, the heading's at 300 (room for two lines above the line at 400).
CARDS = [
    (200, 500, 'TRENDLE', 'a night among the roofs'),
    (520, 820, 'the trendle', 'himself, every body of him'),
    (840, 1140, 'the maiden of the hall', 'herself, patient as ever'),
    (1160, 1460, 'gorv and vesk', 'guitar on the main street, a voice on the upper one'),
    (1700, 2000, 'the keeper and his creature', 'in the hall\'s last room, at last'),
    (2020, 2320, 'God', 'walking the upper floors, unimpressed'),
    (2340, 2640, 'the seventh death, the walkers, the kicker and the thrower', 'for keeping him humble'),
    (2660, 2960, 'town planning', 'more roofs than anyone asked for'),
    (2980, 3280, 'the corpses', 'thirteen of them, taking turns'),
    (3300, 3600, 'music', 'played and pitched by the studio\'s own machines'),
    (3620, 3920, 'voices', 'spoken by the studio\'s own speaking machines'),
    (3940, 4240, 'thanks', 'to everyone who ever jumped, and came back'),
    (4260, 4560, 'no trendles were harmed in the making of this night', 'many were reborn'),
    (4580, 4920, 'now do it all again', 'the town is waiting'),
]
FIGURE_FIRST, FIGURE_LAST = 4300, 4560
# God strolls under his card, left to right; a cue of the credits' own sends him through his turn.
GOD_FIRST, GOD_LAST = 2020, 2320
DIMMER_FIRST = 4700
# The credits' own song (tools/gen_sounds.sh): its bars are 80 frames. It rises from silence while the town's
# songs fade out, loops under the cards and the short view of the town, and its last chord rings out as the
# controls come back and the town's songs fade in again. The loop is a stream, stopped when the last chord
# starts; the credits' own sounds are not the player's, so muting his sound bank leaves them alone.
SONG_IN, SONG_LOOP, SONG_OUT = 2, 322, 4962


def backdrop():
    keys = [key(1, alpha=0), key(2, alpha=0, tween=True), key(150, alpha=1), key(1548, alpha=1, tween=True),
            key(1558, alpha=0), key(1668, alpha=0, tween=True), key(1677, alpha=1), key(4944, alpha=1, tween=True),
            key(4962, alpha=0)]
    return [rect('backdrop', w=BACK_W, h=BACK_H, left=BACK_LEFT, top=BACK_TOP, color=NIGHT, keys=keys),
            # a row of lit windows along the bottom, the town asleep behind the names
            *[rect(None, w=18, h=26, left=40 + 70 * i, top=700 - (i % 3) * 40, color=GOLD if i % 4 else DUSK,
                   keys=keys) for i in range(14)]]


def card(first, last, heading, line):
    fade = [key(first, alpha=0, y=0, tween=True), key(first + 20, alpha=1, y=-10, tween=True),
            key(last - 20, alpha=1, y=-50, tween=True), key(last, alpha=0, y=-60)]
    big = heading == 'TRENDLE'
    return [
        text(None, heading, w=900, h=90 if big else 50, size=72 if big else 36, color=NEON if big else GOLD,
             align='center', frm=first, to=last, x=62, y=300, keys=[dict(k, y=k['y'] + 300) for k in fade]),
        text(None, line, w=900, h=40, size=24, color=CREAM, align='center', frm=first, to=last, x=62,
             y=400, keys=[dict(k, y=k['y'] + 400) for k in fade]),
    ]


def credits():
    layers = backdrop()
    for c in CARDS:
        layers += card(*c)
    layers += [
        clip('GODnew_76', name='god', frm=GOD_FIRST, to=GOD_LAST, y=620,
             keys=[key(GOD_FIRST, x=-80, tween=True), key(GOD_LAST, x=1100)]),
        clip('trendle_337', name='figure', frm=FIGURE_FIRST, to=FIGURE_LAST, x=512, y=640),
        clip('gorventrancecredits_63', name='gorventrance', frm=ENTRANCE_FIRST, to=ENTRANCE_LAST, x=440, y=660),
        clip('gorvdanceZZ_122', name='gorvdance', frm=DANCE_FIRST, to=DANCE_LAST, x=512, y=660),
        clip('gorvdanceZZgod_125', name='gorvdancegod', frm=GOD_DANCE_FIRST, to=GOD_DANCE_LAST, x=440, y=660),
        clip('dimmerbomb_2', name='dimmer', frm=DIMMER_FIRST),
    ]
    sounds = [sound(SONG_IN, 'song_credits_in.mp3'), sound(SONG_LOOP, 'song_credits.mp3', sync='stream', loop=True),
              sound(SONG_OUT, 'song_credits_out.mp3')]
    return timeline('TMPt7bjfcmhst', frames=CREDITS_FRAMES, layers=layers, sounds=sounds)


def figure():
    """The player, small, at the foot of the last cards: he looks sad, then something startles him."""
    def part(w, h, left, top, color):
        return [rect(None, w=w + 4, h=h + 4, left=left - 2, top=top - 2, color=INK),
                rect(None, w=w, h=h, left=left, top=top, color=color)]
    return [
        timeline('trendle_337', frames=FIGURE_LAST - FIGURE_FIRST + 1, layers=[
            *part(12, 40, -14, -40, INK), *part(12, 40, 2, -40, INK), *part(36, 56, -18, -96, DUSK),
            clip('trendleCreditsHeadHolder', name='head', y=-96),
        ]),
        timeline('trendleCreditsHeadHolder', layers=[clip('nuronewheadsize_346', name='head')]),
        timeline('nuronewheadsize_346', frames=2297,
                 labels=[('idle', 1), ('sad1', 1500), ('ham1', 1577), ('ham2', 2100), ('ham3', 2174)], layers=[
                     *part(40, 44, -20, -44, SKIN),
                     rect(None, w=6, h=6, left=-12, top=-30, color=INK), rect(None, w=6, h=6, left=6, top=-30,
                                                                             color=INK),
                     clip('nurobrow_15', name='Lbrow', x=-10, y=-36), clip('nurobrow_15', name='Rbrow', x=9, y=-36),
                     clip('vorpslitMOUFopen_349', name='mouf', y=-14),
                 ]),
        timeline('vorpslitMOUFopen_349', frames=75, labels=[('elephonereact1', 2)], layers=[
            rect(None, w=14, h=4, left=-7, top=-2, color=INK, keys=[key(1, sy=1), key(2, sy=3, tween=True),
                                                                    key(40, sy=2.5, tween=True), key(75, sy=1)]),
        ]),
        timeline('dimmerbomb_2', frames=300),
        # God: a robed figure with a gold halo; his walk bobs (frames 1 to 37), his turn follows (38 to 60).
        timeline('GODnew_76', frames=60, labels=[('walk', 1), ('turn', 38)], layers=[
            *part(44, 90, -22, -90, CREAM),
            rect(None, w=44, h=8, left=-22, top=-60, color=GOLD),
            clip('godCreditsHead', name='head', y=-90,
                 keys=[key(1, y=-90, tween=True), key(18, y=-94, tween=True), key(37, y=-90), key(38, y=-90, rot=0,
                       tween=True), key(50, rot=-20)]),
            clip('godCreditsGolf', name='golf', x=26, y=-50),
        ]),
        timeline('godCreditsHead', frames=20, labels=[('eyebrows', 2)], layers=[
            *part(34, 36, -17, -36, SKIN),
            rect(None, w=40, h=6, left=-20, top=-46, color=GOLD),
            rect(None, w=26, h=4, left=-13, top=-26, color=INK, keys=[key(1, y=0), key(2, y=0, tween=True),
                                                                      key(8, y=-5, tween=True), key(20, y=0)]),
        ]),
        timeline('godCreditsGolf', layers=[rect(None, w=4, h=50, left=-2, top=0, color=CONCRETE)]),
    ]


# The guitarist's pieces: his entrance under his card, a dance alone under the music card and one with God
# under the thanks; each lasts its card, so none plays twice (a dance's first 30 frames do, by its script).
ENTRANCE_FIRST, ENTRANCE_LAST = 1160, 1460
DANCE_FIRST, DANCE_LAST = 3300, 3600
GOD_DANCE_FIRST, GOD_DANCE_LAST = 3940, 4240
DANCE_REPEAT = 30
ENTRANCE_LANDS = 90


def entrance_pose(f):
    """(dx, dy, rot) of the guitarist on frame f of his entrance: down from above the view on his jetpack,
    a bump as he lands, then standing beside God."""
    if f <= ENTRANCE_LANDS:
        t = (f - 1) / (ENTRANCE_LANDS - 1)
        return (-260 * (1 - t), -760 * (1 - t) ** 2, 15 * (1 - t))
    if f <= ENTRANCE_LANDS + 10:
        return (0, 8 * math.sin(math.pi * (f - ENTRANCE_LANDS) / 10), 0)
    return (0, 0, 0)


def dance_pose(f):
    """(dx, dy, rot) on frame f of a dance: a bounce on every beat of 15 frames and a sway over two."""
    return (0, -22 * abs(math.sin(math.pi * f / 15)), 9 * math.sin(2 * math.pi * f / 30))


def guitarist_layers(pose, frames):
    """The guitarist's body parts and strumming `hand`, posed by `pose` on every third frame."""
    frames_keyed = sorted(set(range(1, frames + 1, 3)) | {frames})

    def keys(ox, oy, grounded=False):
        out = []
        for f in frames_keyed:
            dx, dy, rot = pose(f)
            if grounded:  # his shadow stays on the ground under him
                dy, rot = 0, 0
            a = math.radians(rot)
            out.append(key(f, tween=f != frames, x=round(ox * math.cos(a) - oy * math.sin(a) + dx, 1),
                           y=round(ox * math.sin(a) + oy * math.cos(a) + dy, 1), rot=round(rot, 1)))
        return out
    return [clip(piece, keys=keys(x, y, grounded='shadow' in piece)) for piece, x, y in GUITARIST_BODY] + [
        clip('gorvhead_913', keys=keys(*HEAD_AT)),
        clip('gorvStrum', name='hand', keys=keys(*HAND_AT)),
    ]


def guitarist_pieces():
    entrance_frames = ENTRANCE_LAST - ENTRANCE_FIRST + 1
    dance_frames = DANCE_LAST - DANCE_FIRST + 1 - DANCE_REPEAT
    god_dance_frames = GOD_DANCE_LAST - GOD_DANCE_FIRST + 1 - DANCE_REPEAT
    entrance = guitarist_layers(entrance_pose, entrance_frames)
    entrance.insert(6, clip('jetpack_903', to=ENTRANCE_LANDS, keys=[
        key(f, tween=f < ENTRANCE_LANDS, x=round(entrance_pose(f)[0] - 83.0, 1),
            y=round(entrance_pose(f)[1] - 212.0, 1), rot=round(entrance_pose(f)[2], 1))
        for f in range(1, ENTRANCE_LANDS + 1, 3)]))
    return [
        timeline('gorventrancecredits_63', frames=entrance_frames, layers=[
            clip('gorvCreditsStreet', name='section3front'),
            clip('gorvCreditsGodHolder', name='god', x=150),
            *entrance,
        ]),
        # The kerb of the upper street he lands on, the front of its section, drawn in the town's colours.
        timeline('gorvCreditsStreet', layers=[rect(None, w=520, h=14, left=-200, top=0, color=CONCRETE),
                                              rect(None, w=520, h=4, left=-200, top=0, color=CREAM)]),
        timeline('gorvCreditsGodHolder', layers=[clip('GODnew_76', name='god')]),
        timeline('gorvdanceZZ_122', frames=dance_frames, layers=guitarist_layers(dance_pose, dance_frames)),
        timeline('gorvdanceZZgod_125', frames=god_dance_frames, layers=[
            clip('GODnew_76', name='god', x=130),
            *guitarist_layers(dance_pose, god_dance_frames),
        ]),
    ]


def timelines():
    return [credits()] + figure() + guitarist_pieces()
