// The animation clip's hit reactions (frames 570-749): ten segments in five pairs. The member of a pair
// entered by the label ending in 1 is the blow from the front and knocks the body backward (against the
// facing); the member ending in 2 knocks it forward.
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

#include <array>
#include <cmath>

namespace game {

namespace {

using Voice = SoundBank::EventVoice;

/// One hit reaction. `steps` are the knock-back steps in px, one per frame from `entry`.
struct HitReaction {
    int entry;
    std::array<double, 8> steps; ///< 0 ends the list
    bool backward;
    bool lightning; ///< the lightning head table (and a wag request) instead of the standard one
    int rollFrame;
    Voice voice;
    int voiceFrame;
    bool signSound;
    int clearFrame; ///< `SMACKED` back to 0
    int exitFrame;  ///< the jump to "idle"
    double AnimationClip::*roll;
};

// clang-format off
const std::array<HitReaction, 10> kHitReactions{{
    {571, {15, 15, 15, 15, 15, 15, 15}, true, false, 571, Voice::HitFront, 576, false, 585, 585, &AnimationClip::diceknock1},
    {590, {15, 15, 15, 15, 15, 15, 15}, false, false, 592, Voice::HitBack, 595, false, 604, 604, &AnimationClip::diceknock2},
    {609, {11, 10, 9, 8, 7, 6, 5}, true, false, 609, Voice::HitFront, 615, true, 623, 623, &AnimationClip::dicegodkick1},
    {628, {11, 10, 9, 8, 7, 6, 5}, false, false, 628, Voice::HitBack, 634, true, 642, 642, &AnimationClip::dicegodkick2},
    {647, {14, 13, 12, 11, 10, 9, 8}, true, false, 647, Voice::HitFront, 649, true, 661, 661, &AnimationClip::dicegodswat1},
    {666, {14, 13, 12, 11, 10, 9, 8}, false, false, 668, Voice::HitBack, 672, true, 680, 680, &AnimationClip::dicegodswat2},
    {685, {5, 5, 5, 5, 5, 5, 5, 5}, true, true, 693, Voice::HitLightning, 685, false, 691, 695, &AnimationClip::dicelightning1},
    {700, {5, 5, 5, 5, 5, 5, 5, 5}, false, true, 708, Voice::HitLightning, 700, false, 706, 710, &AnimationClip::dicelightning2},
    {715, {15, 15, 15, 15, 15, 15, 15}, true, false, 715, Voice::HitFront, 721, false, 726, 726, &AnimationClip::dicemoosehit1},
    {731, {15, 15, 15, 15, 15, 15, 15}, false, false, 731, Voice::HitBack, 737, false, 745, 745, &AnimationClip::dicemoosehit2},
}};
// clang-format on

/// The reaction whose frames (entry to exit) hold `frame`, or nullptr.
const HitReaction* reactionAt(int frame) {
    for (const HitReaction& r : kHitReactions) {
        if (frame >= r.entry && frame <= r.exitFrame) {
            return &r;
        }
    }
    return nullptr;
}

/// The head's reaction to a roll, by table; "" for none.
const char* headReaction(double roll, bool lightning) {
    static constexpr std::array<const char*, 5> kStandard{"swat1", "swat2", "swat3", "swat4", ""};
    static constexpr std::array<const char*, 5> kLightning{"swat3", "ham2", "sad1", "swat3", "swat2"};
    const int band = roll < 20 ? 0 : roll < 40 ? 1 : roll < 60 ? 2 : roll < 80 ? 3 : 4;
    return lightning ? kLightning[band] : kStandard[band];
}

} // namespace

void AnimationClip::hitScript(int frame) {
    const HitReaction* r = reactionAt(frame);
    if (!r) {
        return;
    }
    PhysicsBody* b = body();
    const bool entry = frame == r->entry;
    if (entry) {
        findOn = 0;
    }
    if (frame == r->voiceFrame) {
        voice(r->voice); // only while no take is speaking; a ghost is heard too
    }
    if (frame == r->rollFrame) {
        const double roll = std::ceil(stage().random().uniform() * 100);
        this->*(r->roll) = roll;
        dice = roll;
        if (PlayerHead* h = head()) {
            if (const char* label = headReaction(roll, r->lightning); *label != '\0') {
                h->gotoAndPlay(label);
            }
            if (r->lightning) {
                h->playwag1 = 1;
            }
        }
    }
    if (entry) {
        handsPose("open");
        if (r->signSound && b && b->parent()) {
            if (engine::Clip* sign = signSound_.get(*b->parent())) {
                sign->play();
            }
        }
    }
    const int step = frame - r->entry;
    if (step < int(r->steps.size()) && r->steps[step] != 0 && b) {
        // Backward is against the facing: +x while the figure faces left.
        const double toward = (r->backward ? -1 : 1) * facingSign();
        b->setX(b->x() + toward * r->steps[step]);
    }
    if (entry) {
        jumpstate = JumpState::None;
        movestate = MoveState::Locked;
        if (b) {
            b->DONTMOOF = 1;
        }
        turningleft = 0;
        turningright = 0;
        hanging = 0;
        if (b) {
            if (engine::Clip* loop = b->gravityClip()) {
                loop->gotoAndPlay("comingdown");
            }
        }
        SMACKED = 1;
    }
    if (frame == r->clearFrame) {
        SMACKED = 0;
    }
    if (frame == r->exitFrame) {
        gotoAndPlay("idle");
    }
}

} // namespace game
