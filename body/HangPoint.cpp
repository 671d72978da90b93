/*
 * Turns a hand's touch on a ledge into a hang through fields shared with the body and the
 * animation clip. Each member runs its own handler; the body isn't moved here, only given its
 * target.
 */
#include "body/HangPoint.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr int kHandZones = 3; ///< `hanger`, `hangerOUT`, `hangerIN`, tested in this order
constexpr std::array<std::array<std::string_view, 3>, 3> kLabels{{
    {"hang2", "hang2OUT", "hang2IN"},
    {"hang3", "hang3OUT", "hang3IN"},
    {"hang1", "hang1OUT", "hang1IN"},
}};

} // namespace

// Leaping wins when both flags are set; a hop caught by sensor 2 gives "hang3IN". The sensor must
// be 0 to 2.
std::string_view HangPoint::hangLabel(bool leaping, bool hopping, int sensor) {
    const int row = leaping ? 0 : hopping ? 1 : 2;
    return kLabels[row][sensor];
}

void HangPoint::frameScript(int frame) {
    if (frame == 1) {
        addFrameHandler("hitHang", [this] { hitHang(); });
        setVisible(false);
        stop();
    }
}

void HangPoint::hitHang() {
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    if (body == nullptr || guts == nullptr || !gateOpen(member_.gate, world_.get(*this)) ||
        (member_.needsHotTub && root.hottub != 1) || guts->hangCheck != 1) {
        return;
    }
    if (body->facingFrame() != member_.facing) {
        return;
    }
    int touched = -1;
    for (int i = 0; i < kHandZones && touched < 0; ++i) {
        const engine::Clip* hand = guts->handSensor(i);
        if (hand != nullptr && hand->hitTest(*this)) {
            touched = i;
        }
    }
    if (touched < 0) {
        return;
    }
    // Cleared by the first catch, so a second ledge touched in the same tick returns early.
    guts->hangCheck = 0;
    guts->blockCheck = 0;
    guts->hanging = 1;
    body->HANGHEIGHT = y() + kHangDrop;
    body->HANGX = x();
    body->DONTMOOF = 1;
    if (engine::Clip* gravity = body->gravityClip()) {
        gravity->stop();
    }
    // The fall step grows by multiplication, so it restarts from 1, not 0.
    body->gravity = 1;
    guts->gotoAndPlay(hangLabel(guts->leaping == 1, guts->hopping == 1, touched));
}

} // namespace game
