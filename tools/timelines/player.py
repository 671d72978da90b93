"""The player's animation clip (its head, mouth, hands and sound bank are in voice.py).

The clip's frames and labels are the ones player/AnimationClip.h's kLabels expects (a test compares the
two). The figure is a stand-in rig: separate pieces (torso, upper and lower arms and legs, feet, the head
clip and the two hand clips) posed by keyframes. Each segment has a small table of pose keys; a pose
names the hip position, the lean, the head's tilt, the two arms' shoulder and elbow angles and the two
feet's positions (the legs reach them by two-bone inverse kinematics), and the whole figure may spin
about the hip. Angles are degrees, positive swings a limb forward; the figure faces left (forward is -x),
its origin between the feet, and the flip clip mirrors it for the other facing.
"""

import math

from timelines.dsl import *  # noqa: F401,F403

ANIMATION_FRAMES = 5961
ANIMATION_LABELS = [
    # ground locomotion
    ('run', 5), ('runback', 14), ('jumpreturn1', 16), ('runloop', 17), ('onestep', 86), ('runturn', 106),
    ('runturnidle', 126), ('idleturn', 145), ('idleturnrun', 173), ('stopping2', 188), ('stopping3a', 212),
    ('stopping4a', 261), ('idleb', 283), ('stopping5a', 285), ('runup1', 313), ('runup2', 323),
    ('runup3', 333), ('runup4', 343), ('runup5', 353), ('idlec', 360), ('runup6', 363),
    # jumps, falls and the free fall
    ('jump3', 42), ('jump3hold', 66), ('jump1', 370), ('comingdown1', 392), ('jump1hold', 393),
    ('comingdown0', 414), ('comingdown0hold', 420), ('comingdown2', 434), ('comingdown2hold', 436),
    ('comingdown3', 451), ('comingdown3hold', 455), ('idled', 469), ('jump2', 472), ('jump2switch1', 477),
    ('jump2switch2', 478), ('jump2switch3', 479), ('jump2hold', 500), ('freefall3a', 518), ('freefall3', 527),
    ('freefall3b', 558), ('cd0land', 566), ('idledd', 568),
    # hit reactions
    ('knock1', 571), ('knock2', 590), ('godkick1', 609), ('godkick2', 628), ('godswat1', 647),
    ('godswat2', 666), ('godlightning1', 685), ('godlightning2', 700), ('moosehit1', 715), ('moosehit2', 731),
    # idle and tablet, and the two scenes the tablet leads on to
    ('idle', 750), ('idleloop', 751), ('idlea', 824), ('ipad', 907), ('ipadloop', 917), ('ipadout', 993),
    ('tweet1', 1020), ('typeloop', 1080), ('typeout', 1117), ('tweet1loop', 1130), ('tweet1out', 1206),
    ('porn1', 1231), ('porn1loop', 1269), ('porn1out', 1345),
    # ledge hangs and climb: seven grab segments; the hop's IN and OUT catches lead in through the frames
    # just before the first catch's IN and OUT entries
    ('hang1', 1375), ('hang1hanging', 1500), ('hang2', 1547), ('hang2return', 1560), ('hang2IN', 1591),
    ('hang2OUT', 1635), ('hang3', 1672), ('hang3IN', 1711), ('hang1IN', 1713), ('hang3OUT', 1727),
    ('hang1OUT', 1729), ('climb1', 1745),
    # rebirth, death, the scenes and the end pose
    ('alive1', 1786), ('alive1hold', 1920), ('alive1go', 1936), ('splathold', 1984), ('dead1', 1988),
    ('dead2', 2059), ('getglasses', 2128), ('getmoustache', 2295), ('getspraycan', 2473), ('pabst01', 2661),
    ('billboard1', 2860), ('billboard2', 3093), ('tantrum1', 3328), ('billboard3', 3973), ('strave1', 5408),
    ('endnest', 5961),
]

# The clip's sensors, in its own space (origin between the feet, the figure facing left).
SENSORS = [
    ('finder', dict(left=-25, top=-120, w=50, h=120)),
    ('hanger', dict(left=-28, top=-152, w=28, h=26)),
    ('hangerOUT', dict(left=-56, top=-152, w=28, h=26)),
    ('hangerIN', dict(left=0, top=-152, w=22, h=26)),
    ('blocker', dict(left=-15, top=-150, w=30, h=22)),
]

# --- The rig ------------------------------------------------------------------------------------------

# Bone lengths (joint to joint) and each piece's art: (symbol, art, width, height). A limb's art is its
# length plus its width tall (see bone()); the torso stands on the hip.
UPPER_ARM, LOWER_ARM, UPPER_LEG, LOWER_LEG, TORSO = 30, 28, 34, 32, 64
SHOULDER = 58  # from the hip up the torso
BONES = {
    'upperArm': ('trendleBoneUpperArm', 'trendleRigUpperArm', 14, 30 + 14),
    'lowerArm': ('trendleBoneLowerArm', 'trendleRigLowerArm', 12, 28 + 12),
    'upperLeg': ('trendleBoneUpperLeg', 'trendleRigUpperLeg', 18, 34 + 18),
    'lowerLeg': ('trendleBoneLowerLeg', 'trendleRigLowerLeg', 16, 32 + 16),
    'foot': ('trendleBoneFoot', 'trendleRigFoot', 24, 10),
    'torso': ('trendleBoneTorso', 'trendleRigTorso', 44, 64),
}

STAND = dict(hx=0, hy=-66, lean=0, head=0, fa=(8, 8), ba=(-6, 10), ff=(-6, 0), bf=(6, 0), spin=0)


def pose(**changes):
    p = dict(STAND)
    p.update(changes)
    return p


def _rot(vx, vy, deg):
    """(vx, vy) turned `deg` clockwise (y grows downward)."""
    a = math.radians(deg)
    return vx * math.cos(a) - vy * math.sin(a), vx * math.sin(a) + vy * math.cos(a)


def _down(length, forward_deg):
    """A bone of `length` hanging down, swung `forward_deg` forward (toward -x)."""
    return _rot(0, length, forward_deg)


def _leg(hip, foot):
    """Two-bone inverse kinematics, the knee bending forward: the forward angles of thigh and shin."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    reach = max(1e-3, min(math.hypot(dx, dy), UPPER_LEG + LOWER_LEG - 1e-3))
    toward = math.degrees(math.atan2(-dx, dy))
    cos_hip = (UPPER_LEG ** 2 + reach ** 2 - LOWER_LEG ** 2) / (2 * UPPER_LEG * reach)
    cos_knee = (LOWER_LEG ** 2 + reach ** 2 - UPPER_LEG ** 2) / (2 * LOWER_LEG * reach)
    a = math.degrees(math.acos(max(-1, min(1, cos_hip))))
    b = math.degrees(math.acos(max(-1, min(1, cos_knee))))
    return toward + a, toward - b


def place(p):
    """A pose -> each rig layer's (x, y, rot)."""
    hip = (p['hx'], p['hy'])
    spin = p['spin']
    out = {}

    def put(name, point, rot):
        # The spin turns the whole figure about the hip.
        ox, oy = _rot(point[0] - hip[0], point[1] - hip[1], spin)
        out[name] = (round(hip[0] + ox, 2), round(hip[1] + oy, 2), round(rot + spin, 2))

    lean = p['lean']
    shoulder = (hip[0] - SHOULDER * math.sin(math.radians(lean)), hip[1] - SHOULDER * math.cos(math.radians(lean)))
    neck = (hip[0] - TORSO * math.sin(math.radians(lean)), hip[1] - TORSO * math.cos(math.radians(lean)))
    put('torso', hip, -lean)
    put('head', neck, -lean - p['head'])
    for side, (s, e) in (('front', p['fa']), ('back', p['ba'])):
        ex, ey = _down(UPPER_ARM, s)
        elbow = (shoulder[0] + ex, shoulder[1] + ey)
        wx, wy = _down(LOWER_ARM, s + e)
        wrist = (elbow[0] + wx, elbow[1] + wy)
        put(side + 'UpperArm', shoulder, s)
        put(side + 'LowerArm', elbow, s + e)
        put(side + 'Hand', wrist, s + e)
    for side, foot in (('front', p['ff']), ('back', p['bf'])):
        thigh, shin = _leg(hip, foot)
        kx, ky = _down(UPPER_LEG, thigh)
        knee = (hip[0] + kx, hip[1] + ky)
        ax, ay = _down(LOWER_LEG, shin)
        ankle = (knee[0] + ax, knee[1] + ay)
        put(side + 'UpperLeg', hip, thigh)
        put(side + 'LowerLeg', knee, shin)
        put(side + 'Foot', ankle, 0)
    return out


# Layers bottom to top: (layer name, bone or clip, instance name of a clip).
RIG_LAYERS = [
    ('backUpperArm', 'upperArm', None), ('backLowerArm', 'lowerArm', None), ('backHand', 'zombiehand1_303', 'BackHand'),
    ('backUpperLeg', 'upperLeg', None), ('backLowerLeg', 'lowerLeg', None), ('backFoot', 'foot', None),
    ('torso', 'torso', None), ('head', 'nurohead_14', 'head'),
    ('frontUpperLeg', 'upperLeg', None), ('frontLowerLeg', 'lowerLeg', None), ('frontFoot', 'foot', None),
    ('frontUpperArm', 'upperArm', None), ('frontLowerArm', 'lowerArm', None), ('frontHand', 'nurohand2_5', 'FrontHand'),
]

# --- Poses --------------------------------------------------------------------------------------------

CROUCH = pose(hy=-52, lean=14, fa=(-20, 40), ba=(-30, 40), ff=(-8, 0), bf=(8, 0))
STRIDE_A = pose(hy=-63, lean=16, fa=(-40, 70), ba=(45, 60), ff=(-26, 0), bf=(22, -10))
PASS_A = pose(hy=-66, lean=16, fa=(0, 70), ba=(0, 70), ff=(-2, -14), bf=(4, 0))
STRIDE_B = pose(hy=-63, lean=16, fa=(45, 60), ba=(-40, 70), ff=(22, -10), bf=(-26, 0))
PASS_B = pose(hy=-66, lean=16, fa=(0, 70), ba=(0, 70), ff=(4, 0), bf=(-2, -14))
BRAKE = pose(hy=-58, lean=-18, head=-10, fa=(60, 20), ba=(40, 30), ff=(-30, 0), bf=(6, 0))
SKID = pose(hy=-56, lean=-12, fa=(70, 10), ba=(50, 20), ff=(-24, 0), bf=(10, 0))
LOOK_BACK = pose(lean=-6, head=-25, fa=(-20, 20), ba=(20, 20), ff=(-4, 0), bf=(10, 0))
TAKEOFF = pose(hy=-70, lean=8, head=-8, fa=(160, 10), ba=(150, 20), ff=(4, 6), bf=(12, 8))
TUCK = pose(hy=-72, lean=10, head=-6, fa=(120, 30), ba=(110, 40), ff=(-16, -26), bf=(-4, -22))
LEAP_AIR = pose(hy=-72, lean=20, head=-4, fa=(-50, 40), ba=(80, 40), ff=(-34, -16), bf=(26, -14))
FALLING = pose(hy=-68, lean=-4, head=-12, fa=(150, -20), ba=(130, -10), ff=(-8, 2), bf=(10, -4))
FLAIL = pose(hy=-68, lean=-8, head=-18, fa=(110, -40), ba=(170, -30), ff=(-14, -6), bf=(14, 2))
BUMPED = pose(hy=-64, lean=-14, head=-30, fa=(140, 10), ba=(100, 20), ff=(-10, 0), bf=(12, -6))
LAND = pose(hy=-48, lean=22, head=6, fa=(-10, 50), ba=(-25, 50), ff=(-12, 0), bf=(12, 0))
REACH = pose(hy=-60, lean=0, head=-10, fa=(175, 0), ba=(170, 0), ff=(0, 6), bf=(6, 6))
# Hanging, the hands grip the ledge's top, 136 px above the body's origin and 30 px ahead of it, past
# the ledge's edge; the figure hangs from them, a little ahead of the body's origin.
HANG = pose(hx=-20, hy=-24, lean=-4, head=-6, fa=(166, 0), ba=(160, 2), ff=(-24, 42), bf=(-16, 42))
HANG_SWING = pose(hx=-16, hy=-23, lean=-8, head=-2, fa=(160, 0), ba=(160, -2), ff=(-30, 42), bf=(-20, 40))
PULL_UP = pose(hx=10, hy=20, lean=20, head=-8, fa=(170, 0), ba=(165, 0), ff=(10, 70), bf=(18, 68))
KNEE_UP = pose(hx=6, hy=-18, lean=34, head=4, fa=(30, 60), ba=(20, 60), ff=(-14, -2), bf=(14, 40))
STRUCK_BACK = pose(hy=-62, lean=-28, head=-30, fa=(70, 30), ba=(50, 40), ff=(-22, 0), bf=(2, -8))
STRUCK_FWD = pose(hy=-60, lean=34, head=20, fa=(-60, 20), ba=(-80, 10), ff=(-4, -8), bf=(24, 0))
ZAPPED_A = pose(hy=-70, lean=-6, head=-20, fa=(120, 40), ba=(100, -40), ff=(-16, 0), bf=(16, 0))
ZAPPED_B = pose(hy=-70, lean=6, head=16, fa=(90, -40), ba=(130, 40), ff=(-12, -4), bf=(12, 0))
BREATHE = pose(hy=-65, fa=(10, 12), ba=(-4, 12))
TABLET = pose(head=22, fa=(50, 70), ba=(40, 80), ff=(-6, 0), bf=(6, 0))
TAP = pose(head=24, fa=(48, 72), ba=(62, 60), ff=(-6, 0), bf=(6, 0))


# The scenes, the death and the rebirth.
KNEEL = pose(hy=-36, lean=18, head=10, fa=(-10, 40), ba=(-20, 40), ff=(-20, 0), bf=(14, -2))
SLUMP = pose(hy=-30, lean=50, head=30, fa=(-30, 10), ba=(-40, 10), ff=(-24, 0), bf=(18, 0))
LIE = pose(hy=-14, lean=80, head=10, fa=(-70, 0), ba=(-90, 0), ff=(-30, -4), bf=(30, -2), spin=0)
GHOST = pose(hy=-70, lean=-2, head=14, fa=(30, 40), ba=(20, 50), ff=(-4, -8), bf=(6, -6))
RISEN = pose(hy=-68, lean=-10, head=-20, fa=(150, 20), ba=(140, 20), ff=(-6, 0), bf=(8, 0))
PICK_UP = pose(hy=-40, lean=40, head=10, fa=(-20, 10), ba=(10, 40), ff=(-14, 0), bf=(14, 0))
HAND_TO_FACE = pose(head=-4, fa=(140, 110), ba=(10, 20))
PROUD = pose(lean=-8, head=-12, fa=(100, 90), ba=(-30, 40))
DRINK = pose(lean=-14, head=-30, fa=(150, 120), ba=(-10, 30))
SPRAY_HIGH = pose(lean=-10, head=-20, fa=(170, -10), ba=(30, 40))
SPRAY_LOW = pose(lean=-4, head=-10, fa=(120, -10), ba=(30, 40))
STAMP_A = pose(hy=-58, lean=10, head=14, fa=(150, 30), ba=(170, 20), ff=(-16, -20), bf=(8, 0))
STAMP_B = pose(hy=-58, lean=10, head=-14, fa=(170, 20), ba=(150, 30), ff=(-8, 0), bf=(16, -20))
CAMERA_UP = pose(head=-8, fa=(110, 80), ba=(100, 90))


def alternate(first, last, a, b, step):
    """Keys from `first` to `last` swinging between poses a and b every `step` frames."""
    return [(f, a if (f - first) // step % 2 == 0 else b) for f in range(first, last + 1, step)]


def spun(base, degrees):
    p = dict(base)
    p['spin'] = degrees
    return p


def run_cycle(first):
    """The 23-frame run loop from `first`: two strides with their passing poses."""
    return [(first, STRIDE_A), (first + 5, PASS_A), (first + 11, STRIDE_B), (first + 17, PASS_B), (first + 22, STRIDE_A)]


def stop_variant(first, last, skid_frames):
    keys = [(first, SKID)]
    keys += [(first + f, pose(**{**SKID, 'hy': -60, 'lean': -6})) for f in skid_frames]
    keys += [(last - 6, CROUCH), (last, STAND)]
    return keys


def hit(entry, length, struck):
    return [(entry, struck), (entry + 3, struck), (entry + length - 6, CROUCH), (entry + length - 1, STAND)]


# Each segment's pose keys: frame -> pose. The keys tween linearly into the next one.
SEGMENT_POSES = [
    [(1, STAND)],
    # run start, loop, and the leap between them
    [(5, STAND), (8, CROUCH), (12, STRIDE_A), (14, PASS_A), (16, STRIDE_B)],
    run_cycle(17),
    [(42, CROUCH), (46, pose(hy=-48, lean=26, fa=(-40, 40), ba=(40, 40))), (49, TAKEOFF), (55, LEAP_AIR),
     (66, LEAP_AIR), (68, FALLING), (70, LAND), (76, CROUCH), (83, STRIDE_A)],
    # single step, run turn, its release, the turn from standing and into a run
    [(86, STAND), (90, pose(ff=(-18, -6), fa=(-10, 30), ba=(16, 20))), (95, pose(ff=(-14, 0), bf=(4, 0))), (105, STAND)],
    [(106, STRIDE_A), (109, BRAKE), (115, pose(**{**BRAKE, 'lean': -24})), (120, PASS_B), (123, STRIDE_A)],
    [(126, BRAKE), (134, SKID), (142, STAND)],
    [(145, STAND), (152, LOOK_BACK), (162, pose(**{**LOOK_BACK, 'head': -35})), (170, STAND)],
    [(173, LOOK_BACK), (178, CROUCH), (185, STRIDE_A)],
    # the four stopping variants with the hold between, the six run-ups and the hold among them
    stop_variant(188, 209, [8, 14]),
    stop_variant(212, 258, [9, 20, 32]),
    stop_variant(261, 282, [7]),
    [(283, STAND)],
    stop_variant(285, 310, [3, 15]),
    *[[(f, SKID), (f + 3, CROUCH), (f + 6, STRIDE_A)] for f in (313, 323, 333, 343, 353)],
    [(360, STAND)],
    [(363, SKID), (366, CROUCH), (369, STRIDE_A)],
    # standing jump with its falling half, the three falls, the hop
    [(370, STAND), (373, CROUCH), (376, TAKEOFF), (383, TUCK), (392, FALLING), (395, FALLING),
     (396, LAND), (404, CROUCH), (410, STAND)],
    [(414, FALLING), (418, FLAIL), (422, FALLING), (423, LAND), (430, CROUCH), (431, STAND)],
    [(434, BUMPED), (437, FALLING), (438, LAND), (446, CROUCH), (448, STAND)],
    [(451, REACH), (455, FALLING), (457, FALLING), (458, LAND), (466, CROUCH), (469, STAND)],
    [(472, STAND), (476, CROUCH), (481, TAKEOFF), (488, TUCK), (500, FALLING), (501, FALLING),
     (502, LAND), (510, CROUCH), (513, STAND)],
    # free fall: the rotation cycle turns the figure once round; then the ghost's landing
    [(516, spun(FLAIL, 0)), (518, spun(FLAIL, 0)), (528, spun(FALLING, -90)), (539, spun(FLAIL, -180)),
     (549, spun(FALLING, -270)), (558, spun(FLAIL, -351)), (559, spun(FLAIL, 0))],
    [(561, FALLING), (566, LAND), (568, STAND)],
    # hit reactions: struck backward (labels ending in 1) or forward (ending in 2)
    hit(571, 15, STRUCK_BACK), hit(590, 15, STRUCK_FWD), hit(609, 15, STRUCK_BACK), hit(628, 15, STRUCK_FWD),
    hit(647, 15, STRUCK_BACK), hit(666, 15, STRUCK_FWD),
    [(685, ZAPPED_A), (687, ZAPPED_B), (689, ZAPPED_A), (691, ZAPPED_B), (695, STAND)],
    [(700, ZAPPED_B), (702, ZAPPED_A), (704, ZAPPED_B), (706, ZAPPED_A), (710, STAND)],
    hit(715, 12, STRUCK_BACK), hit(731, 15, STRUCK_FWD),
    # idle loop, the tablet coming out, its loop, putting it away; the scenes after it hold the tablet
    [(750, STAND), (790, BREATHE), (824, STAND), (860, BREATHE), (899, STAND)],
    [(907, STAND), (914, TABLET), (917, TABLET), (930, TAP), (945, TABLET), (960, TAP), (975, TABLET),
     (992, TAP), (993, TABLET), (1008, STAND), (1015, STAND)],
    [(1020, TABLET), (1100, TAP), (1231, TABLET), (1300, TAP), (1369, TABLET)],
    # the grabs, the hanging loops and the climb
    [(1370, REACH), (1375, REACH), (1380, HANG), (1440, HANG_SWING), (1500, HANG), (1520, HANG_SWING), (1543, HANG)],
    *[[(f, REACH), (f + 8, HANG), (f + 22, HANG_SWING), (end, HANG)]
      for f, end in ((1547, 1588), (1591, 1632), (1635, 1669), (1672, 1709))],
    [(1713, REACH), (1719, HANG), (1725, HANG)],
    [(1729, REACH), (1735, HANG), (1741, HANG)],
    [(1745, pose(**{**HANG, 'hy': -24 + 28})), (1749, PULL_UP), (1760, KNEE_UP), (1772, CROUCH), (1781, STAND)],
    # the rebirth: from kneeling, the ghost rises and stands
    [(1786, GHOST), (1800, KNEEL), (1900, KNEEL), (1920, RISEN), (1936, RISEN), (1960, STAND), (1983, STAND)],
    # the death: parked, then the two fades end in the ghost standing
    [(1984, LIE), (1988, LIE), (2010, SLUMP), (2040, KNEEL), (2058, GHOST)],
    [(2059, LIE), (2080, SLUMP), (2110, KNEEL), (2127, GHOST)],
    # the glasses: reach, put them on, show them
    [(2128, STAND), (2150, REACH), (2160, PICK_UP), (2167, HAND_TO_FACE), (2200, PROUD), (2260, PROUD), (2294, STAND)],
    # the moustache: pick it up, press it on, pose
    [(2295, STAND), (2320, PICK_UP), (2340, HAND_TO_FACE), (2380, HAND_TO_FACE), (2420, PROUD), (2472, STAND)],
    # the spray can: pick it up, shake it, show it
    [(2473, STAND), (2487, PICK_UP), (2500, STAND), *alternate(2510, 2580, SPRAY_LOW, SPRAY_HIGH, 6),
     (2620, PROUD), (2660, STAND)],
    # the beer can: pick it up, drink, sigh
    [(2661, STAND), (2675, PICK_UP), (2690, HAND_TO_FACE), (2700, DRINK), (2780, DRINK), (2800, BREATHE),
     (2840, BREATHE), (2859, STAND)],
    # the three billboard scenes: spraying up and down the board
    [(2860, STAND), *alternate(2870, 3080, SPRAY_HIGH, SPRAY_LOW, 10), (3092, STAND)],
    [(3093, STAND), *alternate(3104, 3320, SPRAY_LOW, SPRAY_HIGH, 12), (3327, STAND)],
    # the tantrum: stamping and flailing
    [(3328, STAND), (3340, LOOK_BACK), *alternate(3360, 3940, STAMP_A, STAMP_B, 5), (3960, BREATHE),
     (3972, STAND)],
    [(3973, STAND), *alternate(3990, 5380, SPRAY_HIGH, SPRAY_LOW, 14), (5407, STAND)],
    # strave1: the polaroid held up, snapped, looked at
    [(5408, STAND), (5440, CAMERA_UP), (5600, CAMERA_UP), (5620, TABLET), (5880, TABLET), (5930, PROUD),
     (5960, STAND)],
]


def rig_keys():
    """Each rig layer's keys, from the segments' pose tables."""
    keys = {name: [] for name, _, _ in RIG_LAYERS}
    frames = sorted(f for seg in SEGMENT_POSES for f, _ in seg)
    assert len(frames) == len(set(frames)), 'two pose keys on one frame'
    for seg in SEGMENT_POSES:
        for frame, p in seg:
            placed = place(p)
            for name, _, _ in RIG_LAYERS:
                x, y, r = placed[name]
                keys[name].append((frame, x, y, r))
    out = {}
    for name, ks in keys.items():
        ks.sort()
        out[name] = [key(f, tween=True, x=x, y=y, rot=r) for f, x, y, r in ks]
        out[name][-1].pop('tween', None)
    return out


def bone(symbol, art_name, w, h):
    # The torso stands on the hip. A limb hangs from its joint: its capsule starts half its width above
    # the joint and ends half its width past the next one, so the joints overlap in every pose.
    top = -h if symbol == 'trendleBoneTorso' else (0 if symbol == 'trendleBoneFoot' else -w / 2)
    return timeline(symbol, layers=[art(art_name, x=-w / 2, y=top)])


# The hands let go of a ledge when the player drops from it: the hand zones come down with the arms for
# the drop and its landing, so that the ledge just left does not catch him again.
HAND_SENSORS = ('hanger', 'hangerOUT', 'hangerIN')
DROP_FIRST, DROP_LAST, DROP_LOWER = 451, 468, 60


def sensor(name, b):
    keys = None
    if name in HAND_SENSORS:
        keys = [key(DROP_FIRST, y=DROP_LOWER), key(DROP_LAST + 1, y=0)]
    return rect(name, w=b['w'], h=b['h'], left=b['left'], top=b['top'], color=INVISIBLE, keys=keys)


# What the front hand holds through the item scenes, from the frame the world's item is taken to the
# scene's end: the beer can while drinking, the spray can while shaking it and spraying the billboards.
# They are drawn over the hand, so they show whichever way it turns.
# Each item is boxes (w, h, left, top, colour) in the hand's space: the wrist at the origin, the forearm
# pointing down the y axis.
BEER_CAN = [(13, 20, -6.5, 0, '#e6b43c'), (13, 3, -6.5, 0, '#8d9299'), (13, 4, -6.5, 8, '#b3192b')]
SPRAY_CAN = [(10, 24, -5, 0, '#ff4fa3'), (6, 4, -3, -4, '#efe3c6'), (10, 3, -5, 16, '#1a1423')]
HELD_ITEMS = [
    (2487, 2660, SPRAY_CAN),  # "getspraycan": picked up on 2487
    (2675, 2840, BEER_CAN),   # "pabst01": picked up on 2675, back in the world on 2841
    (2860, 3092, SPRAY_CAN),  # the three billboard scenes
    (3093, 3327, SPRAY_CAN),
    (3973, 5407, SPRAY_CAN),
]


def held_item(hand_keys, first, last, shapes):
    ks = [key(k['frame'], tween=k.get('tween', False), x=k['x'], y=k['y'], rot=k['rot'])
          for k in hand_keys if first <= k['frame'] <= last]
    assert ks and ks[0]['frame'] == first and ks[-1]['frame'] == last, f'held item {first}-{last}: no hand key'
    ks[-1].pop('tween', None)
    return [rect(None, w=w, h=h, left=left, top=top, color=colour, frm=first, to=last, keys=[dict(k) for k in ks])
            for w, h, left, top, colour in shapes]


def animation_clip():
    sensors = [sensor(n, b) for n, b in SENSORS]
    keys = rig_keys()
    # The end pose has a rig of its own: the player's own is hidden on its frame.
    for ks in keys.values():
        last = ks[-1]
        ks.append(key(ANIMATION_FRAMES, visible=False, x=last['x'], y=last['y'], rot=last['rot']))
    rig = []
    for name, piece, instance in RIG_LAYERS:
        if piece in BONES:
            rig.append(clip(BONES[piece][0], keys=keys[name]))
        else:
            rig.append(clip(piece, name=instance, keys=keys[name]))
    tablet_keys = [key(k['frame'], tween=k.get('tween', False), x=k['x'] - 12, y=k['y'] - 6, rot=k['rot'])
                   for k in keys['frontHand'] if 907 <= k['frame'] <= 1369]
    tablet = rect('tablet', w=26, h=18, left=-2, top=-4, color='#1d2433', frm=907, to=1369, keys=tablet_keys)
    held = [layer for first, last, shapes in HELD_ITEMS for layer in held_item(keys['frontHand'], first, last, shapes)]
    return timeline('TMP3gfn9co5qo', frames=ANIMATION_FRAMES, labels=ANIMATION_LABELS, layers=[
        rect('shadow', w=60, h=8, left=-30, top=-4, color='#00000050'),
        *rig[:-1], tablet, rig[-1], *held,
        *sensors,
        clip('endnest_49', name='endnest', frm=ANIMATION_FRAMES, to=ANIMATION_FRAMES),
    ])


def timelines():
    return [animation_clip()] + [bone(*piece) for piece in BONES.values()]
