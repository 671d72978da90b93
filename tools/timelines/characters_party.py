"""The party and its neighbours: the party crowd's holder and cue timeline, the guitarist and his heads,
the upper singer, the billboard scene, the flag pole, the demon a ghost can shoot, the ravers and the
roof pair with their dialogue track. The frames that carry scripts are the ones the classes in
characters/ (PartyCrowd, Guitarist, SetPieces, RoofPair, BillboardCutScene) expect; the art is the
town's pieces where it has them, and the party's own figures (tools/art/party.py) elsewhere."""

import math

from timelines.dsl import *  # noqa: F401,F403
from timelines import player

# --- The party crowd --------------------------------------------------------------------------------
CUE_FRAMES = 320  # one frame per second of the party song (its last cue is second 306)
# The crowd's noises: (symbol, instance, sound file, frames).
CROWD_NOISES = [('crowdBoos', 'boos', 'crowd_boos.mp3', 105), ('crowdApplause', 'applause', 'crowd_applause.mp3', 120),
                ('crowdCheer', 'crowd', 'crowd_cheer.mp3', 150)]


def party_crowd():
    out = [timeline('dromcrowdcontrol_1162', frames=CUE_FRAMES)]
    for symbol, _, file, frames in CROWD_NOISES:
        out.append(timeline(symbol, frames=frames, sounds=[sound(2, file)]))
    out.append(timeline('partysoundcontrol_1158', frames=2, layers=[
        clip('dromcrowdcontrol_1162', name='crowdcontrol')] + [
        clip(symbol, name=name) for symbol, name, _, _ in CROWD_NOISES]))
    return out


# --- The guitarist ----------------------------------------------------------------------------------
GUITARIST_FRAMES = 531
GUITARIST_LABELS = [('idle', 90), ('playing', 147), ('hop1', 262), ('lean1', 323), ('guitargod', 388),
                    ('bow', 452)]
HEAD_FRAMES, STREET_HEAD_FRAMES = 4157, 4952
# His body, the town's art pieces, from the feet (0, 0) up; the head and the strumming hand are his
# own children so that the section and his timeline reach them.
GUITARIST_BODY = [
    ('gorvshadow_849', -96.5, -32.0), ('gorvLleg_210', -26.0, -93.0), ('gorvRleg_211', -1.5, -96.0),
    ('gorvfoot_910', -39.0, -24.0), ('gorvRfoot_212', -6.0, -20.0), ('gorvbody_912', -41.0, -185.0),
    ('gorvleftarm_911', -54.5, -185.0), ('gorvrightarm_916', 29.0, -179.0), ('gorvlefthand_919', -57.0, -117.0),
    ('gorvguitar_915', -36.5, -203.0)]
HEAD_AT = (-28.5, -238.0)
HAND_AT = (23.5, -120.0)


# The flight, in his own coordinates (his feet at the landing spot in the main street): he takes off from
# the upper street's floor in the player's view (TAKE_OFF), rises and hovers there long enough to be
# seen, then dives down to the street below and lands, knees bent, on frame 88.
TAKE_OFF = (40, -1820)
RISE_END, HOVER_END = 26, 50
HOVER_HEIGHT = 150


def flight_pose(f):
    """(dx, dy, rot) on a frame from 2 to 88 of the flight."""
    x0, y0 = TAKE_OFF
    top = y0 - HOVER_HEIGHT
    if f <= RISE_END:  # the take-off: up off the floor, leaning back on the jet
        s = (f - 2) / (RISE_END - 2)
        return (x0 + 30 * s, y0 - HOVER_HEIGHT * (1 - (1 - s) ** 2), -12 * s)
    if f <= HOVER_END:  # the hover: a bob and a swing across, his head turned to the street below
        s = (f - RISE_END) / (HOVER_END - RISE_END)
        return (x0 + 30 - 70 * s, top - 14 * math.sin(2 * math.pi * s), -12 + 24 * s)
    s = (f - HOVER_END) / (88 - HOVER_END)  # the dive: ever faster, straightening up for the landing
    return ((x0 - 40) * (1 - s), top * (1 - s * s), 12 * (1 - s))


def guitarist_pose(f):
    """(dx, dy, rot) of the whole figure, its pivot at the feet, on frame f of his timeline."""
    if f == 1:
        return (0, 0, 0)
    if f <= 88:
        return flight_pose(f)
    if 262 <= f <= 322:  # a hop
        return (0, -70 * math.sin(math.pi * (f - 262) / 60), 0)
    if 323 <= f <= 387:  # a lean back
        return (0, 0, -18 * math.sin(math.pi * (f - 323) / 64))
    if 388 <= f <= 451:  # the solo: knees bent, rocking
        return (0, 12 * math.sin(math.pi * (f - 388) / 63), 8 * math.sin(math.pi * (f - 388) / 8))
    if 452 <= f <= 531:  # the bow
        return (0, 0, 35 * math.sin(math.pi * (f - 452) / 79))
    return (0, 0, 0)


def posed(f, ox, oy):
    """Where a part placed at (ox, oy) on the standing figure is on frame f, and its rotation."""
    dx, dy, rot = guitarist_pose(f)
    a = math.radians(rot)
    x = ox * math.cos(a) - oy * math.sin(a) + dx
    y = ox * math.sin(a) + oy * math.cos(a) + dy
    return round(x, 1), round(y, 1), round(rot, 1)


GUITARIST_KEYS = [1, 2] + list(range(6, 88, 4)) + [88, 89, 261, 262, 292, 322, 323, 355, 387, 388] + \
    list(range(392, 452, 4)) + [451, 452, 491, 531]


def keys_for(ox, oy, visible_from=2, last=GUITARIST_FRAMES):
    out = []
    for f in sorted(k for k in set(GUITARIST_KEYS) if k <= last):
        x, y, rot = posed(f, ox, oy)
        out.append(key(f, tween=f not in (1, 88, 261, 322, 387, 451, 531), x=x, y=y, rot=rot,
                       visible=f >= visible_from))
    return out


def guitarist():
    # his shadow lies on the street only once he has landed
    parts = [clip(piece, keys=keys_for(x, y, visible_from=88 if piece == 'gorvshadow_849' else 2))
             for piece, x, y in GUITARIST_BODY]
    parts.insert(6, clip('jetpack_903', keys=keys_for(-83.0, -212.0, last=88), to=88))
    return [
        timeline('gorvStrum', frames=8, layers=[
            clip('gorvrighthandslap_918', keys=[key(1, tween=True, y=0, rot=0), key(4, tween=True, y=14, rot=12),
                                                 key(8, y=0, rot=0)])]),
        timeline('gorvdance_902', frames=GUITARIST_FRAMES, labels=GUITARIST_LABELS, layers=parts + [
            clip('gorvhead_913', name='head', keys=keys_for(*HEAD_AT)),
            clip('gorvStrum', name='hand', keys=keys_for(*HAND_AT)),
            # His marker stays shown until he lands, so it is drawn clear: it only meets the on-screen box.
            rect('aniFlip', w=300, h=300, left=-150, top=-300, color=INVISIBLE),
        ]),
        musician_head('gorvhead_913', HEAD_FRAMES, 'gorvheadnest_914', 'gorvmouthmover_215', (18, 27)),
        musician_head('gorvhead_214', STREET_HEAD_FRAMES, 'gorvheadnest_914', 'gorvmouthmover_215', (18, 27)),
    ]


STREET_FRAMES, STREET_PLAYING = 150, 90


def street_musician():
    """The musician's street copy on the shop front: he tunes up (a slow sway) on frames 1 to 89, then
    loops "playing" (a bob to the beat) from 90 to 150; the strumming hand loops by itself."""
    def pose(f):
        if f < STREET_PLAYING:
            return 0, 4 * math.sin(2 * math.pi * (f - 1) / 88)
        return -6 * abs(math.sin(math.pi * (f - STREET_PLAYING) / 15)), 0

    frames = [1, 23, 45, 67, 89] + list(range(STREET_PLAYING, STREET_FRAMES + 1, 15))

    def keys(ox, oy):
        out = []
        for f in frames:
            dy, rot = pose(f)
            a = math.radians(rot)
            out.append(key(f, tween=f not in (89, STREET_FRAMES), x=round(ox * math.cos(a) - oy * math.sin(a), 1),
                           y=round(ox * math.sin(a) + oy * math.cos(a) + dy, 1), rot=round(rot, 1)))
        return out

    body = [clip(piece, keys=keys(x, y)) for piece, x, y in GUITARIST_BODY]
    return [timeline('gorvStreet', frames=STREET_FRAMES, labels=[('playing', STREET_PLAYING)], layers=body + [
        clip('gorvhead_214', name='head', keys=keys(*HEAD_AT)),
        clip('gorvStrum', name='hand', keys=keys(*HAND_AT)),
    ])]


def sung_frames(frames, seed):
    """The frames of a song on which a singer's mouth is open: phrases of open-shut syllables with
    breaths between them, the same every run."""
    out, f, n = set(), 30, seed
    while f < frames:
        n = (n * 1103515245 + 12345) % 2147483648
        phrase = 60 + n % 90
        for g in range(f, min(f + phrase, frames)):
            if (g - f) % 7 < 4:
                out.add(g)
        f += phrase + 20 + (n >> 8) % 40
    return out


def mouth_keys(frames, open_frames, first=1):
    keys, last = [], None
    for f in range(first, frames + 1):
        v = f in open_frames
        if v != last:
            keys.append(key(f, visible=v))
            last = v
    return keys


def musician_head(symbol, frames, head_art, mouth_art, mouth_at):
    return timeline(symbol, frames=frames, layers=[
        clip(head_art),
        clip(mouth_art, x=mouth_at[0], y=mouth_at[1], keys=mouth_keys(frames, sung_frames(frames, len(symbol)))),
    ])


# --- The upper singer -------------------------------------------------------------------------------
VESK_HEAD_FRAMES = 1100  # his song is 34 s: 1020 frames


def upper_singer():
    sway = [key(1, tween=True, rot=-3), key(20, tween=True, rot=3), key(40, rot=-3)]
    return [
        timeline('veskhead', frames=VESK_HEAD_FRAMES, layers=[
            art('partySingerHead', x=-24, y=-52),
            art('partyMouth', x=-8, y=-17, keys=mouth_keys(VESK_HEAD_FRAMES, sung_frames(VESK_HEAD_FRAMES, 5))),
        ]),
        timeline('vesk_327', frames=40, layers=[
            art('partySingerBody', x=-30, y=-150, keys=sway),
            clip('veskhead', name='head', y=-148, keys=sway),
            art('partyMicStand', x=15, y=-166),
        ]),
        # The singer's holder, with its demon's way out, is the demon holders' (tools/timelines/demons.py).
    ]


# --- The billboard scene ----------------------------------------------------------------------------
BILLBOARD_FRAMES = 242
BOARD_W, BOARD_H = 300, 150


def billboard():
    face_scale = 2.2
    talk = chatter(3, 196)
    return [
        timeline('billboardMouth', frames=200, layers=[
            art('trendleMouthArt', keys=[key(1, sy=0.6)] + [key(f, sy=1.4 if f in talk else 0.6) for f in range(3, 200)
                                                             if (f in talk) != ((f - 1) in talk)]),
        ]),
        timeline('billboardFace', layers=[
            art('trendleRigHead', x=-23, y=-50),
            clip('nuroglasses_16', name='glasses1', x=-22, y=-30),
            clip('nuroglasses_16', name='glasses2', x=-22, y=-30),
            clip('billboardMouth', name='mouth', x=-16, y=-17),
            clip('nuromoustache_25', name='moustache', x=-19, y=-23),
        ]),
        timeline('billboardHead', layers=[clip('billboardFace', name='head', sx=face_scale, sy=face_scale)]),
        # The scene's own hero, his head `head` the board's copy of the player's, which wears what he took.
        timeline('billboardHeroHead', layers=[clip('billboardFace', name='head')]),
        timeline('Timeline_536', frames=BILLBOARD_FRAMES, layers=[
            art('partyBillboard', x=-BOARD_W / 2, y=-BOARD_H),
            # The face he sprays on, made anew each time the scene starts: faint at first, full by the
            # end, and there for good once done.
            clip('billboardHead', name='face', x=0, y=-36, frm=2, keys=[
                key(2, tween=True, alpha=0.15), key(200, alpha=1)]),
            *billboard_hero(),
            clip('billboardGleam', name='billboardgleam', x=-100, y=-40),
        ]),
    ]


# The hero of the billboard scene, posed with the player's rig while the player himself is hidden: from
# where the player stands on the ledge below the board (LEDGE, in the scene's coordinates) he jumps up
# onto the board's catwalk (landing on frame 7), sprays his face on, stepping along it on the frames of
# the metal steps, jumps back down (landing on frame 224) and stands where the player shows again on
# frame 242.
BILLBOARD_LEDGE = (67, 202)
HERO_LAST = BILLBOARD_FRAMES - 1
SPRAY = (player.SPRAY_HIGH, player.SPRAY_LOW)


def hero_keys():
    """(frame, pose, feet x, feet y) of the scene's hero."""
    lx, ly = BILLBOARD_LEDGE
    keys = [(2, player.STAND, lx, ly), (4, player.CROUCH, lx, ly), (5, player.TAKEOFF, lx + 6, ly - 70),
            (6, player.TUCK, lx + 14, ly - 170), (7, player.LAND, 90, 0), (11, player.STAND, 90, 0)]
    walk = [(61, 90, 72), (72, 72, 55), (97, 55, 30), (113, 30, 5), (137, 5, -20)]  # (step frame, from, to)
    f, x = 14, 90
    for step, start, end in walk:
        while f + 8 < step - 3:
            keys.append((f, SPRAY[(f // 8) % 2], start, 0))
            f += 8
        keys += [(step - 3, player.STAND, start, 0), (step, player.STRIDE_A, (start + end) / 2, 0),
                 (step + 3, player.STAND, end, 0)]
        f, x = step + 6, end
    while f < 212:
        keys.append((f, SPRAY[(f // 8) % 2], x, 0))
        f += 8
    keys += [(214, player.STAND, x, 0), (217, player.CROUCH, x, 0), (219, player.TAKEOFF, x + 20, -30),
             (221, player.FALLING, x + 55, 90), (224, player.LAND, lx, ly), (230, player.STAND, lx, ly),
             (HERO_LAST, player.STAND, lx, ly)]
    return keys


def billboard_hero():
    poses = hero_keys()
    layers = []
    for name, piece, _ in player.RIG_LAYERS:
        ks = []
        for frame, p, fx, fy in poses:
            x, y, r = player.place(p)[name]
            ks.append(key(frame, tween=frame != HERO_LAST, x=round(x + fx, 2), y=round(y + fy, 2), rot=r))
        if piece in player.BONES:
            layers.append(clip(player.BONES[piece][0], frm=2, to=HERO_LAST, keys=ks))
        elif name == 'head':
            layers.append(clip('billboardHeroHead', name='head', frm=2, to=HERO_LAST, keys=ks))
        else:  # the hands, open
            layers.append(art('trendleRigHandOpen', frm=2, to=HERO_LAST,
                              keys=[key(k['frame'], tween=k.get('tween', False), x=k['x'] - 8, y=k['y'] - 4,
                                        rot=k['rot']) for k in ks]))
            if name == 'frontHand':  # and the spray can in it
                layers.append(rect('can', w=10, h=24, left=-5, top=-4, color='#ff4fa3', frm=2, to=HERO_LAST,
                                   keys=ks))
    return layers


# --- The flag pole ----------------------------------------------------------------------------------
POLE_LEN = 110


def flag_pole():
    # Frame n bends the pole by (n - 1) * 7 degrees: frame 7 droops 42 degrees under the player.
    bend = [key(n, rot=(n - 1) * 7) for n in range(1, 8)]
    return [
        timeline('bendyflagcontrol1_389', layers=[
            rect('hit2', w=50, h=60, left=0, top=-40, color=INVISIBLE),
            rect('hit1', w=POLE_LEN - 50, h=60, left=50, top=-40, color=INVISIBLE),
        ]),
        timeline('bendyFlagCloth', frames=16, layers=[
            art('partyFlag', x=0, y=0, keys=[key(1, tween=True, sy=1, sx=1), key(8, tween=True, sy=0.85, sx=0.94),
                                             key(16, sy=1, sx=1)]),
        ]),
        timeline('bendyFlagArm', frames=7, layers=[
            art('partyFlagPole', x=0, y=-6),
            clip('bendyFlagCloth', name='cloth', x=POLE_LEN - 52, y=2),
        ]),
        timeline('bendyflag2_388', frames=7, layers=[
            clip('bendyFlagArm', keys=bend),
            # the cloth the section plays while on screen swings with the pole's tip
            clip('bendyFlagCloth', name='flag', keys=[
                key(n, x=round((POLE_LEN - 52) * math.cos(math.radians((n - 1) * 7)), 1),
                    y=round((POLE_LEN - 52) * math.sin(math.radians((n - 1) * 7)) + 2, 1), rot=(n - 1) * 7)
                for n in range(1, 8)]),
            clip('demonloadercuckold_393', name='demon', x=POLE_LEN / 2),
            clip('bendyflagcontrol1_389', name='bendyflagcontrol'),
        ]),
    ]


# --- The demon a ghost can shoot --------------------------------------------------------------------
DEMON_FRAMES, DEMON_LOOPER = 360, 220


def shootable_demon():
    idle = [key(1, tween=True, y=0, rot=-4), key(33, tween=True, y=-6, rot=4), key(67, y=0, rot=-4)]
    # shot: it reels, falls flat and then smoulders, twitching, in the loop from "looper"
    shot = [key(68, tween=True, y=0, rot=0), key(90, tween=True, y=-30, rot=-40), key(130, tween=True, y=0, rot=-90),
            key(DEMON_LOOPER, tween=True, y=0, rot=-90), key(290, tween=True, y=-4, rot=-86), key(360, y=0, rot=-90)]
    return [
        timeline('blackonblondedemon_132', frames=DEMON_FRAMES, labels=[('looper', DEMON_LOOPER)], layers=[
            art('partyDemon', x=-30, y=-100, keys=idle + shot),
            art('partyDemonSmoke', x=-30, y=-140, frm=90),
            rect('demonHit', w=80, h=110, left=-40, top=-110, color=INVISIBLE),
        ]),
    ]


# --- The ravers -------------------------------------------------------------------------------------
RAVE_STAGES = 8


def ravers():
    bob = lambda period, depth: [key(1, tween=True, y=0), key(period // 2, tween=True, y=depth), key(period, y=0)]
    return [
        timeline('cokehead_431', frames=200, layers=[
            clip('cokeheadnest_432'),
            clip('cokemouth_433', name='mouth', x=14, y=34),
        ]),
        timeline('raverOne', frames=16, layers=[
            clip('cokebody2_428', x=-20, y=-70), clip('cokebody1_429', x=-24, y=-130),
            clip('cokebicep1_430', x=18, y=-128, keys=[key(1, tween=True, rot=-30), key(8, tween=True, rot=-70),
                                                      key(16, rot=-30)]),
            clip('cokearm1b_422', x=-40, y=-124), clip('cokearm2_427', x=30, y=-170),
            clip('cokehead_431', name='head', x=-22, y=-186),
        ]),
        timeline('raverTwo', frames=12, layers=[
            clip('raver1body2_419', x=-20, y=-68, keys=bob(12, -6)), clip('raver1body1_420', x=-22, y=-128, keys=bob(12, -8)),
            clip('raver1rightbicep_421', x=16, y=-124), clip('raver1rightarm_418', x=24, y=-170),
            clip('raver1head_423', x=-20, y=-180, keys=bob(12, -10)),
        ]),
        timeline('raverThree', frames=20, layers=[
            clip('raver2body_435', x=-22, y=-130, keys=bob(20, -8)), clip('raver2arm1_436', x=14, y=-160),
            clip('raver2head_437', x=-18, y=-182, keys=bob(20, -10)),
        ]),
        timeline('raverFour', frames=14, layers=[
            art('partyRaverBody', x=-24, y=-130, keys=bob(14, -7)),
            clip('raver3head_425', x=-18, y=-184, keys=bob(14, -9)),
        ]),
        timeline('raveStrobe', frames=6, layers=[
            art('partyStrobe', x=-200, y=-260, frm=1, to=2), art('partyStrobe', x=-80, y=-260, frm=4, to=5)]),
        timeline('ravers_416', frames=RAVE_STAGES, layers=[
            clip('raveStrobe', name='strobe', y=-10),
            clip('raverOne', name='raver1', x=-160),
            clip('raverTwo', name='raver2', x=-50),
            clip('raverThree', name='raver3', x=60),
            clip('raverFour', name='raver4', x=170),
            rect('demonHit', w=460, h=220, left=-230, top=-220, color=INVISIBLE),
            # the ghost's reveal: the ravers' demon faces show through, stage by stage
            art('partyRaveDemons', x=-230, y=-260, frm=2, keys=[key(2, tween=True, alpha=0.1),
                                                             key(RAVE_STAGES, alpha=0.9)]),
        ]),
    ]


# --- The roof pair ----------------------------------------------------------------------------------
FIGURE1_FRAMES, FIGURE2_FRAMES = 335, 334
HEAD1_FRAMES = 380
TRACK_FRAMES = 1265
# The dialogue lines: label, first frame, stop frame (0 for the last), the frame of the answer within
# the line, the answer's length. They match characters/RoofPair.h and tools/roofpair_lines.txt.
TRACK_LINES = [('talk1', 2, 238, 124, 118), ('talk2', 239, 445, 108, 58), ('talk3', 446, 716, 117, 62),
               ('talk4', 717, 927, 79, 51), ('talk5', 928, 1097, 86, 41), ('talk6', 1098, TRACK_FRAMES, 88, 47)]
EXCHANGES = [(2, 77, 105, 229, 341), (342, 401, 429, 537, 624), (625, 686, 715, 832, 961),
             (962, 1031, 1059, 1138, 1251), (1252, 1313, 1341, 1427, 1493), (1494, 1573, 1604, 1692, 1780)]
HEAD2_FRAMES = 1780
ANSWERS = [('talk1', 3, 120), ('talk2', 121, 178), ('talk3', 179, 240), ('talk4', 241, 291), ('talk5', 292, 332),
           ('talk6', 333, 379)]


def chatter(first, last):
    """Open-shut mouth frames of a spoken stretch."""
    return {f for f in range(first, last + 1) if (f - first) % 6 < 3}


def roof_heads():
    # The second figure speaks from the line's start until a few frames before the answer.
    talk2 = set()
    for (first, _, line, answer, _), (_, _, _, at, _) in zip(EXCHANGES, TRACK_LINES):
        talk2 |= chatter(line + 2, min(answer, line + at) - 6)
    talk1 = set()
    for _, first, end in ANSWERS:
        talk1 |= chatter(first + 2, end - 4)
    return [
        timeline('rooftrendle2head_522', frames=HEAD2_FRAMES, layers=[
            art('roofPairHead2', x=-26, y=-50),
            art('roofPairMouth', x=-2, y=-20, keys=mouth_keys(HEAD2_FRAMES, talk2)),
        ]),
        timeline('rooftrendle1head_511', frames=HEAD1_FRAMES, labels=[(l, f) for l, f, _ in ANSWERS], layers=[
            art('roofPairHead1', x=-26, y=-50),
            art('roofPairMouth', x=-6, y=-20, keys=mouth_keys(HEAD1_FRAMES, talk1)),
        ]),
    ]


def figure_keys(idle_end, dead, last, loops, lean):
    """The body's sway through the idle loop, its gesture loops and the fall, turning about its feet."""
    keys = [key(1, tween=True, rot=0), key(idle_end // 2, tween=True, rot=lean), key(idle_end, rot=0)]
    for start, end, rot in loops:
        keys += [key(start, tween=True, rot=0), key((start + end) // 2, tween=True, rot=rot), key(end, rot=0)]
    # Falling back, the body rolls onto its back: lying, its half-width above the feet rests on the roof.
    half_width = 30
    keys += [key(dead, tween=True, rot=0, y=0), key(dead + 12, tween=True, rot=-50, y=-half_width / 2),
             key(last, rot=-90, y=-half_width)]
    keys.sort(key=lambda k: k['frame'])
    merged = {}
    for k in keys:
        merged[k['frame']] = k
    return list(merged.values())


def standing(symbol, body):
    """A roof figure's body standing on its feet at the clip's origin, so that it sways and falls about them
    (lying flat on the roof, head to the left, at -90)."""
    return timeline(symbol, layers=[art(body, x=-30, y=-150)])


def roof_figures():
    f1_loop = (150, 230, 6)
    return [
        standing('roofPairStanding1', 'roofPairBody1'),
        standing('roofPairStanding2', 'roofPairBody2'),
        timeline('rooftrendle1_504', frames=FIGURE1_FRAMES, labels=[('loop1', 150), ('dead', 291)], layers=[
            clip('roofPairStanding1', name='body', keys=figure_keys(290, 291, 335, [f1_loop], 3)),
            art('roofPairCup', x=20, y=-100, to=290),
            clip('rooftrendle1head_511', name='head', y=-146, keys=[
                key(1, tween=True, x=0, y=-146), key(145, tween=True, x=2, y=-146), key(290, x=0, y=-146),
                key(291, tween=True, x=0, y=-146), key(303, tween=True, x=-100, y=-112), key(335, x=-150, y=-20)]),
        ]),
        timeline('rooftrendle2_519', frames=FIGURE2_FRAMES,
                 labels=[('loop1', 120), ('loop2', 190), ('loop3', 280), ('dead', 309)], layers=[
            clip('roofPairStanding2', name='body', keys=figure_keys(308, 309, 334, [(120, 180, -8), (190, 248, 9), (280, 308, -6)],
                                                       -3)),
            clip('rooftrendle2head_522', name='head', y=-146, keys=[
                key(1, x=0, y=-146), key(308, x=0, y=-146), key(309, tween=True, x=0, y=-146),
                key(321, tween=True, x=-90, y=-110), key(334, x=-150, y=-20)]),
            rect('talkactivate', w=360, h=220, left=-180, top=-200, color=ZONE),
        ]),
        timeline('goblintrendlestalk_411', frames=TRACK_FRAMES, labels=[(l, f) for l, f, _, _, _ in TRACK_LINES],
                 sounds=[sound(f, f'roofpair_{l}.mp3') for l, f, _, _, _ in TRACK_LINES]),
        timeline('goblintrendlessound_410', layers=[clip('goblintrendlestalk_411', name='talk')]),
    ]


def timelines():
    return (party_crowd() + guitarist() + street_musician() + upper_singer() + billboard() + flag_pole() + shootable_demon() + ravers()
            + roof_heads() + roof_figures())
