"""The town's positional sound clips: the streamed songs and ambience and the timeline clips that carry
voices, footsteps, bounces and the jetpack's flight. None of them shows anything; each is placed in the
world by the layout's "sounds" list (the title copy is the root's child `speaker1`)."""

from timelines.dsl import *  # noqa: F401,F403

# Streamed members: (symbol, the frame on which they are set up). Their sound is the channel's.
STREAMED = [
    ('blackonblondesound_1026', 1), ('gorvsound_899', 2), ('citysound_9', 2), ('glorvanesound_5', 1),
    ('gentrysound_10', 2), ('hallofheroessound_1027', 2), ('hellsound_1037', 2), ('hottubsound_1044', 2),
    ('dromacousticsound_412', 1), ('dromsound_408', 2), ('pressuresound_172', 2), ('pilksound_409', 1),
]

# Voice holders: their characters fill them with voice tracks; until then each rests on its frame.
# (God's, the thrower's and the seventh death's are in timelines/characters_knockers.py.)
VOICE_HOLDERS = [
]


def timelines():
    out = [timeline(symbol, frames=frames) for symbol, frames in STREAMED + VOICE_HOLDERS]
    out += [
        # A walker's footsteps: silent on "no", clacking in a loop while on "go".
        timeline('footclacker', frames=2, labels=[('no', 1), ('go', 2)],
                 sounds=[sound(2, 'clack_loop.mp3', sync='stream', loop=True)]),
        timeline('mooseheadsound_174', layers=[clip('footclacker', name='clacker')]),
        timeline('pigeonsound_176', layers=[clip('footclacker', name='clacker')]),
        # The dodgeball's bounces: frame 1 rests, frames 2 to 5 one bounce each, frame 6 back to 2.
        timeline('ball1sound_1052', frames=6,
                 sounds=[sound(f, 'ball_bounce%d.mp3' % (f - 1)) for f in range(2, 6)]),
        # The jetpack flight: its roar on frames 2 to 211, the pack itself hidden on frame 1.
        timeline('jetpacksound_900', frames=211, layers=[
            rect('jetpack', w=30, h=40, left=-15, top=-40, color='#8d9299'),
        ], sounds=[sound(2, 'sound_jetpack.mp3', sync='stream')]),
    ]
    return out
