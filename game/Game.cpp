/*
 * Builds the game in two steps and then starts it. prepare() reads timelines and opening art
 * without needing audio or platform; assemble() moves the result into a Game and builds the stage
 * over it. load() runs both in turn and returns null when prepare() collected errors.
 */
#include "game/Game.h"

#include "game/GameClasses.h"
#include "shell/GameRoot.h"

#include <string>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr std::string_view kRootSymbol = "GameRoot";

} // namespace

std::unique_ptr<Game> Game::load(const std::filesystem::path& assetsDir, engine::Audio& audio,
                                 engine::Platform& platform, std::ostream& log,
                                 std::vector<engine::LoadError>& errors) {
    Prepared prepared = prepare(assetsDir);
    errors = std::move(prepared.errors);
    if (!errors.empty()) {
        return nullptr;
    }
    return assemble(std::move(prepared), audio, platform, log);
}

Game::Prepared Game::prepare(const std::filesystem::path& assetsDir) {
    Prepared prepared;
    prepared.errors = engine::SymbolLibrary::loadFolder(assetsDir / "timelines", prepared.timelines);
    // Checked only after an error-free load, so a failed load is not also reported as a missing
    // root.
    if (prepared.errors.empty() && prepared.timelines.find(kRootSymbol) == nullptr) {
        const std::filesystem::path file = assetsDir / "timelines" / (std::string(kRootSymbol) + ".json");
        prepared.errors.push_back(
            {file.string(), 0, 0, "",
             "no timeline for the root symbol \"" + std::string(kRootSymbol) + "\": no such file"});
    }
    if (prepared.errors.empty()) {
        prepared.art = std::make_unique<engine::ArtLibrary>(assetsDir / "art");
        prepared.art->shareAhead(engine::Stage::openingArt(prepared.timelines, kRootSymbol));
    }
    return prepared;
}

std::unique_ptr<Game> Game::assemble(Prepared prepared, engine::Audio& audio, engine::Platform& platform,
                                     std::ostream& log) {
    std::unique_ptr<Game> game(new Game());
    game->symbols_ = std::move(prepared.timelines);
    registerGameClasses(game->registry_);
    game->art_ = std::move(prepared.art);
    // The timelines and art must already sit in the Game, since the stage is given the members and
    // not the emptied Prepared.
    game->stage_ = std::make_unique<engine::Stage>(
        engine::StageServices{game->symbols_, game->registry_, *game->art_, audio, platform, log});
    game->stage_->setDesignSize(kDesignWidth, kDesignHeight);
    return game;
}

bool Game::start(std::uint64_t seed) {
    // Seeding comes before the stage starts, so rolls made while the first clips are created
    // already follow the seed.
    stage_->random().reseed(seed);
    if (!stage_->start(kRootSymbol)) {
        return false;
    }
    root().artCachedOnCreation = artCachedOnCreation();
    return true;
}

GameRoot& Game::root() {
    // The cast is unchecked and relies on the root symbol being registered as a GameRoot.
    return static_cast<GameRoot&>(stage_->root());
}

} // namespace game
