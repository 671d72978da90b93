"""The town's background figures: the maiden in the hot tub, the wine couple at the party and the man who
walks his path under the main building (their scripts are in characters/TownFigures).

Each figure is built from its art pieces, laid out where the `pieces.figures` rows of the town's layout
had them standing, and moved by keyframes per segment: a pose is (frame, dx, dy, rot) of one piece,
eased linearly to the next pose of the same segment. The frames of the labels are fixed here; the
scripted frames are the game's.
"""

from timelines.dsl import *  # noqa: F401,F403
from timelines.singers import PILK_FEET

# The places the figures stand, in the coordinates of the clip that holds them.
GENTRY_AT = (-1440, -832)  # the party's scrubber `gentrybillboard`, which holds `gentry`
SECTION1_AT = (-460, 0)    # the main building's `section1`, which holds `peeps`


def _rel(rows, origin):
    ox, oy = origin
    return {name: (x - ox, y - oy) for name, x, y in rows}


# Where each piece stood in the layout (world coordinates, top-left corners), and each figure's feet.
GUY_FEET = (-1468, -620)
GUY = _rel([('winelegs_593', -1468.0, -715.0), ('winebody_595', -1483.5, -812.0),
            ('winebicep1_600', -1499.0, -809.0), ('winebicep2_594', -1424.0, -794.0),
            ('winearm1_601', -1507.0, -741.0), ('winearm2_599', -1420.0, -804.0)], GUY_FEET)
GUY_HEAD = _rel([('wineguyheadnest_597', -1478.0, -876.0), ('wineguymouf_598', -1461.0, -834.0)], GUY_FEET)
GIRL_FEET = (-1410, -620)
GIRL = _rel([('winegirlbody_608', -1422.0, -767.0), ('winegirlRarm_603', -1431.5, -766.0),
             ('winegirlLforearm_609', -1353.0, -754.0), ('winegirlRforearm_607', -1344.5, -749.0)], GIRL_FEET)
GIRL_HEAD = _rel([('winegirlheadnest_605', -1414.5, -831.0), ('winegirlmouf_606', -1391.5, -792.0)], GIRL_FEET)
HOMELESS_FEET = (-1480, 0)  # on the party street, under the billboard
HOMELESS = _rel([('homelessblankets_626', -1546.5, -79.0), ('homelessfeet_570', -1408.0, -27.0),
                 ('homelessbody_624', -1526.5, -136.0), ('homelesshood_569', -1529.0, -197.0),
                 ('homelessmouth_625', -1502.0, -168.0), ('homelesshand_363', -1463.0, -91.0),
                 ('homelesssign_567', -1513.0, -148.0)], HOMELESS_FEET)
MAN_FEET = (-742, -100)
STREET_MUSICIAN_FEET = (-880, -100)  # the musician's street copy, at the shop front's left end
MAN = _rel([('whiteguybody_239', -742.0, -157.0), ('cuckoldarm2_241', -755.0, -153.0),
            ('whiteguyarm_238', -672.0, -137.0), ('whiteguyhead_240', -735.5, -232.0)], MAN_FEET)
# The maiden of the hall sits on her seat block; her legs hang over its front. Her place in the world is
# her seat's (`hohMaiden` at (3400, -220)), and these are her pieces' top-left corners from there.
SEAT_AT = (3400, -220)
SEAT_LEGS = _rel([('maidenRcalf_1063', 3374.0, -471.0), ('maidenLcalf_1065', 3400.5, -460.0),
                  ('maidenankle_1062', 3380.0, -389.0), ('maidenfoot_1064', 3381.0, -373.0)], SEAT_AT)
SEAT_HEAD = (-5, -300)  # her lip-synced head clip (its face is drawn at (-30, -120) inside it)
SEAT_STAFF_TOP = (72, -224)
# The hot-tub maiden sits in the water behind the tub's front: only her head, chest and arm show.
MAIDEN = {'maidenchest_1068': (-22, -60), 'maidenRbicep_1067': (-6, -58), 'hohmaidenheadnest_88': (-30, -110)}
HOTTUB_SEAT = (-150, -40)  # in the hot tub's back view


def moving(symbol, at, poses=(), name=None):
    """A piece at `at`; `poses` are (frame, dx, dy, rot[, tween]) keys, tweened unless told otherwise."""
    x0, y0 = at
    keys = []
    for p in poses:
        frame, dx, dy, rot = p[:4]
        tween = p[4] if len(p) > 4 else True
        keys.append(key(frame, tween=tween, x=round(x0 + dx, 2), y=round(y0 + dy, 2), rot=rot))
    return clip(symbol, name=name, keys=keys or None, x=x0, y=y0)


def segment(start, end, *mid):
    """Poses over one segment: rest at `start`, the `mid` poses, rest again at `end` (no tween across)."""
    return [(start, 0, 0, 0), *mid, (end, 0, 0, 0, False)]


def hot_tub_maiden():
    # "loop" 2-145: she bobs in the water; "laugh01" 146-190: head thrown back; "gorv01" 191-255: a wave.
    bob = segment(2, 145, (40, 0, 3, 0), (80, 0, 0, 0), (120, 0, 3, 0))
    laugh = segment(146, 190, (155, 0, -4, -12), (165, 0, -2, -6), (175, 0, -4, -12))
    wave = segment(191, 255, (200, 0, 0, -40), (215, 0, 0, -20), (230, 0, 0, -40), (245, 0, 0, -20))
    still = [(1, 0, 0, 0, False)]
    layers = [moving('maidenchest_1068', MAIDEN['maidenchest_1068'], still + bob + segment(146, 190) + segment(191, 255)),
              moving('maidenRbicep_1067', MAIDEN['maidenRbicep_1067'], still + bob + laugh + wave),
              moving('hohmaidenheadnest_88', MAIDEN['hohmaidenheadnest_88'], still + bob + laugh + segment(191, 255))]
    return timeline('maideninbikini_82', frames=255, labels=[('loop', 2), ('laugh01', 146), ('gorv01', 191)],
                    layers=layers)


def seat_maiden():
    """The maiden's legs, swinging a foot over the front of her seat, the shadow of her feet that moves with
    them (both played and stopped with her by the seat's scrubber), and the gleam on her staff's head that
    marks her for the ghost: it glints on frames 1 to 99 and is gone on frame 100, where the rebirth's touch
    leaves it."""
    swing = [(1, 0, 0, 0), (30, 0, 0, 7), (60, 0, 0, 0), (90, 0, 0, -4), (120, 0, 0, 0, False)]
    tap = [(1, 0, 0, 0), (20, 0, 0, 0), (28, 2, -1, -10), (36, 0, 0, 0), (44, 2, -1, -10), (52, 0, 0, 0),
           (120, 0, 0, 0, False)]
    legs = timeline('maidenLegs', frames=120, layers=[
        moving('maidenLcalf_1065', SEAT_LEGS['maidenLcalf_1065'], swing),
        moving('maidenRcalf_1063', SEAT_LEGS['maidenRcalf_1063']),
        moving('maidenankle_1062', SEAT_LEGS['maidenankle_1062'], tap),
        moving('maidenfoot_1064', SEAT_LEGS['maidenfoot_1064'], tap)])
    fx, fy = SEAT_LEGS['maidenfoot_1064']
    shadow = timeline('maidenLegShadow', frames=120, layers=[
        rect('shade', w=76, h=8, left=-38, top=-4, color='#0a0c1460', x=fx + 30, y=fy + 25, keys=[
            key(1, tween=True, sx=1), key(30, tween=True, sx=1.12), key(60, tween=True, sx=1), key(90, tween=True, sx=0.94),
            key(120, sx=1)])])
    sx, sy = SEAT_STAFF_TOP
    ray = lambda name, w, h: rect(name, w=w, h=h, left=-w / 2, top=-h / 2, color='#fff4c8', x=sx, y=sy, to=99, keys=[  # noqa: E731
        key(1, tween=True, alpha=0.1, rot=0), key(50, tween=True, alpha=0.95, rot=45), key(99, alpha=0.1, rot=90)])
    gleam = timeline('maidenGleam', frames=100, layers=[ray('long', 4, 30), ray('wide', 30, 4),
                                                        rect('core', w=8, h=8, left=-4, top=-4, color='#ffffff',
                                                             x=sx, y=sy, to=99)])
    return [legs, shadow, gleam]


def hot_tub_back():
    """The back view's ramp holder `back`: the ramp's far rail, let down with the front one."""
    return timeline('hottubBackRamp', layers=[clip('hottubramp_161', name='ramp', x=-10, y=-8)])


def heads():
    talk = segment(2, 25, (8, 0, -2, -4), (14, 0, 0, 0), (20, 0, -2, -4))
    mouth_talk = segment(2, 25, (5, 0, 3, 0), (9, 0, 0, 0), (13, 0, 3, 0), (17, 0, 0, 0), (21, 0, 3, 0))
    sip = segment(26, 50, (34, 0, 2, 10), (44, 0, 2, 10))
    girl = timeline('winegirlhead', frames=25, labels=[('talk', 2)], layers=[
        moving('winegirlheadnest_605', GIRL_HEAD['winegirlheadnest_605'], [(1, 0, 0, 0, False)] + talk),
        moving('winegirlmouf_606', GIRL_HEAD['winegirlmouf_606'], [(1, 0, 0, 0, False)] + mouth_talk)])
    guy = timeline('wineguyhead', frames=50, labels=[('talk', 2), ('sip', 26)], layers=[
        moving('wineguyheadnest_597', GUY_HEAD['wineguyheadnest_597'], [(1, 0, 0, 0, False)] + talk + sip),
        moving('wineguymouf_598', GUY_HEAD['wineguymouf_598'], [(1, 0, 0, 0, False)] + mouth_talk + sip)])
    return [girl, guy]


def wine_guy():
    idle = segment(2, 77, (30, 0, 1, 0), (55, 0, 0, 0))
    # the glass arm: to the mouth for a drink and a sip, up for a toast, swung for the hit back
    glass = ([(1, 0, 0, 0, False)] + idle + segment(78, 97, (88, -4, -6, -15)) +
             segment(98, 232, (120, 0, -30, -50), (180, 0, -30, -50), (195, -6, -40, -80), (215, -6, -40, -80)) +
             segment(233, 315, (250, -6, -40, -80), (300, -6, -40, -80)) +
             segment(316, 523, (340, 0, 4, 10), (360, 0, 0, 0), (380, 0, 4, 10), (400, 0, -20, -60),
                     (410, 10, 0, 40), (430, 0, 0, 0), (470, 0, 4, 10), (500, 0, 0, 0)) +
             segment(524, 1129, (560, 0, 20, 30), (596, -6, -40, -80), (620, 0, 20, 30), (900, 0, 20, 30),
                     (1000, 0, 24, 36), (1068, -6, -40, -80), (1090, 0, 20, 30)))
    # the body and head slump in the breakdown and bob in the humper
    body = ([(1, 0, 0, 0, False)] + idle + segment(78, 97) + segment(98, 232) + segment(233, 315) +
            segment(316, 523, (330, 0, 3, 0), (345, 0, 0, 0), (360, 0, 3, 0), (375, 0, 0, 0), (390, 0, 3, 0)) +
            segment(524, 1129, (560, 0, 12, 8), (900, 0, 12, 8), (950, 0, 14, 10), (1000, 0, 12, 8),
                    (1050, 0, 14, 10), (1100, 0, 12, 8)))
    layers = [moving('winelegs_593', GUY['winelegs_593']),
              moving('winebicep1_600', GUY['winebicep1_600'], body),
              moving('winearm1_601', GUY['winearm1_601'], body),
              moving('winebody_595', GUY['winebody_595'], body),
              moving('winebicep2_594', GUY['winebicep2_594'], body),
              moving('winearm2_599', GUY['winearm2_599'], glass),
              moving('wineguyhead', (0, 0), body, name='head')]
    return timeline('winetrendle_592', frames=1129, layers=layers, labels=[
        ('idle', 2), ('andyou', 78), ('toast1', 98), ('drink1', 233), ('humper', 316), ('hitback', 316),
        ('breakdown', 524), ('breakdownloop', 900)])


def wine_girl():
    idle = segment(2, 69, (25, 0, 1, 0), (50, 0, 0, 0))
    glass = ([(1, 0, 0, 0, False)] + idle + segment(70, 128, (90, -6, -30, -60), (110, -6, -30, -60)) +
             segment(129, 175, (145, -6, -30, -60), (160, -6, -30, -60)) +
             segment(176, 210, (190, 0, -40, -80), (200, 0, -40, -80)) +
             segment(211, 283, (240, 0, -40, -80), (260, 0, -40, -80)) +
             segment(284, 368, (300, -20, -10, -20), (350, -20, -10, -20)) +
             segment(369, 394, (375, -20, -10, -20), (390, -20, -10, -20)) +
             segment(395, 861, (420, -6, -30, -60), (450, -6, -30, -60), (462, 10, -10, 40), (480, 0, 0, 0)))
    # leaning in for the kisses
    lean = ([(1, 0, 0, 0, False)] + idle + segment(70, 128) + segment(129, 175) + segment(176, 210) +
            segment(211, 283) + segment(284, 368, (300, -14, 2, -8), (350, -14, 2, -8)) +
            segment(369, 394, (375, -14, 2, -8), (390, -14, 2, -8)) + segment(395, 861, (462, 4, 0, 4), (480, 0, 0, 0)))
    layers = [moving('winegirlbody_608', GIRL['winegirlbody_608'], lean),
              moving('winegirlRarm_603', GIRL['winegirlRarm_603'], lean),
              moving('winegirlLforearm_609', GIRL['winegirlLforearm_609'], glass),
              moving('winegirlRforearm_607', GIRL['winegirlRforearm_607'], glass),
              moving('winegirlhead', (0, 0), lean, name='head')]
    return timeline('winegirl_602', frames=861, layers=layers, labels=[
        ('idle', 2), ('drink1', 70), ('drink2', 129), ('toast1', 176), ('toast2', 211), ('kiss0', 284),
        ('kiss1', 369), ('drink3', 395)])


HOMELESS_FRAMES = 48


def homeless_man():
    """The homeless man sitting in his blankets on the party street: he breathes, mutters and holds his cup
    out to the passers-by, on a loop of 48 frames that the party's section plays while he is on screen."""
    breathe = [(1, 0, 0, 0), (12, 0, 2, 0), (24, 0, 0, 0), (36, 0, 2, 0), (HOMELESS_FRAMES, 0, 0, 0, False)]
    nod = [(1, 0, 0, 0), (12, 1, 3, 4), (24, 0, 0, 0), (36, 1, 3, 4), (HOMELESS_FRAMES, 0, 0, 0, False)]
    mutter = [(1, 0, 0, 0), (6, 0, 3, 0), (10, 0, 0, 0), (28, 0, 0, 0), (32, 0, 3, 0), (36, 0, 0, 0),
              (HOMELESS_FRAMES, 0, 0, 0, False)]
    beg = [(1, 0, 0, 0), (16, 10, -6, -14), (30, 10, -6, -14), (HOMELESS_FRAMES, 0, 0, 0, False)]
    moves = {'homelessbody_624': breathe, 'homelesshood_569': nod, 'homelessmouth_625': mutter,
             'homelesshand_363': beg, 'homelesssign_567': breathe}
    layers = [moving(piece, at, moves.get(piece, ()), name='mouth' if piece == 'homelessmouth_625' else None)
              for piece, at in HOMELESS.items()]
    return timeline('homelessman', frames=HOMELESS_FRAMES, layers=layers)


def walking_man():
    # the walk: a step every 9 frames, a bob and swinging arms
    step = [(1, 0, 0, 0, False), (5, 0, -2, 0), (9, 0, 0, 0, False)]
    arm_a = [(1, 0, 0, -12), (5, 0, 0, 12), (9, 0, 0, -12, False)]
    arm_b = [(1, 0, 0, 12), (5, 0, 0, -12), (9, 0, 0, 12, False)]
    # "watch" 10-83: he stands and leans to look; "despair" 84-178: head down, both arms up to it
    watch = segment(10, 83, (20, 0, 0, -6), (75, 0, 0, -6))
    despair_head = segment(84, 178, (95, 4, 8, 20), (170, 4, 8, 20))
    despair_arm = segment(84, 178, (95, 0, -20, -120), (130, 0, -24, -130), (170, 0, -20, -120))
    man = timeline('whiteguy_237', frames=178, labels=[('watch', 10), ('despair', 84)], layers=[
        moving('cuckoldarm2_241', MAN['cuckoldarm2_241'], arm_a + segment(10, 83) + despair_arm),
        moving('whiteguybody_239', MAN['whiteguybody_239'], step + watch + segment(84, 178)),
        moving('whiteguyhead_240', MAN['whiteguyhead_240'], step + watch + despair_head),
        moving('whiteguyarm_238', MAN['whiteguyarm_238'], arm_b + segment(10, 83) + despair_arm)])
    # the path: 240 pixels out to the right and back, turning round at each end
    path = timeline('whiteguycontainer_236', frames=466, layers=[clip('whiteguy_237', name='whiteguy', keys=[
        key(1, x=0), key(2, tween=True, x=0), key(233, x=240), key(234, tween=True, x=240, sx=-1),
        key(466, x=0, sx=-1)])])
    return [man, path]


# The party's demon holder `gentry` stands in the party street below the roof party (its hit area where a
# ghost walks by); it carries the party's three figures, placed from there (tools/timelines/demons.py).
GENTRY_HOLDER_AT = (-230, 832)  # in `gentrybillboard`


# The wine couple stand in the room under the billboard's ledge (its floor's surface at y -830, its kerb
# 12 px deep): drawn at this size about their feet, the guy's head (256 px above his feet at full size)
# stays below the kerb in every pose instead of being crossed by it at the mouth.
WINE_SCALE = 0.74


def party_figures():
    """The party's figures as layers of the holder `gentry`, standing where the layout had them."""
    dx, dy = GENTRY_AT[0] + GENTRY_HOLDER_AT[0], GENTRY_AT[1] + GENTRY_HOLDER_AT[1]
    return [
        clip('winetrendle_592', name='wineguy', x=GUY_FEET[0] - dx, y=GUY_FEET[1] - dy, sx=WINE_SCALE, sy=WINE_SCALE),
        clip('winegirl_602', name='winegirl', x=GIRL_FEET[0] - dx, y=GIRL_FEET[1] - dy, sx=WINE_SCALE,
             sy=WINE_SCALE),
        clip('pilkFigure', name='pilk', x=PILK_FEET[0] - GENTRY_HOLDER_AT[0], y=PILK_FEET[1] - GENTRY_HOLDER_AT[1])]


def holders():
    man_at = (MAN_FEET[0] - SECTION1_AT[0], MAN_FEET[1] - SECTION1_AT[1])
    return [
        timeline('peepsHolder', layers=[
            clip('gorvStreet', name='gorv', x=STREET_MUSICIAN_FEET[0] - SECTION1_AT[0],
                 y=STREET_MUSICIAN_FEET[1] - SECTION1_AT[1]),
            clip('whiteguycontainer_236', name='cuckold', x=man_at[0], y=man_at[1])]),
    ]


FIGURE_PIECES = set(GUY) | set(GUY_HEAD) | set(GIRL) | set(GIRL_HEAD) | set(MAN) | set(SEAT_LEGS)


def timelines():
    return [hot_tub_maiden(), hot_tub_back(), *seat_maiden(), *heads(), wine_guy(), wine_girl(), *walking_man(),
            *holders(), homeless_man()]
