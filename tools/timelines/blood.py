"""The blood on the street's roads and on the death roof (death/BloodStage.h): the five stage containers,
their holders `blood` with the thirteen splat clips, and the death-spike building that shows the roof's
blood run down its front.

Where the blood lies is chosen here, in world pixels, and turned into each container's own space from
the town's layout (the roads are the `road` children of the scrubbers `road1` .. `road4`, the roof the
`roof` of the prop `deathroof2`). All four roads' zones lie on the stretch of street under the death
roof, between the corpses' street walls, where the corpses land and tumble; the roof's three zones
split the stretch where the corpses land, from the roof's corner on to its edge.

A container shows one more stain on each stage frame (the stains of the frames before stay), and its
finished frame ("done" on the roads, frame 6 on the roof) the same stains dried dark. A splat grows a
pool or a spray on each of its stages, starting at the stage's first frame, and keeps them.
"""

import random

from art import blood as blood_art
from timelines.deathart import svg_size
from timelines.dsl import *  # noqa: F401,F403
from timelines.layout import load_layout

# The world's clips that hold the blood's surfaces; the world places them over the town's art.
ON_ART = ('road1', 'road2', 'road3', 'road4', 'deathroof2')

STREET_Y = 22         # world y of the street's blood: in front of the kerb, where the corpses lie (y 0 to 30)
ZONE_TOP, ZONE_BOTTOM = -70, 40
ROOF_Y = -1064        # world y of the blood on the roof's top (the roof line is -1070)
ROOF_ZONE_TOP, ROOF_ZONE_BOTTOM = -1140, -1040

# Roads: (class, scrubber, holder, done frame, zones as world x spans, splat x in world px).
ROADS = [
    ('mainroadnew_54', 'road3', 'bloodHolderRoad1', 13,
     [(700, 1250), (1250, 1650), (420, 700), (150, 420)], [975, 1450, 560, 285]),
    # Its third splat has no zone: only road 1's fourth splat spills into it.
    ('mainroadnewb_63', 'road2', 'bloodHolderRoad2', 6, [(150, 450), (450, 800)], [300, 625, 230]),
    ('mainroadnewd_46', 'road4', 'bloodHolderRoad4', 8, [(150, 420), (420, 700), (700, 1000)], [285, 560, 850]),
]
# The clean road beside the street, reddened by road 2's first splat: a trail into its gutter.
ROAD5 = ('mainroadnewA_70', 'road1', [('bloodSmear2', 40), ('bloodPool3', 120)])
ROOF = ('buildingrightroof2_659', 'deathroof2', 'bloodHolderRoof', [(250, 390), (390, 470), (470, 760)],
        [330, 430, 540])
ROOF_FRAMES, ROOF_DONE = 6, 5
# The death roof's art (the world's `goblinroof`, its slab clean or bloody by frame): the roof's stains and
# pools lie inside the span that every frame of it covers, so that none runs past the slab into the sky.
ROOF_ART = ('goblinroof', {'goblinroofnest_660': 'goblinRoof', 'goblinroofbloodynest_665': 'goblinRoofbloody'})
ROOF_ART_MARGIN = 6
# The blood that runs over the roof's front edge on its last stage (world x of each run).
ROOF_DRIPS = [712, 660]
BUILDING = 'deathspikeBuilding'
BUILDING_DRIPS = [(712, -992), (660, -992)]

# Splats: (class, container, number, last art frame, frames that step the container, frames that stop).
SPLATS = [
    ('bloodmask1nest1_57', 0, 1, 79, [25, 50, 76], [25, 50, 76]),
    ('bloodmask1nest2_58', 0, 2, 103, [25, 50, 99], [99]),
    ('bloodmask1nest3_59', 0, 3, 53, [25, 50], [25, 50]),
    ('bloodmask1nest4_60', 0, 4, 104, [25, 50, 75, 100], [25, 75, 100]),
    ('bloodmask2nest1_65', 1, 1, 5, [2], [2]),
    ('bloodmask2nest2_66', 1, 2, 13, [2, 3, 4], [2, 3, 4]),
    ('bloodmask2nest3_67', 1, 3, 57, [47], [47]),
    ('bloodmask4nest1_51', 2, 1, 79, [25, 51, 75], [25, 75]),
    ('bloodmask4nest2_50', 2, 2, 80, [26, 50, 75], [26, 50, 75]),
    ('bloodmask4nest3_49', 2, 3, 70, [68], [68]),
    ('bloodmaskroofnest1_664', 'roof', 1, 79, [75], [75]),
    ('bloodmaskroofnest2_663', 'roof', 2, 80, [75], [75]),
    ('bloodmaskroofnest3_662', 'roof', 3, 30, [28], [28]),
]

WET = blood_art.POOLS + blood_art.SMEARS + blood_art.SPATTERS


def centred(name, cx, cy, scale=1.0, **fields):
    """A blood piece centred on (cx, cy) at `scale`."""
    w, h = blood_art.SIZES[name]
    return art(name, x=round(cx - w * scale / 2, 2), y=round(cy - h * scale / 2, 2), sx=scale, sy=scale, **fields)


def growing(name, cx, cy, scale, first, last):
    """A piece that appears on `first` and grows to `scale` over ten frames (or until `last`)."""
    w, h = blood_art.SIZES[name]

    def at(f, s):
        return key(f, tween=f < grown, x=round(cx - w * s / 2, 2), y=round(cy - h * s / 2, 2), sx=s, sy=s)
    grown = min(first + 10, last)
    keys = [at(first, scale * 0.15)] + ([at(grown, scale)] if grown > first else [])
    return art(name, frm=first, to=last, keys=keys)


def zone(n, x0, x1, top, bottom, ox, oy):
    return rect('bloodhit%d' % n, w=x1 - x0, h=bottom - top, left=x0 - ox, top=top - oy, color=INVISIBLE)


def roof_art_span(layout):
    """The world x span that every frame of the death roof's art covers, less a margin."""
    name, arts = ROOF_ART
    roof = next(c for c in layout['characters'] if c['name'] == name)
    rows = [row for row in roof['layers'] if row[0] in arts]
    left = max(roof['x'] + row[1] for row in rows)
    right = min(roof['x'] + row[1] + svg_size(arts[row[0]])[0] for row in rows)
    return left + ROOF_ART_MARGIN, right - ROOF_ART_MARGIN


def inside(cx, width, span):
    """The centre `cx` of a piece `width` wide, moved as little as it takes to lie inside `span` (or as it
    is without one)."""
    if span is None:
        return cx
    return min(max(cx, span[0] + width / 2), span[1] - width / 2)


def stains(symbol, zones, surface_y, first, last, ox, oy, span=None):
    """One stain per stage frame from `first` to `last`, round the zones in turn; their places. With a
    `span` (world x), each stain and its dried copy lie inside it."""
    rng = random.Random(symbol)
    out = []
    dried_w = max(blood_art.SIZES[n][0] for n in blood_art.DRIED)
    for k, frame in enumerate(range(first, last + 1)):
        x0, x1 = zones[k % len(zones)]
        cx = rng.uniform(x0 + 30, x1 - 30)
        name = WET[(k + len(symbol)) % len(WET)]
        y, scale = surface_y - oy + rng.uniform(-4, 6), rng.uniform(1.1, 1.6)
        cx = inside(cx, max(blood_art.SIZES[name][0], dried_w) * scale, span)
        out.append((frame, name, cx - ox, y, scale))
    return out


def container(symbol, holder, zones, surface_y, zone_span, first, last, finished, ox, oy, frames, labels=(), extra=(),
              span=None):
    """A stage container: its zones, a stain from each stage frame on, the holder, and the finished
    frame showing the stains dried."""
    layers = [zone(n, x0, x1, zone_span[0], zone_span[1], ox, oy) for n, (x0, x1) in enumerate(zones, start=1)]
    marks = stains(symbol, zones, surface_y, first, last, ox, oy, span)
    layers += [centred(name, x, y, s, frm=frame, to=last) for frame, name, x, y, s in marks]
    layers += list(extra)
    layers += [centred(blood_art.DRIED[i % len(blood_art.DRIED)], x, y, s, frm=finished, to=finished)
               for i, (_, _, x, y, s) in enumerate(marks)]
    layers.append(clip(holder, name='blood'))
    return timeline(symbol, frames=frames, labels=labels, layers=layers)


def splat(symbol, number, final, steps, world_x=0, span=None):
    """A splat, round its own origin (where its holder places it, at `world_x`): a growing piece at the
    start of each stage and after each step of a long stage; with a `span` (world x), each lies inside it."""
    rng = random.Random(symbol)
    starts = sorted({2} | {f + 1 for f in steps if f + 1 <= final})
    layers = []
    for i, first in enumerate(starts):
        name = WET[(number + i) % len(WET)]
        dx, dy, scale = round(rng.uniform(-45, 45), 2), round(rng.uniform(-3, 5), 2), round(rng.uniform(0.8, 1.3), 2)
        dx = round(inside(world_x + dx, blood_art.SIZES[name][0] * scale, span) - world_x, 2)
        layers.append(growing(name, dx, dy, scale, first, final + 2))
    return layers


def origin(layout, name):
    for s in layout.get('sections', []):
        if s.get('name') == name:
            return s['x'], s['y']
    for p in layout.get('props', []):
        if p.get('name') == name:
            return p['x'], p['y']
    raise KeyError(name)


def roof_clip():
    """The roof's place in the prop `deathroof2`: at its origin, below the glasses."""
    return clip(ROOF[0], name='roof')


def timelines():
    layout = load_layout()
    roof_span = roof_art_span(layout)
    out = []
    splat_layers = {}
    for symbol, where, number, final, steps, stops in SPLATS:
        if where == 'roof':
            ox, oy = origin(layout, ROOF[1])
            x, y = ROOF[4][number - 1] - ox, ROOF_Y - oy
            pieces = splat(symbol, number, final, steps, ROOF[4][number - 1], roof_span)
        else:
            road = ROADS[where]
            ox, oy = origin(layout, road[1])
            x, y = road[5][number - 1] - ox, STREET_Y - oy
            pieces = splat(symbol, number, final, steps)
        labels = [('done', final)] if where == 'roof' else []
        out.append(timeline(symbol, frames=final + 2, labels=labels, layers=pieces))
        splat_layers.setdefault(where, []).append(clip(symbol, name='blood%d' % number, x=round(x, 2), y=round(y, 2)))
    for i, (symbol, scrubber, holder, done, zones, _) in enumerate(ROADS):
        ox, oy = origin(layout, scrubber)
        out.append(timeline(holder, layers=splat_layers[i]))
        out.append(container(symbol, holder, zones, STREET_Y, (ZONE_TOP, ZONE_BOTTOM), 2, done, done + 1, ox, oy,
                             done + 1, labels=[('done', done + 1)]))
    symbol, scrubber, pieces = ROAD5
    ox, oy = origin(layout, scrubber)
    out.append(timeline(symbol, frames=2, layers=[centred(name, x - ox, STREET_Y + 8 - oy, frm=2) for name, x in pieces]))
    symbol, prop, holder, zones, _ = ROOF
    ox, oy = origin(layout, prop)
    drips = [art(name, x=x - 12 - ox, y=ROOF_Y - 2 - oy, sx=0.6, sy=0.6, frm=frame, to=frame)
             for x in ROOF_DRIPS for name, frame in (('bloodDrip', ROOF_DONE), ('bloodDripDried', ROOF_FRAMES))]
    out.append(timeline(holder, layers=splat_layers['roof']))
    out.append(container(symbol, holder, zones, ROOF_Y, (ROOF_ZONE_TOP, ROOF_ZONE_BOTTOM), 3, ROOF_DONE, ROOF_FRAMES,
                         ox, oy, ROOF_FRAMES, extra=drips, span=roof_span))
    ox, oy = origin(layout, 'deathspike')
    out.append(timeline(BUILDING, frames=2, layers=[
        art('bloodDripDried', x=x - 12 - ox, y=y - oy, sx=0.6, sy=0.6, frm=2) for x, y in BUILDING_DRIPS]))
    return out
