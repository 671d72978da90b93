// The party's part of the town played by touches alone, from the title: the run to the party where
// the crowd's cues follow the party song second by second; the climb from the street to the billboard,
// the spray can and the billboard deed with its board scene; the climb to the death roof where the roof
// pair holds its first conversation. The game's state dump at each step is written to
// e2e_party.json in the test's binary folder (the crowd's cue frame and roll beside the song's position).
#include "body/PhysicsBody.h"
#include "characters/PartyCrowd.h"
#include "characters/PositionalSound.h"
#include "characters/RoofPair.h"
#include "death/CorpseManager.h"
#include "game/StateDump.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <fstream>
#include <sstream>

using namespace gametest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

// From the title along the tutorial into the party street, and standing there.
constexpr const char* kToTheParty = R"(352 tap (loadgraphic_1118).butt
390 down 1 control.buttRight
570 up 1 control.buttRight
)";

// On along the street to the main building, up onto the pigeon ledge and two levels of the scaffold,
// left along that level to the billboard's ledge, up onto it, left to the spray can and back to the
// billboard.
constexpr const char* kToTheBillboard = R"(352 tap (loadgraphic_1118).butt
390 down 1 control.buttRight
655 up 1 control.buttRight
705 tap Faction.buttJump
740 tap control.buttUp
800 tap control.buttLeft
830 tap Faction.buttJump
865 tap control.buttUp
925 tap control.buttRight
955 tap Faction.buttJump
990 tap control.buttUp
1060 down 1 control.buttLeft
1141 up 1 control.buttLeft
1200 tap Faction.buttJump
1235 tap control.buttUp
1310 down 1 control.buttLeft
1331 up 1 control.buttLeft
1380 tap Faction.stance00
1610 down 1 control.buttRight
1640 up 1 control.buttRight
1700 tap control.buttLeft
1730 tap Faction.stance00
)";

/// The scaffold's eight levels up to the upper street, then right along it and down onto the death
/// roof, where he stops by the roof pair.
std::string toTheRoof() {
    std::ostringstream s;
    s << "352 tap (loadgraphic_1118).butt\n390 down 1 control.buttRight\n655 up 1 control.buttRight\n"
      << "705 tap Faction.buttJump\n740 tap control.buttUp\n";
    for (int level = 0, t = 800; level < 8; ++level, t += 125) {
        s << t << " tap control.butt" << (level % 2 == 0 ? "Left" : "Right") << "\n"
          << t + 30 << " tap Faction.buttJump\n"
          << t + 65 << " tap control.buttUp\n";
    }
    s << "1810 down 1 control.buttRight\n2000 up 1 control.buttRight\n";
    return s.str();
}

class PartyByTouches : public GameFixture {
protected:
    void play(const std::string& text) {
        auto parsed = engine::headless::TouchScript::parse(text, "scenario");
        ASSERT_TRUE(parsed.ok());
        script = std::move(parsed.value());
        launch();
    }
    /// Runs the script's touches up to tick `tick`.
    void runTo(std::uint64_t tick) {
        if (stage().tickCount() < tick) {
            run(tick - stage().tickCount(), &script);
        }
    }
    void dump(const std::string& step) {
        nlohmann::json state = game::dumpState(*game);
        state.erase("saveFile");
        steps[step] = state;
    }
    void TearDown() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ofstream(std::string(TRENDLE_TEST_BINARY_DIR) + "/e2e_party_" + name + ".json") << steps.dump(1);
    }
    size_t playsOf(std::string_view file, size_t from) {
        size_t n = 0;
        for (auto it = audio.records.from(from); it != audio.records.end(); ++it) {
            n += it->command == Command::Play && it->file == file ? 1 : 0;
        }
        return n;
    }

    engine::headless::TouchScript script;
    nlohmann::json steps = nlohmann::json::object();
};

TEST_F(PartyByTouches, ThePartyCrowdCheersBoosAndApplaudsOnTheSecondsOfThePartySong) {
    play(kToTheParty);
    runTo(600);
    auto& crowd = *dynamic_cast<game::PartyCrowd*>(root().child("partysound"));
    auto& cues = *dynamic_cast<game::CrowdCues*>(crowd.child("crowdcontrol"));
    auto& song = *dynamic_cast<game::PositionalSound*>(world().child("party"));
    ASSERT_EQ(crowd.currentFrame(), 2) << "the party street's floor started the crowd";
    EXPECT_NEAR(body().x(), -1430, 40);
    dump("1 in the party street");
    // Forty seconds standing there: the cue frame is the song's second on every tick, and each cue
    // passed sounds the noise that its roll picks.
    std::map<std::string, int> expected, heard;
    int last = cues.currentFrame();
    const size_t mark = audio.records.size();
    for (int t = 0; t < 40 * 30; ++t) {
        run(1);
        const double position = audio.position(song.channel);
        ASSERT_EQ(cues.currentFrame(), game::crowdFrameFor(position)) << "tick " << t;
        EXPECT_DOUBLE_EQ(crowd.songPosition, position);
        if (cues.currentFrame() == last) {
            continue;
        }
        last = cues.currentFrame();
        if (const game::CrowdCue* cue = game::crowdCueAt(last)) {
            const std::string_view noise = game::crowdNoiseChild(game::crowdNoiseFor(*cue, cues.dice));
            expected[noise.empty() ? "none" : std::string(noise)]++;
            dump("2 cue at second " + std::to_string(last));
        }
    }
    heard["boos"] = int(playsOf("crowd_boos.mp3", mark));
    heard["applause"] = int(playsOf("crowd_applause.mp3", mark));
    heard["crowd"] = int(playsOf("crowd_cheer.mp3", mark));
    for (const auto& [noise, n] : heard) {
        EXPECT_EQ(n, expected.count(noise) ? expected[noise] : 0) << noise;
    }
    int cuesPassed = 0;
    for (const auto& [noise, n] : expected) {
        cuesPassed += n;
    }
    EXPECT_EQ(cuesPassed, 2) << "seconds 7 and 28";
}

TEST_F(PartyByTouches, FromTheStreetUpToTheBillboardTheSprayCanAndTheBillboardDeedWithItsScene) {
    play(kToTheBillboard);
    runTo(1300);
    EXPECT_NEAR(body().y(), -830, 1) << "up on the billboard's ledge";
    runTo(1400);
    EXPECT_EQ(root().donespraycan, 1);
    dump("1 the spray can");
    runTo(1740);
    EXPECT_EQ(root().donebillboard, 1);
    EXPECT_EQ(world().find("hoh5.oyvey")->currentFrame(), 2);
    engine::Clip& board = *world().find("gentrybillboard.billboard");
    ASSERT_TRUE(runUntil([&] { return board.currentFrame() >= 2; }, 100)) << "the board scene begins";
    EXPECT_FALSE(root().facing.get()->visible()) << "the player shows on the board instead";
    ASSERT_NE(board.find("head.head.mouth"), nullptr);
    // The scene's own hero takes over where the player stands, his head where the hidden player's is.
    const engine::Clip& playersHead = *root().guts.get()->child("head");
    auto centreX = [](const engine::Clip& c) { return (c.stageBounds().left + c.stageBounds().right) / 2; };
    EXPECT_NEAR(centreX(*board.child("head")), centreX(playersHead), 25);
    run(10);
    EXPECT_TRUE(board.find("head.head.mouth")->playing()) << "the board head talks";
    dump("2 the board scene");
    // Up on the board's catwalk, spraying: his head higher than the board's lower edge.
    ASSERT_TRUE(runUntil([&] { return board.currentFrame() == 100; }, 100));
    const engine::Rect boardArt = board.stageBounds();
    EXPECT_LT(board.child("head")->stageBounds().bottom, boardArt.bottom);
    EXPECT_TRUE(board.child("head")->visible());
    ASSERT_TRUE(runUntil([&] { return board.currentFrame() == 241; }, 300));
    EXPECT_NEAR(centreX(*board.child("head")), centreX(playersHead), 25) << "back down where the player is";
    ASSERT_TRUE(runUntil([&] { return board.currentFrame() == 242; }, 300));
    run(2);
    EXPECT_FALSE(board.playing());
    EXPECT_TRUE(root().facing.get()->visible());
    EXPECT_EQ(board.child("head"), nullptr) << "the player himself again, no second hero";
    EXPECT_NE(board.child("face"), nullptr) << "the painted board keeps the face";
    dump("3 the painted board");
}

TEST_F(PartyByTouches, AGhostWalkedThroughThePartyStreetBringsThePartysDemonOutAndLeavesItToSinkBack) {
    // Along the tutorial to just short of the party street, and dead there.
    play("352 tap (loadgraphic_1118).butt\n390 down 1 control.buttRight\n480 up 1 control.buttRight\n");
    runTo(540);
    ASSERT_LT(body().x(), -1800);
    auto& anim = static_cast<game::AnimationClip&>(*root().guts.get());
    dynamic_cast<game::CorpseManager*>(root().deadbodies.get())->deadstop();
    run(5);
    root().facing.get()->setVisible(true);
    anim.gotoAndPlay("dead1");
    ASSERT_TRUE(runUntil([&] { return anim.movestate == game::MoveState::Idle; }, 300));
    ASSERT_EQ(anim.dead, 1);
    engine::Clip& holder = *world().find("gentrybillboard.gentry");
    EXPECT_EQ(holder.currentFrame(), 1);
    dump("1 a ghost short of the party");
    // Walked by the pad through the party street: the demon comes out while he passes its spot.
    auto touch = [&](const std::string& what) {
        auto line = engine::headless::TouchScript::parse(
            std::to_string(stage().tickCount() + 1) + " " + what + "\n", "scenario");
        ASSERT_TRUE(line.ok());
        line.value().dispatch(stage().tickCount() + 1, stage());
    };
    touch("down 1 control.buttRight");
    int most = 1;
    while (body().x() < -1300 && stage().tickCount() < 1500) {
        run(1);
        if (holder.currentFrame() > most) {
            most = holder.currentFrame();
            if (most == holder.totalFrames()) {
                dump("2 the party's demon all the way out");
            }
        }
    }
    touch("up 1 control.buttRight");
    EXPECT_GE(body().x(), -1300) << "walked through";
    EXPECT_EQ(most, holder.totalFrames()) << "the demon came all the way out";
    ASSERT_TRUE(steps.contains("2 the party's demon all the way out"));
    EXPECT_EQ(
        steps["2 the party's demon all the way out"]["clips"]["cam.main.gentrybillboard.gentry"]["frame"],
        holder.totalFrames());
    run(holder.totalFrames());
    EXPECT_EQ(holder.currentFrame(), 1) << "and sank back once he had passed";
    dump("3 past the party");
}

TEST_F(PartyByTouches, OnTheDeathRoofTheRoofPairHoldsItsFirstConversation) {
    play(toTheRoof());
    runTo(2060);
    auto& vorp2 = *dynamic_cast<game::RoofFigure2*>(world().find("deathspike.deathspike.trendles.vorp2"));
    engine::Clip& head1 = *world().find("deathspike.deathspike.trendles.vorp1.head");
    engine::Clip& track = *world().find("goblintrendlessound.talk");
    EXPECT_NEAR(body().y(), -1072, 5) << "on the death roof";
    EXPECT_TRUE(vorp2.playing()) << "in view, the pair plays";
    const size_t mark = audio.records.size();
    ASSERT_TRUE(runUntil([&] { return vorp2.speaking == 1; }, 400));
    dump("1 the second figure speaks");
    ASSERT_TRUE(runUntil([&] { return track.currentLabel() == "talk1" && track.playing(); }, 100));
    EXPECT_EQ(playsOf("roofpair_talk1.mp3", mark), 1u);
    EXPECT_GT(track.soundVolume(), 0.5) << "heard from where he stands";
    ASSERT_TRUE(runUntil([&] { return head1.currentLabel() == "talk1" && head1.playing(); }, 200));
    dump("2 the first figure answers");
    ASSERT_TRUE(runUntil([&] { return vorp2.speaking == 0; }, 300));
    ASSERT_TRUE(runUntil([&] { return !head1.playing(); }, 60));
    EXPECT_EQ(head1.currentFrame(), game::RoofHead1::kRest) << "the answer ends at rest";
    dump("3 the exchange ends");
}

} // namespace
