// HallProps: the props that follow a deed or the hot tub by the frame they choose when created.
//
//   glasses1_471            worn-glasses overlay (frame 1 worn, 2 not): frame 1 once the glasses are
//                           taken, frame 2 before
//   supermoustachedead_532  the dead head's worn moustache (frame 1 worn, 2 not), by the moustache
//   glasses_arm2_656        an arm of the glasses on the second death roof: frame 2 once taken
//   glasses_frame_657       the front of those glasses (`deathroof2.glasses1`): frames 2 to 151 loop
//                           while they wait, frame 155 is their taken state
//   hottubramp_161          the hot tub's ramp (frame 1 closed, 2 open): open once the tub is open,
//                           after one frame on frame 1
//
// Each looks at its flag on GameRoot in its frame-1 script, every time frame 1 is entered. What the
// scenes and the credits change while the props exist, they change themselves.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class GameState;

/// How a prop chooses its frame from its flag.
enum class PropRule {
    WornOverlay, ///< flag 1: rests on frame 1; else on frame 2
    TakenArm,    ///< flag 1: rests on frame 2; else on frame 1
    WaitingLoop, ///< flag 1: rests on frame 155; else loops frames 2 to 151
    Opens,       ///< flag 1: plays on to frame 2 and rests there; else rests on frame 1
};

struct HallPropRow {
    const char* symbol;
    int GameState::*flag;
    PropRule rule;
};

class HallProp : public engine::Clip {
public:
    static constexpr int kLoopFirst = 2;
    static constexpr int kLoopLast = 151;
    static constexpr int kTaken = 155;

    explicit HallProp(const HallPropRow& row) : row_(row) {}
    const HallPropRow& row() const { return row_; }

protected:
    void frameScript(int frame) override;

private:
    const HallPropRow& row_;
};

/// The props of the town (defined with GameRoot's flags in HallProps.cpp).
const std::array<HallPropRow, 5>& hallProps();

} // namespace game
