/*
 * Runs a looping kicker whose frame number alone decides when the figure shows, which side is
 * tested and when it hides. A test that finds the player knocks him and starts the ledge floors.
 * The tests and the loop do not depend on the figure clip being present.
 */
#include "characters/Kicker.h"

#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr int kFirstTest = 16; ///< frames from a burst's start to its first (left) test
constexpr int kTestSpan = 32;  ///< from the first test to the last
// The first four are the first and last frames of the two gaps between bursts; the last is the end
// of the loop.
constexpr std::array<int, 5> kHides{52, 59, 110, 118, Kicker::kFrames};

} // namespace

// For the burst from 60, frame 76 has offset 0 and tests left, 78 has offset 2 and tests right, 77
// tests nothing, and 108, offset 32, is the last left test. The bursts' windows do not overlap, so
// the first match is the only one.
Kicker::Test Kicker::testOn(int frame) {
    for (int start : kBursts) {
        const int offset = frame - (start + kFirstTest);
        if (offset >= 0 && offset <= kTestSpan && offset % 2 == 0) {
            return offset % 4 == 0 ? Test::Left : Test::Right;
        }
    }
    return Test::None;
}

void Kicker::frameScript(int frame) {
    engine::Clip* figure = figure_.get(*this);
    if (frame == 1) {
        if (figure != nullptr) {
            figure->setVisible(false);
        }
        return;
    }
    if (std::find(kBursts.begin(), kBursts.end(), frame) != kBursts.end() && figure != nullptr) {
        figure->setVisible(true);
        figure->gotoAndPlay(1);
    }
    switch (testOn(frame)) {
    case Test::Left:
        hitLeft();
        break;
    case Test::Right:
        hitRight();
        break;
    case Test::None:
        break;
    }
    if (std::find(kHides.begin(), kHides.end(), frame) != kHides.end()) {
        if (figure != nullptr) {
            figure->setVisible(false);
        }
        if (frame == kFrames) {
            // Frame 2 starts the first burst, so the loop skips the hidden frame 1.
            gotoAndPlay(2);
        }
    }
}

void Kicker::hitLeft() {
    const PhysicsBody* body = rootOf(*this).stats.get();
    hit(body != nullptr ? body->leftSensor() : nullptr, hitL_.get(*this), "godkick", Push::Right);
}

void Kicker::hitRight() {
    const PhysicsBody* body = rootOf(*this).stats.get();
    hit(body != nullptr ? body->rightSensor() : nullptr, hitR_.get(*this), "moosehit", Push::Left);
}

void Kicker::hit(engine::Clip* sensor, engine::Clip* box, const char* kind, Push push) {
    GameState& root = rootOf(*this);
    const PhysicsBody* body = root.stats.get();
    // Smaller y is higher: -1900 passes, -1800 does not. A missing body reaches this point as a
    // null sensor and ends here too.
    if (body == nullptr || body->y() >= kHighUp || sensor == nullptr || box == nullptr) {
        return;
    }
    // With a test every second frame, the reaction check keeps one kick from knocking him
    // repeatedly while he reacts.
    if (!playerAlive(root) || !sensor->hitTest(*box) || playerReacting(root)) {
        return;
    }
    knocks.note(root, knockPlayer(root, kind, push));
    for (const engine::PathRef<>& ledge : ledges_) {
        if (engine::Clip* floor = ledge.get(root)) {
            floor->play();
        }
    }
}

void Kicker::dumpFields(nlohmann::json& out) const {
    knocks.dump(out);
}

} // namespace game
