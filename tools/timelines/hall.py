"""The hall's scoreboard and the props that follow the deeds: the roof glasses, the worn overlays of the
death art and the hot tub's ramp."""

from timelines.dsl import *  # noqa: F401,F403

INK, GOLD, CREAM, NIGHT, DUSK, CONCRETE = '#1a1423', '#e6b43c', '#efe3c6', '#22305a', '#4a5a8c', '#8d9299'
LENS = '#101418'

# The rank of each band of ten of the saved total (frame 1: 0 to 9 ... frame 11: 100 and more).
RANKS = ['Newcomer', 'Faller', 'Diver', 'Jumper', 'Plunger', 'Tumbler', 'Splatter', 'Daredevil',
         'Skyfaller', 'Legend', 'Immortal']


def count_part(symbol, caption):
    """A count of the board: its caption and the text field `totalTrendles` that the game writes."""
    return timeline(symbol, layers=[
        text('caption', caption, w=100, h=18, size=13, color=GOLD),
        text('totalTrendles', '0', w=100, h=30, size=24, color=CREAM, y=18),
    ])


def scoreboard():
    return [
        count_part('nestecurrenttotal_2', 'BODY'),
        count_part('neste_4', 'TOTAL'),
        timeline('nesterank_5', frames=len(RANKS), layers=[
            text('rank%d' % n, name.upper(), w=200, h=24, size=18, color=GOLD, frm=n, to=n)
            for n, name in enumerate(RANKS, start=1)]),
        # Frame 1 plus one lit cup for each deed of the run.
        timeline('scoreboardTrophies', frames=8, layers=[
            rect('cup%d' % n, w=18, h=22, left=-95 + 26 * n, top=0, color=GOLD, frm=n + 1)
            for n in range(1, 8)] + [
            rect('slot%d' % n, w=18, h=4, left=-95 + 26 * n, top=22, color=CONCRETE) for n in range(1, 8)]),
        # The board hangs below its origin, centred on it.
        timeline('TMPaazggjz5d5', layers=[
            rect('board', w=220, h=150, left=-110, top=0, color=INK),
            rect('rim', w=220, h=6, left=-110, top=0, color=GOLD),
            clip('nestecurrenttotal_2', name='score', x=-100, y=10),
            clip('neste_4', name='totalScore', x=0, y=10),
            clip('nesterank_5', name='rank', x=-100, y=62),
            clip('scoreboardTrophies', name='trophies', x=0, y=98),
        ]),
    ]


def glasses_lenses():
    return [rect('l', w=14, h=8, left=-15, top=-4, color=LENS), rect('r', w=14, h=8, left=1, top=-4, color=LENS)]


def props():
    return [
        # The glasses on the second death roof: their front glints over frames 2 to 151 while they wait;
        # frame 155 is their taken state (nothing left to see); the arm lies folded, then gone.
        timeline('glasses_frame_657', frames=155, layers=[
            *[dict(layer, to=151) for layer in glasses_lenses()],
            rect('glint', w=4, h=4, left=-2, top=-6, color='#ffffff', frm=2, to=151, keys=[
                key(2, tween=True, x=-10), key(76, tween=True, x=10), key(151, x=-10)]),
            clip('glasses_arm2_656', name='arm', x=14, frm=1, to=151),
        ]),
        timeline('glasses_arm2_656', frames=2, layers=[
            rect('arm', w=14, h=3, left=0, top=-2, color=LENS, frm=1, to=1)]),
        # The worn overlays of the death art: frame 1 worn, frame 2 not.
        timeline('glasses1_471', frames=2, layers=[
            *[dict(layer, **{'from': 1, 'to': 1}) for layer in glasses_lenses()]]),
        timeline('supermoustachedead_532', frames=2, layers=[
            rect('tache', w=26, h=7, left=-13, top=-4, color='#2b1d14', frm=1, to=1)]),
        # The hot tub's ramp, hinged at the tub's rim: frame 1 folded up, frame 2 let down onto the roof below.
        timeline('hottubramp_161', frames=2, layers=[
            art('tubRampFolded', name='folded', x=-10, y=-90, frm=1, to=1),
            # let down, its planks reach from the rim to the roof 205 px below and 110 px out
            art('tubRampDown', name='down', x=0, y=-7, rot=62, sx=1.66, frm=2, to=2)]),
    ]


def timelines():
    return scoreboard() + props()
