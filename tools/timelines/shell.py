"""The shell's clips: the root, the loader, the tap to start, the toggles and panels."""

from timelines.dsl import *  # noqa: F401,F403


# Full-window pieces of the title reach this far past each side of the design: the tint and strip
# enough for a 3:1 window, the title art (at most 2048 px wide) for an 8:3 one.
TITLE_MARGIN = 640
TITLE_ART_MARGIN = 512


def game_root():
    zones = [rect(f'soundzone{i}', w=DESIGN_W / 5, h=DESIGN_H, color=INVISIBLE, frm=5, to=30, x=DESIGN_W / 5 * (i - 1))
             for i in range(1, 6)]
    return timeline('GameRoot', frames=30, layers=[
        art('titleScreen', frm=1, to=5, x=-TITLE_ART_MARGIN),
        clip('scalenest_7', name='cam', frm=5, to=30, x=DESIGN_W / 2, y=DESIGN_H / 2),
        clip('deadtintfancy_1116', name='deadtint', frm=5, to=30, x=DESIGN_W / 2, y=DESIGN_H / 2),
        rect('anibox', w=DESIGN_W, h=DESIGN_H, left=0, top=0, color=INVISIBLE, frm=5, to=30),
        *zones,
        clip('glorvanetitlesound_3', name='titlesong', frm=1, to=30),
        clip('glorvanesound_5', name='speaker1', frm=1, to=30),
        clip('TMP3ihjico5tc', name='soundbank', frm=5, to=30),
        clip('uitoggle_1180', name='uibutt', frm=5, to=30, alpha=0.2, x=0, y=20),
        clip('garbagebuttonFITUP_1175', name='Faction', frm=5, to=30, alpha=0.2, x=0, y=DESIGN_H),
        clip('medaltoggle_1173', name='medalbutt', frm=5, to=30, alpha=0.2, x=DESIGN_W, y=20),
        clip('control_1164', name='control', frm=5, to=30, alpha=0.2, x=DESIGN_W, y=DESIGN_H),
        clip('settingsnest_1122', name='settings', frm=5, to=30),
        clip('medalsnest_1134', name='medals', frm=5, to=30),
        clip('medalsunlockalert_1142', name='medalsunlock', frm=5, to=30),
        clip('soundbankmedals_1140', name='soundbankmedals', frm=5, to=30),
        clip('tweeter_1150', name='tweeter', frm=5, to=30),
        clip('subtitles_1190', name='subtitles', frm=5, to=30),
        clip('TMPt7bjfcmhst', name='credits', frm=5, to=30),
        clip('partysoundcontrol_1158', name='partysound', frm=5, to=30),
        clip('loadgraphic_1118', frm=5, to=30, x=0, y=0),
        clip('precache_1', name='precache', frm=1, to=30, x=0, y=0),
    ])


# The title's layout, top to bottom: the sign (the title art's, then the world's above the start
# floor) down to y 405, the tap button centred on y 480, the TAP TO START strip from 556 to 616, the
# loader bar from 632 to 696 (gone once full), and the title's foot from 700, over the hero standing below it.
# The loader's bar: the progress fill grows inside it from the left while the bitmaps are cached
# (frames 3 to 321).
LOADER_BAR_AT = ((DESIGN_W - 600) / 2, 632)
PROGRESS = dict(x=LOADER_BAR_AT[0] + 16, y=LOADER_BAR_AT[1] + 10, w=568, h=28)
TAP_BUTTON_Y = 480
TAP_STRIP = (556, 60)
TITLE_FOOT = 700


def precache():
    # Once full, the bar fades out (frames 322 to 334) before the tap to start comes in over the title.
    fade = [key(322, alpha=1, tween=True), key(334, alpha=0)]
    return timeline('precache_1', frames=371, layers=[
        art('loaderBar', frm=1, to=371, x=LOADER_BAR_AT[0], y=LOADER_BAR_AT[1], keys=fade),
        rect('progress', w=PROGRESS['w'], h=PROGRESS['h'], color='#ff4fa3', frm=1, to=371, x=PROGRESS['x'],
             y=PROGRESS['y'], sx=0, keys=[key(1, sx=0), key(3, sx=0, tween=True), key(321, sx=1),
                                          key(322, sx=1, alpha=1, tween=True), key(334, sx=1, alpha=0)]),
    ])


def tap_to_start():
    return [
        timeline('loadgraphic_1118', frames=51, layers=[
            # The dim tint and the strip span the whole window at any aspect ratio, like the dark tint.
            rect('', w=DESIGN_W + 2 * TITLE_MARGIN, h=DESIGN_H, left=-TITLE_MARGIN, top=0, color='#1a142359',
                 frm=1, to=51),
            rect('', w=DESIGN_W + 2 * TITLE_MARGIN, h=TAP_STRIP[1], left=-TITLE_MARGIN, top=TAP_STRIP[0],
                 color='#1a1423b3', frm=1, to=51),
            # the words (400 x 56 px, their baseline 42 px down) centred, the baseline at 598
            art('tapToStart', frm=1, to=51, x=(DESIGN_W - 400) / 2, y=598 - 42),
            # The title's foot: the start's framing shows only the hero's head at the bottom edge (from
            # y 700), so a band of night (art/scenery.py) closes the title there, across the whole window.
            art('titleFoot', name='foot', frm=1, to=51, x=-TITLE_MARGIN, y=TITLE_FOOT - 12,
                sx=(DESIGN_W + 2 * TITLE_MARGIN) / 64),
            clip('tapbutt_1119', name='butt', frm=1, to=51, x=DESIGN_W / 2, y=TAP_BUTTON_Y, alpha=0,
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


# --- The medals -----------------------------------------------------------------------------------

# Medal N (1 to 20): its name (shown and spoken) and what wins it.
MEDALS = [
    ('Hot Water', 'Take a soak in the hot tub on the roof.'),
    ('Cold One', 'Find the beer can and drink it.'),
    ('Say Cheese', 'Take the polaroid.'),
    ('Four Eyes', 'Put on the glasses.'),
    ('Vandal', 'Paint the billboard.'),
    ('The End', 'Sit through the credits.'),
    ('Lip Fur', 'Grow the moustache.'),
    ('Rattle Can', 'Pick up the spray can.'),
    ('Marked Man', 'Meet the hit men.'),
    ('Skewered', 'Land on the spike.'),
    ('Ten Bodies', 'Come back ten times.'),
    ('Twenty Bodies', 'Come back twenty times.'),
    ('Thirty Bodies', 'Come back thirty times.'),
    ('Forty Bodies', 'Come back forty times.'),
    ('Fifty Bodies', 'Come back fifty times.'),
    ('Sixty Bodies', 'Come back sixty times.'),
    ('Seventy Bodies', 'Come back seventy times.'),
    ('Eighty Bodies', 'Come back eighty times.'),
    ('Ninety Bodies', 'Come back ninety times.'),
    ('A Hundred Bodies', 'Come back a hundred times.'),
]

MEDAL_OPEN_SOUND = 'medal_open.mp3'
MEDAL_CLOSE_SOUND = 'medal_close.mp3'


def medal_voice(n):
    """The spoken name of medal n, as tools/gen_voices.sh writes it."""
    return f'medalname{n:02d}.mp3'


def medal_art(n):
    return f'medalBadge{n:02d}'


BADGE = 56  # the badge art's side


def medal_sounds():
    return [
        timeline('soundbankmedals_1140', layers=[
            clip('medaleffects_1145', name='effects'),
            clip('medalspeech_1146', name='speech'),
        ]),
        # Frame 1 is silent; the clips stop on every frame and sound when they are sent to one.
        timeline('medaleffects_1145', frames=3, sounds=[sound(2, MEDAL_OPEN_SOUND), sound(3, MEDAL_CLOSE_SOUND)]),
        timeline('medalspeech_1146', frames=21, sounds=[sound(n + 1, medal_voice(n)) for n in range(1, 21)]),
    ]


def unlock_popup():
    # A banner that drops in from above the screen on frames 2 to 12 and leaves on frames 106 to 118. It
    # comes to rest just below the tweet card's place (feed.py: y 36 to 212), which would cover it.
    cx, top = DESIGN_W / 2, 228
    out_y, in_y = -150, top
    drop = [key(1, y=out_y), key(2, y=out_y, tween=True), key(12, y=in_y), key(106, y=in_y, tween=True),
            key(118, y=out_y)]
    return [
        timeline('medalsunlockalert_1142', frames=120, layers=[
            art('medalUnlockBanner', x=cx - 200, y=out_y, keys=[dict(k, x=cx - 200) for k in drop]),
            text('title', 'MEDAL UNLOCKED', w=260, h=30, size=22, color='#e6b43c', x=cx - 110, y=out_y,
                 keys=[dict(k, x=cx - 110, y=k['y'] + 18) for k in drop]),
            clip('medalsunlockbadge_1143', name='medals', x=cx - 140, y=out_y,
                 keys=[dict(k, x=cx - 140, y=k['y'] + 60) for k in drop]),
        ]),
        # The badge animation: a slow pulse around the badge, which keeps its own frame.
        timeline('medalsunlockbadge_1143', frames=40, layers=[
            clip('medalbadges_1144', name='medals',
                 keys=[key(1, sx=1, sy=1, tween=True), key(20, sx=1.2, sy=1.2, tween=True), key(40, sx=1, sy=1)]),
        ]),
        # Frame N shows medal N with its name beside it.
        timeline('medalbadges_1144', frames=20, layers=[
            layer for n, (name, _) in enumerate(MEDALS, start=1) for layer in (
                art(medal_art(n), frm=n, to=n, x=-BADGE / 2, y=-BADGE / 2),
                text('name', name, w=230, h=30, size=22, frm=n, to=n, x=BADGE / 2 + 14, y=-4),
            )
        ]),
    ]


# The panels slide over 28 frames between their closed frame 2 and their open frame 30.
PANEL = dict(x=100, y=40, w=600, h=400)


def slide(on_x, off_x, y=0):
    return dict(x=off_x, y=y, keys=[key(1, x=off_x), key(2, x=off_x, tween=True), key(30, x=on_x)])


def panel(symbol, content_symbol, content_name, panel_art, title, from_left):
    px, py = PANEL['x'], PANEL['y']
    off = -DESIGN_W if from_left else DESIGN_W

    def at(x, y=0):
        return slide(px + x, px + x + off, py + y)

    return timeline(symbol, frames=30, layers=[
        art(panel_art, **at(0)),
        text('title', title, w=300, h=34, size=26, color='#ff4fa3', **at(24, 14)),
        clip(content_symbol, name=content_name, **at(0)),
        clip('panelclosebutton_1139', name='buttOut', **at(PANEL['w'] - 56, 10)),
    ])


def medal_cell(n):
    """The top-left corner of medal n's cell on the board."""
    col, row = (n - 1) % 5, (n - 1) // 5
    return 26 + col * 68, 70 + row * 76


def medal_board():
    layers = []
    for n in range(1, 21):
        x, y = medal_cell(n)
        layers.append(art(medal_art(n), x=x, y=y))
    for n in range(1, 21):
        x, y = medal_cell(n)
        layers.append(clip('medallock_1137', name=f'lock{n:02d}', x=x, y=y))
    hx, hy = medal_cell(1)
    info_x, info_y = 390, 70
    layers += [
        clip('medalhighlights_1138', name='highlights', x=hx - 6, y=hy - 6),
        clip('medalinfo_1136', name='medals', x=info_x, y=info_y),
    ]
    for n in range(1, 21):
        x, y = medal_cell(n)
        layers.append(rect(f'butt{n:02d}', w=BADGE + 8, h=BADGE + 8, left=-4, top=-4, color=INVISIBLE, x=x, y=y))

    highlight_keys = []
    for f in range(1, 22):
        x, y = medal_cell(max(f - 1, 1))
        highlight_keys.append(key(f, x=x - hx, y=y - hy))
    info = []
    for n, (name, how) in enumerate(MEDALS, start=1):
        f = n + 1
        info += [art(medal_art(n), frm=f, to=f, x=50, y=0, sx=2, sy=2),
                 text('name', name, w=190, h=30, size=20, color='#e6b43c', align='center', frm=f, to=f, y=130),
                 text('how', how, w=190, h=60, size=14, color='#efe3c6', align='center', frm=f, to=f, y=164)]
    return [
        timeline('achievementsnest_1135', frames=2, layers=layers),
        timeline('medallock_1137', layers=[art('medalLock')]),
        timeline('medalhighlights_1138', frames=21, layers=[
            art('medalHighlightArt', keys=highlight_keys)]),
        timeline('medalinfo_1136', frames=21, layers=[
            text('hint', 'Choose a medal', w=190, h=30, size=18, color='#efe3c6', align='center', frm=1, to=1, y=50),
            *info,
            clip('medallock_1137', name='lock', x=50, y=0, sx=2, sy=2),
        ]),
    ]


# The settings page: a row of five size steps and a row of five opacity steps, the previews beside.
STEP_W, STEP_H = 56, 44


def step_at(i):
    """The top-left corner of step button i (1 to 10) on the page."""
    col, row = (i - 1) % 5, (i - 1) // 5
    return 40 + col * 66, 110 + row * 130


def settings_page():
    layers = [
        text('sizeLabel', 'SIZE', w=200, h=26, size=18, color='#efe3c6', x=40, y=80),
        text('alphaLabel', 'OPACITY', w=200, h=26, size=18, color='#efe3c6', x=40, y=210),
    ]
    for i in range(1, 11):
        x, y = step_at(i)
        layers += [art('stepButtonArt', x=x, y=y),
                   text(f'label{i:02d}', str((i - 1) % 5 + 1), w=STEP_W, h=STEP_H, size=22, color='#1a1423',
                        align='center', x=x, y=y + 8)]
    for row, name in ((0, 'highlights01'), (1, 'highlights02')):
        x, y = step_at(1 + 5 * row)
        layers.append(clip('settingshighlights_1126', name=name, x=x - 5, y=y - 5))
    layers += [
        clip('hollownav_1128', name='hollownav', x=470, y=150, alpha=0.2),
        clip('hollownav2_1129', name='hollownav2', x=470, y=290, alpha=0.2),
    ]
    for i in range(1, 11):
        x, y = step_at(i)
        layers.append(rect(f'butt{i:02d}', w=STEP_W, h=STEP_H, color=INVISIBLE, x=x, y=y))
    return [
        timeline('settingsnest2_1124', layers=layers),
        timeline('settingshighlights_1126', frames=5, layers=[
            art('settingsHighlightArt', keys=[key(f, x=step_at(f)[0] - step_at(1)[0]) for f in range(1, 6)])]),
        # The previews: the pad and the jump and action buttons, drawn small about their centres.
        timeline('hollownav_1128', layers=[art('padArt', x=-42, y=-42, sx=0.35, sy=0.35)]),
        timeline('hollownav2_1129', layers=[art('jumpButtonArt', x=-60, y=-26, sx=0.4, sy=0.4),
                                             art('actionButtonArt', x=10, y=-22, sx=0.4, sy=0.4)]),
    ]


def panels():
    return [
        timeline('glorvanetitlesound_3'),
        panel('settingsnest_1122', 'settingsnest2_1124', 'settings', 'settingsPanelArt', 'SETTINGS', True),
        panel('medalsnest_1134', 'achievementsnest_1135', 'medals', 'medalsPanelArt', 'MEDALS', False),
        timeline('panelclosebutton_1139', layers=[art('panelCloseArt')]),
        *medal_board(),
        *settings_page(),
        *unlock_popup(),
        *medal_sounds(),
    ]


def timelines():
    return [game_root(), precache(), *tap_to_start(), *toggles(), *panels()]
