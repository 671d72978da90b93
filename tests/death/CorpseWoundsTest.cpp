// What a fall leaves on the corpse: the corpse body's own pieces (the torn shirt, the pool under him, the
// broken limbs of a street landing) in the real town, shown from the impact on, lying on the figure,
// and rasterised on first use.
#include "CaseName.h"
#include "TownFixture.h"
#include "world/ArtPiece.h"

#include <cmath>
#include <set>
#include <string>

namespace deathtest {

namespace {

using game::CorpseBody;

constexpr double kStreetY = 0;
constexpr double kRoofY = -1100;

const std::set<std::string> kLanding = {"meldbody1", "meldbody2",  "meldbody3",
                                        "meldbody6", "meldbody12", "meldbody13"};
const std::set<std::string> kStreetOnly = {"meldbody4", "meldbody5",  "meldbody7",  "meldbody8",
                                           "meldbody9", "meldbody10", "meldbody11", "meldbody14"};

std::set<std::string> all() {
    std::set<std::string> out = kLanding;
    out.insert(kStreetOnly.begin(), kStreetOnly.end());
    return out;
}

/// The body pieces that a corpse body shows: its art pieces whose bitmap is one of the fourteen.
std::set<std::string> shownPieces(const engine::Clip& body) {
    std::set<std::string> out;
    for (const auto& layer : body.children()) {
        for (const auto& c : layer->children()) {
            const auto* piece = dynamic_cast<const game::ArtPiece*>(c.get());
            if (piece == nullptr || !layer->visible()) {
                continue;
            }
            for (const game::ArtCall& call : piece->row().calls()) {
                if (std::string_view(call.bitmap).starts_with("meldbody")) {
                    out.insert(std::string(call.bitmap));
                }
            }
        }
    }
    return out;
}

/// The body's layer that holds the piece of `bitmap` (nullptr if none).
const engine::Clip* layerOf(const engine::Clip& body, std::string_view bitmap) {
    for (const auto& layer : body.children()) {
        for (const auto& c : layer->children()) {
            if (const auto* piece = dynamic_cast<const game::ArtPiece*>(c.get())) {
                if (piece->row().calls()[0].bitmap == bitmap) {
                    return layer.get();
                }
            }
        }
    }
    return nullptr;
}

/// The frames that the body's nine limb clips show (one value when they move together).
std::set<int> limbFrames(const engine::Clip& body) {
    std::set<int> out;
    for (const char* limb :
         {"hand1", "hand2", "arm1", "arm2", "forearm1", "forearm2", "foot1", "foot2", "chest"}) {
        const engine::Clip* c = body.child(limb);
        out.insert(c != nullptr ? c->currentFrame() : 0);
    }
    return out;
}

double centreX(const engine::Clip& c) {
    const engine::Rect r = c.stageBounds();
    return (r.left + r.right) / 2;
}

struct WoundCase {
    const char* what;
    double y;
    int facing;
    int angle;
    int rest;
    int beforeImpact; ///< a frame of the body's fall before it hits anything
    std::set<std::string> falling;
    std::set<std::string> atRest;
};

std::string caseName(const ::testing::TestParamInfo<WoundCase>& info) {
    return casename::part(info.param.what);
}

class CorpseWounds : public ::testing::TestWithParam<WoundCase> {};

TEST_P(CorpseWounds, ShowFromTheImpactOnLieOnTheFigureAndRasteriseOnFirstUse) {
    const WoundCase& c = GetParam();
    Town town;
    ASSERT_TRUE(town.ok());
    town.plainDeaths();
    for (int n = 1; n <= game::CorpseManager::kSlots; ++n) {
        EXPECT_TRUE(shownPieces(*town.corpses().slot(n)->body()).empty()) << "idle slot " << n;
    }
    for (const std::string& b : all()) {
        EXPECT_EQ(town.root().cachedData->find(b), nullptr) << b << " rasterised before any death";
    }

    town.freeFallAt(500, c.y, c.facing, c.angle);
    game::CorpseSlot* slot = town.corpses().YO.get();
    town.corpses().killHim();
    CorpseBody& body = *slot->body();
    ASSERT_TRUE(town.runUntil([&] { return body.currentFrame() >= c.beforeImpact; }, 40));
    EXPECT_EQ(body.currentFrame(), c.beforeImpact);
    EXPECT_EQ(shownPieces(body), c.falling);
    EXPECT_EQ(limbFrames(body), std::set<int>{2}) << "the limbs fly while he falls";

    town.settle();
    ASSERT_EQ(body.currentFrame(), CorpseBody::restFrame(c.rest));
    EXPECT_EQ(shownPieces(body), c.atRest);
    EXPECT_EQ(limbFrames(body), std::set<int>{1}) << "the limbs lie from the impact on";
    for (const std::string& b : all()) {
        EXPECT_EQ(town.root().cachedData->find(b) != nullptr, c.atRest.count(b) == 1) << b;
    }

    // The pieces lie on the figure, mirrored with it: the torn shirt across the chest, the pool under
    // the chest, and the lost shoe, where he lost it, beyond his feet.
    const engine::Rect chest = body.child("chest")->stageBounds();
    for (const char* onChest : {"meldbody1", "meldbody12"}) {
        const engine::Clip* layer = layerOf(body, onChest);
        ASSERT_NE(layer, nullptr) << onChest;
        EXPECT_GT(centreX(*layer), chest.left) << onChest;
        EXPECT_LT(centreX(*layer), chest.right) << onChest;
    }
    if (c.atRest.count("meldbody8") == 1) {
        const double head = centreX(*body.child("head"));
        const double feet = centreX(*body.child("foot1"));
        const double shoe = centreX(*layerOf(body, "meldbody8"));
        EXPECT_GT(std::abs(shoe - head), std::abs(feet - head));
        EXPECT_GT((shoe - head) * (feet - head), 0) << "the shoe lies on the feet's side";
    }
}

std::set<std::string> without(std::set<std::string> s, std::string_view b) {
    s.erase(std::string(b));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, CorpseWounds,
    ::testing::Values(WoundCase{"roof, angle 1, facing right", kRoofY, 1, 1, 1, 3, {}, kLanding},
                      WoundCase{"roof, angle 2, facing left", kRoofY, -1, 2, 9, 328, {}, kLanding},
                      WoundCase{"street, angle 1, facing left", kStreetY, -1, 1, 5, 171,
                                without(kLanding, "meldbody12"), all()},
                      WoundCase{"street, angle 2, facing right", kStreetY, 1, 2, 13, 492,
                                without(kLanding, "meldbody12"), all()}),
    caseName);

} // namespace

} // namespace deathtest
