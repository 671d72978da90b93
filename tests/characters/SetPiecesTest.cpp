// The small set pieces on the real town: the flag pole's frames under the player's feet, the demon that
// only a ghost shoots and only on its three frames, the first raver's mouth cycle, the ravers at rest,
// and the billboard scene's board head dressed with the items taken and talking.
#include "characters/SetPieces.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "characters/BillboardCutScene.h"
#include "characters/PositionalSound.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <set>
#include <vector>

using namespace gametest;
using game::FlagPole;

namespace {

TEST(FlagPoleStep, OneStepFromEachFrameByTheZoneUnderThePlayer) {
    struct Case {
        int from;
        bool hit1, hit2, elevator;
        int to;
    };
    const Case cases[] = {
        {1, true, false, false, 2},  {6, true, false, false, 7},  {7, true, false, false, 7},
        {7, true, true, false, 7},   {1, true, false, true, 2}, // hit1 bends fully, whatever else
        {1, false, true, false, 2},  {3, false, true, false, 4},  {4, false, true, false, 4},
        {5, false, true, false, 4},  {7, false, true, false, 6}, // hit2: half-way, a fuller bend relaxes
        {2, false, true, true, 2},   {4, false, true, true, 4},   {6, false, true, true, 5}, // the lift going
        {7, false, false, false, 6}, {2, false, false, false, 1}, {1, false, false, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagPole::step(c.from, c.hit1, c.hit2, c.elevator), c.to)
            << "from " << c.from << " hit1 " << c.hit1 << " hit2 " << c.hit2 << " elevator " << c.elevator;
    }
}

/// The game in play; the tests place the body where they need it.
class Pieces : public GameFixture {
protected:
    void SetUp() override { launchToPlay(); }
    game::AnimationState& guts() { return *root().guts.get(); }
    engine::Clip& at(const std::string& path) {
        engine::Clip* c = world().find(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    /// Puts the body so that the centre of its sensor `sensor` lies on the centre of `zone`, and holds it
    /// there (no fall) for the next tick.
    void putOn(const engine::Clip& sensor, const engine::Clip& zone) {
        const engine::Matrix toWorld = world().stageMatrix().inverse();
        const engine::Rect z = zone.stageBounds();
        const engine::Rect s = sensor.stageBounds();
        const engine::Point zc = toWorld.apply({(z.left + z.right) / 2, (z.top + z.bottom) / 2});
        const engine::Point sc = toWorld.apply({(s.left + s.right) / 2, (s.top + s.bottom) / 2});
        body().setX(body().x() + zc.x - sc.x);
        body().setY(body().y() + zc.y - sc.y);
        body().gravity = 0;
    }
};

TEST_F(Pieces, ThePoleBendsUnderThePlayersFeetByTheZoneHeStandsOnAndSpringsBack) {
    engine::Clip& pole = at("section3front.bendyflag");
    engine::Clip& control = *pole.child("bendyflagcontrol");
    EXPECT_FALSE(control.visible()) << "the pole's frame 1 hides its controller";
    engine::Clip& hit1 = *control.child("hit1");
    engine::Clip& hit2 = *control.child("hit2");
    engine::Clip& foot = *body().gravityClip();
    engine::Clip* nowhere = nullptr;
    struct Step {
        engine::Clip* zone; ///< where the feet are (nullptr: away from the pole)
        int elevator;
        std::vector<int> frames; ///< the pole's frame after each tick
    };
    const Step steps[] = {
        {&hit1, 0, {2, 3, 4, 5, 6, 7, 7, 7}},
        {&hit2, 0, {6, 5, 4, 4, 4}},
        {nowhere, 0, {3, 2, 1, 1}},
        {&hit2, 0, {2, 3}},
        {&hit2, 1, {3, 3, 3}},
        {&hit1, 1, {4, 5, 6}},
        {&hit2, 1, {5, 4, 4}},
        {nowhere, 1, {3, 2, 1}},
    };
    for (const Step& s : steps) {
        for (size_t i = 0; i < s.frames.size(); ++i) {
            root().elevatorgoing = s.elevator; // held for the tick, as a ride holds it
            if (s.zone != nullptr) {
                putOn(foot, *s.zone);
            } else {
                body().setX(-1000);
                body().setY(-3000);
                body().gravity = 0;
            }
            run(1);
            EXPECT_EQ(pole.currentFrame(), s.frames[i]) << "zone " << (s.zone ? s.zone->name() : "none")
                                                        << " elevator " << s.elevator << " tick " << i;
            EXPECT_FALSE(pole.playing()) << "it never plays by itself";
        }
    }
}

TEST_F(Pieces, OnlyAGhostTouchingTheDemonOnItsFrames9_33Or58ShootsItAndTheShotDemonLoopsForGood) {
    engine::Clip& holder = at("blackdemon");
    EXPECT_EQ(holder.currentFrame(), 1);
    EXPECT_FALSE(holder.playing()) << "the holder rests until the ghost reveals it";
    // Lifted off the street, out of reach of every floor, with the main street's sections idle, so that
    // only the demon's own frames act.
    holder.setY(-3000);
    world().mainOn = 0;
    struct Case {
        const char* what;
        bool ghost;
        std::set<int> touching; ///< the demon's frames on which the core is in its zone
        bool shot;
    };
    std::set<int> allButShotFrames;
    for (int f = 1; f <= 67; ++f) {
        if (f != 9 && f != 33 && f != 58) {
            allButShotFrames.insert(f);
        }
    }
    const Case cases[] = {
        {"the living touching it all the time", false, {9, 33, 58}, false},
        {"a ghost touching it between its frames", true, allButShotFrames, false},
        {"a ghost on frame 9", true, {9}, true},
        {"a ghost on frame 33", true, {33}, true},
        {"a ghost on frame 58", true, {58}, true},
        {"a ghost away from it", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root().demonshot = 0;
        holder.gotoAndStop(12); // revealed
        auto* demon = dynamic_cast<game::ShootableDemon*>(holder.child("demon"));
        ASSERT_NE(demon, nullptr);
        demon->gotoAndPlay(1);
        engine::Clip& hit = *demon->child("demonHit");
        EXPECT_FALSE(hit.visible());
        guts().dead = c.ghost ? 1 : 0;
        for (int next = 2; next <= game::ShootableDemon::kIdleEnd; ++next) {
            if (c.touching.count(next) != 0) {
                putOn(*body().coreSensor(), hit);
            } else {
                body().setX(-6000);
                body().setY(-6000);
                body().gravity = 0;
            }
            run(1);
        }
        EXPECT_EQ(root().demonshot, c.shot ? 1 : 0);
        if (c.shot) {
            EXPECT_EQ(demon->currentFrame(), game::ShootableDemon::kIdleEnd);
            run(1);
            EXPECT_EQ(demon->currentFrame(), game::ShootableDemon::kIdleEnd + 1) << "on into the shot";
            // The shot plays to its last frame and loops from "looper" from then on.
            ASSERT_TRUE(runUntil([&] { return demon->currentFrame() > 300; }, 400));
            ASSERT_TRUE(runUntil([&] { return demon->currentFrame() < 300; }, 100));
            EXPECT_EQ(demon->currentFrame(), game::ShootableDemon::kLooper);
            ASSERT_TRUE(runUntil([&] { return demon->currentFrame() > 300; }, 400));
            ASSERT_TRUE(runUntil([&] { return demon->currentFrame() < 300; }, 100));
            EXPECT_EQ(demon->currentFrame(), game::ShootableDemon::kLooper);
            EXPECT_EQ(root().demonshot, 1) << "for the rest of the launch";
        } else {
            EXPECT_EQ(demon->currentFrame(), 1) << "the idle loop comes round";
        }
        guts().dead = 0;
    }
    // Revealed again after the shot, the demon goes straight to its loop.
    root().demonshot = 1;
    holder.gotoAndStop(1);
    holder.nextFrame();
    EXPECT_GE(holder.child("demon")->currentFrame(), game::ShootableDemon::kLooper);
}

TEST_F(Pieces, TheFirstRaversMouthIsOpenOnItsThreeStretchesOfEveryPass) {
    engine::Clip& rave = at("deathspike.rave");
    EXPECT_EQ(rave.currentFrame(), 1);
    EXPECT_FALSE(rave.playing());
    EXPECT_FALSE(rave.child("demonHit")->visible());
    engine::Clip& head = at("deathspike.rave.raver1.head");
    engine::Clip& mouth = *head.child("mouth");
    for (int pass = 0; pass < 2; ++pass) {
        head.gotoAndStop(1); // the loop coming round
        for (int f = 1; f <= head.totalFrames(); ++f) {
            if (f > 1) {
                head.nextFrame();
            }
            ASSERT_EQ(head.currentFrame(), f);
            const bool open = (f >= 43 && f <= 74) || (f >= 79 && f <= 109) || (f >= 113 && f <= 197);
            EXPECT_EQ(mouth.visible(), open) << "pass " << pass << " frame " << f;
        }
    }
}

TEST_F(Pieces, TheBoardHeadWearsTheItemsTakenLeavesTheOthersAndTalks) {
    engine::Clip& scene = at("gentrybillboard.billboard");
    struct Case {
        int glasses, moustache;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "glasses " << c.glasses << " moustache " << c.moustache);
        root().doneglasses = c.glasses;
        root().donemoustache = c.moustache;
        root().donebillboard = 0;
        scene.gotoAndStop(1);
        EXPECT_EQ(scene.child("head"), nullptr) << "a blank board until the scene";
        auto& pilk = *dynamic_cast<game::PositionalSound*>(world().child("pilk"));
        const double fade = pilk.pilkfade;
        scene.gotoAndPlay(2);
        ASSERT_NE(scene.find("head.head"), nullptr);
        engine::Clip& face = *scene.find("head.head");
        run(1);
        EXPECT_EQ(face.child("glasses1")->currentFrame(), c.glasses ? 1 : 2);
        EXPECT_EQ(face.child("glasses2")->currentFrame(), c.glasses ? 1 : 2);
        EXPECT_EQ(face.child("moustache")->currentFrame(), c.moustache ? 1 : 2);
        run(1);
        ASSERT_EQ(scene.currentFrame(), 4);
        engine::Clip& mouth = *face.child("mouth");
        EXPECT_EQ(mouth.currentFrame(), 3) << "frame 4 plays the board's mouth from its frame 3";
        EXPECT_TRUE(mouth.playing());
        run(29);
        EXPECT_EQ(scene.currentFrame(), 33);
        EXPECT_DOUBLE_EQ(pilk.pilkfade, fade + 64) << "raised on frames 2 to 33, and left so";
        ASSERT_TRUE(
            runUntil([&] { return scene.currentFrame() == game::BillboardCutScene::kFrames - 1; }, 250));
        ASSERT_EQ(scene.find("head.head"), &face);
        EXPECT_EQ(face.child("glasses1")->currentFrame(), c.glasses ? 1 : 2) << "still worn at the end";
        ASSERT_TRUE(runUntil([&] { return scene.currentFrame() == game::BillboardCutScene::kFrames; }, 5));
        EXPECT_DOUBLE_EQ(pilk.pilkfade, fade + 64);
        pilk.pilkfade = fade;
    }
}

} // namespace
