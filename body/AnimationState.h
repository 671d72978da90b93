// AnimationState: what the body, the controls and the town see of the player's animation clip
// (AnimationClip, player/): its state fields, and its timeline, which they drive by frame label
// (`gotoAndPlay("comingdown1")`). The body sits below the player: it reaches the animation clip only
// through this class, by label and field, never through the clip's own header.
#pragma once

#include "body/JumpState.h"
#include "body/MoveState.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

/// The animation clip's state with the values its frame 3 gives them, written once here.
struct AnimationFields {
    int movestate = MoveState::Idle;     ///< a MoveState
    int jumpstate = JumpState::Standing; ///< a JumpState
    int turningleft = 0;
    int turningright = 0;
    int halfturn = 0;
    int runback = 0;
    int onestep = 0;
    int hanging = 0;
    int hangCheck = 0;
    int blockCheck = 0;
    int leaping = 0;
    int hopping = 0;
    int freefalling = 0;
    int freefallangle = 1;
    int dead = 0; ///< 1 while the player is a ghost; written only by the body's own timeline
    int SMACKED = 0;
    int NOJUMP = 0;
    int cinematic = 0;
    int findOn = 0;
    int timer = 0;
    int typed = 0;
    double dice = 0;
};

class AnimationState : public engine::Clip, public AnimationFields {
public:
    // The roll of each hit reaction, copied into `dice` at once.
    double diceknock1 = 0;
    double diceknock2 = 0;
    double dicegodkick1 = 0;
    double dicegodkick2 = 0;
    double dicegodswat1 = 0;
    double dicegodswat2 = 0;
    double dicelightning1 = 0;
    double dicelightning2 = 0;
    double dicemoosehit1 = 0;
    double dicemoosehit2 = 0;

    /// The sensors the town tests against: the hand zones (0 `hanger`, 1 `hangerOUT`, 2 `hangerIN`), the
    /// head `blocker`, and the drop shadow `shadow`; nullptr while absent.
    engine::Clip* handSensor(int zone) const;
    engine::Clip* headSensor() const { return blocker_.get(*this); }
    engine::Clip* shadow() const { return shadow_.get(*this); }

    void dumpFields(nlohmann::json& out) const override;

private:
    std::array<engine::PathRef<>, 3> handSensors_{engine::PathRef<>{"hanger"}, engine::PathRef<>{"hangerOUT"},
                                                  engine::PathRef<>{"hangerIN"}};
    engine::PathRef<> blocker_{"blocker"};
    engine::PathRef<> shadow_{"shadow"};
};

} // namespace game
