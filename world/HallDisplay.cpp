#include "world/HallDisplay.h"

#include "state/GameState.h"

namespace game {

const std::array<HallDisplayRow, 6>& hallDisplays() {
    static constexpr std::array<HallDisplayRow, 6> kDisplays{{
        {"HoHstatue01front_980", &GameState::doneglasses},
        {"HoHmmdownhand_945", &GameState::donemoustache},
        {"HoHsprayframe_971", &GameState::donespraycan},
        {"hallTarp", nullptr},
        {"hallOyvey", nullptr},
        {"hallPolaroid", nullptr},
    }};
    return kDisplays;
}

void HallDisplay::frameScript(int frame) {
    // Done before it was created: frame 1 shows for one frame, then frame 2 stops it.
    if (frame != kNotDone || row_.deed == nullptr || rootOf(*this).*(row_.deed) != 1) {
        stop();
    }
}

} // namespace game
