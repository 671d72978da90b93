// The main building's elevator: the ride `elevatormover` (`elevatortweener_177`, a child of the world)
// and its car floor `xelevator` (`elevatorconcept_178`, the ride's child), and the glint on the
// elevator's art (`elevatorglint_200`).
//
// The ride is an unseen driver of 116 frames: frame 1 holds the car at the street, frame 116 at the
// upper floor, and its timeline moves the car floor between them. Every frame it enters sets the main
// building's five elevator clips (`mainbuilding.elevatorfloor`, `elevatorfront`, `elevatorside1`,
// `elevatorside2`, `elevatorback`) to its own frame. Its frame scripts:
//   1    stop
//   2    while a ride is under way: the elevator marked used, jumping blocked, the body centred in the
//        car (x -460) and the camera's jump lock cleared
//   3, 4 while under way: the jump lock cleared
//   115  entered on the way down (no ride under way): the car disarmed, "elevatordown" played
//   116  walking and jumping released
//
// The car floor decides in every frame (`hitFloor`): with a ride armed (`elevatorUP`) and the body's
// foot sensor on it, it holds the body on its surface (45 below its own y; a hanging body is left
// alone), frames the camera (350, 100) unless a scene holds it, sets the metal footsteps, no tablet and
// the upper floors live, hides the shadow, and plays the ride on (walking frozen) until its frame 116,
// where it stops. Otherwise nothing is carried: `elevatorgoing` is 0 and the ride takes two steps back
// (a step on frame 1 stays there), so an empty car sinks two frames per frame and, passing frame 115,
// disarms itself. Unlike the fixed floors it never sets the world's landing flag.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"

#include <array>

namespace game {

class Camera;
class World;

class ElevatorRide : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elevatortweener_177";
    static constexpr int kFrames = 116;
    /// Where the ride centres the body: the middle of the car.
    static constexpr double kCarMiddleX = -460;
    /// The main building's clips that show the car, set to the ride's frame.
    static constexpr std::array<const char*, 5> kCarPictures{
        "mainbuilding.elevatorfloor", "mainbuilding.elevatorfront", "mainbuilding.elevatorside1",
        "mainbuilding.elevatorside2", "mainbuilding.elevatorback"};

protected:
    void frameScript(int frame) override;

private:
    void showCar(int frame);

    std::array<engine::PathRef<>, 5> pictures_{
        engine::PathRef<>{kCarPictures[0]}, engine::PathRef<>{kCarPictures[1]},
        engine::PathRef<>{kCarPictures[2]}, engine::PathRef<>{kCarPictures[3]},
        engine::PathRef<>{kCarPictures[4]}}; ///< below the world
};

class ElevatorCar : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elevatorconcept_178";
    /// The car's surface lies this far below its own y.
    static constexpr double kSurface = 45;
    static constexpr double kFramingVAdjust = 350;
    static constexpr double kFramingScale = 100;
    static constexpr int kMetalSteps = 2;

    /// The per-frame decision: carry the body, or let the car go back down.
    void hitFloor();

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<Camera> camera_{"cam"}; ///< below the root
    engine::ParentRef<World> world_;        ///< the ride's parent
};

class ElevatorGlint : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elevatorglint_200";

protected:
    void frameScript(int frame) override;
};

/// The ride's sound clip `elevatorsfx`: each of its labels ("elevatorup", "elevatordown") sounds once
/// and holds there.
class ElevatorSounds : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elevatorsfx_176";

protected:
    void frameScript(int) override { stop(); }
};

} // namespace game
