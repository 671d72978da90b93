"""The credits overlay (`TMPt7bjfcmhst`): the night backdrop that hides the game while the run is reset,
the game's own title, roles and thanks, a small figure of the player and the screen dimmer. The
frames the credits' code acts on are fixed (feed/Credits.h); the cards fall between them."""

from timelines.dsl import *  # noqa: F401,F403

CREDITS_FRAMES = 5100
INK, NIGHT, DUSK, CREAM, SKIN, NEON, GOLD, CONCRETE = ('#1a1423', '#22305a', '#4a5a8c', '#efe3c6', '#e7b28c', '#ff4fa3',
                                                    '#e6b43c', '#8d9299')

# The backdrop is far larger than the layout, so it reaches every window edge whatever the aspect.
BACK_LEFT, BACK_TOP, BACK_W, BACK_H = -4000, -2000, 8800, 4500

# (first frame, last frame, heading, line): each card fades in and out over 20 frames and drifts up.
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
    (3620, 3920, 'voices', 'spoken by the studio\'s own speaking machine'),
    (3940, 4240, 'thanks', 'to everyone who ever jumped, and came back'),
    (4260, 4560, 'no trendles were harmed in the making of this night', 'many were reborn'),
    (4580, 4920, 'now do it all again', 'the town is waiting'),
]
FIGURE_FIRST, FIGURE_LAST = 4300, 4560
# God strolls under his card, left to right; a cue of the credits' own sends him through his turn.
GOD_FIRST, GOD_LAST = 2020, 2320
DIMMER_FIRST = 4700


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
             align='center', frm=first, to=last, x=62, y=300 if big else 330, keys=[dict(k) for k in fade]),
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
        clip('dimmerbomb_2', name='dimmer', frm=DIMMER_FIRST),
    ]
    return timeline('TMPt7bjfcmhst', frames=CREDITS_FRAMES, layers=layers)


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


def timelines():
    return [credits()] + figure()
