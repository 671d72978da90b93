"""The characters who knock the player about: God, the seventh death, the moose head and the pigeon, the
dodgeball and its thrower, the kicker. Frame numbers that carry scripts are fixed by the game's classes
(characters/God.h, SeventhDeath.h, Walker.h, Dodgeball.h, Kicker.h); positions, poses and the zones'
sizes are this table's. A figure faces right at scale 1; its zones in front of it lie at +x.

The spoken lines come from tools/god_lines.txt, tools/seventhdeath_lines.txt and tools/brisko_lines.txt
(label|frames|text); the seventh death's subtitles show his lines' texts.
"""

import os

from timelines.dsl import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))


def read_lines(name):
    """label -> (frames, text) of a lines file."""
    out = {}
    with open(os.path.join(HERE, '..', name), encoding='utf-8') as f:
        for row in f:
            row = row.strip()
            if not row or row.startswith('#'):
                continue
            label, frames, text = row.split('|', 2)
            out[label] = (int(frames), text.replace('/ ', ' ').replace('/', ' '))
    return out


def zone(name, left, top, w, h):
    return rect(name, w=w, h=h, left=left, top=top, color=INVISIBLE)


def talk_keys(segments, layer_y, open_dy, step=4):
    """Keys that open and close a mouth (its y) every `step` frames within each (first, last) run."""
    keys = [key(1, y=layer_y)]
    for first, last in segments:
        f, shut = first, False
        while f <= last:
            keys.append(key(f, y=layer_y if shut else layer_y + open_dy))
            shut = not shut
            f += step
        keys.append(key(last + 1, y=layer_y))
    # Keys must rise; runs that touch each other share a frame.
    out, seen = [], set()
    for k in keys:
        if k['frame'] not in seen:
            seen.add(k['frame'])
            out.append(k)
    return sorted(out, key=lambda k: k['frame'])


def lip_head(symbol, frames, labels, face, mouth):
    """A head that rests on frame 1 and moves its mouth through each label's stretch (OneShotClip)."""
    starts = sorted(f for _, f in labels)
    runs = [(f, (starts[i + 1] - 1 if i + 1 < len(starts) else frames) - 1) for i, f in enumerate(starts)]
    kind, name, mx, my, dy = mouth
    make = clip if kind == 'piece' else art
    return timeline(symbol, frames=frames, labels=labels, layers=[
        *face, make(name, name='mouth', x=mx, y=my, keys=talk_keys(runs, my, dy))])


# --- The kicker ------------------------------------------------------------------------------------------

# The figure's burst, played from its frame 1 at the start of each of the holder's bursts: a wind-up, then
# from frame 17 to 49 a flurry of kicks, out to his right (toward `hitL`) on the frames where the holder
# tests the left box (17, 21 ... 49) and the frame after, and out to his left (toward `hitR`) on those where
# it tests the right one (19, 23 ... 47) and the frame after, then the leg back down.
KICK_FIGURE_FRAMES, KICK_FIRST, KICK_LAST, KICK_OUT = 58, 17, 49, 75


def kick_leg_keys():
    keys = [key(1, tween=True, rot=0), key(9, tween=True, rot=15), key(KICK_FIRST - 1, tween=True, rot=0)]
    # each kick held out for two frames, the last one eased back down
    keys += [key(f, tween=f == KICK_LAST, rot=-KICK_OUT if (f - KICK_FIRST) % 4 == 0 else KICK_OUT)
             for f in range(KICK_FIRST, KICK_LAST + 1, 2)]
    return keys + [key(KICK_LAST + 5, rot=0)]


def kicker():
    figure = timeline('talvoFigure', frames=KICK_FIGURE_FRAMES, layers=[
        art('talvoLeg', name='legback', x=-8, y=-60),
        clip('talvoKickLeg', name='leg', x=0, y=-58, keys=kick_leg_keys()),
        art('talvoBody', x=-24, y=-128),
        art('talvoHead', x=-20, y=-170),
    ])
    kick_leg = timeline('talvoKickLeg', layers=[art('talvoLeg', x=-8, y=-2)])
    holder = timeline('talvo_338', frames=168, layers=[
        clip('talvoFigure', name='talvo'),
        # hitL: right of him, where a player's left side comes; hitR: left of him, for his right side.
        zone('hitL', 6, -80, 60, 110),
        zone('hitR', -66, -80, 60, 110),
    ])
    return [figure, kick_leg, holder]


# --- The seventh death -----------------------------------------------------------------------------------

DEATH_HEAD = [('speak1', 2), ('laugh', 316), ('speak2', 373), ('speak3', 662), ('speak4', 803)]
DEATH_VOICE = [('speak1', 3), ('speak2', 334), ('speak3', 653), ('laugh', 802), ('speak4', 933)]
SUBTITLES = [('deathtalk1', 'speak1'), ('deathtalk2', 'speak2'), ('deathtalk3', 'speak3'),
             ('deathtalk4', 'speak4'), ('deathlaugh', 'laugh')]


def seventh_death():
    lines = read_lines('seventhdeath_lines.txt')
    pieces = [
        ('deathcloke3_833', -49.0, -108.0), ('deathcloke2_832', -48.0, -144.0), ('deathcloke1_831', -28.0, -158.0),
        ('Tween1death_825', -34.5, -185.0), ('_7thdeathboottie_829', -11.5, -169.0),
    ]
    hand = [key(1, x=23.5, y=-155, rot=0), key(113, tween=True, x=23.5, y=-155, rot=0),
            key(125, x=30, y=-178, rot=-35), key(482, tween=True, x=30, y=-178, rot=-35), key(490, x=23.5, y=-155, rot=0),
            key(493, tween=True, x=23.5, y=-155, rot=0), key(500, x=28, y=-150, rot=20), key(536, x=23.5, y=-155, rot=0)]
    lean = [key(1, rot=0), key(493, tween=True, rot=0), key(500, tween=True, rot=-8), key(520, tween=True, rot=-8),
            key(536, rot=0)]
    figure = timeline('_7thdeath_821', frames=536,
                      labels=[('idle', 1), ('hold', 113), ('holdloop', 140), ('holdloopout', 482), ('kick1', 493)],
                      layers=[
                          clip('deathfootinner_824', x=-44, y=-16),
                          clip('deathtorso', name='torso', keys=lean),
                          clip('_7thdeathhead_826', name='head', x=-32, y=-236),
                          clip('_7thdeathhand_834', x=23.5, y=-155, keys=hand),
                          clip('deathfootnest', name='foot', x=-5.5, y=-16),
                          # He watches the stretch in front of him (to his left) and kicks the near part.
                          zone('deathdetect', -280, -200, 260, 200),
                          zone('deathkicker', -120, -200, 105, 200),
                      ])
    torso = timeline('deathtorso', layers=[clip(p, x=x, y=y) for p, x, y in pieces])
    foot = timeline('deathfootnest', layers=[clip('deathfootkick', name='kick')])
    kick = timeline('deathfootkick', frames=14, layers=[
        clip('_7thdeathfoot_822', keys=[key(1, x=0, y=0, rot=0), key(2, tween=True, x=0, y=0, rot=0),
                                        key(6, tween=True, x=-30, y=-18, rot=-50), key(14, x=0, y=0, rot=0)])])
    head = lip_head('_7thdeathhead_826', 895, DEATH_HEAD, [clip('deathHeadnest_827')],
                    ('art', 'deathJaw', 16, 40, 5))
    voice = timeline('seventhdeathsound_793', frames=1041, labels=DEATH_VOICE,
                     sounds=[sound(f, f'seventhdeath_{label}.mp3') for label, f in DEATH_VOICE])
    # Each subtitle holds two frames and stops on the second, so that a label played again while it
    # shows starts it afresh instead of playing on past its end.
    band = [rect('band', w=5200, h=110, left=-2088, top=628, color='#1a1423b0', frm=2)]
    texts = [text('line', lines[line][1], w=860, h=100, size=24, color='#efe3c6', align='center',
                  frm=2 * n + 2, to=2 * n + 3, x=82, y=634) for n, (_, line) in enumerate(SUBTITLES)]
    subtitles = timeline('subtitles_1190', frames=2 * len(SUBTITLES) + 1,
                         labels=[(label, 2 * n + 2) for n, (label, _) in enumerate(SUBTITLES)], layers=band + texts)
    holder = timeline('seventhdeathloader_820', layers=[
        rect('aniFlip', w=300, h=300, left=-150, top=-300, color=ZONE), clip('_7thdeath_821', name='death')])
    return [figure, torso, foot, kick, head, voice, subtitles, holder]


# --- The walkers -----------------------------------------------------------------------------------------

# The walks' ends in the holder's space (the holders stand at x -500): the middle of their floors, clear
# of the elevator's shaft (x -460), which the car carries the body up through, and of the scaffold's
# ledges at the floors' left ends (x -730), where a climbing player comes up.
WALK_RIGHT, WALK_LEFT = -20, -100


def walker(holder, figure, frames, turn, pieces, hitter, stride):
    """A walk from its right end to its left (frames 2 to turn - 1) and back, the figure facing the way it
    goes."""
    r, l = WALK_RIGHT, WALK_LEFT
    walk = [key(1, x=r, sx=1), key(2, tween=True, x=r, sx=1), key(turn - 1, x=l, sx=1),
            key(turn, tween=True, x=l, sx=-1), key(frames, x=r, sx=-1)]
    if holder == 'moosehold_380':  # the moose head turns back at 123 for its next pass
        walk = [key(1, x=r, sx=1), key(2, tween=True, x=r, sx=1), key(62, x=l, sx=1),
                key(63, tween=True, x=l, sx=-1), key(122, x=r, sx=-1),
                key(123, tween=True, x=r, sx=1), key(126, x=r - 8, sx=1)]
    step = []
    for f in range(1, frames + 1, stride):
        step.append(key(f, y=0 if (f // stride) % 2 == 0 else -6))
    layers = [clip(p, x=x, y=y) for p, x, y in pieces]
    legs = [clip(p, x=x, y=y, keys=[key(k['frame'], x=x, y=y + k['y']) for k in step]) for p, x, y in pieces[:1]]
    fig = timeline(figure, frames=frames, layers=legs + layers[1:] + [zone('hitter', *hitter)])
    hold = timeline(holder, frames=frames, layers=[
        rect('aniFlip', w=300, h=300, left=-210, top=-300, color=ZONE), clip(figure, name='main', keys=walk)])
    return [fig, hold]


def walkers():
    moose = [('mooseheadfoot_383', -40.0, -24.0), ('mooseheadfoot_383', 0.0, -24.0),
             ('mooseheadmain_385', -62.5, -145.0), ('mooseheadjaw_384', -17.5, -51.0),
             ('mooseheadhand1_386', -74.0, -92.0), ('mooseheadhand2_382', 44.5, -86.0)]
    pigeon = [('pigeonfoot_375', -21.5, -24.0), ('pigeontail_376', -51.0, -118.0), ('pigeonmain_377', -33.0, -69.0),
              ('pigeonhead_378', 22.0, -84.0)]
    return (walker('moosehold_380', 'moosehead_381', 126, 63, moose, (-45, -150, 90, 150), 6) +
            walker('pigeonwalkanimation_373', 'pigeonwalk_374', 182, 86, pigeon, (-40, -120, 80, 120), 5))


# --- The dodgeball and its thrower -----------------------------------------------------------------------

R = 18  # the ball's radius: its centre stands R above the floor when it bounces
# The throw, in the nest's space (the upper street section's origin): from the thrower's hand over the
# upper street's left half, clear of the moustache's spot on its left and of the street's middle.
FLIGHT = [(21, -310, -120), (29, -290, -R), (37, -275, -110), (46, -260, -R), (53, -245, -90), (60, -230, -R),
          (68, -215, -80), (77, -200, -R), (91, -180, -100), (106, -160, -R)]
# Roll-away paths: (first, bounce, last) frames and the points at the first, the bounce and the end, and
# the scale at the end (smaller: rolling away into the street's depth).
ROLLS = [
    (107, 119, 130, (-160, -R), (-125, -R), (-90, -R), 1),
    (131, 143, 154, (-160, -R), (-225, -R), (-290, -R), 1),
    (155, 167, 178, (-160, -R), (-135, -40), (-110, -70), 0.6),
    (179, 191, 202, (-160, -R), (-140, 10), (-120, 30), 1.3),
    (203, 215, 226, (-160, -R), (-150, -150), (-140, -260), 1),
    (227, 239, 250, (-160, -R), (-200, -R), (-240, -R), 0.8),
    (251, 263, 274, (-160, -R), (-165, -160), (-170, -420), 1),
]


def dodgeball():
    keys = [key(1, x=-310, y=-120, visible=False), key(2, x=-310, y=-120, visible=False)]
    for i, (f, x, y) in enumerate(FLIGHT):
        keys.append(key(f, tween=i + 1 < len(FLIGHT), x=x, y=y, visible=True))
    for first, bounce, last, a, b, c, s in ROLLS:
        mid = (bounce + last) // 2
        keys += [key(first, tween=True, x=a[0], y=a[1], sx=1, sy=1, visible=True),
                 key(bounce, tween=True, x=b[0], y=b[1], sx=(1 + s) / 2, sy=(1 + s) / 2),
                 key(mid, tween=True, x=(b[0] + c[0]) / 2, y=min(b[1], c[1]) - 40, sx=(1 + 3 * s) / 4, sy=(1 + 3 * s) / 4),
                 key(last, x=c[0], y=c[1], sx=s, sy=s)]
    ball = timeline('dodgeballmoofie_1078', frames=274,
                    labels=[(f'rollaway{n}', r[0]) for n, r in enumerate(ROLLS, 1) if n > 1],
                    layers=[clip('dodgeballMain', name='main', keys=keys)])
    main = timeline('dodgeballMain', layers=[clip('dodgeballNOhitter_323', x=-R, y=-R)])
    # The thrower: winds up from frame 2, lets go on 21, follows through and stands until 130.
    arm = [key(1, rot=0), key(2, tween=True, rot=0), key(14, tween=True, rot=-120), key(21, tween=True, rot=40),
           key(32, tween=True, rot=10), key(60, rot=0)]
    held = [key(1, x=26, y=-118), key(2, tween=True, x=26, y=-118), key(14, tween=True, x=-10, y=-160),
            key(21, x=34, y=-120)]
    thrower = timeline('balldropper_319', frames=130, layers=[
        art('briskoLegs', x=-22, y=-70),
        art('briskoBody', x=-26, y=-132),
        clip('briskoheadtalk', name='head', x=-22, y=-178),
        clip('briskoArm', x=14, y=-126, keys=arm),
        clip('dodgeballNOhitter_323', name='ball', keys=held),
    ])
    arm_clip = timeline('briskoArm', layers=[art('briskoArmArt', x=-6, y=-4)])
    lines = read_lines('brisko_lines.txt')
    firsts = [2, 61, 107, 171, 231, 279]
    voice = timeline('briskosound_173', frames=320,
                     sounds=[sound(f, f'brisko_talk{n}.mp3') for n, f in enumerate(firsts, 1)])
    assert len(lines) == 6
    head = lip_head('briskoheadtalk', 330, [(f'talk{n}', 2 + 55 * (n - 1)) for n in range(1, 7)],
                    [art('briskoHead', x=0, y=0)], ('art', 'briskoMouth', 12, 32, 4))
    return [ball, main, thrower, arm_clip, voice, head]


# --- God -------------------------------------------------------------------------------------------------

GOD_TRACKS = [
    ('godsoundattack_1047', 215, [('attack1', 2), ('attack2', 50), ('attack3', 84), ('attack4', 121), ('attack5', 168)]),
    ('godsoundlightning_1046', 195, [('lightning1', 2), ('lightning2', 62), ('lightning3', 100), ('lightning4', 147)]),
    ('godsoundtalking_1050', 2014, [('talk1', 2), ('talk2', 393), ('talk3', 564), ('talk4', 792), ('talk5', 1090),
                                    ('talk6', 1333), ('talk7', 1456), ('talk8', 1540), ('talk9', 1630)]),
]
COOLDOWNS = [('godcooldownkick', 'kicktimer', 45), ('godcooldownsign', 'signtimer', 90),
             ('godcooldownlightning', 'lightningtimer', 180)]


def god():
    walker_tl = timeline('godMAINnew_1082', frames=3, layers=[
        clip('GODnew_1083', name='god', keys=[key(1, sx=1), key(3, sx=-1)])])
    body_pieces = [('godfoot1_270', -23.5, -20.0), ('godbody2_259', -37.0, -108.0), ('godbody1_272', -32.5, -207.0),
                   ('godbicep1_277', -53.0, -201.0), ('godbicep2_271', 27.0, -210.0), ('godarm1_282', 39.0, -166.0)]
    # Poses by segment: a bob while walking, a lean into each attack, lower and tilted while seated.
    bob = [key(1, y=0, rot=0)]
    for f in range(2, 38, 6):
        bob += [key(f, tween=True, y=0, rot=0), key(f + 3, tween=True, y=-4, rot=0)]
    bob += [key(38, tween=True, y=0, rot=0), key(45, tween=True, y=0, rot=0), key(52, y=0, rot=0),
            key(53, tween=True, y=0, rot=0), key(60, y=-6, rot=-4), key(114, tween=True, y=-6, rot=-4), key(136, y=0, rot=0),
            key(137, tween=True, y=0, rot=0), key(143, tween=True, y=0, rot=6), key(157, y=0, rot=0),
            key(158, tween=True, y=0, rot=0), key(162, tween=True, y=0, rot=-6), key(175, y=0, rot=0),
            key(176, y=0, rot=0), key(255, y=40, rot=0)]
    sign = [key(1, rot=0), key(137, tween=True, rot=0), key(141, tween=True, rot=-70), key(146, tween=True, rot=80),
            key(157, rot=0)]
    foot = [key(1, x=20, y=-22, rot=0), key(158, tween=True, x=20, y=-22, rot=0), key(162, tween=True, x=44, y=-60, rot=-70),
            key(168, tween=True, x=44, y=-60, rot=-70), key(175, x=20, y=-22, rot=0), key(255, x=20, y=18, rot=0)]
    flicker = [key(60, visible=True)] + [key(f, visible=(f // 2) % 2 == 0) for f in range(62, 115, 2)]
    body = timeline('GODnew_1083', frames=456,
                    labels=[('walk', 2), ('turn', 38), ('attack1', 53), ('attack2', 137), ('attack3', 158),
                            ('standing1', 176), ('standing1loop', 200), ('sitting1', 255)],
                    layers=[
                        clip('godfigure', name='figure', keys=bob),
                        clip('godheadtalk', name='godhead', x=-35.5, y=-273,
                             keys=[key(1, y=-273), key(255, y=-233)]),
                        clip('godsignarm', name='sign', x=30, y=-250, keys=sign),
                        clip('godfootkick', x=20, y=-22, keys=foot),
                        art('godTablet', x=-10, y=-130, frm=255, to=456),
                        art('godBolt', x=170, y=-420, frm=60, to=114, keys=flicker),
                        clip('godgolf', name='golf', x=-70, y=-60),
                        # The zones: kick, sign and lightning range in front of him, one after another.
                        zone('hit1', 20, -220, 70, 220), zone('hit2', 90, -220, 100, 220),
                        zone('hit3', 190, -220, 230, 220),
                        zone('backhit', -200, -220, 180, 220), zone('standinghitter', -260, -220, 240, 220),
                        zone('sittinghitter', -160, -220, 320, 220),
                        zone('kickhitter', 15, -140, 85, 140), zone('signhitter', 15, -260, 190, 260),
                        zone('lightninghitter', 150, -300, 290, 300),
                    ] + [clip(symbol, name=name) for symbol, name, _ in COOLDOWNS])
    figure = timeline('godfigure', layers=[clip(p, x=x, y=y) for p, x, y in body_pieces])
    # His sign on its pole, held over his head: both halves swing with the arm.
    sign_arm = timeline('godsignarm', layers=[clip('godarm1nest_1085', x=-5.5, y=-40),
                                              clip('godarm1nest2_1086', x=-258, y=-13)])
    foot_clip = timeline('godfootkick', layers=[art('godFootKick', x=-12, y=-10)])
    golf = timeline('godgolf', frames=2, layers=[art('godGolf', x=-20, y=-60, keys=[key(1, sx=1), key(2, sx=-1)])])
    cooldowns = [timeline(symbol, frames=n) for symbol, _, n in COOLDOWNS]
    labels = [(label, f) for _, _, lines in GOD_TRACKS for label, f in lines]
    heads = [(label, 2 + 40 * i) for i, (label, _) in enumerate(labels)]
    head = lip_head('godheadtalk', 2 + 40 * len(heads), heads, [clip('godheadNest2_274'), clip('godeyebrows_275', x=15, y=25)],
                    ('piece', 'godmouth_276', 24, 46, 5))
    tracks = [timeline(symbol, frames=frames, labels=[('godloop', 2011)] if frames == 2014 else [],
                       sounds=[sound(f, f'god_{label}.mp3') for label, f in lines])
              for symbol, frames, lines in GOD_TRACKS]
    fx = [timeline('godfxbolt', frames=20, sounds=[sound(2, 'god_bolt.mp3')]),
          timeline('godfxsign', frames=8, sounds=[sound(2, 'god_sign.mp3')]),
          timeline('godfxtap', frames=3, sounds=[sound(2, 'god_tap.mp3')])]
    effects = timeline('godsound_1045', layers=[
        clip('godsoundtalking_1050', name='talk'), clip('godsoundlightning_1046', name='lightning'),
        clip('godsoundattack_1047', name='attack'), clip('godfxbolt', name='lightningsound'),
        clip('godfxsign', name='signsound'), clip('godfxtap', name='ipad')])
    return [walker_tl, body, figure, sign_arm, foot_clip, golf, head, effects] + cooldowns + tracks + fx


HORSE_FRAMES, HORSE_MOUTH = 400, 366


def god_horse():
    """God's small second clip: he stands on his own, bobbing, and on frame 366 his head `godhead` speaks
    from its label "mouth". The town does not place it."""
    head = lip_head('horseGodHead', 60, [('mouth', 2)], [clip('godheadNest2_274'), clip('godeyebrows_275', x=15, y=25)],
                    ('piece', 'godmouth_276', 24, 46, 5))
    bob = [key(1, tween=True, y=0), key(HORSE_FRAMES // 2, tween=True, y=-6), key(HORSE_FRAMES, y=0)]
    horse = timeline('horse1_258', frames=HORSE_FRAMES, layers=[
        clip('godfigure', sx=0.5, sy=0.5, keys=bob),
        clip('horseGodHead', name='godhead', x=-17.75, y=-136.5, sx=0.5, sy=0.5, keys=[
            key(1, tween=True, x=-17.75, y=-136.5), key(HORSE_FRAMES // 2, tween=True, x=-17.75, y=-142.5),
            key(HORSE_FRAMES, x=-17.75, y=-136.5)]),
    ])
    return [head, horse]


def timelines():
    return kicker() + seventh_death() + walkers() + dodgeball() + god() + god_horse()
