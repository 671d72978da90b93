"""The two singers whose faces follow their songs: the one on the building front by the death spike
(the world's `drom`, singing "dromacousticsound") and the party figure on the party roof (`gentry.pilk`,
singing "pilk"). Their sections set a head, and with it the figure, to the frame of their song's
position, one frame per thirtieth of a second (world/SectionLife), so each head holds a frame for every
thirtieth of its song and its mouth opens on the sung frames; a part the section only plays and stops
(the singer's tapping legs, the girl dancing beside the party figure) loops on its own.

Both are built from the town's art pieces for them, laid out as they stood assembled in the town."""

import math

from timelines.characters_party import mouth_keys, sung_frames
from timelines.dsl import *  # noqa: F401,F403

# Lengths of the songs (assets/sounds: "song_getenoughacoustic.mp3" 32.79 s, "sound_strave.mp3" 30.08 s)
# in thirtieths of a second, with a few frames to spare.
DROM_FRAMES = math.ceil(32.792 * 30) + 6
PILK_FRAMES = math.ceil(30.076 * 30) + 6

# The building front `drom` stands at the death-spike section's origin; the singer's feet stand on the
# street in front of it.
DROM_FEET = (-110, 0)
# Where each piece of the singer stood (top-left corners, relative to his feet).
_DROM_STOOD = {
    'dromFootnest_642': (1260.0, -22.0), 'dromCalfnest_644': (1268.0, -97.0), 'dromThighs_640': (1286.0, -167.0),
    'drombody_648': (1257.5, -260.0), 'drombicep_647': (1246.0, -262.0), 'dromforearm_652': (1327.5, -254.0),
    'dromLhand_653': (1246.0, -186.0), 'dromRhand_654': (1324.5, -178.0), 'dromguitar_655': (1272.5, -243.0),
    'dromskull_651': (1275.5, -310.0), 'dromjaw_650': (1282.0, -264.0),
}
DROM = {piece: (x - 1290.0, y) for piece, (x, y) in _DROM_STOOD.items()}

# The party figure stands on the party roof, inside the party group's holder `gentry` (origin at the
# party section's, -1440, -832); the girl dances at his side.
PILK_FEET = (173, 212)
_PILK_STOOD = {
    'stravethigh_573': (-1267.0, -715.0), 'stravebody_575': (-1283.0, -791.0), 'stravebicep1_576': (-1298.0, -795.0),
    'straveleftbicep_572': (-1229.5, -797.0), 'straverightarm_581': (-1218.5, -794.0),
    'stravelefthand_574': (-1302.0, -735.0), 'stravecamera_580': (-1245.0, -810.0),
    'straveheadmeld_579': (-1279.0, -863.0), 'stravejaw_578': (-1270.0, -810.0),
}
PILK = {piece: (x + 1267.0, y + 620.0) for piece, (x, y) in _PILK_STOOD.items()}

SINGER_PIECES = set(DROM) | set(PILK)


def placed(piece, at):
    return clip(piece, x=at[0], y=at[1])


def jaw(piece, at, frames, seed, drop=5):
    """The jaw, dropped on the song's sung frames and shut between them."""
    sung = sung_frames(frames, seed)
    keys, last = [], None
    for f in range(1, frames + 1):
        if (f in sung) != last:
            last = f in sung
            keys.append(key(f, x=at[0], y=at[1] + (drop if last else 0)))
    return clip(piece, x=at[0], y=at[1], keys=keys)


def drom_singer():
    head = timeline('dromSingerHead', frames=DROM_FRAMES, layers=[
        placed('dromskull_651', DROM['dromskull_651']), jaw('dromjaw_650', DROM['dromjaw_650'], DROM_FRAMES, 7)])
    # His guitar arm strums every eight frames of the song.
    strum = [key(f, tween=True, rot=(0 if (f // 4) % 2 == 0 else 14)) for f in range(1, DROM_FRAMES + 1, 4)]
    body = timeline('dromSingerBody', frames=DROM_FRAMES, layers=[
        placed('drombicep_647', DROM['drombicep_647']), placed('drombody_648', DROM['drombody_648']),
        placed('dromguitar_655', DROM['dromguitar_655']), placed('dromLhand_653', DROM['dromLhand_653']),
        clip('dromforearm_652', x=DROM['dromforearm_652'][0], y=DROM['dromforearm_652'][1], keys=strum),
        clip('dromRhand_654', x=DROM['dromRhand_654'][0], y=DROM['dromRhand_654'][1], keys=strum)])
    # His legs keep time on their own: a foot tapping every sixteen frames.
    legs = timeline('dromSingerLegs', frames=16, layers=[
        placed('dromThighs_640', DROM['dromThighs_640']), placed('dromCalfnest_644', DROM['dromCalfnest_644']),
        clip('dromFootnest_642', x=DROM['dromFootnest_642'][0], y=DROM['dromFootnest_642'][1], keys=[
            key(1, tween=True, rot=0), key(5, tween=True, rot=-10), key(9, rot=0)])])
    singer = timeline('dromSinger', frames=DROM_FRAMES, layers=[
        clip('dromSingerLegs', name='legs'), clip('dromSingerBody', name='body'), clip('dromSingerHead', name='head')])
    return [head, body, legs, singer]


def party_figure():
    head = timeline('pilkHead', frames=PILK_FRAMES, layers=[
        placed('straveheadmeld_579', PILK['straveheadmeld_579']), jaw('stravejaw_578', PILK['stravejaw_578'], PILK_FRAMES, 11, 4)])
    girl = timeline('pilkGirl', frames=40, layers=[
        art('partyRaverBody', x=40, y=-130, keys=[key(1, tween=True, rot=-6), key(21, tween=True, rot=6), key(40, rot=-6)]),
        art('partySingerHead', x=40, y=-180, keys=[key(1, tween=True, y=-180), key(21, tween=True, y=-184), key(40, y=-180)]),
    ])
    # He nods to his song: his body bobs every twenty frames of it.
    bob = [(f, 0 if (f // 10) % 2 == 0 else 2) for f in range(1, PILK_FRAMES + 1, 10)]
    body = [clip(p, x=PILK[p][0], y=PILK[p][1], keys=[key(f, tween=True, x=PILK[p][0], y=PILK[p][1] + dy)
                                                     for f, dy in bob])
            for p in ('stravethigh_573', 'straveleftbicep_572', 'stravebody_575', 'stravebicep1_576',
                      'stravelefthand_574', 'straverightarm_581', 'stravecamera_580')]
    figure = timeline('pilkFigure', frames=PILK_FRAMES, layers=[clip('pilkGirl', name='girl')] + body + [
        clip('pilkHead', name='head')])
    return [head, girl, figure]


def timelines():
    return drom_singer() + party_figure()
