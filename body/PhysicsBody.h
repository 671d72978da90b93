// PhysicsBody (`charbrightness_154`): the player's physics body, the world's child `trendle`, bound by
// GameRoot as `stats` and `soul`.
//
// The body's x and y (world px, y grows downward; y is the feet) are moved by its two motors (children
// `left` and `right`, which are also its side sensors), by its gravity clip (child `jump`, also the foot
// sensor), by the floors, walls, ceilings and hang points of the town, and by the animation clip.
// `core` is its hit box. Its child `nugget` is the flip clip (frame 1 faces left, frame 2 right) that
// holds the animation clip `char`.
//
// Its own timeline: frame 1 sets the fields below and registers `fallGuy`; "alive" (15) and "dead" (16)
// write the animation clip's `dead`; frames 17 to 30 are the rebirth run, ending on "alive".
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"

namespace game {

class AnimationState;
class Motor;

/// The body's fields with the values its frame 1 gives them, written once here.
struct PhysicsBodyFields {
    double topspeed = 8;
    double gravity = 2;
    double velocity = 1.3;
    double jumpheight = 10;
    double startjumpheight = 10;
    double slowmo = 1;
    int DONTMOOF = 0;
    int DONTMOOFLEFT = 0;
    int DONTMOOFRIGHT = 0;
    double HANGHEIGHT = 0;
    double HANGX = 0;
    int footsound = 1;
    int lockYcam = 0;
    double jumpstart = 0;
};

class PhysicsBody : public engine::Clip, public PhysicsBodyFields {
public:
    static constexpr const char* kSymbol = "charbrightness_154";
    static constexpr int kFrames = 30;
    static constexpr int kAliveFrame = 15;
    static constexpr int kDeadFrame = 16;
    /// Above this fall step a walking body starts falling ("comingdown0").
    static constexpr double kFallStartGravity = 12;

    // Written only by the pad (its frame 1 sets them to 0).
    int leftpressed = 0;
    int rightpressed = 0;

    /// The pad's direction entry points: restart that side's motor and, by the animation clip's
    /// state and the facing, start a run, a run turn, a turn from standing or nothing.
    void goingleft();
    void goingright();

    /// The per-frame fall detector: a walking body whose fall step passes 12 starts falling.
    void fallGuy();

    /// The motors (children `left` and `right`), the flip clip, and the animation clip inside it;
    /// nullptr while absent.
    Motor* leftMotor() const;
    Motor* rightMotor() const;
    engine::Clip* facingClip() const;
    AnimationState* animation() const;
    /// The gravity clip `jump`, which is also the foot sensor.
    engine::Clip* gravityClip() const;
    /// The side sensors (the motors' clips `left` and `right`) and the hit box `core`.
    engine::Clip* leftSensor() const { return leftSensor_.get(*this); }
    engine::Clip* rightSensor() const { return rightSensor_.get(*this); }
    engine::Clip* coreSensor() const { return core_.get(*this); }
    /// 1 when the flip clip faces left, 2 right (0 when it is absent).
    int facingFrame() const;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void going(bool left);

    // The parts above, found by name once and followed from then on (they are looked for every tick).
    engine::PathRef<Motor> leftMotor_{"left"};
    engine::PathRef<Motor> rightMotor_{"right"};
    engine::PathRef<> leftSensor_{"left"};
    engine::PathRef<> rightSensor_{"right"};
    engine::PathRef<> core_{"core"};
    engine::PathRef<> gravity_{"jump"};
    engine::PathRef<> facing_{"nugget"};
    engine::PathRef<AnimationState> animation_{"nugget.char"};
};

} // namespace game
