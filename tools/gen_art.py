#!/usr/bin/env python3
"""Draws the stand-in library art: one SVG per art class into assets/art/<name>.svg.

Usage: python3 tools/gen_art.py [--out DIR]

Every picture is made of flat shapes in one palette (PALETTE), chosen by what the name suggests
(skyline bands for backgrounds, asphalt for roads, marble and gold for the hall, body parts for the
figures...). The drawing is seeded by the name, so every run writes the same files. Opaque art fills
its whole rectangle. Names stored at half size and shown at double scale (DOUBLE_SCALE) are drawn
at half their shown size. Text is drawn as the outlines of its glyphs (DejaVu Sans, read with
fontTools: Debian's python3-fonttools); otherwise standard library only.
"""

import argparse
import hashlib
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art_names  # noqa: E402
from art import party as party_art  # noqa: E402
from art import scenery as scenery_art  # noqa: E402
from art import death_clothes  # noqa: E402

from art.shapes import *  # noqa: E402,F401,F403
from art.shapes import PALETTE, P, write_svgs  # noqa: E402
from art import town  # noqa: E402

CLOTHES = ['night', 'dusk', 'brick', 'concrete', 'neon', 'gold', 'ink']
MAX_SIDE = 2048


# --- What a name suggests -------------------------------------------------------------------------

# Numbered figure parts whose names do not say which part they are.
PART_OF = {
    'blackonblonde1': 'head', 'blackonblonde2': 'arm', 'blackonblonde3': 'body', 'blackonblonde4': 'head',
    'blackonblonde5': 'lap',
    'cuckold1': 'head', 'cuckold2': 'arm', 'cuckold3': 'body', 'cuckold4': 'arm',
    'homeless1': 'sign', 'homeless2': 'hood', 'homeless3': 'body', 'homeless4': 'mouth', 'homeless5': 'hand',
    'homeless6': 'blanket', 'homeless7': 'foot',
    'vice1': 'head', 'vice2': 'arm', 'vice3': 'arm', 'vice4': 'body', 'vice5': 'leg',
    'pilk1': 'arm', 'pilk2': 'body', 'pilk3': 'arm', 'pilk4': 'arm', 'pilk5': 'hand', 'pilk6': 'leg',
    'pilk7': 'camera', 'pilk8': 'jaw', 'pilk9': 'head',
    'moosehead1': 'hand', 'moosehead2': 'moose', 'moosehead3': 'jaw', 'moosehead4': 'foot',
    'moosehead5': 'hand',
    'pigeon1': 'pigeon', 'pigeon2': 'foot', 'pigeon3': 'tail', 'pigeon4': 'birdhead',
    'deathSkin': 'body', 'deathSpikebody': 'body', 'deathPokebody': 'body', 'deathHeadpoke': 'deadhead',
    'vorproof1Dead': 'figure', 'vorproof2Dead': 'figure', 'vorproofCup': 'cup',
    'maidenStaff': 'staff', 'krebCane': 'staff', 'krebStool': 'stool', 'krebStool2': 'stool',
    'gorvJetpack': 'jetpack', 'gorvShadow': 'shadow', 'hohStoolshadow': 'shadow',
    'hohHitmenshadow': 'shadow', 'road4shadow': 'roadshadow', 'gorvGuitar': 'guitar',
    'dromGuitar': 'guitar', 'briskoBall': 'ball', 'detritus': 'trash', 'dumpsterTrash': 'trash',
    'dumpsterSide': 'dumpster', 'dumpsterMeld': 'dumpster', 'deadtint': 'tint', 'skypower': 'sky',
    'hottub': 'tub', 'hottubBack': 'ramp', 'grumsetFlagpole': 'flagpole',
    'spikeCelltower1': 'tower', 'spikeCelltower2': 'tower', 'dinerArrow': 'arrow',
    'dinerE': 'letterE', 'dinerD': 'letterD', 'diner': 'sign', 'hohFloorblood': 'bloodpool',
    'hohPiss1': 'puddle', 'canback': 'pedestal', 'hohCanwall': 'pedestal', 'hohCanfloor': 'floor',
    'hohCantrophy': 'can', 'canframe2': 'frame', 'hohTapestry': 'tapestry',
    'moustacheMan': 'statue', 'smartestMan': 'statue', 'moustacheManface': 'statuehead',
    'moustacheManhand': 'statuehand', 'hohEpolaroid': 'polaroid', 'hohOyvey': 'picture',
    'elephoneBulb': 'bulb', 'elephoneFace': 'phoneface', 'elephonePos': 'poster',
    'elephoneScreen': 'screen', 'elephoneTumor': 'blob', 'hohPlummack': 'floor', 'hohCorner': 'hallwall',
    'section3topspot': 'roof', 'godStairs2': 'stairs', 'bigsteps': 'stairs', 'bigstepsSide': 'stairs',
    'bigstepsSide2': 'stairs', 'upScaffold': 'scaffold', 'windowcleanerSide': 'scaffold',
    'scaffoldBack': 'scaffold', 'talvoLedge1': 'ledge', 'talvoLedge2': 'ledge', 'tutTitle': 'tuttitle',
    'tutFloor1': 'floor', 'tutFloor1stripe': 'stripe', 'hohStepsFloor': 'marblefloor',
    'elevatorFloor': 'metal', 'maidenBlock1': 'block', 'maidenBlock2': 'block', 'maidenBlock3': 'block',
    'hohFront': 'arch', 'hohArchlip': 'arch', 'hohArchbit1': 'column', 'hohArch1': 'arch', 'hohArch2': 'arch',
    'gentryRoofbit': 'roof', 'godSign1': 'sign', 'godSign2': 'sign', 'gentrySign1': 'sign',
    'gentrySign2': 'sign', 'section1vorpshop': 'shopfront', 'vorpshopBikes': 'bikes',
    'vorpshopIpads': 'shelf', 'krebHat': 'hat', 'krebLtail': 'tail', 'krebRtail': 'tail',
    'maidenCape': 'cape', 'maidenLap': 'lap', 'wineguyWinearm': 'wine', 'winegirlWinearm': 'wine',
    'deathTie': 'tie', 'deathCloak1': 'cape', 'deathCloak2': 'cape', 'deathCloak3': 'cape',
    'wineguyLegs': 'leg', 'dromThighs': 'leg',
}

# Word endings of figure parts, tried in order.
PART_WORDS = [
    ('head', 'head'), ('skull', 'head'), ('mouth', 'mouth'), ('jaw', 'jaw'), ('eyebrows', 'brow'),
    ('brow', 'brow'), ('bicep', 'arm'), ('forearm', 'arm'), ('arm', 'arm'), ('hand', 'hand'),
    ('chest', 'body'), ('stomach', 'body'), ('body', 'body'), ('thigh', 'leg'), ('calf', 'leg'),
    ('leg', 'leg'), ('ankle', 'foot'), ('foot', 'foot'), ('tail', 'tail'), ('hat', 'hat'),
    ('cape', 'cape'), ('cloak', 'cape'),
]

FIGURES = ('rave', 'drom', 'gorv', 'kreb', 'god', 'maiden', 'wineguy', 'winegirl', 'death', 'trendle')

# Figures of the street whose parts carry one outline around their silhouette, so that they read on
# every wall behind them (the walking man on the main building, the navy-clad figure on the party's navy
# wall, the grey pigeon on the blue sky) and under the ghost's dark tint (the maiden, the homeless man,
# the couple, the wine couple, the moose head, the exhibit's keeper): the figure's name and its outline
# colour (None: cream around a dark part, ink around a light one).
OUTLINED_FIGURES = {'cuckold': 'cream', 'vice': None, 'pigeon': 'cream', 'maiden': None, 'homeless': None,
                    'blackonblonde': None, 'wineguy': None, 'winegirl': None, 'moosehead': None, 'kreb': None}
OUTLINED_KINDS = {'head', 'jaw', 'arm', 'hand', 'body', 'leg', 'foot', 'tail', 'lap', 'pigeon', 'birdhead', 'hood',
                  'blanket', 'cape', 'moose', 'hat', 'brow'}
FIGURE_OUTLINE = 2.5


def figure_outline(name, kind):
    """The outline colour of a figure part that carries one, else None."""
    m = re.match(r'[a-z]+', name)
    figure = m.group(0) if m else ''
    if figure not in OUTLINED_FIGURES or kind not in OUTLINED_KINDS:
        return None
    return OUTLINED_FIGURES[figure] or outline_colour(figure_main_fill(name, kind))


def figure_main_fill(name, kind):
    """The colour a part mostly shows: skin for faces and hands, else the figure's clothes."""
    if kind in ('head', 'jaw', 'hand'):
        return 'skin'
    return figure_colours(name)[0]


def kind_of(name):
    if name in PART_OF:
        return PART_OF[name]
    low = name.lower()
    if re.fullmatch(r'deathhead\d+[a-d]?|deathheadomg', low):
        return 'deadhead'
    if low.startswith(FIGURES):
        for word, kind in PART_WORDS:
            if low.endswith(word) or re.search(word + r'\d*[a-z]?$', low):
                return kind
    if low.startswith('bg') or low.startswith('tutbg'):
        return 'skyline'
    if low.startswith('road'):
        return 'road'
    if low.startswith('elevatortape'):
        return 'tape'
    if low.startswith('elevator'):
        return 'metal'
    if low.startswith('curtain'):
        return 'curtain'
    if low.startswith('tuttri'):
        return 'arrow'
    if low.startswith('tutboard'):
        return 'board'
    if low.startswith('hohpic'):
        return 'picture'
    if low.startswith('hohstep'):
        return 'step'
    if 'sign' in low or 'plaque' in low:
        return 'sign'
    if low.startswith('hoh') and ('floor' in low or 'alcove1' in low):
        return 'marblefloor'
    if low.startswith('hoh') and 'col' in low:
        return 'column'
    if low.startswith('hoh'):
        return 'hallwall'
    if 'statueped' in low or 'plinth' in low:
        return 'pedestal'
    if 'scaffold' in low:
        return 'scaffold'
    if 'roof' in low:
        return 'roof'
    if 'room' in low or 'backwall' in low or 'rwall' in low:
        return 'room'
    if 'wall' in low or 'building' in low or low.startswith('section'):
        return 'facade'
    return 'prop'


# Size ranges (width range, height range) in pixels by kind.
SIZES = {
    'head': ((48, 72), (52, 76)), 'deadhead': ((54, 74), (56, 78)), 'birdhead': ((24, 32), (22, 30)),
    'statuehead': ((60, 80), (70, 90)), 'mouth': ((20, 30), (12, 18)), 'jaw': ((34, 48), (18, 26)),
    'brow': ((30, 44), (10, 14)), 'arm': ((22, 30), (64, 96)), 'hand': ((24, 34), (26, 36)),
    'statuehand': ((36, 48), (36, 48)), 'body': ((60, 90), (80, 112)), 'lap': ((60, 84), (36, 50)),
    'leg': ((26, 36), (74, 110)), 'foot': ((40, 58), (20, 28)), 'tail': ((22, 30), (70, 100)),
    'hat': ((50, 70), (36, 50)), 'cape': ((70, 100), (100, 120)), 'tie': ((20, 26), (50, 70)),
    'hood': ((64, 84), (60, 80)), 'blanket': ((160, 220), (60, 90)), 'moose': ((120, 170), (110, 150)),
    'pigeon': ((60, 80), (44, 56)), 'camera': ((40, 54), (30, 40)), 'wine': ((24, 32), (80, 100)),
    'figure': ((70, 90), (160, 200)), 'cup': ((30, 40), (36, 46)), 'staff': ((20, 28), (220, 280)),
    'stool': ((80, 110), (70, 100)), 'jetpack': ((60, 80), (90, 120)), 'shadow': ((160, 260), (30, 44)),
    'guitar': ((60, 80), (150, 190)), 'ball': ((48, 60), (48, 60)), 'trash': ((80, 140), (40, 70)),
    'dumpster': ((160, 220), (110, 140)), 'tint': ((149, 149), (149, 149)), 'sky': ((256, 256), (300, 300)),
    'tub': ((220, 280), (90, 120)), 'ramp': ((240, 300), (80, 110)), 'flagpole': ((90, 120), (260, 300)),
    'tower': ((90, 130), (280, 300)), 'arrow': ((120, 200), (90, 130)), 'letterE': ((60, 80), (80, 100)),
    'letterD': ((60, 80), (80, 100)), 'sign': ((140, 260), (70, 120)), 'bloodpool': ((400, 440), (36, 44)),
    'puddle': ((180, 240), (24, 30)), 'pedestal': ((120, 180), (120, 180)), 'floor': ((400, 700), (44, 60)),
    'can': ((40, 50), (70, 84)), 'frame': ((120, 160), (150, 190)), 'tapestry': ((160, 220), (260, 300)),
    'statue': ((110, 150), (240, 290)), 'polaroid': ((90, 110), (100, 124)), 'picture': ((80, 110), (100, 130)),
    'bulb': ((40, 56), (56, 72)), 'phoneface': ((140, 180), (200, 260)), 'poster': ((120, 160), (170, 220)),
    'screen': ((110, 140), (160, 200)), 'blob': ((70, 100), (60, 90)), 'hallwall': ((300, 520), (400, 700)),
    'roof': ((300, 700), (80, 160)), 'stairs': ((300, 600), (200, 300)), 'scaffold': ((200, 320), (300, 520)),
    'ledge': ((125, 150), (36, 44)), 'tuttitle': ((420, 480), (140, 170)), 'stripe': ((60, 60), (50, 50)),
    'marblefloor': ((500, 900), (50, 90)), 'metal': ((140, 240), (200, 320)), 'tape': ((99, 99), (300, 300)),
    'block': ((130, 180), (100, 160)), 'arch': ((400, 700), (300, 600)), 'column': ((80, 130), (400, 600)),
    'shopfront': ((500, 700), (300, 420)), 'bikes': ((200, 280), (90, 120)), 'shelf': ((200, 300), (110, 150)),
    'skyline': ((700, 1024), (300, 480)), 'road': ((1200, 1200), (90, 90)), 'roadshadow': ((600, 700), (90, 90)),
    'curtain': ((110, 160), (300, 380)), 'board': ((180, 300), (120, 200)), 'step': ((400, 600), (40, 60)),
    'room': ((500, 900), (300, 500)), 'facade': ((400, 800), (500, 1100)), 'prop': ((60, 200), (60, 200)),
}

# Names whose size follows from how the town places them.
# The title is as wide as art may be (2048), so windows up to 8:3 show no edge of it; it is placed 512
# px left of the design's left edge (tools/timelines/shell.py).
TITLE_W = 2048


SIZE_OF = {
    # the death roof's slab reaches past its floor's end (x 750), under a corpse lying at the end
    'goblinRoof': (530, 104), 'goblinRoofbloody': (520, 112),
    'tutbg3': (459, 342), 'tutbg4': (468, 342), 'tutbg5': (460, 342), 'hohFloor1': (1294, 56),
    'hohAlcove1': (916, 96), 'hohShortWall2': (164, 420), 'hohDeepWall1': (202, 722), 'tutFloor1': (700, 56),
    'mainWalls': (420, 900), 'section2': (441, 1117), 'section2bit1': (300, 220), 'section2bit2': (240, 200),
    'sec1room1': (438, 172), 'sec1room2': (110, 162), 'raveRoom': (512, 300), 'hohArchfloor1': (1065, 40),
    'hohArchfloor2': (1065, 40), 'hohFloorext': (230, 50), 'drombuilding1': (520, 900),
    'drombuilding2': (520, 900), 'gentrybuilding': (600, 1000), 'road1bloody': (1200, 90),
    'hohPic10': (260, 180), 'hohPic10b': (260, 180), 'hohPic9': (260, 180), 'hohPic9b': (260, 180),
    'hohPic8': (200, 140), 'skypower': (256, 300), 'titleScreen': (TITLE_W, 768), 'loaderBar': (600, 64), 'tapToStart': (400, 56),
    'padPressGlow': (76, 76), 'padPressRim': (84, 84),
    'tapButton': (140, 140), 'padArt': (240, 240), 'jumpButtonArt': (130, 130), 'actionButtonArt': (110, 110),
    'settingsButtonArt': (60, 60), 'medalsButtonArt': (60, 60), 'trendleHeadArt': (46, 50),
    'trendleBodyArt': (44, 64), 'trendleArmArt': (14, 56), 'trendleLegArt': (18, 64),
    'trendleMouthArt': (18, 10), 'medalsPanelArt': (600, 400), 'settingsPanelArt': (600, 400),
    'panelCloseArt': (44, 44), 'medalUnlockBanner': (400, 130), 'medalLock': (56, 56), 'medalHighlightArt': (68, 68),
    'stepButtonArt': (56, 44), 'settingsHighlightArt': (66, 54),
    **{f'medalBadge{n:02d}': (56, 56) for n in range(1, 21)},
}


def size_of(name, kind, rng):
    if name in SIZE_OF:
        w, h = SIZE_OF[name]
    else:
        (w0, w1), (h0, h1) = SIZES[kind]
        w, h = rng.randint(w0, w1), rng.randint(h0, h1)
        if name in art_names.DOUBLE_SCALE:
            w, h = max(64, w // 2), max(64, h // 2)
    return min(w, MAX_SIDE), min(h, MAX_SIDE)


def figure_colours(name):
    m = re.match(r'[a-z]+', name)
    r = seeded('figure:' + (m.group(0) if m else name))
    main = r.choice(CLOTHES)
    second = r.choice([c for c in CLOTHES if c != main])
    return main, second


# --- Drawers, one per kind ------------------------------------------------------------------------


def draw_face(w, h, rng, skin='skin', eyes='ink', dead=0, mouth=True):
    out = [ellipse(w / 2, h / 2, w * 0.46, h * 0.46, skin)]
    ey = h * 0.42
    for ex in (w * 0.36, w * 0.64):
        if dead >= 3:
            d = w * 0.06
            out += [line(ex - d, ey - d, ex + d, ey + d, eyes, 3), line(ex - d, ey + d, ex + d, ey - d, eyes, 3)]
        else:
            out.append(circle(ex, ey, w * 0.05, eyes))
    if mouth:
        out.append(rect(w * 0.38, h * 0.66, w * 0.24, h * 0.06, 'ink', rx=h * 0.03))
    return out


def d_head(name, w, h, rng):
    main, second = figure_colours(name)
    skin = 'cream' if name.startswith(('god', 'maiden')) else 'skin'
    out = draw_face(w, h, rng, skin)
    out.append(poly([(w * 0.08, h * 0.4), (w * 0.2, h * 0.06), (w * 0.8, h * 0.06), (w * 0.92, h * 0.4),
                     (w * 0.75, h * 0.24), (w * 0.25, h * 0.24)], main))
    return out


def d_deadhead(name, w, h, rng):
    m = re.fullmatch(r'deathHead\d+([a-d]?)', name)
    stage = ' abcd'.index(m.group(1) or ' ') if m else 2
    skin = 'concrete' if stage >= 2 else 'skin'
    out = draw_face(w, h, rng, skin, dead=stage + 1)
    # The player's own head, dead: outlined in ink so that it reads on the grey roof and the road, with
    # his dark hair.
    out[0] = ellipse(w / 2, h / 2, w * 0.44, h * 0.44, skin, stroke='ink', sw=w * 0.05)
    out.insert(1, poly([(w * 0.1, h * 0.4), (w * 0.22, h * 0.08), (w * 0.78, h * 0.08), (w * 0.9, h * 0.4),
                        (w * 0.74, h * 0.25), (w * 0.26, h * 0.25)], 'ink'))
    out += splats(rng, w, h, stage + 1, w * 0.08)
    if stage >= 2:
        out.append(line(w * 0.3, h * 0.1, w * 0.5, h * 0.45, 'ink', 2))
    return out


def d_mouth(name, w, h, rng):
    return [ellipse(w / 2, h / 2, w * 0.48, h * 0.45, 'ink'), ellipse(w / 2, h * 0.68, w * 0.3, h * 0.2, 'blood')]


def d_jaw(name, w, h, rng):
    skin = 'cream' if name.startswith(('god', 'maiden')) else 'skin'
    return [poly([(0, 0), (w, 0), (w * 0.8, h), (w * 0.2, h)], skin), rect(w * 0.25, 0, w * 0.5, h * 0.3, 'ink')]


def d_brow(name, w, h, rng):
    return [poly([(0, h), (w * 0.5, 0), (w, h * 0.6), (w * 0.5, h * 0.5)], 'ink')]


def d_limb(name, w, h, rng):
    main, second = figure_colours(name)
    return [rect(0, 0, w, h, main, rx=w * 0.45), rect(w * 0.15, h * 0.82, w * 0.7, h * 0.14, second, rx=w * 0.3)]


def d_hand(name, w, h, rng):
    skin = 'cream' if name.startswith(('god', 'maiden', 'moose')) else 'skin'
    out = [ellipse(w / 2, h * 0.6, w * 0.42, h * 0.38, skin)]
    for i in range(4):
        out.append(rect(w * (0.12 + i * 0.2), 0, w * 0.14, h * 0.5, skin, rx=w * 0.07))
    return out


def d_body(name, w, h, rng):
    main, second = figure_colours(name)
    return [poly([(w * 0.08, 0), (w * 0.92, 0), (w * 0.8, h), (w * 0.2, h)], main),
            rect(w * 0.42, 0, w * 0.16, h * 0.55, second), rect(w * 0.2, h * 0.85, w * 0.6, h * 0.1, 'ink', op=0.5)]


def d_lap(name, w, h, rng):
    main, second = figure_colours(name)
    return [rect(0, 0, w, h, main, rx=h * 0.3), rect(0, 0, w, h * 0.2, second)]


def d_foot(name, w, h, rng):
    main, second = figure_colours(name)
    return [rect(0, h * 0.2, w, h * 0.8, 'ink', rx=h * 0.4), rect(w * 0.05, h * 0.7, w * 0.9, h * 0.3, second)]


def d_tail(name, w, h, rng):
    main, second = figure_colours(name)
    return [poly([(0, 0), (w, 0), (w * 0.7, h), (w * 0.5, h * 0.9)], main)]


def d_hat(name, w, h, rng):
    return [rect(w * 0.2, 0, w * 0.6, h * 0.8, 'ink', rx=4), rect(0, h * 0.75, w, h * 0.25, 'ink', rx=4),
            rect(w * 0.2, h * 0.55, w * 0.6, h * 0.12, 'neon')]


def d_cape(name, w, h, rng):
    main, second = figure_colours(name)
    return [poly([(w * 0.3, 0), (w * 0.7, 0), (w, h), (0, h)], main),
            line(w * 0.5, h * 0.1, w * 0.5, h * 0.95, 'ink', 2, 0.4)]


def d_tie(name, w, h, rng):
    return [poly([(w * 0.2, 0), (w * 0.8, 0), (w * 0.6, h * 0.2), (w, h * 0.85), (w / 2, h), (0, h * 0.85),
                  (w * 0.4, h * 0.2)], 'blood')]


def d_hood(name, w, h, rng):
    return [ellipse(w / 2, h / 2, w / 2, h / 2, 'concrete'), ellipse(w / 2, h * 0.58, w * 0.3, h * 0.3, 'ink')]


def d_blanket(name, w, h, rng):
    out = [rect(0, h * 0.2, w, h * 0.8, 'dusk', rx=h * 0.3)]
    for i in range(5):
        out.append(rect(w * (0.08 + i * 0.18), h * 0.2, w * 0.08, h * 0.8, 'brick', op=0.7))
    return out


def d_moose(name, w, h, rng):
    out = [ellipse(w / 2, h * 0.65, w * 0.3, h * 0.33, 'brick'), ellipse(w / 2, h * 0.86, w * 0.18, h * 0.12, 'ink', 0.6)]
    for s in (-1, 1):
        cx = w / 2 + s * w * 0.3
        out.append(poly([(w / 2 + s * w * 0.15, h * 0.4), (cx + s * w * 0.18, 0), (cx, h * 0.2),
                         (cx - s * w * 0.06, 0), (w / 2 + s * w * 0.1, h * 0.3)], 'gold'))
        out.append(circle(w / 2 + s * w * 0.12, h * 0.55, w * 0.03, 'ink'))
    return out


def d_pigeon(name, w, h, rng):
    return [ellipse(w * 0.5, h * 0.55, w * 0.42, h * 0.38, 'concrete'), ellipse(w * 0.45, h * 0.5, w * 0.2, h * 0.16, 'dusk'),
            poly([(w * 0.1, h * 0.5), (0, h * 0.3), (w * 0.05, h * 0.7)], 'concrete')]


def d_birdhead(name, w, h, rng):
    return [circle(w * 0.45, h / 2, h * 0.45, 'concrete'), circle(w * 0.55, h * 0.4, h * 0.08, 'ink'),
            poly([(w * 0.8, h * 0.45), (w, h * 0.55), (w * 0.8, h * 0.65)], 'gold')]


def d_camera(name, w, h, rng):
    return [rect(0, h * 0.2, w, h * 0.8, 'ink', rx=4), circle(w / 2, h * 0.6, h * 0.28, 'dusk'),
            rect(w * 0.1, 0, w * 0.3, h * 0.25, 'ink')]


def d_wine(name, w, h, rng):
    return d_limb(name, w, h * 0.7, rng) + [rect(w * 0.2, h * 0.66, w * 0.6, h * 0.34, 'blood', rx=3, op=0.85)]


def d_figure(name, w, h, rng):
    out = [circle(w / 2, h * 0.13, w * 0.24, 'skin'), rect(w * 0.2, h * 0.26, w * 0.6, h * 0.38, 'night', rx=6),
           rect(w * 0.22, h * 0.62, w * 0.2, h * 0.38, 'ink', rx=5), rect(w * 0.58, h * 0.62, w * 0.2, h * 0.38, 'ink', rx=5)]
    return out + splats(rng, w, h, 3, w * 0.1)


def d_cup(name, w, h, rng):
    return [poly([(0, 0), (w, 0), (w * 0.8, h), (w * 0.2, h)], 'neon'), rect(0, 0, w, h * 0.15, 'cream')]


def d_staff(name, w, h, rng):
    return [rect(w * 0.35, 0, w * 0.3, h, 'gold', rx=w * 0.15), circle(w / 2, w / 2, w / 2, 'neon')]


def d_stool(name, w, h, rng):
    return [rect(0, 0, w, h * 0.2, 'brick', rx=6), rect(w * 0.1, h * 0.2, w * 0.1, h * 0.8, 'ink'),
            rect(w * 0.8, h * 0.2, w * 0.1, h * 0.8, 'ink'), rect(w * 0.1, h * 0.6, w * 0.8, h * 0.06, 'ink')]


def d_jetpack(name, w, h, rng):
    return [rect(0, 0, w * 0.45, h * 0.8, 'concrete', rx=w * 0.2), rect(w * 0.55, 0, w * 0.45, h * 0.8, 'concrete', rx=w * 0.2),
            poly([(w * 0.05, h * 0.8), (w * 0.4, h * 0.8), (w * 0.22, h)], 'neon'),
            poly([(w * 0.6, h * 0.8), (w * 0.95, h * 0.8), (w * 0.78, h)], 'neon')]


def d_shadow(name, w, h, rng):
    return [ellipse(w / 2, h / 2, w / 2, h / 2, 'ink', 0.45)]


def d_guitar(name, w, h, rng):
    return [rect(w * 0.44, 0, w * 0.12, h * 0.55, 'ink'), ellipse(w / 2, h * 0.75, w * 0.48, h * 0.24, 'brick'),
            ellipse(w / 2, h * 0.58, w * 0.34, h * 0.14, 'brick'), circle(w / 2, h * 0.72, w * 0.12, 'ink')]


def d_ball(name, w, h, rng):
    return [circle(w / 2, h / 2, min(w, h) / 2 - 1, 'neon'), line(w * 0.15, h * 0.5, w * 0.85, h * 0.5, 'ink', 2),
            line(w * 0.5, h * 0.05, w * 0.5, h * 0.95, 'ink', 2)]


def d_trash(name, w, h, rng):
    # a heap of rubbish on the ground: two tied bin bags, a split cardboard box, a can and a bottle, each
    # outlined, all resting on the bottom edge
    out = [rect(w * 0.5, h * 0.55, w * 0.3, h * 0.42, 'brick', stroke='ink', sw=2),
           poly([(w * 0.5, h * 0.55), (w * 0.62, h * 0.42), (w * 0.7, h * 0.55)], 'brick', stroke='ink', sw=2),
           ellipse(w * 0.3, h * 0.7, w * 0.26, h * 0.28, 'ink', stroke='dusk', sw=2),
           poly([(w * 0.26, h * 0.43), (w * 0.3, h * 0.33), (w * 0.35, h * 0.43)], 'ink', stroke='dusk', sw=2),
           ellipse(w * 0.24, h * 0.62, w * 0.07, h * 0.08, 'dusk', op=0.6),
           ellipse(w * 0.72, h * 0.82, w * 0.2, h * 0.17, 'night', stroke='dusk', sw=2),
           rect(w * 0.84, h * 0.7, w * 0.08, h * 0.28, 'concrete', rx=2, stroke='ink', sw=1.5),
           poly([(w * 0.04, h), (w * 0.1, h * 0.86), (w * 0.22, h * 0.9), (w * 0.2, h)], 'cream', stroke='ink', sw=1.5)]
    for _ in range(3):
        x = rng.uniform(w * 0.05, w * 0.9)
        out.append(rect(x, h - 4, rng.uniform(5, 9), 3, rng.choice(['cream', 'concrete']), rx=1))
    return out


def d_dumpster(name, w, h, rng):
    return [rect(0, h * 0.15, w, h * 0.7, 'dusk', rx=4), rect(-2, h * 0.08, w + 4, h * 0.12, 'night'),
            rect(w * 0.08, h * 0.85, w * 0.12, h * 0.15, 'ink'), rect(w * 0.8, h * 0.85, w * 0.12, h * 0.15, 'ink'),
            line(w * 0.1, h * 0.4, w * 0.9, h * 0.4, 'night', 3)]


def d_tint(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', op=0.85)]


def d_sky(name, w, h, rng):
    out = [rect(0, 0, w, h, 'night')]
    for _ in range(14):
        out.append(circle(rng.uniform(0, w), rng.uniform(0, h * 0.7), rng.uniform(0.8, 1.8), 'cream'))
    out.append(line(0, h * 0.8, w, h * 0.72, 'ink', 2))
    out.append(line(0, h * 0.86, w, h * 0.8, 'ink', 2))
    return out


def d_tub(name, w, h, rng):
    return [rect(0, h * 0.3, w, h * 0.7, 'cream', rx=h * 0.2), rect(w * 0.05, h * 0.3, w * 0.9, h * 0.18, 'dusk'),
            circle(w * 0.3, h * 0.28, 6, 'cream', 0.7), circle(w * 0.6, h * 0.22, 5, 'cream', 0.7)]


def d_ramp(name, w, h, rng):
    return [poly([(0, h), (w, 0), (w, h)], 'concrete'), line(0, h, w, 0, 'gold', 4)]


def d_flagpole(name, w, h, rng):
    return [rect(w * 0.1, 0, 8, h, 'concrete'), poly([(w * 0.1 + 8, 8), (w, h * 0.12), (w * 0.1 + 8, h * 0.25)], 'neon')]


def d_tower(name, w, h, rng):
    out = [poly([(w * 0.5, 0), (w * 0.9, h), (w * 0.1, h)], 'concrete', op=0.25)]
    out += [line(w * 0.5, 0, w * 0.1, h, 'concrete', 4), line(w * 0.5, 0, w * 0.9, h, 'concrete', 4)]
    for i in range(1, 6):
        y = h * i / 6
        dx = w * 0.4 * i / 6
        out.append(line(w / 2 - dx, y, w / 2 + dx, y, 'concrete', 3))
    out.append(circle(w / 2, 6, 6, 'neon'))
    return out


def d_arrow(name, w, h, rng):
    d = rng.choice([1, -1])
    pts = [(0, h * 0.3), (w * 0.6, h * 0.3), (w * 0.6, 0), (w, h / 2), (w * 0.6, h), (w * 0.6, h * 0.7), (0, h * 0.7)]
    if d < 0:
        pts = [(w - x, y) for x, y in pts]
    return [poly(pts, 'neon', stroke='ink', sw=4)]


def d_letter(letter):
    def draw(name, w, h, rng):
        return [rect(0, 0, w, h, 'ink', rx=8), text(w / 2, h * 0.78, letter, h * 0.8, 'neon')]
    return draw


def d_sign(name, w, h, rng):
    fill = 'gold' if name.startswith('hoh') or 'plaque' in name.lower() else 'ink'
    out = [rect(2, 2, w - 4, h - 4, fill, rx=8, stroke='neon' if fill == 'ink' else 'cream', sw=4)]
    ink = 'ink' if fill == 'gold' else 'cream'
    rows = max(1, int(h // 30))
    for i in range(rows):
        lw = rng.uniform(0.4, 0.8) * w
        out.append(rect((w - lw) / 2, h * (i + 0.7) / (rows + 0.4) - 4, lw, 8, ink, rx=4))
    if name == 'homeless1':
        out = [rect(0, 0, w, h, 'cream', rx=2), rect(w * 0.15, h * 0.4, w * 0.7, 10, 'ink', rx=5)]
    return out


def d_bloodpool(name, w, h, rng):
    return [ellipse(w / 2, h / 2, w / 2, h / 2, 'blood', 0.9)] + splats(rng, w, h, 3, h * 0.3)


def d_puddle(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream'), ellipse(w / 2, h / 2, w * 0.45, h * 0.4, 'gold', 0.8)]


def d_pedestal(name, w, h, rng):
    return [rect(0, 0, w, h * 0.12, 'cream', stroke='gold', sw=2), rect(w * 0.08, h * 0.12, w * 0.84, h * 0.76, 'cream'),
            rect(w * 0.08, h * 0.12, w * 0.12, h * 0.76, 'concrete', op=0.5), rect(0, h * 0.88, w, h * 0.12, 'gold')]


def d_floor(name, w, h, rng):
    out = [rect(0, 0, w, h, 'concrete'), rect(0, 0, w, h * 0.18, 'cream')]
    for x in range(0, int(w), 60):
        out.append(line(x, h * 0.2, x + 20, h, 'ink', 1.5, 0.3))
    return out


def d_marblefloor(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream')]
    step = 64
    for i, x in enumerate(range(0, int(w), step)):
        if i % 2:
            out.append(rect(x, h * 0.25, step, h * 0.75, 'concrete', op=0.35))
    out.append(rect(0, 0, w, h * 0.12, 'gold'))
    return out


def d_can(name, w, h, rng):
    return [rect(0, h * 0.05, w, h * 0.9, 'neon', rx=w * 0.2), rect(0, h * 0.05, w, h * 0.12, 'concrete', rx=4),
            rect(w * 0.35, 0, w * 0.3, h * 0.08, 'ink')]


def d_frame(name, w, h, rng):
    return [rect(3, 3, w - 6, h - 6, 'gold', op=0.0, stroke='gold', sw=10)]


def d_picture(name, w, h, rng):
    out = [rect(0, 0, w, h, 'gold'), rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, rng.choice(['night', 'dusk', 'brick']))]
    for _ in range(3):
        out.append(circle(rng.uniform(0.25, 0.75) * w, rng.uniform(0.3, 0.7) * h, rng.uniform(0.06, 0.15) * w,
                          rng.choice(['skin', 'neon', 'cream', 'gold'])))
    return out


def d_tapestry(name, w, h, rng):
    out = [rect(0, 0, w, h, 'blood'), rect(w * 0.08, h * 0.05, w * 0.84, h * 0.9, 'brick')]
    for i in range(4):
        out.append(poly([(w / 2, h * (0.12 + i * 0.2)), (w * 0.7, h * (0.22 + i * 0.2)), (w / 2, h * (0.32 + i * 0.2)),
                         (w * 0.3, h * (0.22 + i * 0.2))], 'gold'))
    return out


def d_statue(name, w, h, rng):
    return [circle(w / 2, h * 0.12, w * 0.18, 'cream'), rect(w * 0.25, h * 0.24, w * 0.5, h * 0.4, 'cream', rx=8),
            rect(w * 0.05, h * 0.26, w * 0.18, h * 0.34, 'cream', rx=8), rect(w * 0.77, h * 0.26, w * 0.18, h * 0.34, 'cream', rx=8),
            rect(w * 0.28, h * 0.64, w * 0.18, h * 0.36, 'cream', rx=6), rect(w * 0.54, h * 0.64, w * 0.18, h * 0.36, 'cream', rx=6),
            rect(w * 0.25, h * 0.24, w * 0.1, h * 0.4, 'concrete', op=0.5)]


def d_statuehead(name, w, h, rng):
    return draw_face(w, h, rng, 'cream', 'concrete') + [rect(w * 0.28, h * 0.58, w * 0.44, h * 0.08, 'ink', rx=4)]


def d_statuehand(name, w, h, rng):
    out = d_hand(name, w, h, rng)
    return [o.replace(P['skin'], P['cream']) for o in out]


def d_polaroid(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream'), rect(w * 0.08, h * 0.08, w * 0.84, h * 0.66, 'dusk'),
            circle(w / 2, h * 0.4, w * 0.15, 'skin')]


def d_bulb(name, w, h, rng):
    return [circle(w / 2, h * 0.4, w * 0.45, 'gold'), rect(w * 0.3, h * 0.75, w * 0.4, h * 0.25, 'concrete', rx=3)]


def d_phoneface(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', rx=w * 0.15), rect(w * 0.08, h * 0.1, w * 0.84, h * 0.75, 'dusk', rx=6),
            circle(w * 0.35, h * 0.4, w * 0.08, 'cream'), circle(w * 0.65, h * 0.4, w * 0.08, 'cream'),
            rect(w * 0.3, h * 0.6, w * 0.4, h * 0.06, 'neon', rx=3)]


def d_poster(name, w, h, rng):
    return [rect(0, 0, w, h, 'neon'), rect(w * 0.1, h * 0.1, w * 0.8, h * 0.5, 'ink'),
            rect(w * 0.1, h * 0.7, w * 0.8, h * 0.06, 'ink'), rect(w * 0.1, h * 0.82, w * 0.5, h * 0.06, 'ink')]


def d_screen(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', rx=10), rect(w * 0.1, h * 0.08, w * 0.8, h * 0.8, 'dusk', rx=4),
            rect(w * 0.2, h * 0.2, w * 0.6, h * 0.1, 'neon', op=0.8)]


def d_blob(name, w, h, rng):
    return [ellipse(w / 2, h / 2, w / 2, h / 2, 'neon', 0.8), circle(w * 0.35, h * 0.4, w * 0.1, 'blood')]


def d_facade(name, w, h, rng):
    colour = rng.choice(['brick', 'brick', 'concrete', 'dusk'])
    out = bricks(w, h, rng, colour)
    cols = max(2, int(w // 90))
    rows = max(2, int(h // 110))
    out += windows(w * 0.05, h * 0.05, w * 0.9, h * 0.8, rng, cols, rows)
    out.append(rect(0, 0, w, 14, 'ink', op=0.6))
    return out


def d_hallwall(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.06, 'gold'), rect(0, h * 0.94, w, h * 0.06, 'gold')]
    for x in range(0, int(w), 80):
        out.append(rect(x + 30, h * 0.06, 16, h * 0.88, 'concrete', op=0.3))
    return out


def d_column(name, w, h, rng):
    return [rect(0, 0, w, h * 0.06, 'gold'), rect(w * 0.12, h * 0.06, w * 0.76, h * 0.88, 'cream'),
            rect(w * 0.3, h * 0.06, w * 0.1, h * 0.88, 'concrete', op=0.35),
            rect(w * 0.6, h * 0.06, w * 0.1, h * 0.88, 'concrete', op=0.35), rect(0, h * 0.94, w, h * 0.06, 'gold')]


def d_arch(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.08, 'gold')]
    r = min(w * 0.3, h * 0.4)
    out.append(f'<path d="M{num(w / 2 - r)},{num(h)} V{num(h * 0.4 + r)} A{num(r)},{num(r)} 0 0 1 {num(w / 2 + r)},'
               f'{num(h * 0.4 + r)} V{num(h)} Z" fill="{P["night"]}"/>')
    return out


def d_step(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream'), rect(0, 0, w, h * 0.2, 'gold'), rect(0, h * 0.8, w, h * 0.2, 'concrete')]


def d_roof(name, w, h, rng):
    out = [rect(0, h * 0.2, w, h * 0.8, 'concrete'), rect(0, h * 0.1, w, h * 0.14, 'ink'),
           rect(w * 0.1, 0, w * 0.12, h * 0.2, 'dusk'), rect(w * 0.6, h * 0.02, w * 0.2, h * 0.18, 'dusk')]
    if 'bloody' in name:
        out += splats(rng, w, h, 5, h * 0.15)
    return out


def d_stairs(name, w, h, rng):
    out = []
    n = 8
    for i in range(n):
        out.append(rect(w * i / n, h * (1 - (i + 1) / n), w * (n - i) / n, h / n, 'concrete' if i % 2 else 'cream'))
    return out


def d_scaffold(name, w, h, rng):
    out = []
    for x in (0, w / 2 - 4, w - 8):
        out.append(rect(x, 0, 8, h, 'gold'))
    for y in range(0, int(h), 60):
        out.append(rect(0, y, w, 8, 'gold'))
        out.append(line(0, y + 60, w / 2, y, 'gold', 3, 0.7))
    return out


def d_ledge(name, w, h, rng):
    return [rect(0, 0, w, h * 0.4, 'concrete'), rect(w * 0.05, h * 0.4, w * 0.9, h * 0.6, 'concrete', op=0.5)]


def d_tuttitle(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', rx=16, stroke='neon', sw=6), text(w / 2, h * 0.55, 'TRENDLE', h * 0.36, 'neon'),
            text(w / 2, h * 0.82, 'a night in town', h * 0.14, 'cream', weight='normal')]


def d_stripe(name, w, h, rng):
    return [rect(0, 0, w, h, 'concrete'), rect(0, 0, w, h * 0.18, 'gold')]


def d_metal(name, w, h, rng):
    out = [rect(0, 0, w, h, 'concrete', stroke='ink', sw=3)]
    for x in (8, w - 8):
        for y in range(12, int(h), 40):
            out.append(circle(x, y, 3, 'ink', 0.6))
    out.append(rect(w * 0.2, 0, w * 0.06, h, 'cream', op=0.35))
    return out


def d_tape(name, w, h, rng):
    out = [rect(0, 0, w, h, 'gold')]
    for y in range(-int(w), int(h), 40):
        out.append(poly([(0, y), (w, y + w * 0.6), (w, y + w * 0.6 + 18), (0, y + 18)], 'ink'))
    return out


def d_block(name, w, h, rng):
    return [rect(0, 0, w, h, 'cream', stroke='gold', sw=4), rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, 'concrete', op=0.3)]


def d_shopfront(name, w, h, rng):
    return [rect(0, 0, w, h, 'dusk'), rect(0, 0, w, h * 0.18, 'ink'), text(w / 2, h * 0.14, 'SHOP', h * 0.12, 'neon'),
            rect(w * 0.06, h * 0.28, w * 0.56, h * 0.6, 'night'), rect(w * 0.7, h * 0.28, w * 0.22, h * 0.72, 'ink')]


def d_bikes(name, w, h, rng):
    out = []
    for i in range(3):
        x = w * (0.18 + i * 0.32)
        out += [circle(x - 20, h * 0.7, h * 0.25, 'ink', 0, stroke='ink', sw=4),
                circle(x + 20, h * 0.7, h * 0.25, 'ink', 0, stroke='ink', sw=4), line(x - 20, h * 0.7, x + 20, h * 0.4, 'neon', 4)]
    return out


def d_shelf(name, w, h, rng):
    out = [rect(0, 0, w, h, 'night')]
    for r in range(2):
        out.append(rect(0, h * (0.45 + r * 0.45), w, 6, 'concrete'))
        for c in range(6):
            out.append(rect(w * (0.04 + c * 0.16), h * (0.12 + r * 0.45), w * 0.1, h * 0.3, 'ink', rx=3))
            out.append(rect(w * (0.05 + c * 0.16), h * (0.14 + r * 0.45), w * 0.08, h * 0.24, 'dusk', rx=2))
    return out


def d_skyline(name, w, h, rng):
    out = []
    bands = [('dusk', 0.8), ('night', 0.58), ('ink', 0.36)]
    for colour, top in bands:
        x = 0.0
        while x < w:
            bw = rng.uniform(40, 120)
            bh = h * rng.uniform(top - 0.2, top + 0.1)
            out.append(rect(x, h - bh, bw + 1, bh, colour))
            if colour != 'dusk':
                for _ in range(int(bw * bh / 3000)):
                    out.append(rect(x + rng.uniform(4, bw - 8), h - bh + rng.uniform(8, bh - 8), 5, 7, 'gold', op=0.8))
            x += bw
    out.append(circle(w * rng.uniform(0.1, 0.9), h * 0.12, 3, 'neon'))
    return out


def d_road(name, w, h, rng):
    out = [rect(0, 0, w, h, 'ink'), rect(0, 0, w, h * 0.14, 'concrete')]
    for x in range(20, int(w), 120):
        out.append(rect(x, h * 0.55, 60, 6, 'cream', op=0.8))
    if 'bloody' in name:
        out += splats(rng, w, h, 7, h * 0.16)
    return out


def d_roadshadow(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink'), rect(0, 0, w, h * 0.14, 'concrete', op=0.5)]


def d_curtain(name, w, h, rng):
    out = [rect(0, 0, w, h, 'blood')]
    folds = 5
    for i in range(folds):
        out.append(rect(w * (i + 0.55) / folds, 0, w * 0.35 / folds, h, 'ink', op=0.3))
    out.append(rect(0, 0, w, h * 0.06, 'gold'))
    return out


def d_board(name, w, h, rng):
    out = [rect(0, 0, w, h, 'cream', rx=10, stroke='ink', sw=5)]
    d = rng.choice([1, -1])
    cx, cy, s = w / 2, h / 2, min(w, h) * 0.3
    pts = [(-1, -0.35), (0.2, -0.35), (0.2, -0.8), (1, 0), (0.2, 0.8), (0.2, 0.35), (-1, 0.35)]
    out.append(poly([(cx + d * x * s, cy + y * s) for x, y in pts], 'neon', stroke='ink', sw=3))
    return out


def d_room(name, w, h, rng):
    wall = rng.choice(['dusk', 'brick', 'concrete', 'night'])
    out = [rect(0, 0, w, h, wall), rect(0, h * 0.82, w, h * 0.18, 'ink'), rect(0, h * 0.8, w, h * 0.03, 'cream')]
    for i in range(rng.randint(1, 3)):
        x = w * rng.uniform(0.05, 0.7)
        out.append(rect(x, h * 0.2, w * 0.16, h * 0.3, 'night', stroke='cream', sw=3))
    if name == 'raveRoom':
        for _ in range(10):
            out.append(circle(rng.uniform(0, w), rng.uniform(0, h * 0.6), rng.uniform(3, 10), 'neon', 0.8))
    return out


def d_prop(name, w, h, rng):
    return [rect(0, h * 0.1, w, h * 0.9, rng.choice(['concrete', 'dusk', 'brick']), rx=8),
            rect(w * 0.1, h * 0.2, w * 0.8, h * 0.15, 'neon', op=0.8)]


# --- The game's own start-up and control art --------------------------------------------------------


def d_title(name, w, h, rng):
    out = [rect(0, 0, w, h, 'night')] + d_skyline('titleSky', w, h, seeded('titleSky'))
    cx = w / 2
    out += [rect(0, h * 0.86, w, h * 0.14, 'ink'), rect(cx - 300, 40, 600, 144, 'ink', rx=20, stroke='neon', sw=9),
            text(cx, 154, 'TRENDLE', 106, 'neon'), text(cx, 216, 'a night in town', 26, 'cream', weight='normal')]
    # A little figure on the roofs, right of the loading bar (which spans the middle 600 px, low down).
    fx, fy = cx + 340, h * 0.86 - 97
    out += [circle(fx, fy, 19, 'skin', stroke='ink', sw=1.5), rect(fx - 17, fy + 20, 34, 48, 'gold', rx=6, stroke='ink', sw=1.5),
            rect(fx - 15, fy + 66, 12, 31, 'cream', stroke='ink', sw=1.5), rect(fx + 3, fy + 66, 12, 31, 'cream', stroke='ink', sw=1.5)]
    return out


def d_loaderbar(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', rx=12, op=0.8), rect(16, 10, w - 32, 28, 'night', rx=6, stroke='cream', sw=2),
            text(w / 2, h - 8, 'LOADING', 14, 'cream')]


def d_taptostart(name, w, h, rng):
    # The words only, in a box just their size (tools/timelines/shell.py centres it with its baseline at
    # 598): the dim tint and the strip behind them are boxes of the timeline, stretched over any window.
    return [text(w / 2, 42, 'TAP TO START', 38, 'cream')]


def d_tapbutton(name, w, h, rng):
    return [circle(w / 2, h / 2, w / 2 - 4, 'neon', stroke='cream', sw=6),
            poly([(w * 0.4, h * 0.3), (w * 0.72, h / 2), (w * 0.4, h * 0.7)], 'cream')]


# The pad's arrow buttons are rounded squares (arrow_button, 2 x 38 px with corners of 0.3 of the half
# side); the pressed glow fills that shape and the rim follows it 4 px outside.
PAD_HALF = 38


def d_pad_glow(name, w, h, rng):
    return [rect(0, 0, w, h, 'neon', rx=PAD_HALF * 0.3)]


def d_pad_rim(name, w, h, rng):
    return [f'<rect x="2" y="2" width="{num(w - 4)}" height="{num(h - 4)}" rx="{num(PAD_HALF * 0.3 + 4)}" '
            f'fill="none" stroke="{P["cream"]}" stroke-width="4"/>']


def arrow_button(cx, cy, s, direction):
    pts = {'up': [(0, -1), (1, 0.6), (-1, 0.6)], 'down': [(0, 1), (1, -0.6), (-1, -0.6)],
           'left': [(-1, 0), (0.6, -1), (0.6, 1)], 'right': [(1, 0), (-0.6, -1), (-0.6, 1)]}[direction]
    return [rect(cx - s, cy - s, 2 * s, 2 * s, 'dusk', rx=s * 0.3, op=0.85, stroke='cream', sw=3),
            poly([(cx + x * s * 0.5, cy + y * s * 0.5) for x, y in pts], 'cream')]


def d_pad(name, w, h, rng):
    out = [circle(w / 2, h / 2, w / 2 - 2, 'ink', 0.45)]
    s = w / 6
    for d, (cx, cy) in {'up': (w / 2, s), 'down': (w / 2, h - s), 'left': (s, h / 2), 'right': (w - s, h / 2)}.items():
        out += arrow_button(cx, cy, PAD_HALF, d)
    return out


def d_jumpbutton(name, w, h, rng):
    return [circle(w / 2, h / 2, w / 2 - 3, 'neon', 0.85, stroke='cream', sw=4),
            poly([(w / 2, h * 0.22), (w * 0.76, h * 0.56), (w * 0.24, h * 0.56)], 'cream'),
            rect(w * 0.4, h * 0.56, w * 0.2, h * 0.2, 'cream')]


def d_actionbutton(name, w, h, rng):
    return [circle(w / 2, h / 2, w / 2 - 3, 'gold', 0.85, stroke='cream', sw=4), circle(w * 0.45, h * 0.45, w * 0.17, 'ink', 0, 'ink', 6),
            line(w * 0.57, h * 0.57, w * 0.72, h * 0.72, 'ink', 7)]


def d_settingsbutton(name, w, h, rng):
    out = [rect(2, 2, w - 4, h - 4, 'dusk', rx=10, op=0.85, stroke='cream', sw=3)]
    for i in range(3):
        y = h * (0.32 + i * 0.18)
        out += [line(w * 0.22, y, w * 0.78, y, 'cream', 4), circle(w * (0.35 + 0.15 * i), y, 5, 'neon')]
    return out


def d_medalsbutton(name, w, h, rng):
    return [rect(2, 2, w - 4, h - 4, 'dusk', rx=10, op=0.85, stroke='cream', sw=3),
            poly([(w * 0.35, h * 0.15), (w * 0.5, h * 0.45), (w * 0.65, h * 0.15)], 'neon'),
            circle(w / 2, h * 0.6, w * 0.2, 'gold', stroke='cream', sw=2)]


def d_trendle_head(name, w, h, rng):
    # Faces left: the nose points to negative x; the mouth is a clip of its own.
    nose = poly([(w * 0.12, h * 0.5), (0, h * 0.6), (w * 0.12, h * 0.62)], 'skin')
    return draw_face(w, h, rng, mouth=False) + [nose, poly([(w * 0.05, h * 0.45), (w * 0.15, 0), (w * 0.85, 0), (w * 0.95, h * 0.4),
                                         (w * 0.5, h * 0.2)], 'ink'), rect(w * 0.25, h * 0.36, w * 0.5, h * 0.1, 'neon', rx=3)]


def d_trendle_body(name, w, h, rng):
    return [rect(0, 0, w, h, 'gold', rx=8), rect(w * 0.4, 0, w * 0.2, h * 0.5, 'cream'), rect(0, h * 0.82, w, h * 0.18, 'ink')]


def d_trendle_arm(name, w, h, rng):
    return [rect(0, 0, w, h * 0.8, 'gold', rx=w / 2), circle(w / 2, h - w * 0.6, w * 0.6, 'skin')]


def d_trendle_leg(name, w, h, rng):
    return [rect(0, 0, w, h * 0.86, 'cream', rx=w * 0.4, stroke='ink', sw=1.5),
            rect(0, h * 0.84, w * 1.0, h * 0.16, 'ink', rx=4, stroke='cream', sw=1.5)]


# --- The shell's screens: panels, popup, medal badges ------------------------------------------------


def d_panel(name, w, h, rng):
    accent = 'gold' if name.startswith('medals') else 'neon'
    out = [rect(4, 4, w - 8, h - 8, 'ink', rx=22, op=0.92, stroke=accent, sw=6),
           rect(20, 56, w - 40, 3, accent, op=0.7)]
    for _ in range(14):
        out.append(circle(rng.uniform(30, w - 30), rng.uniform(70, h - 20), rng.uniform(1.5, 3), 'cream', 0.35))
    return out


def d_closebutton(name, w, h, rng):
    return [circle(w / 2, h / 2, w / 2 - 3, 'blood', stroke='cream', sw=3),
            line(w * 0.32, h * 0.32, w * 0.68, h * 0.68, 'cream', 5), line(w * 0.68, h * 0.32, w * 0.32, h * 0.68, 'cream', 5)]


def d_banner(name, w, h, rng):
    return [rect(4, 4, w - 8, h - 8, 'ink', rx=18, op=0.92, stroke='gold', sw=5),
            rect(14, h - 22, w - 28, 6, 'neon', rx=3)]


def d_lock(name, w, h, rng):
    return [rect(0, 0, w, h, 'ink', rx=10, op=0.72),
            circle(w / 2, h * 0.38, w * 0.17, 'ink', 0, stroke='concrete', sw=5),
            rect(w * 0.27, h * 0.42, w * 0.46, h * 0.36, 'concrete', rx=4), circle(w / 2, h * 0.58, 3.5, 'ink')]


def d_highlightring(name, w, h, rng):
    return [rect(3, 3, w - 6, h - 6, 'neon', rx=12, op=0, stroke='neon', sw=5)]


def d_stepbutton(name, w, h, rng):
    return [rect(2, 2, w - 4, h - 4, 'cream', rx=9, stroke='dusk', sw=3)]


MEDAL_COLOURS = ['gold', 'neon', 'dusk', 'brick', 'concrete']


def d_medalbadge(name, w, h, rng):
    n = int(name[-2:])
    ribbon = MEDAL_COLOURS[(n - 1) % len(MEDAL_COLOURS)]
    # Rebirth medals (11 to 20) are gold with the count; the deed medals carry their number on colour.
    face = 'gold' if n > 10 else ribbon
    label = str((n - 10) * 10) if n > 10 else str(n)
    return [poly([(w * 0.3, 0), (w * 0.5, h * 0.4), (w * 0.7, 0)], ribbon if n > 10 else 'night'),
            circle(w / 2, h * 0.6, w * 0.38, face, stroke='cream', sw=3),
            circle(w / 2, h * 0.6, w * 0.28, 'ink', 0, stroke='ink', sw=1.5),
            text(w / 2, h * 0.6 + w * 0.12, label, w * 0.32, 'ink' if face in ('gold', 'concrete') else 'cream')]


SHELL_DRAWERS = {
    'medalsPanelArt': d_panel, 'settingsPanelArt': d_panel, 'panelCloseArt': d_closebutton,
    'medalUnlockBanner': d_banner, 'medalLock': d_lock, 'medalHighlightArt': d_highlightring,
    'settingsHighlightArt': d_highlightring, 'stepButtonArt': d_stepbutton,
    **{f'medalBadge{n:02d}': d_medalbadge for n in range(1, 21)},
}


DRAWERS = {
    'head': d_head, 'deadhead': d_deadhead, 'birdhead': d_birdhead, 'statuehead': d_statuehead, 'mouth': d_mouth,
    'jaw': d_jaw, 'brow': d_brow, 'arm': d_limb, 'leg': d_limb, 'hand': d_hand, 'statuehand': d_statuehand,
    'body': d_body, 'lap': d_lap, 'foot': d_foot, 'tail': d_tail, 'hat': d_hat, 'cape': d_cape, 'tie': d_tie,
    'hood': d_hood, 'blanket': d_blanket, 'moose': d_moose, 'pigeon': d_pigeon, 'camera': d_camera, 'wine': d_wine,
    'figure': d_figure, 'cup': d_cup, 'staff': d_staff, 'stool': d_stool, 'jetpack': d_jetpack, 'shadow': d_shadow,
    'guitar': d_guitar, 'ball': d_ball, 'trash': d_trash, 'dumpster': d_dumpster, 'tint': d_tint, 'sky': d_sky,
    'tub': d_tub, 'ramp': d_ramp, 'flagpole': d_flagpole, 'tower': d_tower, 'arrow': d_arrow,
    'letterE': d_letter('E'), 'letterD': d_letter('D'), 'sign': d_sign, 'bloodpool': d_bloodpool,
    'puddle': d_puddle, 'pedestal': d_pedestal, 'floor': d_floor, 'can': d_can, 'frame': d_frame,
    'tapestry': d_tapestry, 'statue': d_statue, 'polaroid': d_polaroid, 'picture': d_picture, 'bulb': d_bulb,
    'phoneface': d_phoneface, 'poster': d_poster, 'screen': d_screen, 'blob': d_blob, 'hallwall': d_hallwall,
    'roof': d_roof, 'stairs': d_stairs, 'scaffold': d_scaffold, 'ledge': d_ledge, 'tuttitle': d_tuttitle,
    'stripe': d_stripe, 'marblefloor': d_marblefloor, 'metal': d_metal, 'tape': d_tape, 'block': d_block,
    'arch': d_arch, 'column': d_column, 'shopfront': d_shopfront, 'bikes': d_bikes, 'shelf': d_shelf,
    'skyline': d_skyline, 'road': d_road, 'roadshadow': d_roadshadow, 'curtain': d_curtain, 'board': d_board,
    'step': d_step, 'room': d_room, 'facade': d_facade, 'prop': d_prop,
}

GAME_DRAWERS = {
    'titleScreen': d_title, 'loaderBar': d_loaderbar, 'tapToStart': d_taptostart, 'tapButton': d_tapbutton,
    'padArt': d_pad, 'padPressGlow': d_pad_glow, 'padPressRim': d_pad_rim, 'jumpButtonArt': d_jumpbutton, 'actionButtonArt': d_actionbutton,
    'settingsButtonArt': d_settingsbutton, 'medalsButtonArt': d_medalsbutton, 'trendleHeadArt': d_trendle_head,
    'trendleBodyArt': d_trendle_body, 'trendleArmArt': d_trendle_arm, 'trendleLegArt': d_trendle_leg,
    'trendleMouthArt': d_mouth, **SHELL_DRAWERS,
}

# The knockers' pieces: drawers and sizes of their own.
from art import knockers  # noqa: E402

for _name, _w, _h, _draw in knockers.pieces(P, rect, circle, ellipse, poly, line):
    GAME_DRAWERS[_name] = _draw
    SIZE_OF[_name] = (_w, _h)

# The hall's deed displays and props: drawers and sizes of their own.
from art import hall_props  # noqa: E402

for _name, _w, _h, _draw in hall_props.ART:
    GAME_DRAWERS[_name] = _draw
    SIZE_OF[_name] = (_w, _h)

# The corpse body's own pieces: the hero's body torn and bloodied by the fall.
from art import corpse_meld  # noqa: E402

for _name, _w, _h, _draw in corpse_meld.pieces(P, rect, circle, ellipse, poly, line):
    GAME_DRAWERS[_name] = _draw
    SIZE_OF[_name] = (_w, _h)


def svg_for(name, opaque):
    """The SVG text of one art class, and the kind of picture it shows."""
    rng = seeded(name)
    kind = 'game' if name in GAME_DRAWERS else kind_of(name)
    w, h = size_of(name, kind if kind != 'game' else 'prop', rng)
    draw = GAME_DRAWERS.get(name) or town.DRAWERS.get(name) or death_clothes.DRAWERS.get(name) or DRAWERS[kind]
    if name in town.DRAWERS:
        kind = 'town'
    body = draw(name, w, h, rng)
    outline = figure_outline(name, kind)
    if outline:
        body = silhouette(body, w, h, outline, FIGURE_OUTLINE)
    if opaque:
        # Opaque art covers its whole rectangle, so what lies under the shapes is part of the picture.
        body = [rect(0, 0, w, h, 'ink')] + body
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}px" height="{h}px" viewBox="0 0 {w} {h}">',
           f'<title>{name}</title>']
    out += body
    out.append('</svg>')
    return '\n'.join(out) + '\n', kind, (w, h)


# --- The hero's stand-in rig: separate pieces that the timelines place and pose --------------------

# name: (w, h, shapes drawer); each piece is drawn facing left with its joint near the top (limbs) or
# its centre (head, torso, hands, feet) so that a timeline can rotate it about its origin.
# Every piece has one silhouette with an outline: light pieces an ink one, dark pieces a cream one, so
# that each reads against every colour of the town behind it. Limbs are capsules that reach half their
# width past both joints, so that a bent knee or elbow never opens a gap.
LINE = 1.6


def trendle_rig_pieces():
    def outlined(fill):
        return 'cream' if fill in ('ink', 'night', 'dusk', 'blood', 'brick') else 'ink'

    def head(w, h):
        return [ellipse(w / 2, h * 0.55, w * 0.46, h * 0.43, 'skin', stroke='ink', sw=LINE),
                poly([(w * 0.04, h * 0.5), (w * 0.15, h * 0.05), (w * 0.85, 0.8), (w * 0.97, h * 0.42),
                      (w * 0.5, h * 0.22)], 'ink'),
                circle(w * 0.32, h * 0.52, w * 0.05, 'ink'), circle(w * 0.58, h * 0.52, w * 0.05, 'ink'),
                poly([(w * 0.12, h * 0.56), (1, h * 0.66), (w * 0.12, h * 0.7)], 'skin', stroke='ink', sw=1)]

    def torso(w, h):
        return [rect(LINE / 2, LINE / 2, w - LINE, h - LINE, 'gold', rx=8, stroke='ink', sw=LINE),
                rect(w * 0.4, LINE, w * 0.2, h * 0.5, 'cream'), rect(LINE, h * 0.82, w - 2 * LINE, h * 0.14, 'ink')]

    def limb(fill, cuff=None):
        def draw(w, h):
            out = [rect(LINE / 2, LINE / 2, w - LINE, h - LINE, fill, rx=(w - LINE) / 2, stroke=outlined(fill),
                        sw=LINE)]
            if cuff:
                out.append(rect(LINE, h - w * 0.5 - h * 0.2, w - 2 * LINE, h * 0.14, cuff))
            return out
        return draw

    def hand_open(w, h):
        fingers = [rect(w * (0.1 + 0.2 * i), 0.5, w * 0.14, h * 0.5, 'skin', rx=w * 0.07, stroke='ink', sw=1)
                   for i in range(4)]
        return fingers + [ellipse(w / 2, h * 0.65, w * 0.43, h * 0.3, 'skin', stroke='ink', sw=1),
                          ellipse(w * 0.86, h * 0.55, w * 0.11, h * 0.2, 'skin', stroke='ink', sw=1)]

    def hand_fist(w, h):
        return [circle(w / 2, h / 2, w * 0.45, 'skin', stroke='ink', sw=1),
                line(w * 0.3, h * 0.3, w * 0.3, h * 0.7, 'ink', 1), line(w * 0.55, h * 0.3, w * 0.55, h * 0.7, 'ink', 1)]

    def foot(w, h):
        return [rect(LINE / 2, LINE / 2, w - LINE, h - LINE, 'ink', rx=(h - LINE) / 2, stroke='cream', sw=LINE),
                rect(w * 0.1, h * 0.62, w * 0.8, h * 0.2, 'cream')]

    def brow(w, h):
        return [rect(0.5, 0.5, w - 1, h - 1, 'ink', rx=h / 2, stroke='cream', sw=1)]

    def glasses(w, h):
        return [rect(0.5, 0.5, w * 0.44, h - 1, 'ink', rx=3, stroke='cream', sw=1),
                rect(w * 0.56, 0.5, w * 0.44 - 0.5, h - 1, 'ink', rx=3, stroke='cream', sw=1),
                rect(w * 0.4, h * 0.3, w * 0.2, h * 0.2, 'ink'), rect(w * 0.06, h * 0.15, w * 0.12, h * 0.3, 'cream', op=0.6)]

    def moustache(w, h):
        return [poly([(0.5, h - 0.5), (w * 0.2, 0.5), (w * 0.5, h * 0.4), (w * 0.8, 0.5), (w - 0.5, h - 0.5),
                      (w * 0.5, h * 0.7)], 'ink', stroke='cream', sw=1)]

    # Limbs: the bone's length plus half the width at each end (tools/timelines/player.py places them
    # half a width above the joint).
    return {
        'trendleRigHead': (46, 50, head), 'trendleRigTorso': (44, 64, torso),
        'trendleRigUpperArm': (14, 30 + 14, limb('gold')), 'trendleRigLowerArm': (12, 28 + 12, limb('gold', 'cream')),
        'trendleRigHandOpen': (16, 16, hand_open), 'trendleRigHandFist': (14, 14, hand_fist),
        'trendleRigUpperLeg': (18, 34 + 18, limb('cream')), 'trendleRigLowerLeg': (16, 32 + 16, limb('cream')),
        'trendleRigFoot': (24, 10, foot), 'trendleRigBrow': (14, 4, brow), 'trendleRigGlasses': (34, 10, glasses),
        'trendleRigMoustache': (22, 7, moustache),
    }


def write_trendle_rig(out_dir):
    """Writes the rig pieces (trendleRig*.svg) beside the named art."""
    write_svgs(out_dir, trendle_rig_pieces())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(here, '..', 'assets', 'art'))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    arts = art_names.all_art()
    from art import blood as blood_art
    wanted = {n + '.svg' for n, _ in arts} | {n + '.svg' for n in blood_art.names()}
    wanted |= {n + '.svg' for n in party_art.PARTY_ART}
    wanted |= {n + '.svg' for n in scenery_art.SCENERY_ART}
    for stale in sorted(set(os.listdir(args.out)) - wanted):
        if stale.endswith('.svg'):
            os.remove(os.path.join(args.out, stale))
    kinds = {}
    for name, opaque in arts:
        svg, kind, _ = svg_for(name, opaque)
        kinds[kind] = kinds.get(kind, 0) + 1
        with open(os.path.join(args.out, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)
    print(f'gen_art: {len(arts)} SVG files in {os.path.normpath(args.out)} '
          f'({len(art_names.LOADER)} loader, {len(art_names.SELF_CACHED)} self-cached, '
          f'{len(art_names.FIRST_USE)} first use, {len(art_names.GAME_ART)} game, {len(art_names.SHELL_ART)} shell)')
    write_trendle_rig(args.out)
    blood_art.write(sys.modules[__name__], args.out)
    party_art.write_party_art(args.out, sys.modules[__name__])
    scenery_art.write(args.out)


if __name__ == '__main__':
    main()
