// The whole game on the headless backend, started and tapped into play (support::RealGame), with helpers
// that read the corpse manager's state.
#pragma once

#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "engine/Clip.h"
#include "support/RealGame.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace deathtest {

class Town : public support::RealGame {
public:
    /// The tick at which the tap-to-start button takes touches.
    static constexpr std::uint64_t kTapTick = 352;
    static constexpr std::uint64_t kSeed = 7;

    /// Whether the dodgeball throws from the start, as in play, or is held off.
    enum class Ball { Held, Throws };

    /// The game started with `seed`, tapped into play on tick kTapTick, 30 ticks on.
    explicit Town(std::uint64_t seed = kSeed, Ball ball = Ball::Held) {
        // The dodgeball's throws held off from its first frames on: each throw draws a random number,
        // which would shift the corpses' rolls that these tests follow (a test of the ball clears it).
        // A run played by touches alone lets it throw, so that its touches replay it in a window.
        if (!launch(seed) || !runUntil([&] { return root().find("cam.main.ballNest.ball1") != nullptr; })) {
            game.reset();
            return;
        }
        root().balldropstopper = ball == Ball::Held ? 1 : 0;
        if (!runUntil([&] { return stage().tickCount() + 1 >= kTapTick; }) || !tapIntoPlay()) {
            game.reset();
            return;
        }
        tick(30);
    }

    bool ok() const { return game != nullptr && root().currentFrame() == kPlayFrame; }
    const std::filesystem::path& saveDir() const { return save.path(); }
    std::string log() const { return logText(); }
    /// Deaths without the four talking scenes and the two special deaths: the plain corpse's road.
    void plainDeaths() {
        game::CorpseManager& m = corpses();
        m.angle1can1 = m.angle1can2 = m.angle2can1 = m.angle2can2 = 1;
        root().donespike = root().donehitmen = 1;
    }

    game::CorpseManager& corpses() const {
        return *dynamic_cast<game::CorpseManager*>(root().deadbodies.get());
    }
    /// The manager's zone or area `name`.
    engine::Clip& area(const std::string& name) const { return *corpses().child(name); }

    /// The slot whose corpse lies on its rest `rest` (or nullptr).
    game::CorpseSlot* slotResting(int rest) const {
        for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
            game::CorpseSlot* s = corpses().slot(n);
            if (s && s->body() && !s->body()->playing() &&
                s->body()->currentFrame() == game::CorpseBody::restFrame(rest)) {
                return s;
            }
        }
        return nullptr;
    }

    /// Ticks until no corpse plays (at most `limit` ticks); returns the ticks run.
    int settle(int limit = 900) {
        int t = 0;
        for (; t < limit && anyCorpseMoving(); ++t) {
            tick();
        }
        return t;
    }
    bool anyCorpseMoving() const {
        for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
            if (const game::CorpseSlot* s = corpses().slot(n); s && s->body() && s->body()->playing()) {
                return true;
            }
        }
        return false;
    }
};

/// The display index of a child among its parent's children.
inline int depthOf(const engine::Clip& c) {
    const auto& kids = c.parent()->children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].get() == &c) {
            return int(i);
        }
    }
    return -1;
}

} // namespace deathtest
