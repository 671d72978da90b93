"""Clips of the death, character and feed subsystems that the root holds, and the corpse manager."""

from timelines.dsl import *  # noqa: F401,F403

# The dark screen: the renderer places its tint bitmap (art `deadtint`, a flat translucent dark square
# of TINT_ART pixels) with its top-left corner at (-TINT_AT, -TINT_AT) of its own space; the overlay
# stretches the renderer so that the square covers the overlay's box. A flat colour stretches without
# loss, so the art stays small (a tenth of the 1490 pixels that its offset was made for).
TINT_ART, TINT_AT = 149, 745
TINT_FRAMES, TINT_DARK, TINT_HOLD, TINT_LIGHT = 40, 2, 20, 21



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


def timelines():
    return [
        *dead_tint(),
    ]
