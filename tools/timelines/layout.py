"""The town's layout, assets/layout/town.json, as the world and the tables laid out in it read it."""

import json
import os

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
