// The perspective sections: the frame each one chooses for the scroll of the world, its synced
// siblings, its gate; and what the living sections do on top (groups, demons, lip-sync, the corpse
// parallax, the hall arch's scoreboard).
#include "world/PerspectiveScrubber.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"
#include "world/SectionLife.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <unistd.h>

using namespace gametest;
using game::PerspectiveScrubber;

namespace {

TEST(ScrubFrame, PicksTheViewOfTheScrollDirectionClampedToItsHalf) {
    struct Case {
        double p;
        int N, step, frame;
    };
    const Case cases[] = {
        {60, 120, 1, 60},   {60, 120, -1, 180},   {0, 120, 1, 2},     {0, 120, -1, 240},
        {120, 120, 1, 120}, {120, 120, -1, 121},  {61, 120, 1, 61},   {61, 120, -1, 179},
        {59, 120, 1, 59},   {59, 120, -1, 181},   {59.9, 120, 1, 59}, {59.9, 120, -1, 181},
        {-0.5, 120, 1, 2},  {-0.5, 120, -1, 240}, {-7, 120, 1, 2},    {-7, 120, -1, 240},
        {130, 240, 1, 130}, {130, 240, -1, 350},  {60, 130, 1, 60},   {60, 130, -1, 200},
        {140, 130, 1, 130}, {140, 130, -1, 131},  {60, 120, 0, 0},    {-7, 120, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::scrubFrame(c.p, c.N, c.step), c.frame)
            << "p " << c.p << " N " << c.N << " step " << c.step;
    }
}

TEST(LipSync, TheFrameIsThePositionInThirtiethsOfASecondRoundedHalfUp) {
    struct Case {
        double ms;
        int frame;
    };
    const Case cases[] = {{0, 0}, {1000, 30}, {1250, 38}, {16.6, 0}, {16.7, 1}, {33.4, 1}, {61000, 1830}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::lipSyncFrame(c.ms), c.frame) << c.ms << " ms";
    }
}

class Sections : public GameFixture {
protected:
    void SetUp() override {
        launchToPlay();
        world = dynamic_cast<game::World*>(root().find("cam.main"));
        cam = dynamic_cast<game::Camera*>(root().find("cam"));
        ASSERT_TRUE(world && cam);
    }

    PerspectiveScrubber& section(const std::string& path) {
        auto* s = dynamic_cast<PerspectiveScrubber*>(root().find("cam.main." + path));
        EXPECT_NE(s, nullptr) << path;
        return *s;
    }

    /// Puts the world where `s` stands `offset` pixels right of the camera's anchor (the player about
    /// that far to its left), records a camera step in `step`'s direction and runs the handler.
    void scrollTo(PerspectiveScrubber& s, double offset, int step) {
        world->setX(offset - s.x());
        cam->oldx = world->x() - step;
        cam->newx = world->x();
        s.trackFrame();
    }

    void setFlags(int tut, int main, int up, int hoh, int enter) {
        world->tutOn = tut;
        world->mainOn = main;
        world->upfloorsOn = up;
        world->hohOn = hoh;
        world->hohenterOn = enter;
    }

    game::World* world = nullptr;
    game::Camera* cam = nullptr;
};

TEST_F(Sections, EachMemberShowsTheViewOfItsPlaceRelativeToTheCamera) {
    struct Case {
        const char* path;
        double offset; ///< world x + the member's own x
        int step;
        int frame;
    };
    const Case cases[] = {
        // N 120, D 1, S 60: a divvy of 15 pixels per view
        {"road2", 0, 1, 60},
        {"road2", 0, -1, 180},
        {"road2", -15, 1, 59},
        {"road2", -15, -1, 181},
        {"road2", 15, 1, 61},
        {"road2", 15, -1, 179},
        {"road2", -900, 1, 2},
        {"road2", -900, -1, 240},
        {"road2", 900, 1, 120},
        {"road2", 900, -1, 121},
        {"road2", -3000, 1, 2},
        {"road2", -3000, -1, 240},
        {"road2", 3000, 1, 120},
        {"road2", 3000, -1, 121},
        // N 240, D 2, S 120: 7.5 pixels per view
        {"(supercapsulefront_400)", 75, 1, 130},
        {"(supercapsulefront_400)", 75, -1, 350},
        {"(supercapsulefront_400)", -900, 1, 2},
        {"(supercapsulefront_400)", 900, -1, 241},
        // the entrance alley: S 60 with N 130
        {"(HoHfloorentradestairsalley_1020)", 0, 1, 60},
        {"(HoHfloorentradestairsalley_1020)", 0, -1, 200},
        {"(HoHfloorentradestairsalley_1020)", 1050, 1, 130},
        {"(HoHfloorentradestairsalley_1020)", 1050, -1, 131},
        {"(HoHfloorentradestairsalley_1020)", -900, -1, 260},
        // the arch: N 480, D 4, S 240: 3.75 pixels per view
        {"hohArch", 39, 1, 250},
        {"hohArch", 39, -1, 710},
    };
    setFlags(0, 1, 1, 1, 1);
    world->hohenterOn = 1;
    for (const Case& c : cases) {
        PerspectiveScrubber& s = section(c.path);
        scrollTo(s, c.offset, c.step);
        EXPECT_EQ(s.currentFrame(), c.frame) << c.path << " at " << c.offset << " step " << c.step;
        EXPECT_EQ(s.fullframe, c.frame) << c.path;
        EXPECT_FALSE(s.playing()) << c.path;
    }
}

/// A member class's view: a layer that stands nearer the viewer and one farther away, each by the
/// class (or bitmap) name of the child that draws it; "" is the section's own origin, the walking plane.
struct Depths {
    const char* member;
    const char* nearer;
    const char* farther;
};

// What stands in front of what, by what the pieces are: props and signs before fronts, fronts before
// rooms and back walls, the floor's near strips before its far ones, the town before the sky.
constexpr Depths kDepths[] = {
    {"superback_406", "", "sky_407"},
    {"superbacknosky_949", "", "gentryalleybuildings2b_73"},
    {"superbacknoskycopy_836", "", "dromalleybuilding_1021"},
    {"assaultplatformre_121", "tutboard1_166", "tutbg02_92"},
    {"supercapsuletutorialstripetri_114", "asswall_116", "tutTri5nest_120"},
    {"supercapsuletutorialalley2_72", "tutboard2flap2_169", "tutboard2flap3_165"},
    {"supercapsuletutorialstripenowall_97", "tutstriper_99", "tutstripernostripe_96"},
    {"hottubfront_160", "hottubramp_161", "hottubbackrampnest_77"},
    {"supercapsulecopy_535", "buildleftsold_629", "buildleftroom_561"},
    {"supercapsulevesk_180", "dumpstatrash_201", "trendleshop_221"},
    {"supercapsuletop_246", "dinerarrow_256", "plinth4nest_405"},
    {"supercapsulefront_400", "flagpolebendy0_392", ""},
    {"supercapsulecopy3_413", "building3wall1_447", "raveback_415"},
    {"mainroadnewfloorA_69", "roadDrain", "roadManhole"},
    {"mainroadnewfloorB", "roadDrain", "roadManhole"},
    {"mainroadnewfloor_53", "roadDrain", "roadManhole"},
    {"mainroadnewfloorD", "roadDrain", "roadManhole"},
    {"HoHfloorentradestairsalley_1020", "HoHstairslanding5_797", "HoHfloortexture1entradestairs_795"},
    {"HoHfloorentradestairs_794", "HoHstairslanding_801", "hohBalustrade"},
    {"HoHfloorentrade_812", "HoHfloortexture1entrade_813", "HoHcolumns01entrade_817"},
    {"HoHfloorentradeup_1109", "HoHcolumns01upentrade2_1113", "HoHentradefacadeouterbackcopy_816"},
    {"HoHmaidenseat_1053", "maidenblock1nest_1057", "HoHsetwall01_954"},
    {"HoHfloor1_973", "HoHfloortextureelephone_840", "HoHstatuebackwall01_975"},
    {"HoHfloor1moustache_935", "HoHsprayblock1top_969", "HoHwallbscoreboard_1031"},
    {"HoHfloor2_952", "oyveynest_957", "HoHwalldrom_955"},
    {"HoHfloor2epolaroid_959", "epolaroidnest_964", "HoHwallveskpainting_948"},
    {"HoHfloorhitmen_928", "HoHfloortexturehitmen_929", "HoHwallgrumsetback_933"},
    {"HoHfloor2b_1028", "curtain2_863", "HoHadjoin01_841"},
    {"HoHfloorelephone_839", "curtain6_859", "HoHelephonecorner_879"},
};

TEST_F(Sections, EveryMembersViewsShowItsNearPartsMovingFurtherThanItsFarOnes) {
    setFlags(1, 1, 1, 1, 1);
    const std::span<const game::ScrubberMember> members = game::scrubberMembers();
    EXPECT_EQ(members.size(), std::size(kDepths)) << "a row for every member class";
    for (const Depths& d : kDepths) {
        const game::ScrubberMember* m = game::findScrubberMember(d.member);
        ASSERT_NE(m, nullptr) << d.member;
        auto* s = dynamic_cast<PerspectiveScrubber*>(root().find(std::string("cam.main.(") + d.member + ")"));
        if (!s) { // a named instance: the first world child of the class
            for (const auto& c : world->children()) {
                if (c->className() == d.member) {
                    s = dynamic_cast<PerspectiveScrubber*>(c.get());
                    break;
                }
            }
        }
        ASSERT_NE(s, nullptr) << d.member;
        world->hohenterOn = m->gate == game::ScrubGate::NotHallEntrance ? 0 : 1;
        const auto layer = [&](const char* cls) -> const engine::Clip* {
            for (const auto& c : s->children()) {
                if (c->className() == cls) {
                    return c.get();
                }
            }
            return nullptr;
        };
        const engine::Clip* nearer = *d.nearer ? layer(d.nearer) : nullptr;
        const engine::Clip* farther = *d.farther ? layer(d.farther) : nullptr;
        ASSERT_TRUE(nearer || !*d.nearer) << d.member << " has no " << d.nearer;
        ASSERT_TRUE(farther || !*d.farther) << d.member << " has no " << d.farther;
        const double divvy = 15.0 / m->divisor;
        // Where a layer stands on the screen (world px from the camera's anchor) in the view of index k.
        struct View {
            double nearX, farX;
            std::vector<double> children;
        };
        const auto view = [&](double k, int step) {
            scrollTo(*s, (k - m->S + 0.5) * divvy, step);
            View v{world->x() + s->x() + (nearer ? nearer->x() : 0),
                   world->x() + s->x() + (farther ? farther->x() : 0),
                   {}};
            for (const auto& c : s->children()) {
                v.children.push_back(c->x());
            }
            return v;
        };
        for (int step : {1, -1}) {
            // The half's first and last frames: indices 2 and N going left, N - 1 and 0 going right.
            const double from = step == 1 ? 2 : m->N - 1;
            const double to = step == 1 ? m->N : 0;
            const View a = view(from, step);
            const int firstFrame = s->currentFrame();
            const View b = view(to, step);
            EXPECT_EQ(firstFrame, step == 1 ? 2 : m->N + 1) << d.member;
            EXPECT_EQ(s->currentFrame(), step == 1 ? m->N : 2 * m->N) << d.member;
            double moved = 0; // the most that a layer moved inside the section between the two frames
            for (std::size_t i = 0; i < a.children.size(); ++i) {
                moved = std::max(moved, std::abs(b.children[i] - a.children[i]));
            }
            EXPECT_GT(moved, 1.0) << d.member << ": the half's first and last frames show the same picture";
            const double nearShift = std::abs(b.nearX - a.nearX);
            const double farShift = std::abs(b.farX - a.farX);
            EXPECT_GT(nearShift, farShift + 1.0)
                << d.member << ": " << (*d.nearer ? d.nearer : "its walking plane") << " moves " << nearShift
                << " px on screen, " << (*d.farther ? d.farther : "its walking plane") << " " << farShift;
            std::printf(
                "scrubber %-36s half %-5s frames %3d-%3d: layers move up to %6.1f px in the section; on "
                "screen the nearer %7.1f px, the farther %7.1f px\n",
                d.member, step == 1 ? "left" : "right", firstFrame, s->currentFrame(), moved, nearShift,
                farShift);
        }
    }
}

TEST_F(Sections, AStillWorldOrAnAreaThatIsNotLiveLeavesTheFrameAlone) {
    PerspectiveScrubber& road = section("road2"); // live while the main street is
    setFlags(0, 1, 0, 0, 0);
    scrollTo(road, 0, 1);
    ASSERT_EQ(road.currentFrame(), 60);
    scrollTo(road, 300, 0);
    EXPECT_EQ(road.currentFrame(), 60);
    world->mainOn = 0;
    scrollTo(road, 300, -1);
    EXPECT_EQ(road.currentFrame(), 60);
    EXPECT_EQ(road.fullframe, 60);
    // Back in the live area, the first step the other way turns the view to the other half.
    world->mainOn = 1;
    scrollTo(road, 0, -1);
    EXPECT_EQ(road.currentFrame(), 180);
    // The sky scrubs before any area is live; the road of the other class only outside the entrance.
    PerspectiveScrubber& sky = section("(superback_406)");
    PerspectiveScrubber& road1 = section("road1");
    setFlags(0, 0, 0, 0, 1);
    scrollTo(sky, 150, 1);
    EXPECT_EQ(sky.currentFrame(), 160);
    const int before = road1.currentFrame();
    scrollTo(road1, -450, 1);
    EXPECT_EQ(road1.currentFrame(), before);
    world->hohenterOn = 0;
    scrollTo(road1, -450, 1);
    EXPECT_EQ(road1.currentFrame(), 30);
}

TEST_F(Sections, SyncedSiblingsFollowTheirSectionsFrame) {
    setFlags(0, 1, 1, 0, 0);
    struct Case {
        const char* section;
        std::vector<const char*> siblings;
    };
    const Case cases[] = {{"deathspike", {"drom", "deathroof", "deathroof2"}},
                          {"mainbuilding", {"section1"}},
                          {"section3", {"section3front", "section2"}}};
    for (const Case& c : cases) {
        PerspectiveScrubber& s = section(c.section);
        for (int step : {1, -1}) {
            scrollTo(s, 150, step);
            for (const char* sib : c.siblings) {
                const engine::Clip* clip = root().find(std::string("cam.main.") + sib);
                ASSERT_NE(clip, nullptr) << sib;
                // Each sibling has its section's views and shows the one its section shows.
                EXPECT_EQ(clip->totalFrames(), s.totalFrames()) << sib;
                EXPECT_EQ(clip->currentFrame(), s.currentFrame()) << sib;
            }
        }
    }
}

TEST_F(Sections, TheDeathSpikeFeedsTheCorpseParallaxWhileTheMainStreetIsLive) {
    PerspectiveScrubber& spike = section("deathspike");
    EXPECT_DOUBLE_EQ(spike.shifterDrom, spike.x() / 15 + 60);
    setFlags(0, 1, 0, 0, 0);
    scrollTo(spike, 300, 0); // also while the world stands still
    EXPECT_DOUBLE_EQ(world->tracker, 300.0 / 15 + 60);
    scrollTo(spike, -37.5, 1);
    EXPECT_DOUBLE_EQ(world->tracker, -37.5 / 15 + 60);
    world->mainOn = 0;
    scrollTo(spike, 600, -1);
    EXPECT_DOUBLE_EQ(world->tracker, -37.5 / 15 + 60);
}

TEST_F(Sections, TheHallArchShowsTheScoreboardRightOfItsMiddleAndHidesItLeftOfIt) {
    PerspectiveScrubber& arch = section("hohArch");
    engine::Clip* board = arch.child("scoreboard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->visible());
    struct Step {
        int frame;
        bool shown;
    };
    const Step steps[] = {
        {245, false}, {300, false}, {235, true},  {100, true},  {480, false}, {500, false}, {716, false},
        {600, false}, {725, true},  {955, true},  {960, true},  {244, false}, {5, true},    {240, false},
        {239, true},  {249, false}, {490, false}, {481, false}, {722, true},  {721, false}, {951, true},
    };
    for (const Step& s : steps) {
        arch.gotoAndStop(s.frame);
        EXPECT_EQ(board->visible(), s.shown) << "frame " << s.frame;
    }
    // A step across a whole band leaves the scoreboard as it was.
    arch.gotoAndStop(245);
    ASSERT_FALSE(board->visible());
    arch.gotoAndStop(200);
    EXPECT_FALSE(board->visible());
}

TEST_F(Sections, AnOnScreenGroupStartsOnceWhenItsMarkerComesAndStopsOnceWhenItLeaves) {
    PerspectiveScrubber& seat = section("hohMaiden");
    engine::Clip* marker = seat.child("aniFlip");
    engine::Clip* maid = root().find("cam.main.hohMaiden.maid.maid");
    ASSERT_TRUE(marker && maid);
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    setFlags(0, 0, 0, 1, 0);
    const double markerHome = marker->x();
    // Off screen: nothing happens.
    marker->setX(markerHome + 100000);
    scrollTo(seat, 0, 1);
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    // The marker comes on screen: started once.
    marker->setX(markerHome);
    scrollTo(seat, 0, 1);
    EXPECT_TRUE(maid->playing());
    EXPECT_EQ(seat.playing1, 1);
    // A figure that stops itself while its marker stays on screen is not started again.
    maid->stop();
    scrollTo(seat, 15, -1);
    scrollTo(seat, 30, 0);
    EXPECT_FALSE(maid->playing());
    // The marker leaves: stopped once; it comes back: started again.
    maid->play();
    marker->setX(markerHome + 100000);
    scrollTo(seat, 30, 1);
    EXPECT_FALSE(maid->playing());
    EXPECT_EQ(seat.playing1, 0);
    maid->play();
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing()) << "a second frame off screen stops nothing";
    maid->stop();
    marker->setX(markerHome);
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing());
    // While the hall is not live no group is tested.
    world->hohOn = 0;
    marker->setX(markerHome + 100000);
    scrollTo(seat, 30, 1);
    EXPECT_TRUE(maid->playing());
    EXPECT_EQ(seat.playing1, 1);
}

TEST_F(Sections, AGhostInADemonsZoneStepsItForwardAndAwayFromItBack) {
    PerspectiveScrubber& road = section("tutroad2");
    engine::Clip* demon = road.child("iphone");
    ASSERT_NE(demon, nullptr);
    const engine::Clip* hit = demon->child("demonHit");
    ASSERT_NE(hit, nullptr);
    setFlags(0, 1, 0, 0, 0);
    game::PhysicsBody& body = *root().stats;
    game::AnimationState& guts = *root().guts;
    // The body stands on the street; its core is in the zone when it stands at the demon's x.
    const auto standIn = [&](bool inZone) { body.setX(road.x() + demon->x() + (inZone ? 0 : 2000)); };
    // Alive: the demon keeps its frame.
    standIn(true);
    ASSERT_TRUE(body.child("core")->hitTest(*hit));
    scrollTo(road, 0, 0);
    EXPECT_EQ(demon->currentFrame(), 1);
    guts.dead = 1;
    const int expected[] = {2, 3, 4, 5};
    for (int f : expected) {
        scrollTo(road, 0, 0);
        EXPECT_EQ(demon->currentFrame(), f);
    }
    standIn(false);
    for (int f : {4, 3, 2, 1, 1}) {
        scrollTo(road, 0, 0);
        EXPECT_EQ(demon->currentFrame(), f);
    }
    standIn(true);
    for (int i = 0; i < 20; ++i) {
        scrollTo(road, 0, 0);
    }
    EXPECT_EQ(demon->currentFrame(), demon->totalFrames()) << "stays on its last frame";
    // Reborn: the demon stays where it stands.
    guts.dead = 0;
    standIn(false);
    scrollTo(road, 0, 0);
    EXPECT_EQ(demon->currentFrame(), demon->totalFrames());
}

} // namespace

TEST_F(Sections, ThePartysHomelessManAndWineCouplePlayWhileTheirMarkerIsOnScreen) {
    PerspectiveScrubber& party = section("gentrybillboard");
    engine::Clip* marker = party.child("aniFlip");
    ASSERT_NE(marker, nullptr);
    engine::Clip* homeless = party.child("homeless");
    ASSERT_NE(homeless, nullptr) << "the homeless man is a clip of the party's section";
    ASSERT_GT(homeless->totalFrames(), 1) << "and he moves";
    const std::vector<engine::Clip*> figures = {homeless, party.find("gentry.wineguy"),
                                                party.find("gentry.winegirl")};
    setFlags(0, 1, 0, 0, 0);
    const double markerHome = marker->x();
    marker->setX(markerHome + 100000);
    scrollTo(party, 0, 1);
    EXPECT_EQ(party.playing2, 0);
    for (const engine::Clip* f : figures) {
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->playing()) << f->name() << " stopped off screen";
    }
    marker->setX(markerHome);
    scrollTo(party, 0, 1);
    EXPECT_EQ(party.playing2, 1);
    for (const engine::Clip* f : figures) {
        EXPECT_TRUE(f->playing()) << f->name() << " played on screen";
    }
    const int frame = homeless->currentFrame();
    run(10);
    EXPECT_NE(homeless->currentFrame(), frame) << "his loop runs";
    marker->setX(markerHome + 100000);
    scrollTo(party, 0, 1);
    for (const engine::Clip* f : figures) {
        EXPECT_FALSE(f->playing()) << f->name() << " stopped again";
    }
}

/// The party's holder without its wine guy: the party's section drives a clip that is not there.
class SectionWithoutAFigure : public GameFixture {
protected:
    void beforeStart(engine::SymbolLibrary& symbols) override {
        const auto path = std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines" / "gentrynest_582.json";
        std::ifstream in(path);
        nlohmann::json holder = nlohmann::json::parse(in);
        auto& layers = holder["layers"];
        layers.erase(std::remove_if(layers.begin(), layers.end(),
                                    [](const nlohmann::json& l) { return l.value("name", "") == "wineguy"; }),
                     layers.end());
        auto parsed = engine::SymbolLibrary::parse(holder.dump(), "test");
        ASSERT_TRUE(parsed.ok());
        symbols.add(std::move(parsed.value()));
    }
};

/// The game's log, written to stderr when the game stops, so that the death test can read it.
std::string gStoppedLog;
const support::RealGame* gStopping = nullptr;
extern "C" void writeLogAndStop(int) {
    gStoppedLog = gStopping ? gStopping->logText() : "";
    [[maybe_unused]] const auto n = write(2, gStoppedLog.data(), gStoppedLog.size());
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

TEST_F(SectionWithoutAFigure, AClipTheSectionDrivesThatIsMissingStopsTheGameNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            gStopping = this;
            std::signal(SIGABRT, writeLogAndStop);
            launchToPlay();
        },
        "supercapsulecopy_535 gentrybillboard: no clip at \"gentry.wineguy\"");
}
