"""The demon holders that the ghost's steps bring out (death/DemonHolder.h): each holder's hidden hit area
`demonHit` and, over its frames 2 to 12, its demon rising out of the ground and fading in (frame 1 shows
none). The demons are flat figures in the town's night palette, outlined in ink so that they read on
every backdrop; a holder's demon dances on its own little loop while it is out.

The blackonblonde holder's `demon` is the shootable demon of the characters' tables once they make it;
until then it holds a stand-in figure of the same look.
"""

import os

from timelines.dsl import *  # noqa: F401,F403
from timelines.figures import party_figures

HERE = os.path.dirname(os.path.abspath(__file__))
INK, BLOOD, GOLD, CREAM, DUSK, NEON = '#1a1423', '#b3192b', '#e6b43c', '#efe3c6', '#4a5a8c', '#ff4fa3'
HOLDER_FRAMES = 12
SHOOTABLE = 'blackonblondedemon_132'


def made_elsewhere(symbol):
    mine = os.path.basename(__file__)
    for name in sorted(os.listdir(HERE)):
        if name.endswith('.py') and name != mine:
            with open(os.path.join(HERE, name), encoding='utf-8') as f:
                if "timeline('%s'" % symbol in f.read():
                    return True
    return False


def outlined(name, w, h, left, top, color, keys=None, line=3):
    """A filled box with an ink rim around it (the rim first, so it shows as an outline)."""
    return [rect(name + 'Rim', w=w + 2 * line, h=h + 2 * line, left=left - line, top=top - line, color=INK,
                 keys=keys),
            rect(name, w=w, h=h, left=left, top=top, color=color, keys=keys)]


def figure(symbol, skin, eyes, height=100, width=50, frames=16, labels=()):
    """A horned demon standing on its origin, swaying on a loop of `frames` frames."""
    sway = [key(1, tween=True, rot=-6), key(frames // 2, tween=True, rot=6), key(frames, rot=-6)]
    arms = [key(1, tween=True, rot=-30), key(frames // 2, tween=True, rot=30), key(frames, rot=-30)]
    w, h = width, height
    return timeline(symbol, frames=frames, labels=labels, layers=[
        *outlined('legs', w * 0.6, h * 0.3, -w * 0.3, -h * 0.3, INK, line=2),
        clip(symbol + 'Body', keys=sway),
        clip(symbol + 'Arm', x=-w / 2, y=-h * 0.6, keys=arms),
        clip(symbol + 'Arm', x=w / 2, y=-h * 0.6, sx=-1, keys=arms),
    ]), timeline(symbol + 'Body', layers=[
        *outlined('torso', w, h * 0.5, -w / 2, -h * 0.8, skin),
        *outlined('head', w * 0.7, h * 0.3, -w * 0.35, -h * 1.05, skin),
        *outlined('hornL', 6, h * 0.15, -w * 0.35, -h * 1.2, CREAM, line=2),
        *outlined('hornR', 6, h * 0.15, w * 0.35 - 6, -h * 1.2, CREAM, line=2),
        rect('eyeL', w=8, h=5, left=-w * 0.22, top=-h * 0.95, color=eyes),
        rect('eyeR', w=8, h=5, left=w * 0.22 - 8, top=-h * 0.95, color=eyes),
        rect('mouth', w=w * 0.4, h=4, left=-w * 0.2, top=-h * 0.83, color=INK),
    ]), timeline(symbol + 'Arm', layers=[*outlined('arm', 8, h * 0.35, -4, 0, skin, line=2)])


def holder(symbol, demon, hit_w=120, hit_h=180, rise=None, extra=(), stand=0):
    """A holder: its hit area, and from frame 2 its demon rising by `rise` px to stand `stand` px below the
    origin (negative: above it)."""
    rise = hit_h * 0.6 if rise is None else rise
    return timeline(symbol, frames=HOLDER_FRAMES, layers=[
        rect('demonHit', w=hit_w, h=hit_h, left=-hit_w / 2, top=-hit_h, color=INVISIBLE),
        *extra,
        clip(demon, name='demon', frm=2, keys=[key(2, tween=True, y=stand + rise, alpha=0.25, sy=0.4),
                                               key(HOLDER_FRAMES, y=stand, alpha=1, sy=1)]),
    ])


# The stepped demons without a script of their own (death/DemonHolder.h): each a holder of the same
# shape, placed in the town's layout where its scrubber looks for it.
# symbol: (demon figure, skin, eyes, height, width, loop frames, hit w, hit h, stand)
PLAIN_HOLDERS = {
    # On the death roof, where the ghosts of the roof deaths get up.
    'dromDemonHolder': ('dromDemon', '#6a2a8c', NEON, 180, 80, 18, 140, 200, 0),
    # In the main building's shop front.
    'krebDemonHolder': ('krebDemon', '#3c6e5a', GOLD, 140, 60, 16, 120, 180, 0),
    # Out of the dumpster by the main building, standing on its lid, once the screen is fully dark.
    'dumpsterDemonHolder': ('dumpsterDemon', '#6b6f3a', BLOOD, 90, 56, 12, 140, 180, -80),
    # On the upper street, a tall one and one by the flag pole.
    'godDemonHolder': ('godDemon', GOLD, BLOOD, 200, 84, 20, 140, 220, 0),
    'grumsetDemonHolder': ('grumsetDemon', BLOOD, CREAM, 120, 54, 14, 110, 170, 0),
}


def plain_holders():
    out = []
    for symbol, (demon, skin, eyes, height, width, frames, hit_w, hit_h, stand) in PLAIN_HOLDERS.items():
        out += figure(demon, skin, eyes, height=height, width=width, frames=frames)
        out.append(holder(symbol, demon, hit_w=hit_w, hit_h=hit_h, stand=stand))
    # The grumset demon's holder sits inside a clip of the same name, which the upper street places.
    out.append(timeline('grumsetDemonNest', layers=[clip('grumsetDemonHolder', name='grumset')]))
    return out


def timelines():
    out = []
    shootable = SHOOTABLE
    if not made_elsewhere(SHOOTABLE):
        shootable = 'blackonblondeDemonStandIn'
        out += figure(shootable, BLOOD, GOLD, height=170, width=70, labels=[('looper', 9)])
    out += figure('iphoneDemon', DUSK, NEON, height=130, width=60, frames=10)
    out += figure('detritusDemon', '#6b6f3a', GOLD, height=120, width=80, frames=20)
    out += figure('cuckoldDemon', BLOOD, CREAM, height=50, width=26, frames=12)
    out += plain_holders()
    out += [
        holder('demonloaderblackonblonde_131', shootable),
        holder('demonloaderdancingiphone_102', 'iphoneDemon'),
        # The detritus bitmap is placed by the holder itself, over the rising demon.
        holder('detritus_564', 'detritusDemon', hit_w=160, hit_h=140),
        holder('demonloadercuckold_393', 'cuckoldDemon', hit_w=60, hit_h=80),
    ]
    # The party's holder and the singer's carry the characters' own figures on every frame, whatever the
    # holder shows: the party's wine couple and pink figure, the singer `vesk`.
    out += figure('partyDemon', BLOOD, GOLD, height=150, width=64, frames=14)
    out.append(holder('gentrynest_582', 'partyDemon', hit_w=120, hit_h=180, extra=party_figures()))
    out += figure('singerDemon', DUSK, GOLD, height=150, width=64, frames=14)
    out.append(holder('veskloader_326', 'singerDemon', hit_w=160, hit_h=200, extra=(clip('vesk_327', name='vesk'),)))
    return out
