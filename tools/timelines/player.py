"""The player's clips: the animation clip, the head, the mouth and the sound bank."""

from timelines.dsl import *  # noqa: F401,F403


def timelines():
    return [
        # A standing figure, its origin between the feet.
        timeline('TMP3gfn9co5qo', layers=[
            art('trendleArmArt', x=14, y=-120),
            art('trendleLegArt', x=2, y=-64),
            art('trendleLegArt', x=-20, y=-64),
            art('trendleBodyArt', x=-22, y=-122),
            art('trendleArmArt', x=-30, y=-120),
            clip('nurohead_14', name='head', x=0, y=-120),
        ]),
        timeline('nurohead_14', layers=[
            art('trendleHeadArt', x=-23, y=-50),
            clip('vorpslitMOUFopen_18', name='mouth', x=-16, y=-17),
        ]),
        timeline('vorpslitMOUFopen_18', layers=[art('trendleMouthArt')]),
        timeline('TMP3ihjico5tc'),
    ]
