"""The world clip: the town and what it holds."""

from timelines.dsl import *  # noqa: F401,F403


# Where the player stands when the world starts: the tutorial street's start, on the floor line y 0.
PLAYER_START = (-2882, -12.1)


def timelines():
    px, py = PLAYER_START
    return [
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
    ]
