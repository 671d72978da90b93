"""The player's head, mouth, hands, sound bank, its voice banks and its speech bank.

The tables here are the ones the player's classes expect (player/VoiceBank.h, player/SpeechBank.h,
player/Hand.h, player/SoundBank.h) and the ones tools/gen_player_sounds.sh reads to make the sounds.
"""

import json
import os

from timelines.dsl import *  # noqa: F401,F403

# The voice banks: instance name in the sound bank, class, the takes (mouth label, first frame, last
# frame), the wrap frame after the last take (None for the scream banks, which go back to rest).
# Frame 1 of every bank is its resting frame. The same table is player/VoiceBank.h's kVoiceBanks.
VOICE_BANKS = [
    ('jump1', 'soundbankjump1_2', [('jump1a', 2, 14), ('jump1b', 15, 28), ('jump1c', 29, 42)], 43),
    ('jump2', 'soundbankjump2_3', [('jump2a', 2, 43), ('jump2b', 44, 77), ('jump2c', 78, 112)], 113),
    ('jump3', 'soundbankjump3_4', [('jump3a', 2, 19), ('jump3b', 20, 40), ('jump3c', 41, 64)], 65),
    ('jumpdown', 'soundbankjumpdown_5', [('jumpdown1', 2, 17), ('jumpdown2', 18, 38), ('jumpdown3', 39, 51),
                                         ('jumpdown4', 52, 73), ('jumpdown5', 74, 89)], 90),
    ('climb', 'soundbankclimb_6', [('climb1', 2, 28), ('climb2', 29, 74), ('climb3', 75, 121),
                                   ('climb4', 122, 161)], 162),
    ('hitlightning', 'soundbankhitlightning_18', [('hitlightning1', 2, 57)], 58),
    ('hitfront', 'soundbankhitfront_19', [('hitfront1', 2, 27), ('hitfront2', 28, 55), ('hitfront3', 56, 73),
                                          ('hitfront4', 74, 95), ('hitfront5', 96, 117)], 118),
    ('hitback', 'soundbankhitback_20', [('hitback1', 2, 23), ('hitback2', 24, 43), ('hitback3', 44, 66),
                                        ('hitback4', 67, 88), ('hitback5', 89, 110)], 111),
    ('scream', 'soundbankscream_21', [
        ('scream1', 2, 101), ('scream2', 102, 145), ('scream3', 146, 193), ('scream4', 194, 260),
        ('scream5', 261, 342), ('scream6', 343, 386), ('scream7', 387, 484), ('scream8', 485, 599),
        ('scream9', 600, 722), ('scream10', 723, 777), ('scream11', 778, 833), ('scream12', 834, 919),
        ('scream13', 920, 1013)], None),
    ('screamB', 'soundbankscreamB_22', [
        ('scream5', 2, 83), ('scream6', 84, 127), ('scream7', 128, 225), ('scream9', 226, 348),
        ('scream10', 349, 403), ('scream12', 404, 489), ('scream14', 490, 555)], None),
]

# The speech bank's lines: label (also the mouth label), first and last frame. Frame 1 rests; the ten
# frames between "pabst01" and "obsolete" are empty. The same table is player/SpeechBank.h's kLines.
SPEECH_LINES = [
    ('glasses', 2, 201), ('billboard2', 202, 538), ('blackonblonde', 539, 640), ('spraycan', 641, 840),
    ('billboard1', 841, 1098), ('tantrum1', 1099, 1823), ('strave1', 1824, 2374), ('moustache', 2375, 2569),
    ('billboard3', 2570, 3979), ('pabst01', 3980, 4187), ('obsolete', 4198, 4349),
]
SPEECH_FRAMES = 4349
SPEECH_SYMBOL = 'soundbankspeak_23'

# The code-less sound clips of the sound bank: instance name, class, one sound file per frame from 2 on.
STEP_KINDS = ['plain', 'metal', 'marble', 'marbleb']
SOUND_CLIPS = [
    ('footsteps', 'soundbankfootsteps_26', ['step_plain1.mp3', 'step_plain2.mp3']),
    ('footstepsmetal', 'soundbankfootstepsmetal_27', ['step_metal1.mp3', 'step_metal2.mp3']),
    ('footstepsmarble', 'soundbankfootstepsmarble_28', ['step_marble1.mp3', 'step_marble2.mp3']),
    ('footstepsmarble2', 'soundbankfootstepsmarble2_29', ['step_marbleb1.mp3', 'step_marbleb2.mp3']),
    ('landing', 'soundbanklanding_30', ['landing_plain.mp3']),
    ('landingmetal', 'soundbanklandingmetal_31', ['landing_metal.mp3']),
    ('landingmarble', 'soundbanklandingmarble_32', ['landing_marble.mp3']),
    ('landingmarble2', 'soundbanklandingmarble2_33', ['landing_marbleb.mp3']),
    ('grab', 'soundbankgrab_34', ['grab.mp3']),
    ('ipad', 'soundbankipad_35', ['ipad_tap.mp3']),
]
SPLAT_SYMBOL = 'soundbanksplat_36'
SPLAT_FILES = [f'splat{i}.mp3' for i in range(1, 6)]
SOUND_BANK_FRAMES = 104

# The head (player/PlayerHead.h): the idle loop on frames 1-126, then the expressions, each with the
# frame of its label and its last frame ('' for the one no caller plays), the banana dance and its loop.
HEAD_FRAMES = 1129
HEAD_IDLE_LAST = 126
HEAD_EXPRESSIONS = [
    ('swat1', 127, 140), ('swat2', 141, 161), ('swat3', 162, 182), ('swat4', 183, 203), ('ham1', 204, 219),
    ('ham2', 220, 256), ('ham3', 257, 304), ('ham4', 305, 409), ('ham5', 410, 507), ('ham6', 508, 572),
    ('sad1', 573, 703), ('elephonereact1', 704, 784), ('evil1', 785, 903), ('wag1', 904, 967),
    ('fart1', 968, 1024), ('', 1058, 1129),
]
HEAD_BANANA = (1025, 1027, 1056)  # label, loop label, last frame (1057 is never shown)
BROW_SYMBOL = 'nurobrow_15'
GLASSES_SYMBOL = 'nuroglasses_16'
MOUSTACHE_SYMBOL = 'nuromoustache_25'

# The mouth (player/PlayerMouth.h): rest on frame 2, then one segment per take, line and scream, and
# the ending's reactions. (label, first, last, whether label + "x" marks the second frame).
MOUTH_SYMBOL = 'vorpslitMOUFopen_18'
MOUTH_FRAMES = 7007
MOUTH_LOOP = ('bananaloop', 157)
_SHORT_LAST = [218, 241, 262, 312, 354, 395, 418, 446, 474, 505, 531, 548, 576, 602, 662, 695, 720, 749, 779,
               812, 840, 868, 897, 927, 987, 1064, 1118, 1174, 1222]
_SHORT_LABELS = (['jump1a', 'jump1b', 'jump1c', 'jump2a', 'jump2b', 'jump2c', 'jump3a', 'jump3b', 'jump3c']
                 + [f'jumpdown{i}' for i in range(1, 6)] + [f'hitfront{i}' for i in range(1, 6)]
                 + [f'hitback{i}' for i in range(1, 6)] + ['hitlightning1'] + [f'climb{i}' for i in range(1, 5)])
_SCREAM_LAST = [5455, 5499, 5547, 5614, 5696, 5740, 5838, 5953, 6076, 6131, 6187, 6273, 6367, 6433]


def _end_to_end(labels, first, lasts):
    out = []
    for label, last in zip(labels, lasts):
        out.append((label, first, last, True))
        first = last + 1
    return out


MOUTH_SEGMENTS = (
    [('obsolete', 3, 154, True), ('banana', 155, 173, False)]
    + _end_to_end(_SHORT_LABELS, 174, _SHORT_LAST)
    + [('glasses', 1223, 1377, True), ('billboard2', 1378, 1727, True), ('blackonblonde', 1742, 1843, True),
       ('spraycan', 1844, 2044, True), ('billboard1', 2050, 2307, True), ('tantrum1', 2308, 3038, True),
       ('strave1', 3039, 3493, True), ('moustache', 3494, 3692, True), ('billboard3', 3731, 5140, True),
       ('pabst01', 5141, 5355, True)]
    + _end_to_end([f'scream{i}' for i in range(1, 15)], 5356, _SCREAM_LAST)
    + [('congratulations', 6434, 6919, True), ('elephonereact1', 6846, 6919, False)]
)

# Mouth shapes: viseme level 0 (shut) to 3 (wide open) as the mouth art's scale.
VISEME_SCALE = {0: (1.0, 0.35), 1: (1.0, 0.8), 2: (0.95, 1.3), 3: (0.9, 1.8)}
VISEMES_FILE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'player_visemes.json')


def load_visemes():
    """The viseme levels of every mouth segment, frame by frame from its first frame, as
    tools/gen_player_sounds.sh derived them from the recordings (and the texts of the ending)."""
    with open(VISEMES_FILE, encoding='utf-8') as f:
        data = json.load(f)
    return {label: [int(c) for c in levels] for label, levels in data['segments'].items()}


# The hands: their frames, labels and the span of the fist art.
HAND_SYMBOLS = ['nurohand2_5', 'zombiehand1_303']
HAND_FRAMES = 289
HAND_LABELS = [('idle', 1), ('open', 125), ('fist', 205), ('hang', 234), ('lookingup1', 261), ('palm', 289)]
HAND_FIST_SPAN = (205, 233)


def voice_takes():
    """Every voice take: (bank instance, label, first frame, length, sound file). The two scream banks
    share the recordings of the labels they share."""
    out = []
    for name, _, takes, _ in VOICE_BANKS:
        for label, first, last in takes:
            out.append((name, label, first, last - first + 1, f'voice_{label}.mp3'))
    return out


def speech_frames():
    """Every speech line: (label, first frame, length, sound file)."""
    return [(label, first, last - first + 1, f'line_{label}.mp3') for label, first, last in SPEECH_LINES]


def voice_bank(symbol, takes, wrap):
    labels = [(label, first) for label, first, _ in takes]
    sounds = [sound(first, f'voice_{label}.mp3') for label, first, _ in takes]
    frames = wrap if wrap else takes[-1][2]
    return timeline(symbol, frames=frames, labels=labels, sounds=sounds)


def speech_bank():
    # Streamed: a jump to another line stops the line that is still sounding.
    lines = speech_frames()
    return timeline(SPEECH_SYMBOL, frames=SPEECH_FRAMES, labels=[(l, f) for l, f, _, _ in lines],
                    sounds=[sound(f, file, sync='stream') for _, f, _, file in lines])


def sound_clip(symbol, files):
    return timeline(symbol, frames=1 + len(files), sounds=[sound(2 + i, f) for i, f in enumerate(files)])


def sound_bank():
    pans = {1: -120, 2: -60, 3: 0, 4: 60, 5: 120}
    layers = [clip(symbol, name=name) for name, symbol, _ in SOUND_CLIPS]
    layers += [clip(SPLAT_SYMBOL, name=f'splat{i}', x=pans[i]) for i in range(1, 6)]
    layers += [clip(symbol, name=name) for name, symbol, *_ in VOICE_BANKS]
    layers.append(clip(SPEECH_SYMBOL, name='speak'))
    return timeline('TMP3ihjico5tc', frames=SOUND_BANK_FRAMES, labels=[], layers=layers)


def mouth_levels():
    """The viseme level on every frame of the mouth: shut at rest, in the gaps and in the tail; each
    segment's levels from its first frame; the last frame of a segment that goes back to rest shut."""
    visemes = load_visemes()
    levels = [0] * (MOUTH_FRAMES + 1)
    for label, first, last, _ in MOUTH_SEGMENTS:
        seq = visemes[label]
        for f in range(first, last + 1):
            i = f - first
            levels[f] = seq[i] if i < len(seq) else 0
    return levels


def mouth():
    """One mouth-shape layer keyed only where the shape changes, and the moustache on every frame."""
    levels = mouth_levels()
    keys, last = [], None
    for f in range(1, MOUTH_FRAMES + 1):
        if levels[f] != last:
            sx, sy = VISEME_SCALE[levels[f]]
            keys.append(key(f, sx=sx, sy=sy))
            last = levels[f]
    labels = [('idle', 2), MOUTH_LOOP]
    for label, first, _, twin in MOUTH_SEGMENTS:
        labels.append((label, first))
        if twin:
            labels.append((label + 'x', first + 1))
    labels.sort(key=lambda l: l[1])
    return timeline(MOUTH_SYMBOL, frames=MOUTH_FRAMES, labels=labels, layers=[
        art('trendleMouthArt', x=0, y=0, keys=keys),
        clip(MOUSTACHE_SYMBOL, name='moustache', x=-3, y=-6),
    ])


# How each kind of expression moves the head (rotation and lift), keyed at its start, peak and end.
HEAD_MOVES = {'swat': dict(rot=-18), 'ham': dict(rot=6, y=-54), 'sad': dict(rot=10, y=-46),
              'evil': dict(rot=-6, y=-52), 'wag': dict(rot=12), 'fart': dict(y=-44), 'elephonereact': dict(y=-56),
              '': dict(rot=4)}


def head_keys():
    keys = []
    for f in range(1, HEAD_IDLE_LAST + 1, 21):
        keys.append(key(f, tween=True, rot=0, y=-50 + (1 if (f // 21) % 2 else 0)))
    for label, first, last in HEAD_EXPRESSIONS:
        move = HEAD_MOVES[label.rstrip('0123456789')]
        length = last - first + 1
        keys.append(key(first, tween=True, rot=0, y=-50))
        keys.append(key(first + length // 3, tween=True, **{'rot': 0, 'y': -50, **move}))
        if label == 'wag1':
            keys.append(key(first + length // 2, tween=True, rot=-12, y=-50))
        keys.append(key(last, rot=0, y=-50))
    banana, loop, banana_last = HEAD_BANANA
    keys.append(key(banana, rot=0, y=-50))
    for i, f in enumerate(range(loop, banana_last + 1, 5)):
        keys.append(key(f, tween=True, rot=(10 if i % 2 == 0 else -10), y=-52))
    keys.append(key(banana_last + 1, rot=0, y=-50))
    keys.sort(key=lambda k: k['frame'])
    return keys


def head():
    banana, loop, _ = HEAD_BANANA
    labels = [('idle', 1)] + [(label, first) for label, first, _ in HEAD_EXPRESSIONS if label]
    labels += [('banana', banana), ('bananaloop', loop)]
    labels.sort(key=lambda l: l[1])
    return timeline('nurohead_14', frames=HEAD_FRAMES, labels=labels, layers=[
        art('trendleRigHead', x=-23, keys=head_keys()),
        clip(BROW_SYMBOL, name='Lbrow', x=-18, y=-34),
        clip(BROW_SYMBOL, name='Rbrow', x=0, y=-34),
        clip(GLASSES_SYMBOL, name='glasses1', x=-22, y=-30),
        clip(GLASSES_SYMBOL, name='glasses2', x=-22, y=-30),
        clip(GLASSES_SYMBOL, name='glasses3', x=-22, y=-30),
        clip(MOUTH_SYMBOL, name='mouth', x=-16, y=-17),
    ])


def brow():
    # Frame 1 at rest; "up1" a quick raise, "up2" a higher and longer one, "up3" the highest, held.
    return timeline(BROW_SYMBOL, frames=33, labels=[('up1', 2), ('up2', 10), ('up3', 20)], layers=[
        art('trendleRigBrow', keys=[key(1, y=0), key(2, tween=True, y=0), key(4, tween=True, y=-4),
                                    key(9, y=0), key(10, tween=True, y=0), key(13, tween=True, y=-7),
                                    key(19, y=0), key(20, tween=True, y=0), key(23, tween=True, y=-10),
                                    key(30, tween=True, y=-10), key(33, y=0)]),
    ])


def overlay(symbol, art_name):
    """Frame 1 worn, frame 2 not worn."""
    return timeline(symbol, frames=2, layers=[art(art_name, frm=1, to=1)])


def hand(symbol):
    # Each pose rotates the hand from the wrist; the fist segment swaps the open hand for the fist. The
    # grip ("hang") bends the hand forward off the raised arm, so the fingers lie over the ledge's top.
    keys = [key(1, rot=0), key(55, tween=True, rot=8), key(110, rot=0),
            key(125, tween=True, rot=0), key(140, rot=-40), key(148, tween=True, rot=-40), key(157, rot=0),
            key(205, tween=True, rot=0), key(212, rot=-10), key(223, tween=True, rot=-10), key(233, rot=0),
            key(234, tween=True, rot=0), key(246, rot=-80), key(254, tween=True, rot=-80), key(260, rot=0),
            key(261, tween=True, rot=0), key(272, rot=-75), key(282, tween=True, rot=-75), key(288, rot=0),
            key(289, rot=90)]
    first, last = HAND_FIST_SPAN
    open_keys = [k for k in keys if k['frame'] < first]
    rest_keys = [k for k in keys if k['frame'] > last]
    fist_keys = [k for k in keys if first <= k['frame'] <= last]
    return timeline(symbol, frames=HAND_FRAMES, labels=HAND_LABELS, layers=[
        art('trendleRigHandOpen', x=-8, y=-4, frm=1, to=first - 1, keys=open_keys),
        art('trendleRigHandFist', x=-8, y=-4, frm=first, to=last, keys=fist_keys),
        art('trendleRigHandOpen', x=-8, y=-4, frm=last + 1, to=HAND_FRAMES, keys=rest_keys),
    ])


def timelines():
    out = [head(), brow(), overlay(GLASSES_SYMBOL, 'trendleRigGlasses'),
           overlay(MOUSTACHE_SYMBOL, 'trendleRigMoustache'), mouth(), sound_bank(), speech_bank(),
           sound_clip(SPLAT_SYMBOL, SPLAT_FILES)]
    out += [sound_clip(symbol, files) for _, symbol, files in SOUND_CLIPS]
    out += [voice_bank(symbol, takes, wrap) for _, symbol, takes, wrap in VOICE_BANKS]
    out += [hand(symbol) for symbol in HAND_SYMBOLS]
    return out
