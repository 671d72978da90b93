/*
 * Chooses and plays the player's hit reaction, and answers the questions about his state that a
 * hitter may ask first. knockPlayer settles a turn, reads the facing, has knockLabel build the
 * label and returns what it sent. KnockLog::note ignores an empty label, the value knockPlayer
 * returns when it played nothing.
 */
#include "characters/Knock.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

std::string knockLabel(std::string_view kind, bool facesLeft, Push push) {
    // Both sides mean "left", so two falses match as well: facing right and pushed right gives
    // suffix 2, facing left and pushed right gives 1.
    const bool withPush = facesLeft == (push == Push::Left);
    return std::string(kind) + (withPush ? "2" : "1");
}

std::string knockPlayer(GameState& root, std::string_view kind, Push push) {
    AnimationState* guts = root.guts.get();
    engine::Clip* facing = root.facing.get();
    if (guts == nullptr || facing == nullptr) {
        return "";
    }
    // The flip comes before currentFrame() is read below; otherwise the label would be chosen for
    // the side he is turning away from.
    if (guts->turningleft == 1) {
        facing->gotoAndStop(1);
        guts->turningleft = 0;
    } else if (guts->turningright == 1) {
        facing->gotoAndStop(2);
        guts->turningright = 0;
    }
    std::string label = knockLabel(kind, facing->currentFrame() == 1, push);
    guts->gotoAndPlay(label);
    return label;
}

bool playerAlive(const GameState& root) {
    // Without a player clip all three questions answer false, so a false here does not by itself
    // mean that he is dead.
    const AnimationState* guts = root.guts.get();
    return guts != nullptr && guts->dead != 1;
}

bool playerReacting(const GameState& root) {
    const AnimationState* guts = root.guts.get();
    return guts != nullptr && guts->SMACKED == 1;
}

bool playerFreeFalling(const GameState& root) {
    const AnimationState* guts = root.guts.get();
    return guts != nullptr && guts->freefalling == 1;
}

void KnockLog::note(const GameState& root, std::string label) {
    if (label.empty()) {
        return;
    }
    ++count;
    last = std::move(label);
    // Without a body the count and label still advance, and `bodyX` keeps the value of an earlier
    // knock.
    if (const PhysicsBody* body = root.stats.get()) {
        bodyX = body->x();
    }
}

void KnockLog::dump(nlohmann::json& out) const {
    out["knocks"] = count;
    out["lastKnock"] = last;
    out["knockedAtX"] = bodyX;
}

} // namespace game
