// Game: the assembled game on a backend's services: the loaded timelines and art, the registered clip
// classes, and the stage that runs them from GameRoot.
//
// Used by the executable, the tests and the benchmarks alike; it knows no backend, only the
// engine::Audio and engine::Platform it is given (which must outlive it).
#pragma once

#include "engine/ArtLibrary.h"
#include "engine/ClipRegistry.h"
#include "engine/LoadError.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

namespace game {

class GameRoot;

/// The design size of the game's layout; the platform scales it to the screen's height and centres it.
inline constexpr double kDesignWidth = 1024;
inline constexpr double kDesignHeight = 768;

class Game {
public:
    /// Loads the assets in `assetsDir` (timelines/, art/, sounds/) and builds the stage, not started.
    /// On bad assets returns every error found and no game.
    static std::unique_ptr<Game> load(const std::filesystem::path& assetsDir, engine::Audio& audio,
                                      engine::Platform& platform, std::ostream& log,
                                      std::vector<engine::LoadError>& errors);

    /// What load() makes before it needs a backend: every timeline of `assetsDir` read and checked, and
    /// the art that GameRoot's opening frame places rasterised. prepare() runs on any thread, so that a
    /// launch does it while it opens its window; assemble() builds the stage on it as load() does.
    struct Prepared {
        engine::SymbolLibrary timelines;
        std::unique_ptr<engine::ArtLibrary> art;
        /// None when the root's timeline and all it needs are there; with any, `art` is null.
        std::vector<engine::LoadError> errors;
    };
    static Prepared prepare(const std::filesystem::path& assetsDir);
    /// `prepared` must have no errors.
    static std::unique_ptr<Game> assemble(Prepared prepared, engine::Audio& audio, engine::Platform& platform,
                                          std::ostream& log);

    /// Starts GameRoot on its frame 1. Returns false when the root cannot start.
    bool start(std::uint64_t seed);

    engine::Stage& stage() { return *stage_; }
    GameRoot& root();
    const engine::SymbolLibrary& symbols() const { return symbols_; }
    /// Between load() and start() only: tests put stand-in timelines in place of the town's.
    engine::SymbolLibrary& symbols() { return symbols_; }
    const engine::ClipRegistry& registry() const { return registry_; }
    engine::ArtLibrary& art() { return *art_; }

private:
    Game() = default;

    engine::SymbolLibrary symbols_;
    engine::ClipRegistry registry_;
    std::unique_ptr<engine::ArtLibrary> art_;
    std::unique_ptr<engine::Stage> stage_;
};

} // namespace game
