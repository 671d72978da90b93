// Motor (`directionsLEFT2AIDS_158`, `directionsRIGHT2AIDS_159`): one of the body's two sideways
// motors, its children `left` and `right`; each is also that side's sensor.
//
// Five frames: 1 at rest (`speed` 1, stopped); 2-3 accelerating (frame 3 loops back to 2 while the
// direction is held and the facing matches, raising `speed` by 0.5 up to the body's `topspeed`); 4-5
// decaying (`speed` down by 0.35 a frame to 1, then back to rest). Every frame but 1 moves the body by
// `speed` toward its side unless the body is frozen (`DONTMOOF`, or the side's own freeze).
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

namespace game {

class PhysicsBody;

class Motor : public engine::Clip {
public:
    static constexpr const char* kLeftSymbol = "directionsLEFT2AIDS_158";
    static constexpr const char* kRightSymbol = "directionsRIGHT2AIDS_159";
    static constexpr int kFrames = 5;
    static constexpr int kStartFrame = 2;
    static constexpr int kDecayFrame = 4;
    static constexpr double kRise = 0.5;
    static constexpr double kDecay = 0.35;

    enum class Side { Left, Right };
    explicit Motor(Side side) : side_(side) {}

    Side side() const { return side_; }

    /// The sideways step, px per move; 1 at rest.
    double speed = 1;

protected:
    void frameScript(int frame) override;

private:
    PhysicsBody* body() const;
    void move();

    Side side_;
    engine::ParentRef<PhysicsBody> body_;
};

} // namespace game
