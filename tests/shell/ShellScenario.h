// Helpers for the shell's scenarios on the real game: what the audio did between two points, the
// panels and the popup by type, the save file as the next launch will read it.
#pragma once

#include "GameFixture.h"
#include "body/Camera.h"
#include "engine/SavedStore.h"
#include "shell/MedalUnlockAlert.h"
#include "shell/SlidingPanel.h"

#include <string>
#include <vector>

namespace gametest {

class ShellScenario : public GameFixture {
protected:
    using Command = engine::headless::HeadlessAudio::Command;

    /// The files started since record `from`, in order, leaving out the dodgeball's bounces: it bounces
    /// in the town from load, wherever the player is, and is none of the shell's sounds.
    std::vector<std::string> filesPlayedSince(size_t from) const {
        std::vector<std::string> out;
        for (std::string& f : GameFixture::filesPlayedSince(from)) {
            if (f.rfind("ball_bounce", 0) != 0) {
                out.push_back(std::move(f));
            }
        }
        return out;
    }

    /// How many times `file` was started since record `from`.
    int timesPlayedSince(size_t from, const std::string& file) const {
        int n = 0;
        for (const auto& f : filesPlayedSince(from)) {
            n += f == file;
        }
        return n;
    }

    game::SlidingPanel& panel(const char* name) {
        return *dynamic_cast<game::SlidingPanel*>(root().find(name));
    }
    game::MedalUnlockAlert& popup() {
        return *dynamic_cast<game::MedalUnlockAlert*>(root().find("medalsunlock"));
    }

    /// The save file as a new launch would read it.
    engine::SavedStore savedNow() { return engine::SavedStore::open(save.path(), "totalScore", log); }

    /// Ends this game and launches a new one on the same save folder, up to play.
    void restart() {
        game.reset();
        launchToPlay();
    }
};

} // namespace gametest
