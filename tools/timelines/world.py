"""The world clip: the town and what it holds, laid out from assets/layout/town.json.

Floors, walls, ceilings, trigger zones and hotspots are boxes in the layout (x, y = top-left, w, h in
world px): each is placed as an instance of its class, scaled so that its symbol's box covers exactly
that rectangle. Hang points are placed by their grab point at scale 1 (the body hangs 138 px below it).
A class whose timeline no table defines yet is placed as a plain box of the same instance name.
"""

import json
import os
import sys

from timelines.dsl import *  # noqa: F401,F403
from timelines import body, controls

LAYOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'layout', 'town.json')


def load_layout(path=LAYOUT):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def symbol_boxes():
    """The box (left, top, w, h) of every one-rect symbol that the body and control tables define."""
    boxes = {}
    for t in body.timelines() + controls.timelines():
        rects = [layer for layer in t['layers'] if layer['kind'] == 'rect']
        if len(rects) == 1 and len(t['layers']) == 1:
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


def world(layout):
    boxes = symbol_boxes()
    missing = set()
    start = layout['start']
    layers = [art(a['art'], x=a['x'], y=a['y']) for a in layout['scenery']]
    for group in ('floors', 'walls', 'ceilings', 'zones', 'hotspots'):
        layers += [place_box(item, boxes, missing) for item in layout[group]]
    layers += [place_point(item, boxes, missing) for item in layout['hangs']]
    layers += [clip('roadHolder', name=r['name'], x=r['x'], y=r['y']) for r in layout['roads']]
    layers += [clip(f['class'], name=f['name'], x=f['x'], y=f['y']) for f in layout.get('fixtures', [])]
    layers.append(rect('speaker1', w=10, h=10, left=-5, top=-5, color=INVISIBLE, x=layout['speaker1']['x'],
                       y=layout['speaker1']['y']))
    # The body last, so that it draws above the town.
    layers.append(clip('charbrightness_154', name='trendle', x=start['x'], y=start['y']))
    if missing:
        print('world: placed as plain boxes until their tables exist: ' + ', '.join(sorted(missing)),
              file=sys.stderr)
    return timeline('capsule_8', frames=30, layers=layers)


def timelines():
    return [
        world(load_layout()),
        # The street's four road clips; each holds the blood road `road` whose stages the corpses step.
        timeline('roadHolder', layers=[clip('bloodRoad', name='road')]),
        timeline('bloodRoad', layers=[art('road1')]),
        # The elevator ride: 116 frames, resting on frame 1; its sound clip and its platform. The ride's
        # frame scripts and the platform's landing come with the world's own clips.
        timeline('elevatortweener_177', frames=116, layers=[
            clip('elevatorsfx_176', name='elevatorsfx'),
            clip('elevatorconcept_178', name='xelevator', x=-60, y=-45),
        ]),
        timeline('elevatorsfx_176', frames=3, labels=[('elevatorup', 2), ('elevatordown', 3)]),
        timeline('elevatorconcept_178', layers=[rect('floor', w=120, h=20, color=ZONE, visible=False)]),
        # The maiden's holder `maid` with the maiden `maid` inside; "rise" starts her ceremony.
        timeline('maidenholder', layers=[clip('maidholder', name='maid')]),
        timeline('maidholder', layers=[clip('maiden_1059', name='maid')]),
        timeline('maiden_1059', frames=2, labels=[('rise', 2)], layers=[art('maidenHead', x=-30, y=-120)]),
    ]
