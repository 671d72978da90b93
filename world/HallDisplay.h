// HallDisplay: the hall of heroes' displays of the deeds (the glasses' statue in `hoh3`, the
// moustache's statue and tarp in `hoh6`, the spray can's frame in `hohCan`, the billboard's `oyvey` in
// `hoh5`, the polaroid in `hoh4`). Frame 1 shows the deed not done, frame 2 done; the action button and
// the special deaths stop a display on frame 2.
//
// A display with a deed flag (kDisplays) looks at it when it is created: it stops on frame 1 unless
// the flag on GameRoot is 1, in which case it plays on (frame 1 shows for one frame) and frame 2 stops
// it. The others rest on frame 1.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class GameState;

struct HallDisplayRow {
    const char* symbol;
    int GameState::*deed; ///< the flag read on creation, or nullptr
};

class HallDisplay : public engine::Clip {
public:
    static constexpr int kNotDone = 1;
    static constexpr int kDone = 2;

    explicit HallDisplay(const HallDisplayRow& row) : row_(row) {}
    const HallDisplayRow& row() const { return row_; }

protected:
    void frameScript(int frame) override;

private:
    const HallDisplayRow& row_;
};

/// The display classes of the hall (defined with GameRoot's flags in HallDisplay.cpp).
const std::array<HallDisplayRow, 6>& hallDisplays();

} // namespace game
