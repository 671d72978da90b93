#!/usr/bin/env python3
"""Writes the clip timelines: one JSON file per symbol into assets/timelines/<symbol>.json.

Usage: python3 tools/gen_timelines.py [--out DIR]

The tables live in tools/timelines/, one module per subsystem (shell, body, controls, world, player, others),
each with a timelines() function; the helpers are in tools/timelines/dsl.py.

The file format is the one engine/Timeline.h documents. Each timeline is one table in TIMELINES,
built from the small helpers below, so adding or changing a clip is a local edit:

    timeline('shopSign_12', frames=2, labels=[('lit', 2)], layers=[
        art('gentrySign1', x=-80, y=-40),
        rect('hit', w=160, h=80, left=-80, top=-40, color=INVISIBLE),
        clip('blinker_13', name='blink', frm=2, to=2, x=10, keys=[key(2, alpha=0, tween=True)]),
    ])

Geometry: the design area is 800 x 480, x grows to the right, y downward, rotations are degrees
clockwise. Fields left out take the format's defaults (a layer spans the whole timeline, identity
transform, visible). Standard library only.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from timelines import blood, body, characters_knockers, characters_party, controls, credits, death, deathscenes, demons, elevator, ending, exhibit, feed, figures, hall, others, pieces, player, sections, shell, singers, sounds, voice, world  # noqa: E402

MODULES = (shell, body, controls, world, sections, pieces, player, others, voice, sounds, elevator, hall, death, blood,
           figures, feed, ending, exhibit, credits, deathscenes, demons, characters_knockers, characters_party, singers)


def all_timelines():
    out = [t for m in MODULES for t in m.timelines()]
    symbols = [t['symbol'] for t in out]
    dupes = sorted({s for s in symbols if symbols.count(s) > 1})
    assert not dupes, f'symbols defined twice: {dupes}'
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(here, '..', 'assets', 'timelines'))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tls = all_timelines()
    written = set()
    for t in tls:
        name = t['symbol'] + '.json'
        written.add(name)
        with open(os.path.join(args.out, name), 'w', encoding='utf-8') as f:
            json.dump(t, f, indent=1)
            f.write('\n')
    stale = sorted(set(n for n in os.listdir(args.out) if n.endswith('.json')) - written)
    for name in stale:
        print(f'gen_timelines: {name} is not made by any table (remove it, or add its table)', file=sys.stderr)
    print(f'gen_timelines: {len(tls)} timelines in {os.path.normpath(args.out)}')


if __name__ == '__main__':
    main()
