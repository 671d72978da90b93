"""The body's clips: the on-screen controls, the camera and the physics body."""

from timelines.dsl import *  # noqa: F401,F403


# The pad: its origin is its right-bottom corner, its art a 240 x 240 cross 20 px in from the corner.
PAD_ART_AT = (-260, -260)
PAD_BUTTON = 80  # side of each button's square
PAD_CENTRES = {'Up': (-140, -220), 'Down': (-140, -60), 'Left': (-220, -140), 'Right': (-60, -140)}
PAD_VISUALS = {'Up': ('upG', 'buttvisualup_1165'), 'Down': ('downG', 'buttvisualdown_1168'),
               'Left': ('leftG', 'buttvisualleft_1169'), 'Right': ('rightG', 'buttvisualright_1170')}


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


def camera_and_body():
    return [
        timeline('scalenest_7', layers=[clip('capsule_8', name='main', x=0, y=0)]),
        timeline('charbrightness_154', frames=2, labels=[('alive', 1), ('dead', 2)], layers=[
            clip('facing_155', name='nugget', frm=1, to=2),
        ]),
        # Frame 1 faces left (the art's own direction), frame 2 right.
        timeline('facing_155', frames=2, layers=[
            clip('TMP3gfn9co5qo', name='char', keys=[key(1, sx=1), key(2, sx=-1)]),
        ]),
    ]


def timelines():
    return [*pad(), *button_cluster(), *camera_and_body()]
