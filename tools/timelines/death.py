"""The corpse manager and what it holds: the thirteen corpse slots with their corpse bodies, the depth
anchors, the slot rotation, the kill lines, the bumper, the corpses' roof and street areas and the drop
zones, laid out from the "death" section of assets/layout/town.json (the manager stands at the world's
origin, so its children's boxes are world px).

The corpse body `jumper1new_669` is one 1671-frame timeline: a stand-in figure (chest, head, arms,
forearms, hands and feet) posed along the frames by a table of poses, with its hit areas following it.
The frames of the labels that no script opens are chosen here (see BODY_LABELS); the code's tests read
them from the generated timeline.
"""

import math

from timelines.dsl import *  # noqa: F401,F403
from timelines.deathart import piece_of, svg_size
from timelines.layout import load_layout

SLOTS = 13
SLOT_CLASSES = ['jumper1newcontainer%02d_%d' % (n, 779 - n) for n in range(1, 13)] + ['jumper1newcontainer13_668']
BODY, ANCHOR, ROTATION = 'jumper1new_669', 'swapper_779', 'setbodies_781'
BODY_FRAMES, ROTATION_FRAMES = 1671, 325
# The body child's x inside its slot (the removal puts it back there).
BODY_X = 2.5
# Where the figure lies inside the slot (slot space, x before the body's own moves): the manager places an
# unmirrored slot 211 (roof) or 168 (street) left of the player and a mirrored one 235 or 188 to his
# right, so a figure at these x shows where he hit the line, mirrored or not.
ROOF_X, STREET_X = 220.5 - BODY_X, 175.5 - BODY_X

VULTURE_FIRST = 1625


def vulture_frame(n):
    return VULTURE_FIRST + 3 * (n - 1)


# Labels of the corpse body; the frames of "angle1hold", "angle1bouncereturn", "angle2hold",
# "glassesfall1", "glassesfall2", "angle1missedhold" and "angle2missedhold" are this timeline's choice.
BODY_LABELS = [
    ('angle1', 2), ('angle1bouncereturn', 20), ('angle1hold', 26), ('angle1dead', 30),
    ('glassesfall1', 145), ('angle1cornerbounce', 150), ('angle1missed', 169), ('angle1missedhold', 196),
    ('angle2', 326), ('angle2hold', 348), ('angle2dead', 352), ('glassesfall2', 444),
    ('angle2cornerbounce', 449), ('angle2cornerbounce2', 470), ('angle2missed', 490), ('angle2missedhold', 515),
    ('angle1can1', 648), ('angle1can2', 892), ('angle2can1', 1147), ('angle2can2', 1474),
    ('drop1', 1570), ('drop2', 1585), ('drop3', 1597), ('drop4', 1612),
] + [('vulture%d' % n, vulture_frame(n)) for n in range(1, 17)]

INK, CONCRETE, BLOOD = '#1a1423', '#8d9299', '#b3192b'

# --- The figure -------------------------------------------------------------------------------------
#
# The player's own rig pieces, lying on his back along x with the head toward +x (the first fall angle;
# the second lies the other way round), the anchor on the ground under the chest. Each part: instance
# name, symbol, centre (dx, dy) from the anchor while lying. A limb clip's frame 2 turns it into its
# airborne pose.
PARTS = [
    ('foot1', 'corpseFoot', -74, -9), ('foot2', 'corpseFoot', -70, -27), ('chest', 'corpseChest', -4, -22),
    ('arm1', 'corpseArm', 14, -5), ('arm2', 'corpseArm', 14, -40),
    ('forearm1', 'corpseForearm', -12, -3), ('forearm2', 'corpseForearm', -8, -44),
    ('hand1', 'corpseHand', -30, -4), ('hand2', 'corpseHand', -26, -46),
]
HEAD = ('head', 54, -20)
# Hit areas, relative to the anchor, not turned with the figure: (name, left, top, w, h). The landing
# probe `fallcheck` reaches from the figure down to where it will land, so that the roof's areas meet it
# while the figure is still in the air.
AREAS = [('corpse', -60, -40, 120, 40), ('pusher', -70, -52, 140, 60), ('fallcheck', -10, -12, 20, 220),
         ('soundblock', -20, -24, 40, 24)]
# Each limb clip: its rig pieces laid end to end along x (name, length along the limb), and its
# airborne turn.
LIMBS = {
    'corpseChest': (['trendleRigTorso'], -20),
    'corpseArm': (['trendleRigUpperArm'], 60),
    'corpseForearm': (['trendleRigLowerArm'], 70),
    'corpseHand': (['trendleRigHandOpen'], 30),
    'corpseFoot': (['trendleRigUpperLeg', 'trendleRigLowerLeg', 'trendleRigFoot'], 40),
}


def turned_art(name, cx, theta, **fields):
    """A rig piece drawn upright, turned by `theta` degrees about its own centre, which lands on (cx, 0)."""
    w, h = svg_size(name)
    a = math.radians(theta)
    ox, oy = w / 2 * math.cos(a) - h / 2 * math.sin(a), w / 2 * math.sin(a) + h / 2 * math.cos(a)
    return art(name, x=round(cx - ox, 2), y=round(-oy, 2), rot=theta, **fields)


def limb(symbol):
    """A limb lying along x: its pieces end to end, upright pieces turned a quarter (frame 1); frame 2 bends
    it by its airborne turn."""
    pieces, turn = LIMBS[symbol]
    lengths = [svg_size(p)[1] for p in pieces]
    total = sum(lengths)
    layers, at = [], total / 2
    for piece, length in zip(pieces, lengths):
        at -= length / 2
        for frame, theta in ((1, 90), (2, 90 + turn)):
            layers.append(turned_art(piece, at, theta, frm=frame, to=frame))
        at -= length / 2
    return timeline(symbol, frames=2, layers=layers)


# --- Poses along the body's frames ------------------------------------------------------------------
#
# A pose: the anchor (x, y) in the slot, the figure's turn (degrees), its scale (nearer the viewer is
# larger) and which way it lies (1: head toward +x, 2: toward -x).


def pose(x, y, rot=0, scale=1.0, family=1):
    return dict(x=x, y=y, rot=rot, scale=scale, family=family)


def roof_rests(family, roof):
    """The four roof rests of one fall angle: where it lands, two rolls on and the last, nearer one."""
    return [pose(ROOF_X, roof, family=family), pose(ROOF_X + 40, roof, 360, family=family),
            pose(ROOF_X + 80, roof, 720, family=family), pose(ROOF_X + 180, roof + 20, 1080, 1.1, family)]


def street_rests(family):
    return [pose(STREET_X, 0, family=family), pose(STREET_X, 10, 360, 1.1, family),
            pose(STREET_X, 20, 720, 1.2, family), pose(STREET_X, 30, 1080, 1.3, family)]


def pose_track(roof):
    """(frame, pose, tween to the next) along the body's timeline, in frame order."""
    r1, s1 = roof_rests(1, roof), street_rests(1)
    r2, s2 = roof_rests(2, roof), street_rests(2)
    rests = r1 + s1 + r2 + s2
    edge1 = pose(ROOF_X + 140, roof + 10, 900, 1.05)
    edge2 = dict(edge1, family=2)
    over1 = pose(ROOF_X + 220, roof + 20, 1200, 1.1)
    over2 = dict(over1, family=2)
    fall = lambda p, dy, rot: dict(p, y=p['y'] + dy, rot=rot)  # noqa: E731

    track = [(1, r1[0], False)]
    track += [(2, fall(r1[0], -180, -30), True), (5, r1[0], False), (31, r1[0], True), (49, r1[1], False),
              (50, r1[1], True), (77, r1[2], False), (78, r1[2], True), (108, edge1, True), (143, r1[3], False),
              (144, r1[3], True), (147, over1, False),
              (150, fall(r1[0], -40, -20), True), (158, r1[0], True), (167, r1[0], False),
              (169, fall(s1[0], -200, -30), True), (175, s1[0], False)]
    for n, (start, end) in enumerate([(200, 243), (244, 284), (285, 322)]):
        track += [(start, s1[n], True), (end, s1[n + 1], False)]
    track += [(326, fall(r2[0], -180, 30), True), (330, r2[0], False), (353, r2[0], True), (371, r2[1], False),
              (372, r2[1], True), (389, r2[2], False), (390, r2[2], True), (410, edge2, True), (442, r2[3], False),
              (443, r2[3], True), (446, over2, False),
              (449, fall(r2[0], -40, 20), True), (457, r2[0], True), (466, r2[0], False),
              (470, fall(r2[0], -60, 30), True), (478, r2[0], True), (487, r2[0], False),
              (490, fall(s2[0], -200, 30), True), (494, s2[0], False)]
    for n, (start, end) in enumerate([(519, 554), (555, 600), (601, 643)]):
        track += [(start, s2[n], True), (end, s2[n + 1], False)]
    # The talking scenes: the figure lies where it landed while its head talks.
    track += [(648, r1[0], False), (892, r1[0], False), (1147, r2[0], False), (1474, r2[0], False)]
    # The drops over the roof edge, from where the roll left it down to the street, rolling on into the
    # turn with which the street landing begins (-30 degrees in the first fall angle, 30 in the second).
    for first, last, start in [(1570, 1580, edge1), (1585, 1592, over1), (1597, 1607, edge2), (1612, 1619, over2)]:
        landing_turn = -30 if start['family'] == 1 else 30
        end_rot = start['rot'] + (landing_turn - start['rot']) % 360
        track += [(first, start, True), (last, pose(STREET_X, -150, end_rot, 1.2, start['family']), False)]
    # Each removal frame shows the corpse as it lies at the rest of the same number.
    for n, rest in enumerate(rests, start=1):
        track.append((vulture_frame(n), rest, False))
    frames = [f for f, _, _ in track]
    assert frames == sorted(frames) and len(set(frames)) == len(frames), 'pose track out of order'
    return track


# The most the figure may turn from one in-between key to the next: the parts tween straight between
# keys, so a larger turn would pull them off the figure.
MAX_TURN_PER_KEY = 8


def expand(track, step=3):
    """Every key of the track, plus in-between keys every `step` frames along its tweens (every frame where
    the figure turns fast), so that the parts follow the figure's turn rather than a straight line."""
    out = []
    for i, (frame, p, tween) in enumerate(track):
        out.append((frame, p, tween))
        if tween and i + 1 < len(track):
            nxt_frame, nxt, _ = track[i + 1]
            turn = abs(nxt['rot'] - p['rot']) / (nxt_frame - frame)
            every = step if turn * step <= MAX_TURN_PER_KEY else 1
            for f in range(frame + every, nxt_frame, every):
                t = (f - frame) / (nxt_frame - frame)
                mid = {k: (p[k] + (nxt[k] - p[k]) * t) if k in ('x', 'y', 'rot', 'scale') else p[k] for k in p}
                out.append((f, mid, True))
    return out


def part_key(frame, p, tween, dx, dy, own_turn=0.0):
    """The key of a part whose centre lies (dx, dy) from the anchor of a figure in pose `p`."""
    sign = 1 if p['family'] == 1 else -1
    a = math.radians(p['rot'])
    ox, oy = sign * dx * p['scale'], dy * p['scale']
    x = p['x'] + ox * math.cos(a) - oy * math.sin(a)
    y = p['y'] + ox * math.sin(a) + oy * math.cos(a)
    return key(frame, tween=tween, x=round(x, 2), y=round(y, 2), rot=round(p['rot'] + sign * own_turn, 2),
               sx=round(sign * p['scale'], 3), sy=round(p['scale'], 3))


# --- What the fall did to him --------------------------------------------------------------------
#
# The corpse body's own pieces (meldbody1 to meldbody14, tools/art/corpse_meld.py), each drawn lying and
# centred on its spot of the figure: (bitmap, dx, dy) like PARTS. The pool under him comes first, below
# the figure, while he lies; the others lie over the rig pieces they belong to.
MELD_POOL = ('meldbody12', 0, -4)
# Torn shirt, grazed arms, bloody hand, snapped belt: from any landing on (the roof or the street).
MELD_LANDING = [('meldbody1', 4, -24), ('meldbody2', 16, -6), ('meldbody3', 16, -40), ('meldbody6', -30, -4),
                ('meldbody13', -30, -22)]
# Torn trousers, broken fingers, the lost shoe and the sock, the bone, the twisted shin, a strip of shirt:
# only from the street's impact on, the harder landing.
MELD_STREET = [('meldbody4', -60, -9), ('meldbody5', -56, -27), ('meldbody7', -26, -46), ('meldbody8', -150, -7),
               ('meldbody9', -124, -9), ('meldbody10', -12, -3), ('meldbody11', -90, -27), ('meldbody14', 20, -44)]


def pool_spans():
    """The frames on which a corpse lies still or rolls on a surface: not while it falls, bounces off the
    roof corner or drops over the edge, so the pool never hangs in the air."""
    return [(5, 143), (175, 325), (330, 442), (494, 1567), (VULTURE_FIRST, BODY_FRAMES)]


def landing_spans():
    """The frames on which a corpse has landed somewhere: from the roof impact of either fall angle (5, 330)
    to the end of its segments, the street landings from the kill line, the scenes, drops and removals
    included."""
    return [(5, 325), (330, BODY_FRAMES)]


def street_spans():
    """The frames on which a corpse lies in the street: from the street impact of each angle (175, 494) to
    its last rest, and the removal frames of the street rests (5 to 8 and 13 to 16) with their reset frames."""
    return [(175, 325), (494, 647), (vulture_frame(5), vulture_frame(8) + 1),
            (vulture_frame(13), vulture_frame(16) + 1)]


def pose_at(track, frame):
    """The figure's pose on `frame` of a pose track (as the engine draws it: held, or tweened to the next key)."""
    before = [i for i, (f, _, _) in enumerate(track) if f <= frame][-1]
    f0, p0, tween = track[before]
    if not tween or before + 1 == len(track) or f0 == frame:
        return p0
    f1, p1, _ = track[before + 1]
    t = (frame - f0) / (f1 - f0)
    return {k: (p0[k] + (p1[k] - p0[k]) * t) if k in ('x', 'y', 'rot', 'scale') else p0[k] for k in p0}


def meld_symbol(bitmap):
    return 'corpseMeld' + bitmap[len('meldbody'):]


def meld_layers(track, spans, pieces):
    """One layer per piece and span, keyed along the figure from the span's first frame to its last."""
    layers = []
    for bitmap, dx, dy in pieces:
        for first, last in spans:
            inside = [(f, p, t) for f, p, t in track if first < f < last]
            keys = [(first, pose_at(track, first), True)] + inside + [(last, pose_at(track, last), False)]
            layers.append(clip(meld_symbol(bitmap), frm=first, to=last,
                               keys=[part_key(f, p, t, dx, dy) for f, p, t in keys]))
    return layers


def meld_symbols():
    """Each body piece centred on its layer's origin (an art piece draws with its top-left there)."""
    out = []
    for bitmap, _dx, _dy in [MELD_POOL] + MELD_LANDING + MELD_STREET:
        w, h = svg_size(bitmap)
        out.append(timeline(meld_symbol(bitmap), layers=[clip(piece_of(bitmap), x=-w / 2, y=-h / 2)]))
    return out


def corpse_body(roof):
    track = expand(pose_track(roof))
    layers = meld_layers(track, pool_spans(), [MELD_POOL])
    for name, symbol, dx, dy in PARTS:
        layers.append(clip(symbol, name=name, keys=[part_key(f, p, t, dx, dy) for f, p, t in track]))
    layers += meld_layers(track, landing_spans(), MELD_LANDING) + meld_layers(track, street_spans(), MELD_STREET)
    name, dx, dy = HEAD
    layers.append(clip('corpseHead', name=name, keys=[part_key(f, p, t, dx, dy) for f, p, t in track]))
    layers.append(rect('ipad', w=16, h=22, left=-8, top=-11, color=INK,
                       keys=[part_key(f, p, t, -30, -30, 20) for f, p, t in track]))
    for name, left, top, w, h in AREAS:
        layers.append(rect(name, w=w, h=h, left=left, top=top, color=INVISIBLE,
                           keys=[key(f, tween=t, x=round(p['x'], 2), y=round(p['y'], 2)) for f, p, t in track]))
    # The fourth talking scene has no talking face: the corpse groans where it lies, on the scene's
    # second frame (the head and the talking faces: tools/timelines/deathscenes.py).
    return timeline(BODY, frames=BODY_FRAMES, labels=BODY_LABELS, layers=layers,
                    sounds=[sound(1475, 'corpse_angle2can2.mp3')])


# --- The manager's children -------------------------------------------------------------------------


def box(name, b, frm=None, to=None):
    return rect(name, w=b['w'], h=b['h'], x=b['x'], y=b['y'], color=ZONE, frm=frm, to=to)


def two_frame_area(symbol, shapes):
    """A ledge area with one shape per frame (the drop zones choose the frame)."""
    return timeline(symbol, frames=2, layers=[
        rect('shape', w=s['w'], h=s['h'], left=s['x'], top=s['y'], color=ZONE, frm=i + 1, to=i + 1)
        for i, s in enumerate(shapes)])


ZONE_CLASSES = ['zone_dead_670', 'zone_deadfreefaller_785', 'zone_deadscreamstart_789', 'zone_deadsetter_787',
                'zone_deadslowmower_786', 'zone_deadledgesetter_784', 'zone_deadledgesetterstreet_788',
                'zone_deadtrendles_783', 'zone_deadspike_782']


def zone_symbol(symbol):
    """A drop zone: a unit box that the manager's layout scales to its place."""
    return timeline(symbol, layers=[rect('area', w=100, h=100, color=INVISIBLE)])


def manager(layout):
    d = layout['death']
    layers = [clip(ROTATION, name='setBody')]
    # Depth order, bottom to top: each slot below its four anchors, so that every swap brings it one
    # anchor nearer the front; the slots of later deaths lie above those of earlier ones.
    for n in range(1, SLOTS + 1):
        layers.append(clip(SLOT_CLASSES[n - 1], name='jumper%d' % n, x=0, y=0))
        layers += [clip(ANCHOR, name='swap%d%s' % (n, c)) for c in 'abcd']
    layers += [
        box('killer', d['killer']), box('bumper1', d['bumper1']), box('ledge3', d['ledge3']),
        box('ledge4', d['ledge4']), box('left', d['left']), box('right', d['right']),
        clip('corpseLedge', name='ledge'), clip('corpseLedge2', name='ledge2'),
        clip('zone_dead_670', name='killerstreet', x=d['killerstreet']['x'], y=d['killerstreet']['y'],
             sx=d['killerstreet']['w'] / 100, sy=d['killerstreet']['h'] / 100),
    ]
    for z in d['zones']:
        layers.append(clip(z['class'], name=z['name'], x=z['x'], y=z['y'], sx=z['w'] / 100, sy=z['h'] / 100))
    return timeline('Timeline_667', layers=layers)


def slots():
    return [timeline(symbol, layers=[clip(BODY, name='body', x=BODY_X)]) for symbol in SLOT_CLASSES]


def timelines():
    layout = load_layout()
    roof = layout['death']['roofLine']
    d = layout['death']
    return [
        manager(layout),
        *slots(),
        corpse_body(roof),
        *meld_symbols(),
        *[limb(symbol) for symbol in LIMBS],
        timeline(ANCHOR, layers=[rect('marker', w=4, h=4, color=INVISIBLE)]),
        timeline(ROTATION, frames=ROTATION_FRAMES),
        two_frame_area('corpseLedge', d['ledge']),
        two_frame_area('corpseLedge2', d['ledge2']),
        *[zone_symbol(s) for s in ZONE_CLASSES],
    ]
