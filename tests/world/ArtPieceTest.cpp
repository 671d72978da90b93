// The art pieces: every member exists in the assets and is placed in the town, places exactly its
// bitmaps through the root's cache by the kind of each call, and every bitmap it names rasterises.
#include "world/ArtPiece.h"

#include "shell/GameFixture.h"
#include "shell/PreCacheLoader.h"

#include <map>
#include <set>

using namespace gametest;
using game::ArtCall;
using game::ArtCallKind;
using game::ArtPiece;
using game::ArtPieceRow;

namespace {

/// The loader's opacity of each class it caches.
std::map<std::string_view, bool> loaderOpacity() {
    std::map<std::string_view, bool> out;
    for (const game::PreCacheEntry& e : game::PreCacheLoader::schedule()) {
        // A class scheduled more than once keeps the opacity of its last entry. The keys only view
        // the schedule's strings, so those must outlive the map.
        out[e.artClass] = e.opaque;
    }
    return out;
}

/// Every art piece below `clip`.
void collectPieces(const engine::Clip& clip, std::vector<const ArtPiece*>& out) {
    for (const auto& c : clip.children()) {
        if (const auto* piece = dynamic_cast<const ArtPiece*>(c.get())) {
            out.push_back(piece);
        }
        // Descends into pieces as well as plain clips, so a piece nested in another is collected
        // too, after its parent. `clip` itself is never tested, and results are appended to
        // whatever `out` already holds.
        collectPieces(*c, out);
    }
}

/// The display bitmaps that `piece` placed, lowest first (its own children come before them).
std::vector<const engine::Clip*> bitmapsOf(const ArtPiece& piece) {
    std::vector<const engine::Clip*> out;
    for (const auto& c : piece.children()) {
        // A child that shows a bitmap but has a class name is left out. Child order is kept,
        // because the callers pair these bitmaps with the row's placing calls by index.
        if (c->contentKind() == engine::ContentKind::Bitmap && c->className().empty()) {
            out.push_back(c.get());
        }
    }
    return out;
}

/// The symbols that `symbol`'s timeline places, and theirs, on any frame.
void reachable(const engine::SymbolLibrary& lib, std::string_view symbol, std::set<std::string>& seen) {
    const engine::Symbol* s = lib.find(symbol);
    if (!s) {
        return;
    }
    for (const engine::Layer& layer : s->layers) {
        // The insert both records the symbol and guards the recursion: one already seen is not
        // entered again, so shared symbols are walked once and a cycle ends. A placed symbol that
        // has no timeline still lands in `seen`, which is why having a timeline has to be checked
        // separately.
        if (layer.kind == engine::LayerKind::Clip && seen.insert(layer.symbol).second) {
            reachable(lib, layer.symbol, seen);
        }
    }
}

// Tests of the pieces in the running game, as opposed to the table and asset tests, which need no
// stage. They walk the clips below `cam.main` and compare them with the rows and with the root's
// `cachedData`, using both the identity of the pixel stores and the count of stores made.
class ArtPieces : public GameFixture {
protected:
    /// Launches and runs until the root's title frame has created the town.
    void launchToTown() {
        launch();
        // The limit leaves some room: the test that counts the cache's stores finds the town
        // present after 321 ticks.
        ASSERT_TRUE(runUntil([&] { return root().find("cam.main") != nullptr; }, 400));
    }

    /// Checks that `piece`'s display bitmaps are exactly its placements, over the cache's stores.
    void expectPlacements(const ArtPiece& piece) {
        const ArtPieceRow& row = piece.row();
        const std::vector<const engine::Clip*> bitmaps = bitmapsOf(piece);
        std::vector<ArtCall> placements;
        for (const ArtCall& call : row.calls()) {
            // Calls that only rasterise put no clip on the stage. A row with one OwnOpaque call
            // and one Plain call is therefore expected to show one bitmap, not two.
            if (game::placesBitmap(call.kind)) {
                placements.push_back(call);
            }
        }
        // Fatal, because the loop below indexes `bitmaps` by placement number.
        ASSERT_EQ(bitmaps.size(), placements.size()) << row.symbol;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const ArtCall& call = placements[i];
            const engine::Clip& b = *bitmaps[i];
            const double scale = call.kind == ArtCallKind::Double ? 2 : 1;
            EXPECT_DOUBLE_EQ(b.x(), call.x) << row.symbol << " " << call.bitmap;
            EXPECT_DOUBLE_EQ(b.y(), call.y) << row.symbol << " " << call.bitmap;
            EXPECT_DOUBLE_EQ(b.scaleX(), scale) << row.symbol << " " << call.bitmap;
            EXPECT_DOUBLE_EQ(b.scaleY(), scale) << row.symbol << " " << call.bitmap;
            ASSERT_NE(b.bitmap(), nullptr) << row.symbol << " " << call.bitmap;
            // True when this same row also rasterises the name itself. Every instance of such a
            // piece makes a store of its own, so the cache's entry for the name may come from
            // another instance, and comparing pointers would prove nothing.
            const bool ownRasterised =
                std::any_of(row.calls().begin(), row.calls().end(), [&](const ArtCall& c) {
                    return !game::placesBitmap(c.kind) && c.bitmap == call.bitmap;
                });
            if (!ownRasterised) { // shared with every other placement of that name
                // Compares addresses, not pixels: an equal copy of the art would fail.
                EXPECT_EQ(b.bitmap(), root().cachedData->find(call.bitmap))
                    << row.symbol << " " << call.bitmap;
            }
        }
    }
};

TEST(ArtPieceTable, HoldsTheTownsMembersAndTheirCallsByKind) {
    std::map<ArtCallKind, int> calls;
    std::set<std::string_view> symbols;
    int stopping = 0;
    for (const ArtPieceRow& row : game::artPieces()) {
        EXPECT_TRUE(symbols.insert(row.symbol).second) << row.symbol << " twice";
        EXPECT_GE(row.callCount, 1) << row.symbol;
        stopping += row.keepsPlaying ? 0 : 1;
        bool placed = false;
        for (const ArtCall& call : row.calls()) {
            ++calls[call.kind];
            // Own rasterisings come before every placement.
            EXPECT_TRUE(game::placesBitmap(call.kind) || !placed) << row.symbol;
            // Updated after the check, so that a call is judged only by those before it: an own
            // rasterising followed by a placement passes, while a placement followed by an own
            // rasterising fails at the second call.
            placed = placed || game::placesBitmap(call.kind);
        }
        // The lookup has to return the table's own row, not an equal copy. This also relies on
        // symbols being unique, since a second row of the same name could not be the one found.
        EXPECT_EQ(game::findArtPiece(row.symbol), &row);
    }
    EXPECT_EQ(symbols.size(), 314u);
    EXPECT_EQ(stopping, 312);
    EXPECT_EQ(calls[ArtCallKind::Plain], 319);
    EXPECT_EQ(calls[ArtCallKind::Double], 25);
    EXPECT_EQ(calls[ArtCallKind::FirstUse], 3);
    EXPECT_EQ(calls[ArtCallKind::OwnTransparent], 4);
    EXPECT_EQ(calls[ArtCallKind::OwnOpaque], 4);
    // The town's own symbol is not a piece; a name outside the table gives null.
    EXPECT_EQ(game::findArtPiece("capsule_8"), nullptr);
}

TEST(ArtPieceTable, PlacedBitmapsComeFromTheLoaderExceptOwnAndFirstUseOnes) {
    const auto loader = loaderOpacity();
    std::set<std::string_view> fromLoader, opaqueFromLoader, notFromLoader;
    for (const ArtPieceRow& row : game::artPieces()) {
        for (const ArtCall& call : row.calls()) {
            // Looks through the whole row, so the call that rasterises a name and the call that
            // then places it both count as own.
            const bool own = std::any_of(row.calls().begin(), row.calls().end(), [&](const ArtCall& c) {
                return !game::placesBitmap(c.kind) && c.bitmap == call.bitmap;
            });
            if (own || call.kind == ArtCallKind::FirstUse) {
                EXPECT_EQ(loader.count(call.bitmap), 0u) << call.bitmap << " is also on the loader's list";
                notFromLoader.insert(call.bitmap);
                continue;
            }
            auto it = loader.find(call.bitmap);
            // Fatal, because the iterator is dereferenced below.
            ASSERT_NE(it, loader.end())
                << row.symbol << " places " << call.bitmap << ", which nothing caches";
            fromLoader.insert(call.bitmap);
            if (it->second) {
                opaqueFromLoader.insert(call.bitmap);
            }
        }
    }
    EXPECT_EQ(fromLoader.size(), 314u);
    EXPECT_EQ(opaqueFromLoader.size(), 50u);
    EXPECT_EQ(notFromLoader.size(), 11u);
}

TEST(ArtPieceAssets, EveryMemberHasATimelineAndIsPlacedInTheTown) {
    engine::SymbolLibrary lib;
    const auto errors =
        engine::SymbolLibrary::loadFolder(std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines", lib);
    // `errors.front()` is safe to write here: the message is evaluated only when the assertion
    // fails, that is, when there is an error to describe.
    ASSERT_TRUE(errors.empty()) << errors.front().describe();
    std::set<std::string> inTown;
    // Walks the timelines' data rather than a running stage, so it also reaches pieces placed only
    // on later frames, which are absent from a town that has just been created.
    reachable(lib, "capsule_8", inTown);
    for (const ArtPieceRow& row : game::artPieces()) {
        EXPECT_NE(lib.find(row.symbol), nullptr) << row.symbol << " has no timeline";
        EXPECT_TRUE(inTown.count(std::string(row.symbol))) << row.symbol << " is not placed in the town";
    }
}

TEST(ArtPieceAssets, EveryBitmapAMemberNamesRasterises) {
    engine::ArtLibrary art(std::filesystem::path(TRENDLE_ASSETS_DIR) / "art");
    std::set<std::string_view> done;
    for (const ArtPieceRow& row : game::artPieces()) {
        for (const ArtCall& call : row.calls()) {
            // Only the first call that names a bitmap is tried, and its kind decides how the
            // bitmap is rasterised.
            if (!done.insert(call.bitmap).second) {
                continue;
            }
            // The flag is true for OwnOpaque calls alone. Names that the loader caches as opaque
            // are tried with false here, as the loader's list is not consulted.
            auto pixels = art.rasterize(call.bitmap, call.kind == ArtCallKind::OwnOpaque);
            ASSERT_TRUE(pixels.ok()) << pixels.error().describe();
            EXPECT_GT(pixels.value().width, 0) << call.bitmap;
            EXPECT_GT(pixels.value().height, 0) << call.bitmap;
        }
    }
    EXPECT_EQ(done.size(), 325u);
}

TEST_F(ArtPieces, EveryPieceInTheTownPlacesExactlyItsBitmapsFromTheCache) {
    launchToTown();
    std::vector<const ArtPiece*> pieces;
    collectPieces(*root().find("cam.main"), pieces);
    std::set<std::string_view> seen;
    for (const ArtPiece* piece : pieces) {
        seen.insert(piece->row().symbol);
        expectPlacements(*piece);
        // A piece must still be playing, or have stopped, as its row says.
        EXPECT_EQ(piece->playing(), piece->row().keepsPlaying) << piece->row().symbol;
    }
    // All but the three fallen roof figures, which show only when their scene does, and the bloodied
    // death roof, which shows from the roof's second frame; with them the idle corpses' base head.
    EXPECT_EQ(seen.size(), 311u);
    EXPECT_EQ(seen.count("deathHead1nest_673"), 1u);
    EXPECT_EQ(seen.count("goblinroofbloodynest_665"), 0u);
    // Anything the game reports while loading or creating the town fails the test.
    EXPECT_EQ(log.str(), "");
}

TEST_F(ArtPieces, TheTownsCreationRasterisesOnlyTheOwnRasterisedBitmaps) {
    launch();
    // Stops one tick short of the town's creation, so that the loader's 319 stores can be counted
    // alone; the single tick after it then accounts for everything that the town adds.
    run(320);
    ASSERT_EQ(root().cachedData->size(), 319u);
    run(1);
    ASSERT_NE(root().find("cam.main"), nullptr);
    // The eight own rasterisings, once per instance, the dark tint's own bitmap and the first use of the
    // idle corpses' base head (once, however many corpses show it); nothing else.
    EXPECT_EQ(root().cachedData->size(), 329u);
    // With the eight own names these two explain the size: 319 + 8 + 1 + 1 = 329.
    EXPECT_NE(root().cachedData->find("deadtint"), nullptr);
    EXPECT_NE(root().cachedData->find("deathHead1"), nullptr);
    std::size_t ownInstances = 0;
    std::set<std::string_view> firstUses;
    std::vector<const ArtPiece*> pieces;
    collectPieces(*root().find("cam.main"), pieces);
    for (const ArtPiece* p : pieces) {
        for (const ArtCall& call : p->row().calls()) {
            // Counts calls per placed instance, not per row: a piece with one own rasterising that
            // stands in the town twice adds 2 here.
            ownInstances += game::placesBitmap(call.kind) ? 0 : 1;
            if (call.kind == ArtCallKind::FirstUse) {
                firstUses.insert(call.bitmap);
            }
        }
    }
    EXPECT_EQ(firstUses.size(), 1u);
    // `size()` counts names while `storesMade()` counts rasterisings, so repeated instances raise
    // only the second. First uses are added by distinct name, since later placements find the art
    // cached; the lone 1 is the dark tint.
    EXPECT_EQ(root().cachedData->storesMade(), 319u + ownInstances + 1 + firstUses.size());
    struct Own {
        std::string_view bitmap;
        bool opaque;
    };
    const Own owns[] = {{"elevatorTape2", false}, {"elevatorTape3", false}, {"canframe2", false},
                        {"drombuilding2", false}, {"hohPic10b", true},      {"hohPic9b", true},
                        {"hohPic8", true},        {"road1bloody", true}};
    for (const Own& o : owns) {
        const engine::PixelStore* p = root().cachedData->find(o.bitmap);
        ASSERT_NE(p, nullptr) << o.bitmap;
        EXPECT_EQ(p->opaque, o.opaque) << o.bitmap;
    }
}

TEST_F(ArtPieces, OnePixelStoreServesEveryPlacementOfAName) {
    launchToTown();
    std::vector<const ArtPiece*> pieces;
    collectPieces(*root().find("cam.main"), pieces);
    std::map<std::string_view, std::set<const engine::PixelStore*>> stores;
    for (const ArtPiece* p : pieces) {
        const std::vector<const engine::Clip*> bitmaps = bitmapsOf(*p);
        std::size_t i = 0;
        for (const ArtCall& call : p->row().calls()) {
            // `i` moves on only at placing calls, which keeps it in step with `bitmaps`. The bound
            // stops a piece with too few bitmaps from being read past its end; the count itself is
            // checked by expectPlacements().
            if (game::placesBitmap(call.kind) && i < bitmaps.size()) {
                stores[call.bitmap].insert(bitmaps[i++]->bitmap());
            }
        }
    }
    // The sky's three tiles, the ledge's two ends and the eight hall floors each share one store.
    for (std::string_view name :
         {"skypower", "talvoLedge1", "hohFloor1", "hohShortWall2", "road1", "tutFloor1"}) {
        // A name that was never placed gets an empty set from `operator[]`, so it fails with 0
        // instead of passing unnoticed.
        EXPECT_EQ(stores[name].size(), 1u) << name;
    }
}

TEST_F(ArtPieces, TheFallenRoofPairRasterisesItsArtOnFirstUseOnly) {
    launchToTown();
    engine::Clip* fallen = root().find("cam.main.(roofPairFallen)");
    ASSERT_NE(fallen, nullptr);
    // Counts stores made, not names held, because rasterising a name again would leave the cache's
    // size unchanged.
    const std::size_t before = root().cachedData->storesMade();
    for (std::string_view name : {"vorproof1Dead", "vorproof2Dead", "vorproofCup"}) {
        EXPECT_EQ(root().cachedData->find(name), nullptr) << name;
    }
    fallen->gotoAndStop(2);
    run(1);
    // Exactly the three names found missing above, so the tick rasterised nothing else.
    EXPECT_EQ(root().cachedData->storesMade(), before + 3);
    std::vector<const ArtPiece*> pieces;
    collectPieces(*fallen, pieces);
    ASSERT_EQ(pieces.size(), 3u);
    for (const ArtPiece* p : pieces) {
        expectPlacements(*p);
    }
    // A second life of the pieces finds their art cached and rasterises nothing.
    fallen->gotoAndStop(1);
    run(1);
    fallen->gotoAndStop(2);
    run(1);
    EXPECT_EQ(root().cachedData->storesMade(), before + 3);
    // collectPieces() appends, so without this the count would be 6, and the first three pointers
    // would belong to the pieces' first life.
    pieces.clear();
    collectPieces(*fallen, pieces);
    ASSERT_EQ(pieces.size(), 3u);
    for (const ArtPiece* p : pieces) {
        expectPlacements(*p);
    }
}

} // namespace
