"""The death art and the death scenes: the 68 death art pieces (one timeline each, read from the game's
own table in death/DeathArt.cpp), the corpse head with its ten stage clips and its three talking faces,
the spike's and the roof pair's death scenes with the dead player's head, and the clip inside the
death-spike section that holds both scenes beside the two roof figures.

A corpse head's stage clip shows one art piece per frame (its damage stage), centred on the head's
origin. A talking face rests on frame 1 (dead eyes, shut mouth); its scene plays it: the eyes open, the
line starts on frame 2 and the mouth follows the recording's loudness (tools/corpse_visemes.json, made by
tools/gen_corpse_voice.sh with the sounds); after its last frame it wraps to frame 1 and rests dead again.
"""

import json
import os

from timelines.dsl import *  # noqa: F401,F403
from timelines import pieces
from timelines.death import HEAD, PARTS, svg_size

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', '..', 'death', 'DeathArt.cpp')
VISEMES = os.path.join(HERE, '..', 'corpse_visemes.json')

INK, CREAM, CONCRETE, BLOOD, GOLD, BROWN = '#1a1423', '#efe3c6', '#8d9299', '#b3192b', '#e6b43c', '#2b1d14'

HEAD_SCALE = 0.75
HEAD_FRAMES = 17
# The variants' stage pieces, in stage order (base, a, b, c, d), read from the table.
STAGES = ('', 'a', 'b', 'c', 'd')


def death_pieces():
    """[(member, bitmap)] in table order."""
    return [(member, calls[0][1]) for member, calls, _keeps in pieces.members(TABLE)]


def piece_of(bitmap):
    for member, b in death_pieces():
        if b == bitmap:
            return member
    raise KeyError(bitmap)


def centred_piece(bitmap, scale=HEAD_SCALE, **fields):
    """An art piece (which draws its bitmap with the top-left at its origin) centred on the layer's origin."""
    w, h = svg_size(bitmap)
    return clip(piece_of(bitmap), x=round(-w * scale / 2, 2), y=round(-h * scale / 2, 2), sx=scale, sy=scale,
                **fields)


# --- The corpse head -----------------------------------------------------------------------------------

# The talking heads: head clip frame -> (scene, the face's bitmap, the scene's length in frames).
TALKING = {15: ('angle2can1', 'deathHead8', 324), 16: ('angle1can1', 'deathHeadOMG', 240),
           17: ('angle1can2', 'deathHead5', 251)}
MOUTH_HEIGHT = (3, 6, 10)  # shut, half, open


def visemes():
    try:
        with open(VISEMES, encoding='utf-8') as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


def stage_clip(variant):
    stages = ['deathHead%d%s' % (variant, s) for s in STAGES[:4 if variant == 3 else 5]]
    return timeline('corpseHeadStages%d' % variant, frames=len(stages), layers=[
        centred_piece(b, frm=i + 1, to=i + 1) for i, b in enumerate(stages)])


def talking_face(frame):
    scene, bitmap, length = TALKING[frame]
    w, h = (v * HEAD_SCALE for v in svg_size(bitmap))
    shapes = visemes().get(scene, [])
    # The mouth: one key per change of shape, from frame 2 (where the line starts).
    mouth_keys, last = [], None
    for i, shape in enumerate(shapes):
        f = i + 2
        if f > length:
            break
        if shape != last:
            hgt = MOUTH_HEIGHT[shape]
            mouth_keys.append(key(f, sy=hgt / MOUTH_HEIGHT[2]))
            last = shape
    if not mouth_keys or mouth_keys[0]['frame'] != 2:
        mouth_keys.insert(0, key(2, sy=MOUTH_HEIGHT[0] / MOUTH_HEIGHT[2]))
    mw, mh = w * 0.3, MOUTH_HEIGHT[2]
    # The whole face nods a little while it talks.
    nod = [key(f, tween=True, rot=(4 if (f // 30) % 2 else -4)) for f in range(2, length, 30)] + [key(length, rot=0)]
    eye = lambda side: [  # noqa: E731
        rect('eye' + side, w=9, h=9, left=-4.5, top=-4.5, color=CREAM, frm=2, x=(-1 if side == 'l' else 1) * w * 0.2,
             y=-h * 0.08),
        rect('pupil' + side, w=4, h=4, left=-2, top=-1, color=INK, frm=2, x=(-1 if side == 'l' else 1) * w * 0.2,
             y=-h * 0.08)]
    face = timeline('corpseHeadScene%d' % frame, frames=length, layers=[
        clip('corpseTalkingFaceArt%d' % frame, keys=[key(1, rot=0)] + nod),
        *eye('l'), *eye('r'),
        rect('mouth', w=mw, h=mh, left=-mw / 2, top=-mh / 2, color=INK, frm=2, y=h * 0.2, keys=mouth_keys),
    ], sounds=[sound(2, 'corpse_%s.mp3' % scene)])
    art_holder = timeline('corpseTalkingFaceArt%d' % frame, layers=[centred_piece(bitmap)])
    return [face, art_holder]


def corpse_head():
    out = [stage_clip(v) for v in range(1, 11)]
    for f in TALKING:
        out += talking_face(f)
    layers = []
    for f in range(1, HEAD_FRAMES + 1):
        symbol = 'corpseHeadScene%d' % f if f in TALKING else 'corpseHeadStages%d' % (f if f <= 10 else 1)
        layers.append(clip(symbol, name='head', frm=f, to=f))
    out.append(timeline('corpseHead', frames=HEAD_FRAMES, layers=layers))
    return out


# The fourth scene has no talking face: the corpse only groans where it lies (a sound of the corpse
# body's own timeline, on the scene's second frame).
CORPSE_SCENE_SOUNDS = [sound(1475, 'corpse_angle2can2.mp3')]


# --- The special death scenes --------------------------------------------------------------------------

SPIKE_FRAMES, PAIR_FRAMES = 325, 203
FACE_FRAMES, FACE_FINAL = 200, 170


def dead_figure(symbol, head=None):
    """The dead hero as the corpses lie: the player's own rig pieces on his back along x, head toward +x,
    the anchor on the ground under the chest; `head` (a symbol) at the corpse's head spot, or none."""
    layers = [clip(part, x=dx, y=dy) for _name, part, dx, dy in PARTS]
    if head is not None:
        layers.append(clip(head, x=HEAD[1], y=HEAD[2]))
    return timeline(symbol, layers=layers)


def spike_scene():
    """The player run through by the spike: from the impact on frame 2 he lies across its tip, which comes
    out through his chest red, and slides a little way down it; his torn shirt and skin hang under him."""
    tip = timeline('deathSpikeTip', frames=2, layers=[
        rect('steelRim', w=12, h=64, left=-6, top=-62, color=INK),
        rect('steel', w=8, h=60, left=-4, top=-60, color=CONCRETE),
        rect('point', w=4, h=14, left=-2, top=-74, color=CONCRETE),
        rect('blood', w=8, h=36, left=-4, top=-60, color=BLOOD, frm=2),
        rect('drip', w=4, h=22, left=-2, top=-74, color=BLOOD, frm=2),
    ])
    figure = dead_figure('spikeFigure', head='corpseHeadStages7')
    # The chest (22 px above the figure's anchor) ends 14 px under the point, which shows through it.
    slide = lambda dx, dy: [key(2, x=dx, y=dy - 30, rot=-8), key(3, tween=True, x=dx, y=dy - 30, rot=-8),  # noqa: E731
                            key(40, x=dx, y=dy, rot=-4)]
    scale = 0.6
    body_w, body_h = (v * scale for v in svg_size('deathSpikebody'))
    skin_w, skin_h = (v * scale for v in svg_size('deathSkin'))
    scene = timeline('DEADSCENE_455', frames=SPIKE_FRAMES, layers=[
        clip('deathspikebodynest_502', frm=2, sx=scale, sy=scale, keys=slide(-body_w / 2, -60 - body_h / 2 + 30)),
        clip('deathSkinnest_501', frm=2, sx=scale, sy=scale, keys=slide(-skin_w / 2 - 30, -60 - skin_h / 2 + 40)),
        clip('spikeFigure', frm=2, keys=slide(4, -38)),
        # The clean spike of frame 1 and the one that the impact steps on are two instances, so that a
        # scene sent back to frame 1 (the credits) shows a clean spike again.
        clip('deathSpikeTip', name='spike', to=1),
        clip('deathSpikeTip', name='spike', frm=2),
    ])
    return [tip, figure, scene]


def dead_head():
    """The player's own dead head in the roof-pair scene: the poked face, which comes round at the scene's
    frame 37 (eyes rolling, mouth gasping) and settles on "final" (eyes shut); the worn items over it."""
    w, h = svg_size('deathHeadpoke')
    s = 0.8
    w, h = w * s, h * s
    eyes = []
    for side, x in (('l', -w * 0.2), ('r', w * 0.2)):
        eyes += [rect('eye' + side, w=10, h=10, left=-5, top=-5, color=CREAM, x=x, y=-h * 0.1, frm=2, to=FACE_FINAL - 1),
                 rect('pupil' + side, w=4, h=4, left=-2, top=-2, color=INK, x=x, y=-h * 0.1, frm=2, to=FACE_FINAL - 1,
                      keys=[key(2, tween=True, x=x - 3), key(40, tween=True, x=x + 3), key(80, tween=True, x=x - 3),
                            key(FACE_FINAL - 1, x=x)]),
                 rect('shut' + side, w=12, h=3, left=-6, top=-1.5, color=INK, x=x, y=-h * 0.1, frm=FACE_FINAL)]
    gasp = [key(f, sy=(1 if (f // 8) % 2 else 0.3)) for f in range(2, FACE_FINAL, 8)] + [key(FACE_FINAL, sy=0.3)]
    face = timeline('deadHeadFace', frames=FACE_FRAMES, labels=[('final', FACE_FINAL)], layers=[
        centred_piece('deathHeadpoke', s),
        *eyes,
        rect('mouth', w=w * 0.28, h=10, left=-w * 0.14, top=-5, color=INK, y=h * 0.22, frm=2, keys=gasp),
    ])
    tache = timeline('deadHeadMoustache', frames=2, layers=[
        rect('tache', w=w * 0.4, h=6, left=-w * 0.2, top=-3, color=BROWN, to=1)])
    lens = timeline('deadHeadLens', frames=2, layers=[
        rect('rim', w=16, h=12, left=-8, top=-6, color=INK, to=1),
        rect('glass', w=12, h=8, left=-6, top=-4, color='#4a5a8cc0', to=1)])
    bridge = timeline('deadHeadBridge', frames=2, layers=[rect('bar', w=10, h=3, left=-5, top=-1.5, color=INK, to=1)])
    head = timeline('deathhead_527', layers=[
        clip('deadHeadFace', name='head'),
        clip('deadHeadMoustache', name='moustache', y=h * 0.12),
        clip('deadHeadLens', name='glasses1', x=-w * 0.2, y=-h * 0.1),
        clip('deadHeadLens', name='glasses2', x=w * 0.2, y=-h * 0.1),
        clip('deadHeadBridge', name='glasses3', y=-h * 0.1),
    ])
    return [face, tache, lens, bridge, head]


def roof_pair_scene():
    """The player dropping onto the roof pair: he comes down on frame 2 to 6 (the impact) and lies on his
    back across the roof like a corpse, his own dead head at his shoulders and his torn trousers by him."""
    figure = dead_figure('pairFigure')
    fall = lambda x, y, rot: [key(2, tween=True, x=x, y=y - 160, rot=rot - 60), key(6, x=x, y=y, rot=rot)]  # noqa: E731
    scale = 0.6
    bw, bh = (v * scale for v in svg_size('deathPokebody'))
    return [figure, timeline('goblindropper_526', frames=PAIR_FRAMES, layers=[
        clip('deathpokebodynest_534', frm=2, sx=scale, sy=scale, keys=fall(-90 - bw / 2, -bh, 0)),
        clip('pairFigure', frm=2, keys=fall(0, 0, 0)),
        clip('deathhead_527', name='head', frm=2, keys=fall(HEAD[1], HEAD[2], 0)),
    ])]


# --- The clip inside the death-spike section -----------------------------------------------------------

# World x and y of the two spots (the section stands at x 1400, y 0): the spike's tip on the cell tower,
# the roof pair on the death roof's parapet (the section lies behind the roof's building, so the pair
# lies along its top edge to be seen). The scenes move the body to x 350 and 622.
SECTION_AT = (1400, 0)
SPIKE_AT = (466, -1346)
PAIR_AT = (622, -1100)
FIGURES = ('rooftrendle1_504', 'rooftrendle2_519')


def figures_made_elsewhere():
    """The roof figures are the characters' own clips: they stand in the pair's clip once another table
    makes their timelines."""
    mine = os.path.basename(__file__)
    for name in sorted(os.listdir(HERE)):
        if name.endswith('.py') and name != mine:
            with open(os.path.join(HERE, name), encoding='utf-8') as f:
                text = f.read()
            if all(("'%s'" % s) in text or ('"%s"' % s) in text for s in FIGURES):
                return True
    return False


def spike_section_nest():
    local = lambda at: dict(x=at[0] - SECTION_AT[0], y=at[1] - SECTION_AT[1])  # noqa: E731
    pair = [clip('goblindropper_526', name='dropper')]
    if figures_made_elsewhere():
        # At 0.85 of their size about their feet, so that the glasses scene's close framing of the player
        # beside them still shows their heads.
        pair = [clip(FIGURES[0], name='vorp1', x=-40, sx=0.85, sy=0.85),
                clip(FIGURES[1], name='vorp2', x=40, sx=0.85, sy=0.85)] + pair
    return [
        timeline('roofPairNest', layers=pair),
        timeline('deathspikeNest', layers=[clip('roofPairNest', name='trendles', **local(PAIR_AT)),
                                           clip('DEADSCENE_455', name='main', **local(SPIKE_AT))]),
    ]


def timelines():
    return ([timeline(member) for member, _bitmap in death_pieces()] + corpse_head() + spike_scene() + dead_head()
            + roof_pair_scene() + spike_section_nest())
