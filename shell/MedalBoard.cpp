/*
 * Links the clips of the medal board: a touched button sends the child "medals" to a medal's
 * frame, and that clip then sends the board's highlights to the same frame and shows or hides its
 * own lock. In both, frame 1 means no medal and frame n + 1 means medal n.
 */
#include "shell/MedalBoard.h"

#include "shell/GameRoot.h"

#include <string>

namespace game {

namespace {

/// "butt01" .. "butt20", "lock01" .. "lock20".
std::string numbered(const char* stem, int n) {
    return stem + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void MedalBoard::go(int n) {
    if (engine::Clip* info = child("medals")) {
        info->gotoAndStop(n + 1);
    }
}

void MedalBoard::frameScript(int frame) {
    if (frame == 1) {
        stop();
        const GameRoot& root = gameRootOf(*this);
        for (int n = 1; n <= kMedals; ++n) {
            // Uses the copy in GameRoot, which unlockMedal sets together with the saved key.
            if (root.medal[size_t(n - 1)] == 1) {
                if (engine::Clip* lock = child(numbered("lock", n))) {
                    lock->setVisible(false);
                }
            }
        }
    } else if (frame == 2) {
        for (int n = 1; n <= kMedals; ++n) {
            if (engine::Clip* butt = child(numbered("butt", n))) {
                butt->addTouchHandler(engine::TouchEvent::Begin, numbered("go", n), [this, n] { go(n); });
            }
        }
    }
}

void MedalInfo::frameScript(int frame) {
    if (engine::Clip* board = parent()) {
        if (engine::Clip* highlights = board->child("highlights")) {
            highlights->gotoAndStop(frame);
        }
    }
    engine::Clip* lock = child("lock");
    if (frame == 1) {
        if (lock) {
            lock->setVisible(false);
        }
        stop();
        return;
    }
    const GameRoot& root = gameRootOf(*this);
    // Frame 8 asks about medal 7. Without a store or a saved key the medal counts as not won, so
    // the lock shows.
    const bool won = root.mySO && root.mySO->find(medalKey(frame - 1)) == 1;
    if (lock) {
        lock->setVisible(!won);
    }
}

void MedalHighlights::frameScript(int frame) {
    if (frame == 1) {
        setVisible(false);
        stop();
    } else {
        setVisible(true);
    }
}

} // namespace game
