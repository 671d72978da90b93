"""The main building's elevator: the unseen ride that drives the car floor up the shaft, its sounds, and
the five clips that show the car at the ride's frame (their frame n is the car at ride frame n). The
main building's section (tools/timelines/sections.py) holds the five car clips."""

from timelines.dsl import *  # noqa: F401,F403

FRAMES = 116
# The car's surface: the street (y 0) on frame 1, the upper street (y -1820) on frame 116.
STREET, UPPER = 0, -1820
# The car floor's y is 45 above its surface.
SURFACE = 45

METAL, WALL, DARK, GOLD, CREAM = '#8d9299', '#4a5a8c', '#22305a', '#e6b43c', '#efe3c6'


def rising():
    """Keys that carry a layer from the street on frame 1 to the upper floor on frame 116."""
    return [key(1, tween=True, y=STREET), key(FRAMES, y=UPPER)]


def car_part(symbol, *layers):
    return timeline(symbol, frames=FRAMES, layers=list(layers))


def timelines():
    return [
        timeline('elevatortweener_177', frames=FRAMES, layers=[
            clip('elevatorsfx_176', name='elevatorsfx'),
            clip('elevatorconcept_178', name='xelevator', keys=[
                key(1, tween=True, y=STREET - SURFACE), key(FRAMES, y=UPPER - SURFACE)]),
        ]),
        timeline('elevatorsfx_176', frames=3, labels=[('elevatorup', 2), ('elevatordown', 3)],
                 sounds=[sound(2, 'elevator_up.mp3'), sound(3, 'elevator_down.mp3')]),
        # The car floor's box reaches 54 above its surface and 26 below, as the fixed floors' do.
        timeline('elevatorconcept_178', layers=[
            rect('floor', w=120, h=80, left=-60, top=SURFACE - 54, color=ZONE, visible=False)]),
        # The glint: resting on frame 1, a spark sweeping over the door on the others.
        timeline('elevatorglint_200', frames=24, layers=[
            rect('spark', w=8, h=8, left=-4, top=-4, color='#ffffffd0', frm=2, keys=[
                key(2, tween=True, x=-50, y=-160, alpha=0.2), key(12, tween=True, x=0, y=-90, alpha=1),
                key(24, x=50, y=-20, alpha=0.2)])]),
        # The five car clips.
        car_part('mainElevatorBack', rect('wall', w=120, h=174, left=-60, top=-180, color=WALL,
                                          keys=rising())),
        car_part('mainElevatorSide1', rect('side', w=6, h=180, left=-66, top=-180, color=METAL,
                                           keys=rising())),
        car_part('mainElevatorSide2', rect('side', w=6, h=180, left=60, top=-180, color=METAL,
                                           keys=rising())),
        car_part('mainElevatorFloor', clip('mainElevatorFloorPicture', name='elevator', keys=rising())),
        timeline('mainElevatorFloorPicture', layers=[
            rect('plate', w=132, h=12, left=-66, top=-6, color=METAL),
            rect('rim', w=132, h=3, left=-66, top=-6, color=CREAM)]),
        car_part('mainElevatorFront',
                 rect('lintel', w=132, h=10, left=-66, top=-190, color=GOLD, keys=rising()),
                 clip('mainElevatorDoor', name='front', keys=rising()),
                 clip('elevatorglint_200', name='glint', keys=rising())),
        # The door: frame 1 shut, frame 2 open (its two leaves slid aside).
        timeline('mainElevatorDoor', frames=2, layers=[
            rect('leftleaf', w=56, h=172, left=-56, top=-180, color='#4a5a8cd0', frm=1, to=1),
            rect('rightleaf', w=56, h=172, left=0, top=-180, color='#4a5a8cd0', frm=1, to=1),
            rect('leftopen', w=8, h=172, left=-60, top=-180, color=DARK, frm=2),
            rect('rightopen', w=8, h=172, left=52, top=-180, color=DARK, frm=2)]),
    ]
