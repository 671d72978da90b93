"""The death art's pieces as the tables place them: each bitmap's size from its SVG file, and the member of
the game's own table (death/DeathArt.cpp) that draws it."""

import os
import re

from timelines import pieces

HERE = os.path.dirname(os.path.abspath(__file__))
ART_DIR = os.path.join(HERE, '..', '..', 'assets', 'art')
TABLE = os.path.join(HERE, '..', '..', 'death', 'DeathArt.cpp')


def svg_size(name):
    with open(os.path.join(ART_DIR, name + '.svg'), encoding='utf-8') as f:
        head = f.read(400)
    m = re.search(r'width="([\d.]+)(?:px)?" height="([\d.]+)', head)
    return float(m.group(1)), float(m.group(2))


def death_pieces():
    """[(member, bitmap)] in table order."""
    return [(member, calls[0][1]) for member, calls, _keeps in pieces.members(TABLE)]


def piece_of(bitmap):
    for member, b in death_pieces():
        if b == bitmap:
            return member
    raise KeyError(bitmap)
