"""Clips of the death, character and feed subsystems that the root holds."""

from timelines.dsl import *  # noqa: F401,F403


def timelines():
    return [
        # The death tint: frame 1 hidden at rest, "dark" darkens up to frame 20, "light" lightens back.
        timeline('deadtintfancy_1116', frames=40, labels=[('dark', 2), ('light', 21)]),
        timeline('tweeter_1150'),
        timeline('subtitles_1190'),
        # The credits: resting on frame 1 until the last speech line plays them (the ending fills them).
        timeline('TMPt7bjfcmhst', frames=2),
        timeline('partysound_1100'),
        # The in-world copy of the title song: no picture, it only sounds from the world's `speaker1`.
        timeline('glorvanesound_5'),
    ]
