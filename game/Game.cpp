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
    engine::SymbolLibrary timelines;
    errors = loadTimelines(assetsDir, timelines);
    if (!errors.empty()) {
        return nullptr;
    }
    return assemble(std::move(timelines), assetsDir, audio, platform, log);
}

std::vector<engine::LoadError> Game::loadTimelines(const std::filesystem::path& assetsDir,
                                                   engine::SymbolLibrary& into) {
    auto errors = engine::SymbolLibrary::loadFolder(assetsDir / "timelines", into);
    if (errors.empty() && into.find(kRootSymbol) == nullptr) {
        const std::filesystem::path file = assetsDir / "timelines" / (std::string(kRootSymbol) + ".json");
        errors.push_back(
            {file.string(), 0, 0, "",
             "no timeline for the root symbol \"" + std::string(kRootSymbol) + "\": no such file"});
    }
    return errors;
}

std::unique_ptr<Game> Game::assemble(engine::SymbolLibrary timelines, const std::filesystem::path& assetsDir,
                                     engine::Audio& audio, engine::Platform& platform, std::ostream& log) {
    std::unique_ptr<Game> game(new Game());
    game->symbols_ = std::move(timelines);
    registerGameClasses(game->registry_);
    game->art_ = std::make_unique<engine::ArtLibrary>(assetsDir / "art");
    game->stage_ = std::make_unique<engine::Stage>(
        engine::StageServices{game->symbols_, game->registry_, *game->art_, audio, platform, log});
    game->stage_->setDesignSize(kDesignWidth, kDesignHeight);
    return game;
}

bool Game::start(std::uint64_t seed) {
    stage_->random().reseed(seed);
    if (!stage_->start(kRootSymbol)) {
        return false;
    }
    root().artCachedOnCreation = artCachedOnCreation();
    return true;
}

GameRoot& Game::root() {
    return static_cast<GameRoot&>(stage_->root());
}

} // namespace game
