// God on the upper floors, in the real town: the attack choice by range, height, life and cooldowns; his
// recognition of the disguised player; the three attacks' hits by the knock rule the way he faces; his
// walk stopped while the view is low and his seat after recognition; the talk track's nine lines and the
// attack track's rotation.
#include "characters/God.h"

#include "characters/KnockerTown.h"
#include "game/GameClasses.h"
#include "player/OneShotClip.h"
#include "support/ClipStage.h"

#include <set>

using namespace knockertest;
using game::GodBody;
using game::GodEffects;
using game::GodTrack;
using game::GodWalker;

class GodTown : public ::testing::Test {
protected:
    KnockerTown town;
    GodWalker& walker() { return dynamic_cast<GodWalker&>(town.find("cam.main.god")); }
    GodBody& god() { return dynamic_cast<GodBody&>(town.find("cam.main.god.god")); }
    GodEffects& effects() { return dynamic_cast<GodEffects&>(town.find("cam.main.godeffects")); }
    engine::Clip& zone(const char* name) { return *god().child(name); }

    /// God still, facing `godFacing` (1 right, -1 left) from the end of his floor behind him, the player
    /// on his floor with his core's centre on the centre of `box` plus `dx`.
    void meet(const char* box, double dx, const Player& p, int godFacing = 1) {
        town.standAt(-60, -2220, p.facing);
        GodWalker& w = walker();
        w.setX(godFacing > 0 ? -200 : 140);
        w.gotoAndStop(godFacing > 0 ? 2 : 3);
        w.hold = 1;
        god().stop();
        town.alignX(*town.body().coreSensor(), zone(box), godFacing * dx);
        p.apply(town);
        for (const char* timer : {"kicktimer", "signtimer", "lightningtimer"}) {
            god().child(timer)->gotoAndStop(1);
        }
    }
    /// The attack choice of walk frame 3; returns God's label after it.
    std::string choose() {
        god().gotoAndStop(2);
        walker().hold = 1;
        god().gotoAndStop(3);
        god().stop();
        return std::string(god().currentLabel());
    }
};

TEST_F(GodTown, HeAttacksByRangeWithTheFirstReadyAttackAndOnlyAHighLivingPlayer) {
    ASSERT_TRUE(town.ok());
    struct Case {
        const char* box;
        double dx; ///< from the box's centre, in the way he faces
        std::vector<const char*> cooling;
        double bodyY; ///< 0: on his floor
        bool dead;
        const char* label;
    };
    const Case cases[] = {
        {"hit1", 0, {}, 0, false, "attack3"},
        {"hit1", 0, {"kicktimer"}, 0, false, "walk"},
        {"hit1", 35, {"kicktimer"}, 0, false, "attack2"}, // on the edge of the sign's range
        {"hit1", 35, {"kicktimer", "signtimer"}, 0, false, "walk"},
        {"hit2", 0, {}, 0, false, "attack2"},
        {"hit2", 50, {"signtimer"}, 0, false, "attack1"}, // on the edge of the lightning's range
        {"hit2", 0, {"signtimer"}, 0, false, "walk"},
        {"hit3", 0, {}, 0, false, "attack1"},
        {"hit3", 0, {"lightningtimer"}, 0, false, "walk"},
        {"hit3", 300, {}, 0, false, "walk"}, // out of range
        {"hit2", 0, {}, -2100.5, false, "attack2"},
        {"hit2", 0, {}, -2100, false, "walk"}, // not high enough
        {"hit2", 0, {}, 0, true, "walk"},      // a ghost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " +" << c.dx << " cooling " << c.cooling.size() << " y "
                                        << c.bodyY << " dead " << c.dead);
        meet(c.box, c.dx, {1, 0, false, c.dead});
        for (const char* timer : c.cooling) {
            god().child(timer)->gotoAndStop(2);
        }
        if (c.bodyY != 0) {
            town.body().setY(c.bodyY);
        }
        EXPECT_EQ(choose(), c.label);
        EXPECT_EQ(god().recognized, 0);
    }
}

TEST_F(GodTown, BothTheMoustacheAndTheGlassesMakeHimRecognizeThePlayerInTheSignOrLightningRange) {
    ASSERT_TRUE(town.ok());
    struct Case {
        bool moustache, glasses;
        const char* box;
        bool dead;
        const char* label;
        bool recognized;
    };
    const Case cases[] = {
        {true, false, "hit2", false, "attack2", false}, {false, true, "hit3", false, "attack1", false},
        {true, true, "hit2", false, "standing1", true}, {true, true, "hit3", false, "standing1", true},
        {true, true, "hit1", false, "walk", false},     {true, true, "hit2", true, "walk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "moustache " << c.moustache << " glasses " << c.glasses << " in "
                                        << c.box << " dead " << c.dead);
        meet(c.box, 0, {1, 0, false, c.dead});
        god().recognized = 0;
        town.root().donemoustache = c.moustache ? 1 : 0;
        town.root().doneglasses = c.glasses ? 1 : 0;
        engine::Clip& talk = *effects().child("talk");
        talk.gotoAndStop(1);
        EXPECT_EQ(choose(), c.label);
        EXPECT_EQ(god().recognized, c.recognized ? 1 : 0);
        EXPECT_EQ(talk.playing(), c.recognized) << "recognition starts his talk";
    }
    town.root().donemoustache = 0;
    town.root().doneglasses = 0;
}

TEST_F(GodTown, EachAttackKnocksThePlayerTheWayGodFacesAndSkipsAReactingOrFallingOne) {
    ASSERT_TRUE(town.ok());
    struct Case {
        const char* hitter;
        int frame; ///< a hit frame of the attack
        int godFacing;
        Player player;
        const char* label; ///< "" for none
    };
    const Case cases[] = {
        {"kickhitter", 162, 1, {-1}, "godkick1"},
        {"kickhitter", 162, 1, {1}, "godkick2"},
        {"kickhitter", 163, -1, {-1}, "godkick2"},
        {"kickhitter", 164, -1, {1}, "godkick1"},
        {"signhitter", 143, 1, {-1}, "godswat1"},
        {"signhitter", 149, -1, {-1}, "godswat2"},
        {"signhitter", 146, 1, {-1, 1}, "godswat2"},  // a turn to the right ends first: his back to God
        {"signhitter", 146, -1, {1, -1}, "godswat2"}, // a turn to the left ends first
        {"lightninghitter", 64, 1, {1}, "godlightning2"},
        {"lightninghitter", 114, -1, {1}, "godlightning1"},
        {"lightninghitter", 80, 1, {1, 0, true}, ""},
        {"lightninghitter", 80, 1, {1, 0, false, false, true}, ""},
        {"kickhitter", 162, 1, {1, 0, false, true}, "godkick2"}, // an attack under way hits a ghost too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hitter << " frame " << c.frame << " God facing " << c.godFacing << " player facing "
                     << c.player.facing << " turning " << c.player.turning);
        meet(c.hitter, 0, c.player, c.godFacing);
        engine::Clip& sign = town.find("cam.main.god1");
        sign.gotoAndStop(1);
        const int before = god().knocks.count;
        god().gotoAndStop(c.frame - 1);
        god().gotoAndStop(c.frame);
        if (*c.label == '\0') {
            EXPECT_EQ(god().knocks.count, before);
            continue;
        }
        ASSERT_EQ(god().knocks.count, before + 1);
        EXPECT_EQ(god().knocks.last, c.label);
        EXPECT_EQ(town.guts().currentLabel(), c.label);
        EXPECT_EQ(sign.playing(), std::string(c.hitter) == "signhitter") << "a sign hit plays god1";
        const double x = town.body().x();
        god().gotoAndStop(1);
        town.tick(9);
        if (c.godFacing > 0) {
            EXPECT_GT(town.body().x(), x + 30) << "pushed right, the way God faces";
        } else {
            EXPECT_LT(town.body().x(), x - 30) << "pushed left, the way God faces";
        }
    }
}

TEST_F(GodTown, APlayerBehindHimTurnsHimOnlyOnWalkFramesTenTwentyAndThirty) {
    ASSERT_TRUE(town.ok());
    std::set<int> turnedOn;
    for (int frame = 4; frame <= GodBody::kWalkEnd - 1; frame += 2) {
        meet("backhit", 0, Player{});
        walker().flipped = 0;
        god().gotoAndStop(frame);
        if (god().currentLabel() == "turn") {
            turnedOn.insert(frame);
            EXPECT_EQ(walker().flipped, 1) << "frame " << frame;
        }
    }
    EXPECT_EQ(turnedOn, (std::set<int>{10, 20, 30}));
}

TEST_F(GodTown, HeStopsWhileTheViewIsLowAfterAnAttackPlaysOutAndSitsAtHisSpotOnceHeHasRecognized) {
    ASSERT_TRUE(town.ok());
    // High up he walks: 2 px a frame.
    town.standAt(-600, -1820, 1);
    town.tick(60);
    ASSERT_GE(town.world().y(), GodWalker::kHighView);
    GodWalker& w = walker();
    w.hold = 0;
    god().gotoAndPlay("walk");
    const double x = w.x();
    const int steps = w.steps;
    town.tick(10);
    EXPECT_EQ(w.steps - steps, w.flipped == 1 ? -20 : 20);
    EXPECT_DOUBLE_EQ(w.x() - x, w.steps - steps);
    // Down on the street: an attack already started plays out, then he stops on a walk frame.
    god().gotoAndPlay("attack1");
    town.standAt(-600, 0, 1);
    int last = 0;
    for (int i = 0; i < 200 && w.playing == 1; ++i) {
        town.tick();
        last = std::max(last, god().currentFrame());
    }
    ASSERT_LT(town.world().y(), GodWalker::kHighView);
    EXPECT_EQ(w.playing, 0);
    EXPECT_GE(last, 135) << "the lightning ran to its end (its frame 136 goes straight back to the walk)";
    EXPECT_LE(god().currentFrame(), GodBody::kWalkEnd);
    EXPECT_FALSE(god().playing());
    const double stoppedAt = w.x();
    town.tick(30);
    EXPECT_DOUBLE_EQ(w.x(), stoppedAt) << "stopped, he does not move";
    // Recognized and the view back up: he comes back seated at his spot.
    god().recognized = 1;
    town.standAt(-600, -1820, 1);
    for (int i = 0; i < 120 && w.playing == 0; ++i) {
        town.tick();
    }
    EXPECT_EQ(w.playing, 1);
    EXPECT_DOUBLE_EQ(w.x(), GodWalker::kSeatX);
    EXPECT_EQ(god().currentLabel(), "sitting1");
    god().recognized = 0;
}

TEST_F(GodTown, AtTheEndsOfHisPathHeTurnsAndWalksBack) {
    ASSERT_TRUE(town.ok());
    town.standAt(-600, -1820, 1);
    town.tick(60);
    GodWalker& w = walker();
    w.gotoAndStop(2);
    w.flipped = 0;
    w.hold = 0;
    w.steps = 399;
    god().gotoAndPlay("walk");
    bool turned = false;
    for (int i = 0; i < 40 && !turned; ++i) {
        town.tick();
        turned = god().currentLabel() == "turn";
    }
    ASSERT_TRUE(turned);
    EXPECT_EQ(w.flipped, 1);
    EXPECT_EQ(w.steps, 401);
    for (int i = 0; i < 30 && god().currentLabel() != "walk"; ++i) {
        town.tick();
    }
    EXPECT_EQ(w.currentFrame(), 3) << "facing left after the turn";
    EXPECT_EQ(god().child("golf")->currentFrame(), 2);
    town.tick(5);
    EXPECT_LT(w.steps, 401) << "walking back";
}

TEST_F(GodTown, HeStartsWalkingRightAndHisWalkShowsEveryFrameBeforeItComesRound) {
    ASSERT_TRUE(town.ok());
    GodWalker& w = walker();
    EXPECT_EQ(w.flipped, 0) << "a new walker faces right";
    EXPECT_EQ(w.steps, 1);
    town.standAt(-600, -1820, 1);
    town.tick(60);
    ASSERT_GE(town.world().y(), GodWalker::kHighView);
    town.makeGhost(); // no attack choice or turn test passes for a ghost
    w.hold = 0;
    god().gotoAndPlay("walk");
    std::set<int> seen;
    int comeRound = 0;
    for (int i = 0; i < 2 * GodBody::kWalkEnd; ++i) {
        const int before = god().currentFrame();
        town.tick();
        seen.insert(god().currentFrame());
        comeRound += god().currentFrame() < before ? 1 : 0;
    }
    EXPECT_EQ(*seen.begin(), 2);
    EXPECT_GE(*seen.rbegin(), GodBody::kWalkEnd - 1);
    EXPECT_LE(*seen.rbegin(), GodBody::kWalkEnd);
    EXPECT_GE(seen.size(), static_cast<size_t>(GodBody::kWalkEnd - 2)) << "frames skipped in the walk";
    EXPECT_EQ(comeRound, 2) << "the walk comes round to its start once a pass";
}

TEST_F(GodTown, HisTalkSpeaksNineLinesOnceTheLastTwoOnOnePlayAndTheAttackLinesGoRound) {
    ASSERT_TRUE(town.ok());
    town.standAt(-600, 0, 1); // far below: he stands still and attacks nobody
    engine::Clip& head = town.find("cam.main.god.god.godhead");
    const auto speak = [&](engine::Clip& track) {
        // One play: the labels the head was sent, until the track stops again.
        std::vector<std::string> said;
        auto& t = dynamic_cast<GodTrack&>(track);
        int lines = t.lines;
        track.play();
        for (int i = 0; i < 600; ++i) {
            town.tick();
            if (t.lines != lines) {
                lines = t.lines;
                said.emplace_back(head.currentLabel());
                EXPECT_EQ(effects().speaking, 1);
            }
            if (!track.playing()) {
                break;
            }
        }
        EXPECT_FALSE(track.playing());
        EXPECT_EQ(effects().speaking, 0) << "silent after the line";
        return said;
    };
    engine::Clip& talk = *effects().child("talk");
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(speak(talk), std::vector<std::string>{"talk" + std::to_string(n)});
        EXPECT_EQ(effects().spoke1, 1);
    }
    EXPECT_EQ(speak(talk), (std::vector<std::string>{"talk8", "talk9"}));
    EXPECT_TRUE(speak(talk).empty()) << "all said";
    EXPECT_TRUE(speak(talk).empty());
    engine::Clip& attack = *effects().child("attack");
    attack.gotoAndStop(1);
    std::vector<std::string> round;
    for (int n = 0; n < 6; ++n) {
        for (const std::string& s : speak(attack)) {
            round.push_back(s);
        }
    }
    EXPECT_EQ(round,
              (std::vector<std::string>{"attack1", "attack2", "attack3", "attack4", "attack5", "attack1"}));
}

// God's small second clip, on a stage of its own (the town does not place it): his head rests until the
// clip arrives on its frame 366, which sets it speaking from its "mouth".
TEST(GodHorse, OnItsFrame366ItsHeadSpeaksFromMouth) {
    engine::ClipRegistry game;
    game::registerGameClasses(game);
    ASSERT_TRUE(game.has(game::GodHorse::kSymbol));
    ASSERT_TRUE(game.has("horseGodHead"));
    support::ClipStage stage;
    stage.loadAllAssets();
    stage.registry().add<game::GodHorse>(game::GodHorse::kSymbol);
    stage.registry().add<game::OneShotClip>("horseGodHead");
    stage.start(game::GodHorse::kSymbol);
    ASSERT_TRUE(stage.started());
    auto& horse = dynamic_cast<game::GodHorse&>(stage.stage().root());
    ASSERT_GE(horse.totalFrames(), game::GodHorse::kMouthFrame);
    engine::Clip& head = stage.at("godhead");
    const int mouth = head.frameOfLabel("mouth");
    ASSERT_GT(mouth, 1);
    horse.gotoAndStop(game::GodHorse::kMouthFrame - 1);
    EXPECT_EQ(head.currentFrame(), 1) << "at rest before frame 366";
    EXPECT_FALSE(head.playing());
    horse.nextFrame();
    ASSERT_EQ(horse.currentFrame(), game::GodHorse::kMouthFrame);
    EXPECT_EQ(head.currentFrame(), mouth);
    EXPECT_TRUE(head.playing());
    stage.tick(5);
    EXPECT_EQ(head.currentFrame(), mouth + 5) << "the head speaks on";
}
