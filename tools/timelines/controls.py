"""The on-screen controls (pad, jump and action cluster) and the invisible walls, ceilings, hang points
and trigger zones of the town."""

from timelines.dsl import *  # noqa: F401,F403


# The pad: its origin is its right-bottom corner, its art a 240 x 240 cross 20 px in from the corner.
PAD_ART_AT = (-260, -260)
PAD_BUTTON = 80  # side of each button's square
PAD_CENTRES = {'Up': (-140, -220), 'Down': (-140, -60), 'Left': (-220, -140), 'Right': (-60, -140)}
PAD_VISUALS = {'Up': ('upG', 'buttvisualup_1165'), 'Down': ('downG', 'buttvisualdown_1168'),
               'Left': ('leftG', 'buttvisualleft_1169'), 'Right': ('rightG', 'buttvisualright_1170')}


def press_visual(symbol):
    """Frame 2 released, frame 15 fully pressed; the rim `edge` is shown from frame 3 on."""
    # The glow fills the arrow button's rounded square (76 px); the rim follows it just outside.
    return timeline(symbol, frames=15, layers=[
        art('padPressGlow', name='glow', x=-38, y=-38, alpha=0,
            keys=[key(1, alpha=0), key(2, alpha=0, tween=True), key(15, alpha=0.6)]),
        clip('buttEdge', name='edge'),
    ])


def button_edge():
    return timeline('buttEdge', layers=[art('padPressRim', x=-42, y=-42)])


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



# The invisible clips of the town. Each is one box in the clip's own space; the world places and scales
# them. Walls and zones stand on their origin (the floor surface), ceilings hang from theirs, hang points
# are centred on the grab point (the body hangs 138 px below it).
WALL_BOX = (24, 300)
CEILING_BOX = (240, 24)
HANG_BOX = (30, 30)
ZONE_BOX = (160, 240)
HOTSPOT_BOX = (120, 200)
# The two ceilings that stay visible draw a piece of the place they stand in over their box: the hall's
# gilt lintel and a steel beam under the party roof (art/scenery.py), as large as the box.
VISIBLE_CEILINGS = {'blocker1_1005': 'ceilingBeam', 'blocker1hohOn_1036': 'hallLintel'}

SIDE_WALLS = ('bookendleft_32', 'bookendright_42', 'bookendrightfreefallspecial_1009', 'bookendleftspecial1_40',
              'bookendrightspecial1_41', 'bookenddeath_15', 'bookendspecialunblocker_39')
CEILINGS = ('blocker1_1005', 'blocker1hohOn_1036', 'blocker1mainOn_38', 'blocker1tutOn_35', 'blocker1special1_1007',
            'blocker1special2_1010')
HANG_POINTS = ('grabber1_1002', 'grabber1mainOn_36', 'grabber1tutOn_34', 'grabber2_1003', 'grabber2hottub_1017',
               'grabber2mainOn_37', 'grabber2tutOn_33')
TRIGGER_ZONES = ('xtantrumL_43', 'xtantrumR_44', 'zoneturnfootsoundoff_1004')
# Hotspot class -> frames. The billboard's is stepped one frame per use; the remark's and the maiden's
# play through once and come back to rest on frame 1.
HOTSPOTS = {'hotspotglasses': 1, 'hotspotmoustache': 1, 'hotspotspraycan': 1, 'hotspotpabst01': 1,
            'hotspotbillboard': 12, 'hotspotblackonblonde': 10, 'hotspotstrave': 1, 'hotspotmaiden': 10}


def standing_box(symbol, size, frames=1, color=ZONE):
    w, h = size
    return timeline(symbol, frames=frames, layers=[rect('box', w=w, h=h, left=-w / 2, top=-h, color=color)])


def world_colliders():
    out = [standing_box(s, WALL_BOX) for s in SIDE_WALLS]
    cw, ch = CEILING_BOX
    for s in CEILINGS:
        look = [art(VISIBLE_CEILINGS[s], x=-cw / 2, y=-ch)] if s in VISIBLE_CEILINGS else []
        out.append(timeline(s, layers=[rect('box', w=cw, h=ch, left=-cw / 2, top=-ch,
                                            color=INVISIBLE if look else ZONE)] + look))
    hw, hh = HANG_BOX
    out += [timeline(s, layers=[rect('box', w=hw, h=hh, left=-hw / 2, top=-hh / 2)]) for s in HANG_POINTS]
    out += [standing_box(s, ZONE_BOX) for s in TRIGGER_ZONES]
    out += [standing_box(s, HOTSPOT_BOX, frames=n) for s, n in HOTSPOTS.items()]
    return out


def timelines():
    return [*pad(), *button_cluster(), *world_colliders()]
