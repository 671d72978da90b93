"""The art pieces: one timeline per member of the family, read from the game's own table
(world/ArtPieces.cpp), so that the code and the assets name the same members.

A piece's timeline is its frame 1 (the code places its bitmaps there and stops). The two pieces that
keep playing get a timeline of one frame as well, so coming back to frame 1 is all they do. The seventh
death's foot holds its `kick` below its own bitmap; the seventh death plays it at a kick.
"""

import os
import re

from timelines.dsl import *  # noqa: F401,F403

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'world', 'ArtPieces.cpp')

ROW = re.compile(r'^\s*\{"(\w+)", \{\{(.*)\}\}, (\d+), (true|false)\},\s*$')
CALL = re.compile(r'\{K::(\w+), "(\w+)", (-?[\d.]+), (-?[\d.]+)\}')


def members(path=TABLE):
    """[(member, [(kind, bitmap, x, y), ...], keeps_playing)] in table order."""
    out = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = ROW.match(line)
            if not m:
                continue
            calls = [(k, b, float(x), float(y)) for k, b, x, y in CALL.findall(m.group(2))]
            assert len(calls) == int(m.group(3)), m.group(1)
            out.append((m.group(1), calls, m.group(4) == 'true'))
    return out


def timelines():
    out = []
    for member, _calls, _keeps in members():
        layers = []
        if member == '_7thdeathfoot_822':
            layers.append(clip('deathFootKick', name='kick'))
        out.append(timeline(member, layers=layers))
    # The kick's swoosh: resting on frame 1, played through a short arc.
    out.append(timeline('deathFootKick', frames=8, layers=[
        rect('swoosh', w=40, h=6, left=0, top=-3, color='#efe3c680', frm=2, to=7, keys=[
            key(2, tween=True, rot=-40, alpha=0.2), key(5, tween=True, rot=0, alpha=0.8), key(7, rot=20, alpha=0)]),
    ]))
    return out
