"""Clips of the death, character and feed subsystems that the root holds, and the corpse manager."""

from timelines.dsl import *  # noqa: F401,F403

# The dark screen: the renderer places its tint bitmap (art `deadtint`, a flat translucent dark square
# of TINT_ART pixels) with its top-left corner at (-TINT_AT, -TINT_AT) of its own space; the overlay
# stretches the renderer so that the square covers the overlay's box. A flat colour stretches without
# loss, so the art stays small (a tenth of the 1490 pixels that its offset was made for).
TINT_ART, TINT_AT = 149, 745
TINT_FRAMES, TINT_DARK, TINT_HOLD, TINT_LIGHT = 40, 2, 20, 21

# The tweet overlay: a card box over the top of the screen; one stand-in text per card frame.
CARD_W, CARD_H = 560, 150
CARD_X, CARD_Y = (DESIGN_W - CARD_W) / 2, 40
TWEETER_FRAMES = 110
FIXED_CARDS = range(3, 28)
OTHER_CARDS = [29, 30, 31, *range(100, 111)]
RANDOM_CARDS = 100


# Placed at the camera's own x and y, which swing from 327 to 617 and from 145 to 830, the tint is not
# zoomed with the world: it must cover every window the stage is fitted into (a wider window shows more
# of the stage on both sides). A box this large covers windows up to about 15 times wider than high; the
# renderer clips the fill to the window, so the extra area costs nothing.
TINT_LEFT, TINT_TOP, TINT_RIGHT, TINT_BOTTOM = -4000, -2000, 4800, 2500


def dead_tint():
    sx = (TINT_RIGHT - TINT_LEFT) / TINT_ART
    sy = (TINT_BOTTOM - TINT_TOP) / TINT_ART
    at = {'x': TINT_LEFT + TINT_AT * sx, 'y': TINT_TOP + TINT_AT * sy, 'sx': sx, 'sy': sy}
    return [
        timeline('deadtintfancy_1116', frames=TINT_FRAMES, labels=[('dark', TINT_DARK), ('light', TINT_LIGHT)],
                 layers=[clip('deadtintrender_1117', keys=[
                     key(1, alpha=0, **at), key(TINT_DARK, alpha=0.05, tween=True, **at),
                     key(TINT_HOLD, alpha=1, **at), key(TINT_LIGHT, alpha=1, tween=True, **at),
                     key(TINT_FRAMES, alpha=0, **at)])]),
        timeline('deadtintrender_1117'),
    ]


def card_text(frame, value):
    return text('card', value, w=CARD_W - 40, h=CARD_H - 40, size=22, color='#1d2433', frm=frame, to=frame,
                x=CARD_X + 20, y=CARD_Y + 20)


def tweeter():
    cards = [card_text(f, f'@trendle  card {f - 2}: typing this on my tablet in the street') for f in FIXED_CARDS]
    cards += [card_text(f, f'@trendle  card {f}') for f in OTHER_CARDS]
    return timeline('tweeter_1150', frames=TWEETER_FRAMES, layers=[
        rect('cardbox', w=CARD_W, h=CARD_H, left=CARD_X, top=CARD_Y, color='#f4f1e8', frm=2),
        *cards,
        # the random feed stays for the overlay's whole life (it remembers what it showed) and shows on
        # frame 2 only
        clip('tweetsbigrandom_1151', name='biggie', x=CARD_X + 20, y=CARD_Y + 20,
             keys=[key(1, visible=False), key(2, visible=True), key(3, visible=False)]),
    ])


def random_feed():
    return timeline('tweetsbigrandom_1151', frames=RANDOM_CARDS + 1, layers=[
        text('card', f'@trendle  random {f}: the town never sleeps', w=CARD_W - 40, h=CARD_H - 40, size=22,
             color='#1d2433', frm=f, to=f) for f in range(1, RANDOM_CARDS + 1)])


def timelines():
    return [
        *dead_tint(),
        tweeter(),
        random_feed(),
        timeline('subtitles_1190'),
        # The credits: resting on frame 1 until the last speech line plays them (the ending fills them).
        timeline('TMPt7bjfcmhst', frames=2),
    ]
