// The real game's test fixture under the shell's name: support::GameTest (support/RealGame.h) adds
// launchToPlay(), which fails the test where the game does not reach play.
#pragma once

#include "support/RealGame.h"
#include "support/TempFolder.h"

namespace gametest {

using support::TempFolder;

class GameFixture : public support::GameTest {
protected:
    /// Loads the assets and starts GameRoot on frame 1.
    void launch() { ASSERT_TRUE(support::RealGame::launch(1)); }

    /// From launch to play: the loader's caching, the title, a tap, the fade, frame 30.
    void launchToPlay() {
        launch();
        ASSERT_TRUE(tapIntoPlay());
    }
};

} // namespace gametest
