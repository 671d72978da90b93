"""The perspective sections of the town, laid out from the `sections` table of assets/layout/town.json.

A section's timeline holds one view per viewpoint: 2N frames, frame 1 its set-up, frames 2 to N the
views seen while the player goes left (position index k on frame k), frames N + 1 to 2N those seen
while he goes right (index k on frame 2N - k). Index S is the view head-on, with the player at the
section's own x; each index step is `divvy` world pixels (15 divided by the member's divisor D).

Each view is made of a few layered art pieces (or, for a row {"art", "x", "y", "depth"}, a bitmap of the
section's own) rather than a picture per frame: a piece at depth d (0 on
the walking plane, towards 1 far away, below 0 in front of it) is shifted by d times the player's
offset from the head-on spot, linearly between two keyframes per half, which gives true parallax.
Synced siblings (world clips that the section keeps on its own frame) are laid out the same way.

Markers (`aniFlip`...) are invisible boxes that say where a section's figures are; `children` are
named clips the section holds (the hall's displays, the blood road, the billboard...).
"""

from timelines.dsl import *  # noqa: F401,F403
from timelines import world

# The members' constants, as the game's table has them: (D, N, S).
MEMBERS = {
    'HoHfloor1_973': (1, 120, 60), 'HoHfloor1moustache_935': (1, 120, 60), 'HoHfloor2_952': (1, 120, 60),
    'HoHfloor2b_1028': (1, 120, 60), 'HoHfloor2epolaroid_959': (1, 120, 60), 'HoHfloorelephone_839': (1, 120, 60),
    'HoHfloorentrade_812': (1, 120, 60), 'HoHfloorentradestairs_794': (2, 240, 120),
    'HoHfloorentradestairsalley_1020': (1, 130, 60), 'HoHfloorentradeup_1109': (4, 480, 240),
    'HoHfloorhitmen_928': (1, 120, 60), 'HoHmaidenseat_1053': (1, 120, 60), 'assaultplatformre_121': (1, 120, 60),
    'hottubfront_160': (1, 120, 60), 'mainroadnewfloorA_69': (1, 120, 60), 'mainroadnewfloor_53': (1, 120, 60),
    'mainroadnewfloorB': (1, 120, 60), 'mainroadnewfloorD': (1, 120, 60),
    'superback_406': (1, 300, 150), 'superbacknosky_949': (1, 150, 75), 'superbacknoskycopy_836': (1, 210, 105),
    'supercapsulecopy3_413': (1, 120, 60), 'supercapsulecopy_535': (1, 120, 60), 'supercapsulefront_400': (2, 240, 120),
    'supercapsulevesk_180': (1, 120, 60), 'supercapsuletop_246': (1, 120, 60),
    'supercapsuletutorialalley2_72': (1, 120, 60), 'supercapsuletutorialstripenowall_97': (1, 120, 60),
    'supercapsuletutorialstripetri_114': (2, 240, 120),
}
CAMERA_DIVVY = 15
MARKER = '#ffffff00'


def parallax_keys(x, y, depth, D, N, S, scale=1):
    """Keyframes that shift a layer at `depth` with the viewpoint over the section's 2N frames."""
    divvy = CAMERA_DIVVY / D
    fields = {'sx': scale, 'sy': scale} if scale != 1 else {}

    def at(k):  # the layer's x when the position index is k
        return round(x - (k - S) * divvy * depth, 2)

    if depth == 0:
        return {'x': x, 'y': y, **fields}, None
    keys = [key(1, x=at(S)), key(2, tween=True, x=at(2)), key(N, x=at(N)),
            key(N + 1, tween=True, x=at(N - 1)), key(2 * N, x=at(0))]
    return {'x': at(S), 'y': y, **fields}, keys


def layers_of(spec, D, N, S):
    out = []
    for row in spec.get('layers', []):
        if isinstance(row, dict):  # a bitmap of the section's own rather than a town piece
            fields, keys = parallax_keys(row['x'], row['y'], row['depth'], D, N, S)
            out.append(art(row['art'], keys=keys, **fields))
            continue
        piece, x, y, depth = row[:4]
        scale = row[4] if len(row) > 4 and row[4] is not None else 1
        span = row[5] if len(row) > 5 else (None, None)
        fields, keys = parallax_keys(x, y, depth, D, N, S, scale)
        out.append(clip(piece, keys=keys, frm=span[0], to=span[1], **fields))
    for m in spec.get('markers', []):
        out.append(rect(m['name'], w=m['w'], h=m['h'], left=m.get('left', -m['w'] / 2), top=m.get('top', -m['h']),
                        color=MARKER, x=m.get('x', 0), y=m.get('y', 0)))
    for c in spec.get('children', []):
        fields = {k: c[k] for k in ('x', 'y', 'sx', 'sy', 'visible') if k in c}
        out.append(clip(c['symbol'], name=c['name'], **fields))
    return out


def section_timelines(sections):
    out, seen = [], set()
    for s in sections:
        D, N, S = MEMBERS[s['class']]
        if s['class'] not in seen:
            seen.add(s['class'])
            out.append(timeline(s['class'], frames=2 * N, layers=layers_of(s, D, N, S)))
        for sib in s.get('synced', []):
            if sib['class'] not in seen:
                seen.add(sib['class'])
                out.append(timeline(sib['class'], frames=2 * N, layers=layers_of(sib, D, N, S)))
    return out


def placed(sections):
    """The world's layers for the sections and their synced siblings, in the listed order; a sibling marked
    `behind` (a back view) lies under its section."""
    out = []
    for s in sections:
        synced = s.get('synced', [])
        siblings = lambda behind: [clip(sib['class'], name=sib['name'], x=s['x'], y=s['y'])  # noqa: E731
                                   for sib in synced if sib.get('behind', False) == behind]
        out += siblings(True) + [clip(s['class'], name=s.get('name'), x=s['x'], y=s['y'])] + siblings(False)
    return out


PLATFORM_TOP, PLATFORM_FACE = '#8d9299', '#4a5a8c'


def character_timelines(characters):
    """The stand-in holders of the town's characters and props that the scripts address by name."""
    out = []
    for c in characters:
        if 'w' in c:  # a tutorial platform: a slab under its floor, down to the street
            w, h = c['w'], -c['y']
            out.append(timeline(c['class'], layers=[rect('face', w=w, h=h, color=PLATFORM_FACE),
                                                   rect('top', w=w, h=12, color=PLATFORM_TOP)]))
            continue
        if c['class'] == 'demonStandIn' or c.get('own'):
            continue  # an 'own' character's module makes its timelines
        out.append(timeline(c['class'], frames=c.get('frames', 1), layers=layers_of(c, 1, 1, 0)))
        for symbol, rows in c.get('inner', {}).items():
            out.append(timeline(symbol, layers=layers_of({'layers': rows}, 1, 1, 0)))
    return out


def timelines():
    layout = world.load_layout()
    return section_timelines(layout.get('sections', [])) + character_timelines(layout.get('characters', []))
