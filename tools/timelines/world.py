"""The world clip: the town and what it holds, laid out from assets/layout/town.json.

Floors, walls, ceilings, trigger zones and hotspots are boxes in the layout (x, y = top-left, w, h in
world px): each is placed as an instance of its class, scaled so that its symbol's box covers exactly
that rectangle. Hang points are placed by their grab point at scale 1 (the body hangs 138 px below it).
A class whose timeline no table defines yet is placed as a plain box of the same instance name.
"""

import json
import math
import os
import re
import sys

from timelines.dsl import *  # noqa: F401,F403
from timelines import blood, body, controls, figures, sections

LAYOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'layout', 'town.json')


def _unique_keys(pairs):
    """An object of the layout whose key comes twice would silently keep only its last value (a lost
    list of children): refuse it, naming the key."""
    seen = set()
    for k, _ in pairs:
        if k in seen:
            raise ValueError(f'town layout: the key "{k}" appears twice in one object')
        seen.add(k)
    return dict(pairs)


def load_layout(path=LAYOUT):
    with open(path, encoding='utf-8') as f:
        return json.load(f, object_pairs_hook=_unique_keys)


def symbol_boxes():
    """The box (left, top, w, h) of every one-rect symbol that the body and control tables define."""
    boxes = {}
    for t in body.timelines() + controls.timelines():
        rects = [layer for layer in t['layers'] if layer['kind'] == 'rect']
        # one box, perhaps with a bitmap drawn over it (the two visible ceilings)
        if len(rects) == 1 and all(layer['kind'] in ('rect', 'art') for layer in t['layers']):
            r = rects[0]
            boxes[t['symbol']] = (r['left'], r['top'], r['w'], r['h'])
    return boxes


def place_box(item, boxes, missing):
    cls, name = item['class'], item['name']
    if cls not in boxes:
        missing.add(cls)
        return rect(name, w=item['w'], h=item['h'], color=ZONE, x=item['x'], y=item['y'])
    left, top, w, h = boxes[cls]
    sx, sy = item['w'] / w, item['h'] / h
    return clip(cls, name=name, x=item['x'] - left * sx, y=item['y'] - top * sy, sx=sx, sy=sy)


def place_point(item, boxes, missing):
    if item['class'] not in boxes:
        missing.add(item['class'])
        return rect(item['name'], w=30, h=30, left=-15, top=-15, color=ZONE, x=item['x'], y=item['y'])
    return clip(item['class'], name=item['name'], x=item['x'], y=item['y'])


# --- What the player sees of the town's structure ---------------------------------------------------
#
# The floors, walls and ceilings are invisible colliders; until the town's own art is built, each
# floor's walkable surface is drawn as a kerb strip, over a night sky and the ground below the street,
# so that a player can see where to run, jump and hang.

FLOOR_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'body', 'FloorCollider.h')
KERB, KERB_TOP, SKY, GROUND = '#8d9299', '#efe3c6', '#22305a', '#1a1423'


def floor_surfaces(path=FLOOR_TABLE):
    """Each floor class's surface kind and its offset (flat) or divisor (slanted), read from the floors'
    own table in the game's code, so that the drawing follows the colliders."""
    rows = {}
    with open(path, encoding='utf-8') as f:
        for m in re.finditer(r'\{"(\w+)", \w+, \w+, (Flat|LeftSlant|RightSlant), (-?\d+), (\d+),', f.read()):
            rows[m.group(1)] = (m.group(2), int(m.group(3)), int(m.group(4)))
    return rows


def kerb(item, rows):
    """The kerb strip on a floor's surface: flat along its top, slanted along its slope."""
    kind, offset, k = rows.get(item['class'], ('Flat', 0, 0))
    x0, w, top, h = item['x'], item['w'], item['y'], item['h']
    if kind == 'Flat':
        y = top + offset
        return [rect('', w=w, h=12, x=x0, y=y, color=KERB), rect('', w=w, h=3, x=x0, y=y, color=KERB_TOP)]
    # The slant's surface at a body x, as the floor computes it (slantGeometry, slantSurface).
    upper, elevator, shifter = h / 5, w / (h / k), x0 + w / 2

    def surface(bx):
        offset = shifter - bx if kind == 'LeftSlant' else w - (shifter - bx)
        return top - upper - offset / elevator

    y_left, y_right = surface(x0), surface(x0 + w)
    length = math.hypot(w, y_right - y_left)
    angle = math.degrees(math.atan2(y_right - y_left, w))
    return [rect('', w=length, h=12, x=x0, y=y_left, rot=angle, color=KERB),
            rect('', w=length, h=3, x=x0, y=y_left, rot=angle, color=KERB_TOP)]


def backdrop(layout):
    xs = [f['x'] for f in layout['floors']] + [f['x'] + f['w'] for f in layout['floors']]
    ys = [f['y'] for f in layout['floors']]
    left, right, top = min(xs) - 1200, max(xs) + 1200, min(ys) - 1200
    return [rect('', w=right - left, h=-top, x=left, y=top, color=SKY),
            rect('', w=right - left, h=1200, x=left, y=0, color=GROUND)]


def placed_pieces(layout):
    """The art pieces of every area, in the order the layout lists them (the first lowest)."""
    out = []
    for _area, rows in layout['pieces'].items():
        for row in rows:
            cls, x, y = row[:3]
            scale = row[3] if len(row) > 3 else 1
            out.append(clip(cls, x=x, y=y, **({'sx': scale, 'sy': scale} if scale != 1 else {})))
    return out


def world(layout):
    boxes = symbol_boxes()
    missing = set()
    start = layout['start']
    rows = floor_surfaces()
    layers = backdrop(layout)
    # The blood's surfaces (the road sections and the death roof's prop) lie over the town's art and
    # under the corpses: they are placed just before the fixtures.
    on_art = set(blood.ON_ART)
    layers += sections.placed([s for s in layout.get('sections', []) if s.get('name') not in on_art])
    layers += placed_pieces(layout)
    layers += [clip(c['class'], name=c['name'], x=c['x'], y=c['y']) for c in layout.get('characters', [])]
    for item in layout['floors']:
        layers += kerb(item, rows)
    for group in ('floors', 'walls', 'ceilings', 'zones', 'hotspots'):
        layers += [place_box(item, boxes, missing) for item in layout[group]]
    layers += [place_point(item, boxes, missing) for item in layout['hangs']]
    layers += sections.placed([s for s in layout.get('sections', []) if s.get('name') in on_art])
    layers += [clip(p['class'], name=p['name'], x=p['x'], y=p['y']) for p in layout.get('props', [])
               if p.get('name') in on_art]
    layers += [clip(f['class'], name=f['name'], x=f['x'], y=f['y']) for f in layout.get('fixtures', [])]
    layers += [clip(p['class'], name=p.get('name'), x=p['x'], y=p['y']) for p in layout.get('props', [])
               if p.get('name') not in on_art]
    # The end trigger's stand-in (tools/timelines/hall.py), until the ending carries it.
    layers += [clip(e['class'], name=e['name'], x=e['x'], y=e['y']) for e in layout.get('hall', [])]
    # The town's sound clips (tools/timelines/sounds.py): invisible, each at the place it sounds from.
    layers += [clip(s['class'], name=s['name'], x=s['x'], y=s['y']) for s in layout.get('sounds', [])]
    layers.append(rect('speaker1', w=10, h=10, left=-5, top=-5, color=INVISIBLE, x=layout['speaker1']['x'],
                       y=layout['speaker1']['y']))
    # The body last, so that it draws above the town.
    layers.append(clip('charbrightness_154', name='trendle', x=start['x'], y=start['y']))
    if missing:
        print('world: placed as plain boxes until their tables exist: ' + ', '.join(sorted(missing)),
              file=sys.stderr)
    return timeline('capsule_8', frames=30, layers=layers)


# --- The hall's deed displays and the props the player's scenes change -----------------------------

DONE = '#e3b341'


def display(symbol, waiting, won, w, h):
    """A hall display: frame 1 the deed not done (`waiting`), frame 2 done (`won`, its gold trophy);
    standing on its base (tools/art/hall_props.py draws both pictures w x h)."""
    return timeline(symbol, frames=2, layers=[
        art(waiting, name='notdone', x=-w / 2, y=-h, frm=1, to=1),
        art(won, name='done', x=-w / 2, y=-h, frm=2, to=2),
    ])


# Where the roof's demon stands in the death roof's holder (which stands at x 690, y -1082).
DROMDEMON_AT = (-190, -18)


def holder(symbol, *children):
    return timeline(symbol, layers=list(children))


# The props that a section keeps on its own frame (deathroof2 by the death spike's section, section2 by the
# upper street's) have its 240 views, their pieces on the walking plane on every one of them.
SYNCED_PROP_FRAMES = 240


def synced_holder(symbol, *children):
    return timeline(symbol, frames=SYNCED_PROP_FRAMES, layers=list(children))


def scene_props():
    lens = lambda name, x: rect(name, w=14, h=8, left=-7, top=-4, color='#101418', x=x)  # noqa: E731
    return [
        display('HoHstatue01front_980', 'hallStandGlassesWaiting', 'hallStandGlassesWon', 60, 140),
        display('HoHmmdownhand_945', 'hallStandMoustacheWaiting', 'hallStandMoustacheWon', 60, 140),
        display('HoHsprayframe_971', 'hallCanCaseEmpty', 'hallCanCaseFull', 70, 100),
        display('hallTarp', 'hallVeil', 'hallRibbon', 90, 30),
        display('hallOyvey', 'hallBoardFrameWaiting', 'hallBoardFrameWon', 90, 70),
        display('hallPolaroid', 'hallPhotoFrameWaiting', 'hallPhotoFrameWon', 50, 60),
        # The plaque: one lamp more lit in its slots for each deed.
        timeline('HoHwallendgame_925', frames=8, layers=[
            art('hallDeedPlaque', name='plate', x=-60, y=-80),
            *[rect('deed%d' % n, w=12, h=50, left=-66 + 15 * n, top=-65, color=DONE, frm=n + 1)
              for n in range(1, 8)],
        ]),
        holder('hallNiche3', clip('HoHstatue01front_980', name='statue')),
        holder('hallNiche4', clip('hallPolaroid', name='polaroid')),
        holder('hallNiche5', clip('hallOyvey', name='oyvey')),
        holder('hallNiche6', clip('HoHmmdownhand_945', name='statue'), clip('hallTarp', name='tarp', y=-150)),
        holder('hallNiche7', clip('hallTarp', name='tarp')),
        holder('hallNiche8', clip('HoHwallendgame_925', name='plaque', y=-40), clip('hallTarp', name='tarp')),
        holder('hallNicheCan', clip('HoHsprayframe_971', name='front')),
        # The glasses lying on the roof: the first pair glints (tools/timelines/hall.py), the others lie
        # still.
        timeline('roofGlasses', layers=[lens('l', -8), lens('r', 8)]),
        synced_holder('deathroof2Holder', blood.roof_clip(), clip('glasses_frame_657', name='glasses1'),
               clip('roofGlasses', name='glasses2', x=30), clip('roofGlasses', name='glasses3', x=-30),
               # The ghost's demon of the roof (tools/timelines/demons.py), where the roof deaths get up.
               clip('dromDemonHolder', name='dromdemon', x=DROMDEMON_AT[0], y=DROMDEMON_AT[1])),
        timeline('streetMoustache', layers=[rect('tache', w=30, h=8, left=-15, top=-8, color='#2b1d14')]),
        synced_holder('section2Holder', clip('streetMoustache', name='moustache')),
        # The spray can by the billboard, its inner can rocking; the billboard's scene (characters_party.py) beside it.
        timeline('sprayCanSpin', frames=12, layers=[
            rect('can', w=12, h=26, left=-6, top=-26, color='#d23c3c', keys=[
                key(1, tween=True, rot=-8), key(6, tween=True, rot=8), key(12, rot=-8)]),
        ]),
        timeline('billboardSprayCan', layers=[clip('sprayCanSpin', name='spraycan')]),
        timeline('billboardGleam', frames=10, layers=[
            rect('gleam', w=10, h=10, left=-5, top=-5, color='#ffffffc0', frm=2, to=9)]),
        holder('gentrybillboardHolder', clip('billboardSprayCan', name='spraycan'),
               clip('Timeline_536', name='billboard', x=40, y=-200)),
        timeline('pilkGleam', frames=12, layers=[
            rect('gleam', w=16, h=16, left=-8, top=-8, color='#fff4a0', keys=[
                key(1, tween=True, alpha=0.2), key(6, tween=True, alpha=1), key(12, alpha=0.2)]),
        ]),
        holder('gentryroofHolder', clip('pilkGleam', name='pilkgleam')),
        # The beer can: upright at rest; from "picked" it is the empty can tossed back down.
        timeline('pabstCan', frames=12, labels=[('picked', 2)], layers=[
            rect('can', w=12, h=22, left=-6, top=-22, color='#3d62c4', keys=[
                key(1, rot=0), key(2, tween=True, y=-30, rot=0), key(12, y=0, rot=90)]),
        ]),
        holder('tutroad2Holder', clip('pabstCan', name='pabst')),
        # The roof pair fallen dead: nothing on frame 1, the two bodies and the cup from frame 2.
        timeline('roofPairFallen', frames=2, layers=[
            clip('vorproof1Dead_525', frm=2, y=-186), clip('vorproof2Dead_518', frm=2, x=90, y=-172),
            clip('rooftrendle1cup_514', frm=2, x=60, y=-39)]),
    ]


def diner_sign():
    """The two lights that blink in turn on the upper street's diner arrow (`section3.dinersign`), which the
    section plays while the sign is on screen."""
    light = lambda on: [rect('light', w=14, h=14, left=-7, top=-7, color='#fff4a0', frm=on, to=on + 7)]  # noqa: E731
    return [timeline('dinerBlip1', frames=16, layers=light(1)), timeline('dinerBlip2', frames=16, layers=light(9)),
            timeline('dinerSignLights', layers=[clip('dinerBlip1', name='blip1', x=40, y=50),
                                                clip('dinerBlip2', name='blip2', x=95, y=50)])]


def timelines():
    return scene_props() + diner_sign() + [
        world(load_layout()),
        # A demon holder (by the main street's left end, by the couple): its hidden zone `demonHit` and, frame by frame
        # as the ghost stands in it, a demon rising out of the street.
        timeline('demonStandIn', frames=12, layers=[
            rect('demonHit', w=120, h=160, left=-60, top=-160, color=INVISIBLE),
            rect('demon', w=50, h=90, left=-25, top=-90, color='#b3192b', frm=2, keys=[
                key(2, tween=True, y=90, alpha=0.2), key(12, y=0, alpha=1)]),
            rect('eyes', w=30, h=6, left=-15, top=-75, color='#e6b43c', frm=6, keys=[
                key(6, tween=True, y=45, alpha=0), key(12, y=0, alpha=1)]),
        ]),
        # The maiden's holder `maid` with the maiden `maid` inside; "rise" starts her ceremony.
        timeline('maidenholder', layers=[clip('maidholder', name='maid')]),
        timeline('maidholder', layers=[clip('maiden_1059', name='maid'), clip('maidenGleam', name='gleam')]),
        # The maiden: her idle loop from "idle", the ceremony from "rise", its wait loop from "riseloop" and its
        # early ending from "risego2"; her legs and their shadow (tools/timelines/figures.py), her lip-synced
        # head on her shoulders and her talk zone `maidhitter` over her seat.
        timeline('maiden_1059', frames=382,
                 labels=[('idle', 2), ('rise', 136), ('riseloop', 250), ('risego2', 334)],
                 layers=[clip('maidenLegShadow', name='legshadow'), clip('maidenLegs', name='legs'),
                         clip('maidenhead_1073', name='head', x=figures.SEAT_HEAD[0], y=figures.SEAT_HEAD[1]),
                         rect('maidhitter', w=120, h=170, left=-60, top=-170, color=INVISIBLE)]),
    ] + maiden_voice()


# The maiden's voice tracks: (symbol, frames, labels, lines as (sound label, first frame)). Each line's
# sound starts on its first frame; characters/MaidenVoice.cpp keeps the rest of each line's frames.
MAIDEN_TRACKS = [
    ('maidenhints_1042', 1102, [('hitmen', 3), ('judgement', 283), ('secondwind', 489), ('onlyhuman', 796)],
     [('hitmen', 3), ('judgement', 283), ('secondwind', 489), ('onlyhuman', 796)]),
    ('maidenidle_1043', 468, [('loop', 1)], [('idle01', 2), ('idle04', 176), ('idle03', 327)]),
    ('maidenrise_1041', 1579, [('looper', 1468)],
     [('rise01', 2), ('rise02', 484), ('rise03', 561), ('rise04', 677), ('rise05', 771), ('idle02', 871),
      ('rise06', 991), ('rise07', 1187), ('rise08', 1281), ('rise09', 1375), ('rise10', 1469)]),
]


# Her head's lip-sync segments: (label, first frame, last frame, the runs of frames that show the mouth).
MAIDEN_HEAD = [
    ('hitmen', 3, 282, [(10, 48), (50, 101), (137, 257)]),
    ('judgement', 283, 488, [(286, 313), (315, 330), (345, 436), (438, 453)]),
    ('secondwind', 489, 795, [(493, 520), (527, 558), (560, 584), (587, 605), (608, 628), (648, 688), (708, 748)]),
    ('onlyhuman', 796, 1103, [(799, 855), (869, 884), (886, 901), (905, 914), (919, 928), (931, 1011), (1027, 1075)]),
    ('idle01', 1196, 1365, [(1197, 1207), (1211, 1227), (1229, 1245), (1249, 1260), (1263, 1273), (1293, 1306), (1309, 1319), (1323, 1329), (1332, 1344)]),
    ('idle02', 1366, 1469, [(1367, 1375), (1377, 1401), (1406, 1414), (1419, 1433), (1436, 1454)]),
    ('idle03', 1470, 1611, [(1471, 1480), (1484, 1500), (1502, 1518), (1522, 1533), (1536, 1546), (1572, 1581), (1584, 1601)]),
    ('idle04', 1612, 1762, [(1618, 1627), (1632, 1655), (1663, 1677), (1687, 1701), (1710, 1738)]),
    ('rise01', 1772, 2244, [(1775, 1800), (1802, 1820), (1835, 1843), (1849, 1871), (1875, 1887), (1894, 1903), (1907, 1916), (1946, 1955), (1964, 1978), (1983, 1991), (1993, 2005), (2009, 2018), (2047, 2059), (2061, 2074), (2076, 2112), (2150, 2162), (2164, 2177), (2179, 2221)]),
    ('rise02', 2245, 2321, [(2246, 2253), (2255, 2267), (2269, 2310)]),
    ('rise03', 2322, 2437, [(2325, 2351), (2361, 2382), (2387, 2419)]),
    ('rise04', 2438, 2531, [(2440, 2457), (2459, 2487), (2489, 2514)]),
    ('rise05', 2532, 2631, [(2533, 2540), (2542, 2571), (2573, 2614)]),
    ('rise06', 2632, 2827, [(2635, 2647), (2649, 2662), (2664, 2700), (2738, 2750), (2752, 2765), (2767, 2809)]),
    ('rise07', 2828, 2921, [(2829, 2855), (2861, 2911)]),
    ('rise08', 2922, 3015, [(2923, 2931), (2933, 2961), (2964, 3010)]),
    ('rise09', 3016, 3109, [(3017, 3064), (3066, 3101)]),
    ('rise10', 3110, 3220, [(3111, 3119), (3124, 3146), (3149, 3177), (3181, 3211)]),
]


def maiden_head():
    """Her head: the face, and the mouth shown on the frames of each segment's runs (hidden on frame 1)."""
    labels, keys = [], [key(1, visible=False)]
    for label, first, _, shown in MAIDEN_HEAD:
        labels += [(label, first), (label + 'x', first + 1)]
        for a, b in shown:
            keys += [key(a, visible=True), key(b + 1, visible=False)]
    frames = max(last for _, _, last, _ in MAIDEN_HEAD)
    return timeline('maidenhead_1073', frames=frames, labels=labels, layers=[
        art('maidenHead', x=-30, y=-120), clip('maidenmouf_1074', name='mouth', x=-7, y=-84, keys=keys)])


def maiden_voice():
    """The maiden's voice holder (the world's `maidensound`, resting on frame 1 until the hall entrance
    starts it on frame 2) with her three tracks."""
    out = [maiden_head(), timeline('maidensound_1040', frames=2, layers=[
        clip('maidenhints_1042', name='hints'), clip('maidenidle_1043', name='idle'),
        clip('maidenrise_1041', name='rise')])]
    for symbol, frames, labels, lines in MAIDEN_TRACKS:
        out.append(timeline(symbol, frames=frames, labels=labels,
                            sounds=[sound(first, f'maiden_{label}.mp3') for label, first in lines]))
    return out
