#!/usr/bin/env python3
"""Writes the clip timelines: one JSON file per symbol into assets/timelines/<symbol>.json.

Usage: python3 tools/gen_timelines.py [--out DIR]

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

DESIGN_W, DESIGN_H = 800, 480
INVISIBLE = '#ffffff00'  # hit areas: nothing shows, the box still takes part in hit tests
ZONE = '#00ff0040'  # marker boxes that their owners hide

TRANSFORM_FIELDS = ('x', 'y', 'sx', 'sy', 'rot', 'alpha', 'visible')


# --- Helpers --------------------------------------------------------------------------------------


def _transform(fields):
    out = {}
    for k, v in fields.items():
        if k not in TRANSFORM_FIELDS:
            raise ValueError(f'unknown transform field {k!r}')
        out[k] = v
    return out


def key(frame, tween=False, **fields):
    """A keyframe: from `frame` on the named fields take these values; tween=True eases them
    linearly towards the next key."""
    k = {'frame': frame}
    k.update(_transform(fields))
    if tween:
        k['tween'] = True
    return k


def _layer(kind, name, frm, to, keys, fields):
    layer = {'kind': kind}
    if name:
        layer['name'] = name
    if frm is not None:
        layer['from'] = frm
    if to is not None:
        layer['to'] = to
    layer.update(_transform(fields))
    if keys:
        layer['keys'] = list(keys)
    return layer


def clip(symbol, name=None, frm=None, to=None, keys=None, **fields):
    """An instance of another symbol."""
    layer = _layer('clip', name, frm, to, keys, fields)
    layer['symbol'] = symbol
    return layer


def art(art_name, name=None, frm=None, to=None, keys=None, **fields):
    """A library bitmap, its top-left corner at the layer's origin."""
    layer = _layer('art', name, frm, to, keys, fields)
    layer['art'] = art_name
    return layer


def rect(name, w, h, left=0, top=0, color=ZONE, frm=None, to=None, keys=None, **fields):
    """A filled box from (left, top) to (left + w, top + h) in the layer's own space."""
    layer = _layer('rect', name, frm, to, keys, fields)
    layer.update({'w': w, 'h': h, 'left': left, 'top': top, 'color': color})
    return layer


def text(name, value, w, h, size=16, color='#ffffff', align='left', frm=None, to=None, keys=None, **fields):
    """A text field of a w x h box."""
    layer = _layer('text', name, frm, to, keys, fields)
    layer.update({'text': value, 'size': size, 'color': color, 'w': w, 'h': h, 'align': align})
    return layer


def sound(frame, file, sync='event', loop=False):
    s = {'frame': frame, 'file': file, 'sync': sync}
    if loop:
        s['loop'] = True
    return s


def timeline(symbol, frames=1, layers=(), labels=(), sounds=()):
    t = {'symbol': symbol, 'frames': frames, 'labels': [[n, f] for n, f in labels], 'layers': list(layers)}
    if sounds:
        t['sounds'] = list(sounds)
    check(t)
    return t


def check(t):
    """Catches mistakes in a table before a file is written."""
    frames = t['frames']
    assert frames >= 1, t['symbol']
    names = [n for n, _ in t['labels']]
    assert len(names) == len(set(names)), f'{t["symbol"]}: a label appears twice'
    for n, f in t['labels']:
        assert 1 <= f <= frames, f'{t["symbol"]}: label {n} on frame {f}'
    for layer in t['layers']:
        frm, to = layer.get('from', 1), layer.get('to', frames)
        assert 1 <= frm <= to <= frames, f'{t["symbol"]}: span {frm}-{to} of {layer}'
        last = frm
        for k in layer.get('keys', []):
            assert frm <= k['frame'] <= to and k['frame'] >= last, f'{t["symbol"]}: key {k} of {layer}'
            last = k['frame']


# --- The start-up: root, loader, tap to start -----------------------------------------------------


def game_root():
    zones = [rect(f'soundzone{i}', w=160, h=DESIGN_H, color=ZONE, frm=5, to=30, x=160 * (i - 1))
             for i in range(1, 6)]
    return timeline('GameRoot', frames=30, layers=[
        art('titleScreen', frm=1, to=5),
        clip('scalenest_7', name='cam', frm=5, to=30, x=DESIGN_W / 2, y=DESIGN_H / 2),
        clip('deadtintfancy_1116', name='deadtint', frm=5, to=30, x=DESIGN_W / 2, y=DESIGN_H / 2),
        rect('anibox', w=DESIGN_W, h=DESIGN_H, left=0, top=0, color=ZONE, frm=5, to=30),
        *zones,
        clip('glorvanetitlesound_3', name='titlesong', frm=1, to=30),
        rect('speaker1', w=10, h=10, color=ZONE, frm=1, to=30),
        clip('TMP3ihjico5tc', name='soundbank', frm=5, to=30),
        clip('uitoggle_1180', name='uibutt', frm=5, to=30, x=0, y=20),
        clip('garbagebuttonFITUP_1175', name='Faction', frm=5, to=30, x=0, y=DESIGN_H),
        clip('medaltoggle_1173', name='medalbutt', frm=5, to=30, x=DESIGN_W, y=20),
        clip('control_1164', name='control', frm=5, to=30, x=DESIGN_W, y=DESIGN_H),
        clip('settingsnest_1122', name='settings', frm=5, to=30),
        clip('medalsnest_1134', name='medals', frm=5, to=30),
        clip('medalsunlockalert_1142', name='medalsunlock', frm=5, to=30),
        clip('soundbankmedals_1140', name='soundbankmedals', frm=5, to=30),
        clip('tweeter_1150', name='tweeter', frm=5, to=30),
        clip('subtitles_1190', name='subtitles', frm=5, to=30),
        clip('TMPt7bjfcmhst', name='credits', frm=5, to=30),
        clip('partysound_1100', name='partysound', frm=5, to=30),
        clip('loadgraphic_1118', frm=5, to=30, x=0, y=0),
        clip('precache_1', name='precache', frm=1, to=30, x=0, y=0),
    ])


# The loader's look: the bar art sits low on the title, the progress fill grows inside it from the
# left while the bitmaps are cached (frames 3 to 321).
LOADER_BAR_AT = (80, 385)
PROGRESS = dict(x=100, y=400, w=600, h=32)


def precache():
    return timeline('precache_1', frames=371, layers=[
        art('loaderBar', frm=1, to=371, x=LOADER_BAR_AT[0], y=LOADER_BAR_AT[1]),
        rect('progress', w=PROGRESS['w'], h=PROGRESS['h'], color='#ff4fa3', frm=1, to=371, x=PROGRESS['x'],
             y=PROGRESS['y'], sx=0, keys=[key(1, sx=0), key(3, sx=0, tween=True), key(321, sx=1)]),
    ])


def tap_to_start():
    return [
        timeline('loadgraphic_1118', frames=51, layers=[
            art('tapToStart', frm=1, to=51),
            clip('tapbutt_1119', name='butt', frm=1, to=51, x=DESIGN_W / 2, y=DESIGN_H / 2, alpha=0,
                 keys=[key(1, alpha=0, tween=True), key(30, alpha=1)]),
        ]),
        timeline('tapbutt_1119', layers=[art('tapButton', x=-70, y=-70)]),
    ]


# --- The on-screen controls -----------------------------------------------------------------------

# The pad: its origin is its right-bottom corner, its art a 240 x 240 cross 20 px in from the corner.
PAD_ART_AT = (-260, -260)
PAD_BUTTON = 80  # side of each button's square
PAD_CENTRES = {'Up': (-140, -220), 'Down': (-140, -60), 'Left': (-220, -140), 'Right': (-60, -140)}
PAD_VISUALS = {'Up': ('upG', 'buttvisualup_1165'), 'Down': ('downG', 'buttvisualdown_1168'),
               'Left': ('leftG', 'buttvisualleft_1169'), 'Right': ('rightG', 'buttvisualright_1170')}


def hit_area(symbol, w, h):
    """A one-frame touch area centred on its origin."""
    return timeline(symbol, layers=[rect('hit', w=w, h=h, left=-w / 2, top=-h / 2, color=INVISIBLE)])


def press_visual(symbol):
    """Frame 2 released, frame 15 fully pressed; the rim `edge` is shown from frame 3 on."""
    s = PAD_BUTTON
    return timeline(symbol, frames=15, layers=[
        rect('glow', w=s, h=s, left=-s / 2, top=-s / 2, color='#ff4fa3', alpha=0,
             keys=[key(1, alpha=0), key(2, alpha=0, tween=True), key(15, alpha=0.6)]),
        clip('buttEdge', name='edge'),
    ])


def button_edge():
    s, t = PAD_BUTTON + 6, 4
    half = s / 2
    return timeline('buttEdge', layers=[
        rect('', w=s, h=t, left=-half, top=-half, color='#efe3c6'),
        rect('', w=s, h=t, left=-half, top=half - t, color='#efe3c6'),
        rect('', w=t, h=s, left=-half, top=-half, color='#efe3c6'),
        rect('', w=t, h=s, left=half - t, top=-half, color='#efe3c6'),
    ])


def pad():
    buttons = [clip(f'padButton{d}', name=f'butt{d}', x=cx, y=cy) for d, (cx, cy) in PAD_CENTRES.items()]
    visuals = [clip(PAD_VISUALS[d][1], name=PAD_VISUALS[d][0], x=cx, y=cy) for d, (cx, cy) in PAD_CENTRES.items()]
    out = [timeline('control_1164', frames=6, layers=[art('padArt', x=PAD_ART_AT[0], y=PAD_ART_AT[1]), *buttons,
                                                        *visuals])]
    out += [hit_area(f'padButton{d}', PAD_BUTTON, PAD_BUTTON) for d in PAD_CENTRES]
    out += [press_visual(symbol) for _, symbol in PAD_VISUALS.values()]
    out.append(button_edge())
    return out


# The jump and action cluster: origin at its left-bottom corner, the jump button outermost.
JUMP_AT, JUMP_SIZE = (90, -100), 130
ACTION_AT, ACTION_SIZE = (225, -75), 110


def button_cluster():
    j, a = JUMP_SIZE, ACTION_SIZE
    pressed = 0.9
    return [
        timeline('garbagebuttonFITUP_1175', layers=[
            clip('jumpButtonHit', name='buttJump', x=JUMP_AT[0], y=JUMP_AT[1]),
            clip('jumpButtonLook', name='jumpButt', x=JUMP_AT[0], y=JUMP_AT[1]),
            clip('actionButtonHit', name='stance00', x=ACTION_AT[0], y=ACTION_AT[1]),
            clip('actionButtonLook', name='stance04visual', x=ACTION_AT[0], y=ACTION_AT[1]),
        ]),
        hit_area('jumpButtonHit', j, j),
        # Frame 1 released, frame 2 pressed: a little smaller and dimmer about the button's centre.
        timeline('jumpButtonLook', frames=2, layers=[
            art('jumpButtonArt', x=-j / 2, y=-j / 2,
                keys=[key(1, x=-j / 2, y=-j / 2),
                      key(2, x=-j * pressed / 2, y=-j * pressed / 2, sx=pressed, sy=pressed, alpha=0.7)]),
        ]),
        hit_area('actionButtonHit', a, a),
        timeline('actionButtonLook', layers=[art('actionButtonArt', x=-a / 2, y=-a / 2)]),
    ]


# The two toggles at the top corners; each origin lies on its outer screen edge.
TOGGLE = 60


def toggles():
    return [
        timeline('uitoggle_1180', layers=[clip('settingsToggleButton', name='buttUp', x=10, y=0)]),
        timeline('settingsToggleButton', layers=[art('settingsButtonArt')]),
        timeline('medaltoggle_1173', layers=[clip('medalsToggleButton', name='buttUp', x=-10 - TOGGLE, y=0)]),
        timeline('medalsToggleButton', layers=[art('medalsButtonArt')]),
    ]


# --- The world and the player (placeholders that later work fills in) -----------------------------

# Where the player stands when the world starts: the tutorial street's start, on the floor line y 0.
PLAYER_START = (-2882, -12.1)


def world():
    px, py = PLAYER_START
    return [
        timeline('scalenest_7', layers=[clip('capsule_8', name='main', x=0, y=0)]),
        timeline('capsule_8', frames=30, layers=[
            art('tutbg3', x=px - 460, y=-342),
            art('tutbg4', x=px, y=-342),
            art('tutFloor1', x=px - 350, y=0),
            clip('charbrightness_154', name='trendle', x=px, y=py),
            rect('speaker1', w=10, h=10, left=-5, top=-5, color=ZONE, x=px, y=py - 60),
        ] + [clip('roadHolder', name='road%d' % n, x=px + 1400 * n, y=40) for n in range(1, 5)]),
        # The street's four road clips; each holds the blood road `road` whose stages the corpses step.
        timeline('roadHolder', layers=[clip('bloodRoad', name='road')]),
        timeline('bloodRoad', layers=[art('road1')]),
        timeline('charbrightness_154', frames=2, labels=[('alive', 1), ('dead', 2)], layers=[
            clip('facing_155', name='nugget', frm=1, to=2),
        ]),
        # Frame 1 faces left (the art's own direction), frame 2 right.
        timeline('facing_155', frames=2, layers=[
            clip('TMP3gfn9co5qo', name='char', keys=[key(1, sx=1), key(2, sx=-1)]),
        ]),
        # A standing figure, its origin between the feet.
        timeline('TMP3gfn9co5qo', layers=[
            art('trendleArmArt', x=14, y=-120),
            art('trendleLegArt', x=2, y=-64),
            art('trendleLegArt', x=-20, y=-64),
            art('trendleBodyArt', x=-22, y=-122),
            art('trendleArmArt', x=-30, y=-120),
            clip('nurohead_14', name='head', x=0, y=-120),
        ]),
        timeline('nurohead_14', layers=[
            art('trendleHeadArt', x=-23, y=-50),
            clip('vorpslitMOUFopen_18', name='mouth', x=-16, y=-17),
        ]),
        timeline('vorpslitMOUFopen_18', layers=[art('trendleMouthArt')]),
    ]


def other_children():
    return [
        # The death tint: frame 1 hidden at rest, "dark" darkens up to frame 20, "light" lightens back.
        timeline('deadtintfancy_1116', frames=40, labels=[('dark', 2), ('light', 21)]),
        timeline('glorvanetitlesound_3'),
        timeline('TMP3ihjico5tc'),
        timeline('settingsnest_1122', frames=30),
        timeline('medalsnest_1134', frames=30),
        timeline('medalsunlockalert_1142'),
        timeline('soundbankmedals_1140'),
        timeline('tweeter_1150'),
        timeline('subtitles_1190'),
        timeline('TMPt7bjfcmhst'),
        timeline('partysound_1100'),
    ]


def all_timelines():
    out = [game_root(), precache(), *tap_to_start(), *pad(), *button_cluster(), *toggles(), *world(),
           *other_children()]
    symbols = [t['symbol'] for t in out]
    assert len(symbols) == len(set(symbols)), 'a symbol is defined twice'
    return out



def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(here, '..', 'assets', 'timelines'))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tls = all_timelines()
    for t in tls:
        with open(os.path.join(args.out, t['symbol'] + '.json'), 'w', encoding='utf-8') as f:
            json.dump(t, f, indent=1)
            f.write('\n')
    print(f'gen_timelines: {len(tls)} timelines in {os.path.normpath(args.out)}')


if __name__ == '__main__':
    main()
