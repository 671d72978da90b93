"""The phone-creature exhibit in the hall's last room (`hoh9`): the figure with its talking head, the
curtains with the creature behind them, the pulley with its blinking poster, and the two voice tracks
placed in the world. The frames that the exhibit's code acts on are fixed; the pictures are flat
shapes drawn here, each with an ink outline so it reads against the hall's walls."""

from timelines.dsl import *  # noqa: F401,F403

INK, DUSK, CREAM, SKIN, NEON, GOLD, BLOOD, CONCRETE = (
    '#1a1423', '#4a5a8c', '#efe3c6', '#e7b28c', '#ff4fa3', '#e6b43c', '#b3192b', '#8d9299')

HEAD_FRAMES = 2550
HEAD_LABELS = [('congratulations', 1633), ('dance', 2121), ('dance2', 2390)]
# The head's lines as the voice track speaks them (first and last frame on the head's own frames).
HEAD_TALK = [(2, 392), (409, 839), (846, 1081), (1091, 1274), (1290, 1631), (1645, 2120), (2150, 2366),
             (2390, 2484)]

FIGURE_FRAMES = 520
FIGURE_LABELS = [('pull', 386), ('tap', 432), ('looper1', 469)]
CURTAIN_FRAMES = 619
CURTAIN_LABELS = [('reveal', 270), ('danceloop', 438)]
FACE_FRAMES = 1173
FACE_LABELS = [('reveal', 735), ('danceface', 742), ('roar3', 1009)]
PULLEY_FRAMES = 60
POSTER_FRAMES = 300

VOICE_LINES = [('speak1', 2), ('speak2', 409), ('speak3', 846), ('speak4', 1091), ('speak5', 1290),
               ('congratulations', 1645), ('dance', 2150), ('dance2', 2390)]
VOICE_FRAMES = 2484
ROARS = [('roar1', 2), ('roar2', 200), ('reveal', 410)]
ROAR_FRAMES = 559


def outlined(name, w, h, left, top, color, pad=3, **kw):
    """A filled box on an ink box a little larger: the outline every figure wears."""
    return [rect(None, w=w + 2 * pad, h=h + 2 * pad, left=left - pad, top=top - pad, color=INK, **kw),
            rect(name, w=w, h=h, left=left, top=top, color=color, **kw)]


def talking_keys(spans, step=6, open_h=9, shut_h=3):
    """Keys that open and shut a mouth (by its y scale) every few frames while a line is spoken."""
    ks = [key(1, sy=shut_h / open_h)]
    for first, last in spans:
        for f in range(first, last, step * 2):
            ks.append(key(f, sy=1))
            ks.append(key(min(f + step, last), sy=0.3))
        ks.append(key(last, sy=shut_h / open_h))
    # One key per frame at most, in order.
    out, seen = [], set()
    for k in sorted(ks, key=lambda k: k['frame']):
        if k['frame'] not in seen:
            seen.add(k['frame'])
            out.append(k)
    return out


def head():
    return timeline('elekrebhead_895', frames=HEAD_FRAMES, labels=HEAD_LABELS, layers=[
        *outlined('face', 46, 54, -23, -54, SKIN),
        rect('hair', w=52, h=14, left=-26, top=-60, color=GOLD),
        rect('eye1', w=7, h=7, left=-14, top=-38, color=INK),
        rect('eye2', w=7, h=7, left=6, top=-38, color=INK),
        rect('mouth', w=18, h=9, left=-9, top=0, color=BLOOD, y=-18, keys=talking_keys(HEAD_TALK)),
    ])


def figure():
    """The exhibit's keeper: a tall figure in a dusk suit who pulls the pulley's rope and taps his
    tablet, and sways in his loop afterwards."""
    arm_keys = [key(1, rot=10), key(386, rot=10, tween=True), key(405, rot=160, tween=True),
                key(423, rot=120, tween=True), key(431, rot=10), key(432, rot=10, tween=True),
                key(440, rot=70), key(468, rot=70, tween=True), key(469, rot=10, tween=True),
                key(495, rot=40, tween=True), key(520, rot=10)]
    sway = [key(1, rot=0), key(469, rot=0, tween=True), key(495, rot=4, tween=True), key(520, rot=0)]
    return timeline('ELEKREB_881', frames=FIGURE_FRAMES, labels=FIGURE_LABELS, layers=[
        clip('elekrebBody', keys=sway),
        clip('elekrebArm', x=-18, y=-112, keys=arm_keys),
        clip('elekrebhead_895', name='krebhead', y=-132),
    ])


def figure_parts():
    return [
        timeline('elekrebBody', layers=[
            *outlined(None, 14, 58, -18, -58, INK),
            *outlined(None, 14, 58, 4, -58, INK),
            *outlined(None, 44, 78, -22, -134, DUSK),
            rect(None, w=8, h=40, left=-4, top=-130, color=BLOOD),
        ]),
        timeline('elekrebArm', layers=[*outlined(None, 12, 50, -6, 0, DUSK), rect(None, w=12, h=12, left=-6, top=48,
                                                                                   color=SKIN)]),
    ]


def curtains():
    """The stage the creature waits on: its face behind two red drapes that part on "reveal"."""
    def drape(side):
        shut, opened = (-110, -230) if side < 0 else (0, 120)
        return clip('elephoneDrape', x=shut, keys=[key(1, x=shut), key(270, x=shut, tween=True), key(330, x=opened)])
    return timeline('elepcurtains_848', frames=CURTAIN_FRAMES, labels=CURTAIN_LABELS, layers=[
        *outlined(None, 240, 260, -120, -300, INK),
        clip('elephone_850', name='elephoneface', y=-150),
        drape(-1), drape(1),
        *outlined(None, 250, 16, -125, -316, GOLD),
    ])


def face():
    """The phone creature: a screen with a face and a tumour on a long body, hidden on its idle frames
    by the drapes; it shakes from side to side through its dance."""
    dance = [key(1, rot=0, y=0), key(742, rot=0, y=0, tween=True)]
    for f in range(756, 1008, 14):
        dance.append(key(f, rot=8 if (f // 14) % 2 else -8, y=-6, tween=True))
    dance.append(key(1008, rot=0, y=0))
    dance.append(key(1009, rot=0, y=0, tween=True))
    dance.append(key(1040, rot=12, y=-20, tween=True))
    dance.append(key(1173, rot=0, y=0))
    return timeline('elephone_850', frames=FACE_FRAMES, labels=FACE_LABELS, layers=[
        clip('elephoneBody', keys=dance),
    ])


def face_parts():
    return [timeline('elephoneBody', layers=[
        *outlined(None, 110, 150, -55, -60, CONCRETE),
        clip('elephonescreenNest_856', x=-45, y=-50),
        clip('elephonefaceNest_851', x=-35, y=-40),
        clip('ephonetumour_870', x=30, y=-70),
    ]), timeline('elephoneDrape', layers=[*outlined(None, 110, 250, 0, -280, BLOOD),
                                          rect(None, w=10, h=250, left=50, top=-280, color='#8c1322')])]


def pulley():
    """The rope the keeper pulls: its handle comes down on "pullgo" and goes back up."""
    handle = [key(1, y=0), key(2, y=0, tween=True), key(20, y=60, tween=True), key(40, y=0), key(60, y=0)]
    return [
        timeline('elephonepulley', frames=PULLEY_FRAMES, labels=[('pullgo', 2)], layers=[
            rect(None, w=4, h=300, left=-2, top=-360, color=CREAM),
            clip('elephonepulleyHandle', y=-60, keys=handle),
        ]),
        timeline('elephonepulleyHandle', layers=[*outlined(None, 16, 24, -8, -12, GOLD)]),
    ]


def poster():
    """The poster by the rope, its light blinking on the frames the exhibit's lore gives it."""
    shown = {f for f in range(65, 76, 2)} | {165, 167, 169, 174, 176} | set(range(274, POSTER_FRAMES + 1))
    hidden = {f for f in range(66, 77, 2)} | {166, 168, 170, 175, 181, 273} | {1}
    shown.add(269)
    ks = [key(f, visible=(f in shown)) for f in sorted(shown | hidden)]
    return timeline('eleposter_873', frames=POSTER_FRAMES, layers=[
        *outlined(None, 120, 160, -60, -160, CREAM),
        text(None, 'THE CREATURE', w=110, h=24, size=15, color=INK, align='center', x=-55, y=-150),
        text(None, 'pull to see', w=110, h=20, size=13, color=DUSK, align='center', x=-55, y=-40),
        rect('blinker', w=40, h=40, left=-20, top=-110, color=NEON, keys=ks),
    ])


def holders():
    return [
        timeline('elephoneHolder', layers=[clip('elepcurtains_848', name='elephone')]),
        timeline('elephonepulleyHolder', layers=[clip('elephonepulley', name='pulley'),
                                                 clip('eleposter_873', name='poster', x=60, y=-40)]),
    ]


def voices():
    """The keeper's voice and the creature's roars, each line a streamed recording from its label on."""
    return [
        timeline('krebsound_1038', frames=VOICE_FRAMES, labels=VOICE_LINES,
                 sounds=[sound(f, f'kreb_{name}.mp3', sync='stream') for name, f in VOICE_LINES]),
        timeline('elephonesounds_1039', frames=ROAR_FRAMES, labels=ROARS,
                 sounds=[sound(f, f'creature_{name}.mp3', sync='stream') for name, f in ROARS]),
    ]


def timelines():
    return ([head(), figure(), curtains(), face(), poster()] + figure_parts() + face_parts() + pulley() +
            holders() + voices())
