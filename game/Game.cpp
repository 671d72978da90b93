#include "game/Game.h"

#include "game/GameClasses.h"
#include "shell/GameRoot.h"

namespace game {

std::unique_ptr<Game> Game::load(const std::filesystem::path& assetsDir, engine::Audio& audio,
                                 engine::Platform& platform, std::ostream& log,
                                 std::vector<engine::LoadError>& errors) {
    std::unique_ptr<Game> game(new Game());
    errors = engine::SymbolLibrary::loadFolder(assetsDir / "timelines", game->symbols_);
    if (!errors.empty()) {
        return nullptr;
    }
    registerGameClasses(game->registry_);
    game->art_ = std::make_unique<engine::ArtLibrary>(assetsDir / "art");
    game->stage_ = std::make_unique<engine::Stage>(
        engine::StageServices{game->symbols_, game->registry_, *game->art_, audio, platform, log});
    game->stage_->setDesignSize(kDesignWidth, kDesignHeight);
    return game;
}

bool Game::start(std::uint64_t seed) {
    stage_->random().reseed(seed);
    if (!stage_->start("GameRoot")) {
        return false;
    }
    root().artCachedOnCreation = artCachedOnCreation();
    return true;
}

GameRoot& Game::root() {
    return static_cast<GameRoot&>(stage_->root());
}

} // namespace game
