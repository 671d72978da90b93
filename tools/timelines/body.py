"""The body's clips: the camera, the physics body with its motors, gravity clip and flip clip, and the
town's floor colliders (one box symbol per member; the world places and sizes them from
assets/layout/town.json)."""

from timelines.dsl import *  # noqa: F401,F403

# The body's sensors, relative to its origin between the feet (y grows downward).
CORE = dict(left=-20, top=-130, w=40, h=130)
# The foot sensor reaches 30 px below the feet, so that it still touches a slanted floor's box while the
# body stands on that floor's line (which runs a fifth of the box's height and more above the box).
FOOT = dict(left=-15, top=-20, w=30, h=50)
SIDE_LEFT = dict(left=-32, top=-100, w=20, h=70)
SIDE_RIGHT = dict(left=12, top=-100, w=20, h=70)

# A floor is a unit box whose top-left is the member's origin; the world scales it to its size.
FLOOR_UNIT = 100
FLOOR_COLOR = '#3fa9ff60'

# The floor family: every member's symbol, and the last frame of the three animated ones.
FLOORS = [
    'floorflat2_22', 'floorflat_21', 'floorflat_23', 'floorflat_24', 'floorflat_25',
    'floorflat2_18', 'floorflat2belowdrom_19', 'floorflat2tweet6_16', 'floorflat2tweet7_20',
    'floorflat2tweet8_17', 'floorflat3pigeon_26',
    'floorflathoh1_1034', 'floorflathoh1copy_31', 'floorflathoh1turnvisible_1032', 'floorflathoh_27',
    'floorflathoh_28', 'floorflathoh_29', 'floorflathoh_30',
    'floorflathoh3_1035', 'floorflathoh3flipper_1033',
    'floorflat3ipadporn_987', 'floorflat3moosehead_990', 'floorflat3tweet12_989', 'floorflat3tweet14_988',
    'floorflat3tweet20_1015', 'floorflat3tweet21_1014', 'floorflat3tweet9_992', 'floorflatbillbored2_1019',
    'floorflatbillbored_991', 'floorflatbillboredhottub_1018', 'floorflatgod1_999', 'floorflatgod2_994',
    'floorflatgodstairs1_998', 'floorflatgodstairs2_997', 'floorflatgodstairs3_996', 'floorflatgodstairs4_995',
    'floorflatgodstairs5_993', 'floorflattalvoledges_1001', 'floorflatvesk5o_985', 'floorflatnearbrisko_1000',
    'floorflattopbigstairs_986', 'specialdeathroof_1013',
    'floorleftslant_1006', 'floorleftslanthottub_1016', 'floorrightslantlessslope2_1011',
    'floorrightslantlessslope3_1012', 'floorrightslantlessslope_1008',
]
ANIMATED = {'floorflatgod1_999': 12, 'floorflatgod2_994': 30, 'floorflattalvoledges_1001': 30}


def sensor(name, box, color=ZONE):
    return rect(name, w=box['w'], h=box['h'], left=box['left'], top=box['top'], color=color)


def floor(symbol):
    u = FLOOR_UNIT
    last = ANIMATED.get(symbol)
    if not last:
        return timeline(symbol, layers=[rect('surface', w=u, h=u, color=FLOOR_COLOR)])
    # Played from its resting frame 2, the box sinks a little and comes back (a shaken floor).
    mid = (3 + last) // 2
    return timeline(symbol, frames=last, layers=[
        rect('surface', w=u, h=u, color=FLOOR_COLOR,
             keys=[key(1, y=0), key(3, y=0, tween=True), key(mid, y=12, tween=True), key(last, y=0)]),
    ])


def camera_and_body():
    return [
        timeline('scalenest_7', layers=[clip('capsule_8', name='main', x=0, y=0)]),
        timeline('charbrightness_154', frames=30, labels=[('alive', 15), ('dead', 16)], layers=[
            sensor('core', CORE),
            clip('gravityAIDS_156', name='jump'),
            clip('directionsLEFT2AIDS_158', name='left'),
            clip('directionsRIGHT2AIDS_159', name='right'),
            clip('facing_155', name='nugget'),
        ]),
        timeline('gravityAIDS_156', frames=20, labels=[('comingdown', 2), ('jumping', 4)],
                 layers=[sensor('foot', FOOT)]),
        timeline('directionsLEFT2AIDS_158', frames=5, layers=[sensor('side', SIDE_LEFT)]),
        timeline('directionsRIGHT2AIDS_159', frames=5, layers=[sensor('side', SIDE_RIGHT)]),
        # Frame 1 faces left (the art's own direction), frame 2 right.
        timeline('facing_155', frames=2, layers=[
            clip('TMP3gfn9co5qo', name='char', keys=[key(1, sx=1), key(2, sx=-1)]),
        ]),
    ]


def timelines():
    return [*camera_and_body(), *[floor(s) for s in FLOORS]]
