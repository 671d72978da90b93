/*
 * Runs a repeating ball throw with the ball's timeline as master: on frame 2 it restarts the
 * thrower, then it plays bounces, tests for a hit on the player, draws a random roll-away path and
 * jumps back to frame 2. The thrower follows on his own timeline, showing and hiding his ball and
 * asking his voice for a line, and the voice in turn moves his head. The clips find each other by
 * path, and a missing one is skipped.
 */
#include "characters/Dodgeball.h"

#include "body/PhysicsBody.h"
#include "body/WorldAreas.h"
#include "state/GameState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

// ---- Ball -------------------------------------------------------------------------------------------

void Dodgeball::frameScript(int frame) {
    GameState& root = rootOf(*this);
    if (frame == 1) {
        dice = 0;
        return;
    }
    if (frame == 2) {
        if (engine::Clip* thrower = thrower_.get(root)) {
            thrower->gotoAndPlay(2);
        }
        return;
    }
    // Going back here restarts the thrower through frame 2 before he reaches his line at 16 or his
    // throw at 21.
    if (frame == kHold && root.balldropstopper == 1) {
        gotoAndPlay(2);
        return;
    }
    // A roll-away bounce sets the fader to 50, so the first bounce of the next throw puts it back
    // to 0 for the later ones, which set none themselves.
    if (frame == kBounces.front()) {
        bounce(0);
    } else if (std::find(kBounces.begin(), kBounces.end(), frame) != kBounces.end() || frame == kDraw) {
        if (PositionalSound* s = sound_.get(root)) {
            s->play();
        }
    }
    if (testsOn(frame)) {
        hitLeft();
    }
    if (frame == kDraw) {
        dice = stage().random().uniform() * 100;
        ++throws;
        // A draw of 30 gives int(30 / 14) + 1 = 3, so entry 2, "rollaway3"; 95 gives path 7. A
        // draw below 14 finds no label and plays on into 107.
        if (const Path& path = kPaths[pathOf(dice) - 1]; path.label != nullptr) {
            gotoAndPlay(path.label);
        }
        return;
    }
    for (const Path& path : kPaths) {
        if (frame == path.swap) {
            swapDepth();
        } else if (frame == path.bounce) {
            bounce(50);
        } else if (frame == path.last) {
            // The second swap undoes the first, so the next throw starts with the original depth
            // order.
            swapDepth();
            gotoAndPlay(2);
        }
    }
}

void Dodgeball::bounce(double fader) {
    if (PositionalSound* s = sound_.get(rootOf(*this))) {
        s->fader = fader;
        s->play();
    }
}

void Dodgeball::swapDepth() {
    GameState& root = rootOf(*this);
    engine::Clip* nest = nest_.get(root);
    engine::Clip* swap = swap_.get(root);
    if (nest != nullptr && swap != nullptr && nest->parent() == swap->parent() && nest->parent() != nullptr) {
        nest->parent()->swapChildren(*nest, *swap);
    }
}

void Dodgeball::hitLeft() {
    GameState& root = rootOf(*this);
    if (!playerAlive(root) || root.balldropstopper == 1 || playerFreeFalling(root)) {
        return;
    }
    const PhysicsBody* body = root.stats.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    const engine::Clip* ball = main_.get(*this);
    // Up to 45 tests fall in one throw; the reaction check keeps a player who is still reacting
    // from being knocked and logged again.
    if (core == nullptr || ball == nullptr || !core->hitTest(*ball) || playerReacting(root)) {
        return;
    }
    knocks.note(root, knockPlayer(root, "moosehit", Push::Right));
}

void Dodgeball::dumpFields(nlohmann::json& out) const {
    out["dice"] = dice;
    out["throws"] = throws;
    knocks.dump(out);
}

// ---- Thrower ----------------------------------------------------------------------------------------

void BallThrower::showBall(bool shown) {
    if (engine::Clip* ball = child("ball")) {
        ball->setVisible(shown);
    }
}

void BallThrower::frameScript(int frame) {
    if (frame == 1 || frame == 2) {
        showBall(true);
        if (frame == 1) {
            stop();
        }
    } else if (frame == kLine) {
        const auto* world = dynamic_cast<const WorldAreas*>(rootOf(*this).find("cam.main"));
        if (world != nullptr && world->upfloorsOn == 1) {
            if (engine::Clip* voice = voice_.get(rootOf(*this))) {
                voice->play();
            }
        }
    } else if (frame == kThrow) {
        showBall(false);
    } else if (frame == kFrames) {
        showBall(true);
        stop();
    }
}

// ---- Voice ------------------------------------------------------------------------------------------

void BallThrowerVoice::frameScript(int frame) {
    PositionalSound::frameScript(frame);
    for (const Line& line : kLines) {
        // The first line's cue is at 3, not 2, because the last line parks the voice on 2; a cue
        // there would start the head and count a line while the voice rests.
        if (frame == line.headFrame) {
            ++lines;
            if (engine::Clip* head = head_.get(rootOf(*this))) {
                head->gotoAndPlay(line.head);
            }
        }
        if (frame == line.last) {
            if (&line == &kLines.back()) {
                gotoAndStop(2);
            } else {
                stop();
            }
        }
    }
}

void BallThrowerVoice::dumpFields(nlohmann::json& out) const {
    PositionalSound::dumpFields(out);
    out["lines"] = lines;
}

} // namespace game
