// The walkers: the moose head and the pigeon, each a holder with the walk path (`moosehold_380`, the
// world's `moosehead`; `pigeonwalkanimation_373`, the world's `pigeon`) and inside it, as `main`, the
// walking figure with its hit box `hitter` (`moosehead_381`, `pigeonwalk_374`). Holder and figure have the
// same length and are played and stopped together by the main building's section, so the figure's frame
// is the walk's phase: it says which way a bump pushes.
//
// Every third frame from frame 2 the figure tests: while the player stands on the walker's own floor (its
// root flag `mooseheadactive` / `pigeonactive` is 1), is alive, not in a reaction, and his body's `right`
// sensor overlaps `hitter`, he is knocked over ("moosehit") the way of the phase. A free fall does not
// protect him.
//
//   walker      frames  tests              pushes left on       right on
//   moose head  126     2, 5 .. 125 (42)   up to 62, 123 on     63-122
//   pigeon      182     2, 5 .. 179 (60)   up to 85             86 on
#pragma once

#include "characters/Knock.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "state/GameState.h"

#include <array>

namespace game {

struct WalkerRow {
    const char* holder;
    const char* figure;
    int frames;
    int GameState::*active; ///< the flag of its floor
    bool hidesHitter;       ///< frame 1 hides the hit box (the moose head)
    int rightFrom, rightTo; ///< the phase that pushes to the right
};

// clang-format off
inline constexpr std::array<WalkerRow, 2> kWalkers{{
    {"moosehold_380", "moosehead_381", 126, &GameState::mooseheadactive, true, 63, 122},
    {"pigeonwalkanimation_373", "pigeonwalk_374", 182, &GameState::pigeonactive, false, 86, 182},
}};
// clang-format on

/// The holder: hides its marker, then loops frames 2 to its last.
class WalkerHolder : public engine::Clip {
public:
    explicit WalkerHolder(const WalkerRow& row) : row_(row) {}

protected:
    void frameScript(int frame) override;

private:
    const WalkerRow& row_;
};

class WalkerFigure : public engine::Clip {
public:
    explicit WalkerFigure(const WalkerRow& row) : row_(row) {}

    const WalkerRow& row() const { return row_; }
    /// Whether figure frame `frame` tests, and the way a bump on it pushes.
    static bool testsOn(int frame, int frames) {
        return frame >= 2 && frame < frames && (frame - 2) % 3 == 0;
    }
    Push pushOn(int frame) const {
        return frame >= row_.rightFrom && frame <= row_.rightTo ? Push::Right : Push::Left;
    }

    KnockLog knocks;

    /// The hit test.
    void hitPigeon();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    const WalkerRow& row_;
    engine::PathRef<> hitter_{"hitter"};
};

} // namespace game
