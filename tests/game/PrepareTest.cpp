// What a launch prepares while it opens its window: the opening art made ahead is the art the start
// would have made itself, none of it is made twice, and the game starts the same on it.
#include "engine/Stage.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "game/Game.h"
#include "game/StateDump.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

/// A game assembled and started on its own save folder, platform and audio.
struct Started {
    support::TempFolder save;
    engine::headless::HeadlessPlatform platform;
    engine::headless::HeadlessAudio audio{std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds"};
    std::ostringstream log;
    std::unique_ptr<game::Game> game;
    std::uint64_t storesBeforeStart = 0;
    std::uint64_t storesAfterStart = 0;

    explicit Started(game::Game::Prepared prepared) {
        platform.setPreferencePath(save.path());
        storesBeforeStart = prepared.art->storesMade();
        game = game::Game::assemble(std::move(prepared), audio, platform, log);
        EXPECT_TRUE(game->start(7)) << log.str();
        storesAfterStart = game->art().storesMade();
    }
};

nlohmann::json comparable(game::Game& g) {
    nlohmann::json d = game::dumpState(g);
    d.erase("saveFile");
    return d;
}

TEST(Prepare, TheOpeningArtIsMadeAheadOnceAndTheGameStartsAsIfTheStartHadMadeIt) {
    game::Game::Prepared prepared = game::Game::prepare(TRENDLE_ASSETS_DIR);
    ASSERT_TRUE(prepared.errors.empty());
    const auto opening = engine::Stage::openingArt(prepared.timelines, "GameRoot");
    ASSERT_FALSE(opening.empty());
    for (const auto& name : opening) {
        EXPECT_TRUE(prepared.art->hasShared(name)) << name;
    }
    EXPECT_EQ(prepared.art->storesMade(), opening.size());

    // The same timelines on a library that has made nothing: the start itself makes every one of them.
    game::Game::Prepared plain;
    ASSERT_TRUE(engine::SymbolLibrary::loadFolder(std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines",
                                                  plain.timelines)
                    .empty());
    plain.art = std::make_unique<engine::ArtLibrary>(std::filesystem::path(TRENDLE_ASSETS_DIR) / "art");
    Started without(std::move(plain));
    for (const auto& name : opening) {
        EXPECT_TRUE(without.game->art().hasShared(name)) << name;
    }

    Started with(std::move(prepared));
    // The start made only what the timelines could not tell ahead, so both made as many stores in all.
    EXPECT_EQ(with.storesAfterStart - with.storesBeforeStart, without.storesAfterStart - opening.size());
    EXPECT_EQ(with.storesAfterStart, without.storesAfterStart);
    EXPECT_EQ(comparable(*with.game), comparable(*without.game));
}

} // namespace
