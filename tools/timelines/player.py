"""The player's animation clip (its head, mouth and sound bank are in voice.py)."""

from timelines.dsl import *  # noqa: F401,F403

# The animation clip's frames and labels. Each label names the first frame of a segment or a hold;
# the segments' frame scripts live in the clip's class. Frames that no label names are plain frames.
ANIMATION_FRAMES = 5961
ANIMATION_LABELS = [
    # start of running, single step, run turn, turns from standing, holds
    ('run', 5), ('runloop', 17), ('jump3', 42), ('onestep', 86), ('runturn', 108), ('runturnidle', 126),
    ('idleturn', 145), ('idleturnrun', 173), ('idleb', 283), ('idlec', 360),
    # jumps and falls
    ('jump1', 370), ('comingdown1', 392), ('comingdown0', 414), ('comingdown2', 434), ('comingdown3', 451),
    ('idled', 469), ('jump2', 472), ('jump2switch1', 477), ('freefall3', 527), ('cd0land', 566),
    ('idledd', 568),
    # hit reactions
    ('godkick1', 570), ('godkick2', 592), ('godswat1', 614), ('godswat2', 636), ('godlightning1', 658),
    ('godlightning2', 680), ('moosehit1', 702), ('moosehit2', 724),
    # idle, tablet, tweets
    ('idle', 750), ('porn1', 1200),
    # ledge hangs and climb (seven entry frames for nine labels: the IN and OUT forms of the first and
    # the hop's catch share theirs)
    ('hang1', 1375), ('hang2return', 1520), ('hang1hanging', 1530), ('hang2', 1547), ('hang2IN', 1591),
    ('hang2OUT', 1635), ('hang3', 1672), ('hang1IN', 1713), ('hang1OUT', 1729), ('climb1', 1745),
    # rebirth and death
    ('alive1', 1786), ('alive1hold', 1830), ('alive1go', 1850), ('splathold', 1984), ('dead1', 1988),
    ('dead2', 2059),
    # scenes
    ('getglasses', 2128), ('getmoustache', 2295), ('getspraycan', 2473), ('pabst01', 2661),
    ('billboard1', 2860), ('billboard2', 3093), ('tantrum1', 3328), ('billboard3', 3973), ('strave1', 5408),
    ('endnest', 5961),
]
# The hop's IN and OUT catches stand on the entry frames of the first catch's IN and OUT forms.
SHARED_HANG_LABELS = [('hang3IN', 1713), ('hang3OUT', 1729)]

# The clip's sensors, in its own space (origin between the feet, the figure facing left).
SENSORS = [
    ('finder', dict(left=-25, top=-120, w=50, h=120)),
    ('hanger', dict(left=-28, top=-152, w=28, h=26)),
    ('hangerOUT', dict(left=-56, top=-152, w=28, h=26)),
    ('hangerIN', dict(left=0, top=-152, w=22, h=26)),
    ('blocker', dict(left=-15, top=-150, w=30, h=22)),
]


def animation_clip():
    sensors = [rect(n, w=b['w'], h=b['h'], left=b['left'], top=b['top'], color=ZONE) for n, b in SENSORS]
    return timeline('TMP3gfn9co5qo', frames=ANIMATION_FRAMES, labels=ANIMATION_LABELS + SHARED_HANG_LABELS,
                    layers=[
                        rect('shadow', w=60, h=8, left=-30, top=-4, color='#00000050'),
                        art('trendleArmArt', x=14, y=-120),
                        art('trendleLegArt', x=2, y=-64),
                        art('trendleLegArt', x=-20, y=-64),
                        art('trendleBodyArt', x=-22, y=-122),
                        art('trendleArmArt', x=-30, y=-120),
                        clip('nurohead_14', name='head', x=0, y=-120),
                        *sensors,
                    ])


def timelines():
    return [
        # A standing figure, its origin between the feet.
        animation_clip(),
    ]
