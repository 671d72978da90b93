"""The shell's clips: the root, the loader, the tap to start, the toggles and panels."""

from timelines.dsl import *  # noqa: F401,F403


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


# The two toggles at the top corners; each origin lies on its outer screen edge.
TOGGLE = 60


def toggles():
    return [
        timeline('uitoggle_1180', layers=[clip('settingsToggleButton', name='buttUp', x=10, y=0)]),
        timeline('settingsToggleButton', layers=[art('settingsButtonArt')]),
        timeline('medaltoggle_1173', layers=[clip('medalsToggleButton', name='buttUp', x=-10 - TOGGLE, y=0)]),
        timeline('medalsToggleButton', layers=[art('medalsButtonArt')]),
    ]


def panels():
    return [
        timeline('glorvanetitlesound_3'),
        timeline('settingsnest_1122', frames=30),
        timeline('medalsnest_1134', frames=30),
        timeline('medalsunlockalert_1142'),
        timeline('soundbankmedals_1140'),
    ]


def timelines():
    return [game_root(), precache(), *tap_to_start(), *toggles(), *panels()]
