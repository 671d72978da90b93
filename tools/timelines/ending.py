"""The ending: the end trigger the deed plaque arms, and the end pose the player stands in while the
exhibit's finale plays (standing, clapping, dancing), posed with the player's own rig."""

from timelines.dsl import *  # noqa: F401,F403
from timelines import player

END_POSE_FRAMES = 172
END_POSE_LABELS = [('endholdloop', 10), ('endholdclap', 84), ('enddance', 142), ('enddanceloop', 143)]

P = player.pose
PROUD = P(lean=-4, head=-8, fa=(-10, 30), ba=(-20, 30), ff=(-8, 0), bf=(8, 0))
PROUD_SWAY = P(hx=2, lean=-6, head=-4, fa=(-14, 28), ba=(-16, 34), ff=(-8, 0), bf=(8, 0))
CLAP_OPEN = P(head=-6, fa=(70, 50), ba=(40, 70), ff=(-8, 0), bf=(8, 0))
CLAP_SHUT = P(head=-4, fa=(84, 22), ba=(74, 30), ff=(-8, 0), bf=(8, 0))
DANCE_A = P(hx=-6, hy=-62, lean=-10, head=12, fa=(160, 20), ba=(120, 50), ff=(-16, 0), bf=(10, -8))
DANCE_B = P(hx=6, hy=-62, lean=10, head=-12, fa=(120, 50), ba=(160, 20), ff=(-10, -8), bf=(16, 0))

# (frame, pose) keys of the three segments; the claps close on the footsteps' frames 108, 118 and 126.
POSE_KEYS = [
    (1, PROUD), (40, PROUD_SWAY), (83, PROUD),
    (84, PROUD), (100, CLAP_OPEN), (108, CLAP_SHUT), (113, CLAP_OPEN), (118, CLAP_SHUT), (122, CLAP_OPEN),
    (126, CLAP_SHUT), (134, CLAP_OPEN), (141, PROUD),
    (142, PROUD), (150, DANCE_A), (158, DANCE_B), (166, DANCE_A), (172, DANCE_B),
]
# The segments are reached by jumps: no tween across a segment's last frame.
SEGMENT_ENDS = {83, 141, 172}


def end_pose():
    layers = []
    for name, piece, instance in player.RIG_LAYERS:
        ks = []
        for frame, p in POSE_KEYS:
            x, y, r = player.place(p)[name]
            ks.append(key(frame, tween=frame not in SEGMENT_ENDS, x=x, y=y, rot=r))
        if piece in player.BONES:
            layers.append(clip(player.BONES[piece][0], keys=ks))
        else:
            layers.append(clip(piece, name=instance, keys=ks))
    return timeline('endnest_49', frames=END_POSE_FRAMES, labels=END_POSE_LABELS, layers=layers)


def end_trigger():
    # Frame 1 unarmed, frame 2 armed; the box is the zone the player walks into.
    return timeline('endlauncher_11', frames=2, layers=[
        rect('zone', w=60, h=200, left=-30, top=-200, color=INVISIBLE)])


def timelines():
    return [end_pose(), end_trigger()]
