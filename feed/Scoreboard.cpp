/*
 * Fills the scoreboard's count texts and its rank frame from the run's body count and the saved
 * total, each read on the part's frame 1.
 */
#include "feed/Scoreboard.h"

#include "state/GameState.h"

namespace game {

std::string countText(int value) {
    return std::to_string(value);
}

int savedTotal(const engine::Clip& anyClip) {
    const GameState& root = rootOf(anyClip);
    return root.mySO ? root.mySO->get("totalTrendles") : 0;
}

void ScoreCount::frameScript(int frame) {
    stop();
    if (frame != 1) {
        return;
    }
    const int value = row_.value == ScoreValue::BodyCount ? rootOf(*this).bodycount : savedTotal(*this);
    if (engine::Clip* field = child("totalTrendles")) {
        field->setText(countText(value));
    }
}

void ScoreRank::showTotal(int total) {
    if (total > 9) {
        // A total of 37 gives 37 / 10 + 1, frame 4; 100 and above stay on frame 11.
        gotoAndStop(rankFrame(total));
    }
}

void ScoreRank::frameScript(int frame) {
    stop();
    if (frame == 1) {
        showTotal(savedTotal(*this));
    }
}

} // namespace game
