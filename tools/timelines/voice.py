"""The player's head, mouth, hands, sound bank, its voice banks and its speech bank.

The tables here are the ones the player's classes expect (player/VoiceBank.h, player/SpeechBank.h,
player/Hand.h, player/SoundBank.h) and the ones tools/gen_player_sounds.sh reads to make the sounds.
"""

from timelines.dsl import *  # noqa: F401,F403

# The voice banks: instance name in the sound bank, class, take label prefix, takes, frames per take,
# whether the takes hold the bank's `speaking`, whether the bank rests on frame 1 after its last take.
# Frame 1 of every bank is its resting frame; take k (from 1) fills frames 2 + (k - 1) * length on.
VOICE_BANKS = [
    ('jump1', 'soundbankjump1_2', 'jumpa', 3, 12, False, False),
    ('jump2', 'soundbankjump2_3', 'jumpb', 3, 10, False, False),
    ('jump3', 'soundbankjump3_4', 'jumpc', 3, 14, False, False),
    ('jumpdown', 'soundbankjumpdown_5', 'jumpdown', 5, 10, False, False),
    ('climb', 'soundbankclimb_6', 'climb', 4, 18, False, False),
    ('hitfront', 'soundbankhitfront_19', 'hitfront', 5, 20, True, False),
    ('hitback', 'soundbankhitback_20', 'hitback', 5, 20, True, False),
    ('hitlightning', 'soundbankhitlightning_18', 'hitlightning', 1, 30, True, False),
    ('scream', 'soundbankscream_21', 'scream', 13, 45, True, True),
    ('screamB', 'soundbankscreamB_22', 'screamB', 7, 45, True, True),
]

# The speech bank's lines and their lengths in frames, in timeline order after the resting frame 1.
SPEECH_LINES = [
    ('glasses', 200), ('moustache', 195), ('spraycan', 200), ('pabst01', 208), ('billboard1', 258),
    ('billboard2', 337), ('billboard3', 1410), ('tantrum1', 725), ('strave1', 551), ('blackonblonde', 102),
    ('obsolete', 152),
]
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

# The head: its idle loop (label "idle" on frame 1), then its expressions, each a label and a length.
HEAD_IDLE_FRAMES = 40
HEAD_EXPRESSIONS = [
    ('swat1', 18), ('swat2', 18), ('swat3', 18), ('swat4', 18), ('ham1', 24), ('ham2', 24), ('ham3', 24),
    ('ham4', 24), ('ham5', 24), ('ham6', 24), ('sad1', 30), ('evil1', 36), ('wag1', 30), ('fart1', 28),
]
BROW_SYMBOL = 'nurobrow_15'
GLASSES_SYMBOL = 'nuroglasses_16'
MOUSTACHE_SYMBOL = 'nuromoustache_25'
# How long the mouth keeps talking after a speech line's "x" label (the stand-in lines are short).
MOUTH_LINE_TALK = 72

# The hands: their frames, labels and the span of the fist art.
HAND_SYMBOLS = ['nurohand2_5', 'zombiehand1_303']
HAND_FRAMES = 289
HAND_LABELS = [('idle', 1), ('open', 125), ('fist', 205), ('hang', 234), ('lookingup1', 261), ('palm', 289)]
HAND_FIST_SPAN = (205, 233)


def take_label(prefix, k):
    return f'{prefix}{k}'


def voice_takes():
    """Every voice take: (bank instance, label, first frame, length, sound file)."""
    out = []
    for name, _, prefix, takes, length, _, _ in VOICE_BANKS:
        for k in range(1, takes + 1):
            label = take_label(prefix, k)
            out.append((name, label, 2 + (k - 1) * length, length, f'voice_{label}.mp3'))
    return out


def speech_frames():
    """Every speech line: (label, first frame, length, sound file)."""
    out, frame = [], 2
    for label, length in SPEECH_LINES:
        out.append((label, frame, length, f'line_{label}.mp3'))
        frame += length
    return out


def voice_bank(name, symbol, prefix, takes, length):
    labels, sounds = [], []
    for k in range(1, takes + 1):
        first = 2 + (k - 1) * length
        labels.append((take_label(prefix, k), first))
        sounds.append(sound(first, f'voice_{take_label(prefix, k)}.mp3'))
    return timeline(symbol, frames=1 + takes * length, labels=labels, sounds=sounds)


def speech_bank():
    lines = speech_frames()
    frames = 1 + sum(n for _, n in SPEECH_LINES)
    # Streamed: a jump to another line stops the line that is still sounding.
    return timeline(SPEECH_SYMBOL, frames=frames, labels=[(l, f) for l, f, _, _ in lines],
                    sounds=[sound(f, file, sync='stream') for _, f, _, file in lines])


def sound_clip(symbol, files):
    return timeline(symbol, frames=1 + len(files), sounds=[sound(2 + i, f) for i, f in enumerate(files)])


def sound_bank():
    pans = {1: -120, 2: -60, 3: 0, 4: 60, 5: 120}
    layers = [clip(symbol, name=name) for name, symbol, _ in SOUND_CLIPS]
    layers += [clip(SPLAT_SYMBOL, name=f'splat{i}', x=pans[i]) for i in range(1, 6)]
    layers += [clip(symbol, name=name) for name, symbol, *_ in VOICE_BANKS]
    layers.append(clip(SPEECH_SYMBOL, name='speak'))
    return timeline('TMP3ihjico5tc', frames=SOUND_BANK_FRAMES, layers=layers)


def mouth_segments():
    """The mouth's segments: (label, first frame, frames of its "x" twin)."""
    out, frame = [], 2
    talks = [(label, length - 1) for _, label, _, length, _ in voice_takes()]
    talks += [(label, min(length - 1, MOUTH_LINE_TALK)) for label, length in SPEECH_LINES]
    for label, talk in talks:
        out.append((label, frame, talk))
        frame += 1 + talk
    return out, frame - 1


def mouth():
    segments, frames = mouth_segments()
    labels, keys = [('rest', 1)], [key(1, sy=1)]
    for label, first, talk in segments:
        labels += [(label, first), (label + 'x', first + 1)]
        keys.append(key(first, sy=1.6))
        for i in range(talk):
            keys.append(key(first + 1 + i, sy=(1.9 if (i // 3) % 2 == 0 else 1.0)))
    return timeline('vorpslitMOUFopen_18', frames=frames, labels=labels, layers=[
        art('trendleMouthArt', x=0, y=0, keys=keys),
        clip(MOUSTACHE_SYMBOL, name='moustache', x=-3, y=-6),
    ])


def head_keys():
    keys = []
    for f in range(1, HEAD_IDLE_FRAMES + 1, 10):
        keys.append(key(f, tween=True, rot=0, y=-50 + (1 if (f // 10) % 2 else 0)))
    frame = HEAD_IDLE_FRAMES + 1
    moves = {'swat': dict(rot=-18), 'ham': dict(rot=6, y=-54), 'sad': dict(rot=10, y=-46),
             'evil': dict(rot=-6, y=-52), 'wag': dict(rot=12), 'fart': dict(y=-44)}
    for label, length in HEAD_EXPRESSIONS:
        move = moves[label.rstrip('0123456789')]
        keys.append(key(frame, tween=True, rot=0, y=-50))
        keys.append(key(frame + length // 3, tween=True, **{'rot': 0, 'y': -50, **move}))
        if label == 'wag1':
            keys.append(key(frame + length // 2, tween=True, rot=-12, y=-50))
        keys.append(key(frame + length - 1, rot=0, y=-50))
        frame += length
    return keys, frame - 1


def head():
    keys, frames = head_keys()
    labels, frame = [('idle', 1)], HEAD_IDLE_FRAMES + 1
    for label, length in HEAD_EXPRESSIONS:
        labels.append((label, frame))
        frame += length
    return timeline('nurohead_14', frames=frames, labels=labels, layers=[
        art('trendleRigHead', x=-23, keys=keys),
        clip(BROW_SYMBOL, name='Lbrow', x=-18, y=-34),
        clip(BROW_SYMBOL, name='Rbrow', x=0, y=-34),
        clip(GLASSES_SYMBOL, name='glasses1', x=-22, y=-30),
        clip(GLASSES_SYMBOL, name='glasses2', x=-22, y=-30),
        clip(GLASSES_SYMBOL, name='glasses3', x=-22, y=-30),
        clip('vorpslitMOUFopen_18', name='mouth', x=-16, y=-17),
    ])


def brow():
    # Frame 1 at rest; "up1" a quick raise, "up2" a higher and longer one.
    return timeline(BROW_SYMBOL, frames=19, labels=[('up1', 2), ('up2', 10)], layers=[
        art('trendleRigBrow', keys=[key(1, y=0), key(2, tween=True, y=0), key(4, tween=True, y=-4),
                                    key(9, y=0), key(10, tween=True, y=0), key(13, tween=True, y=-7),
                                    key(19, y=0)]),
    ])


def overlay(symbol, art_name):
    """Frame 1 worn, frame 2 not worn."""
    return timeline(symbol, frames=2, layers=[art(art_name, frm=1, to=1)])


def hand(symbol):
    # Each pose rotates the hand from the wrist; the fist segment swaps the open hand for the fist.
    keys = [key(1, rot=0), key(55, tween=True, rot=8), key(110, rot=0),
            key(125, tween=True, rot=0), key(140, rot=-40), key(148, tween=True, rot=-40), key(157, rot=0),
            key(205, tween=True, rot=0), key(212, rot=-10), key(223, tween=True, rot=-10), key(233, rot=0),
            key(234, tween=True, rot=0), key(246, rot=-170), key(254, tween=True, rot=-170), key(260, rot=0),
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
    out += [voice_bank(name, symbol, prefix, takes, length)
            for name, symbol, prefix, takes, length, _, _ in VOICE_BANKS]
    out += [hand(symbol) for symbol in HAND_SYMBOLS]
    return out
