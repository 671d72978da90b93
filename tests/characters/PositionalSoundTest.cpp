// The town's positional sounds on the real game, headless: levels and pans by distance, pauses far away
// and resumes where they were, the gates, the fades and the ducking fields, on the recorded audio.
#include "characters/PositionalSound.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "characters/God.h"
#include "shell/GameFixture.h"
#include "world/World.h"

#include <set>
#include <string>

using namespace gametest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

// ---- The formulas, member by member ------------------------------------------------------------------

TEST(PositionalSoundMix, EveryMembersLevelAndPanAtItsPlaceRightOfItAndBelowLeftOfIt) {
    // Expected mix of one member at two body offsets. Both levels are raw, so they can be
    // negative, as mooseheadsound's -30 is; the clamped volume is checked separately.
    struct Case {
        const char* instance;
        double right300Level, right300Pan;   // body 300 right of the source
        double leftBelowLevel, leftBelowPan; // body 120 left of it and 200 below
    };
    // Levels fall linearly from 100 with distance, and pan is negative when the body stands right
    // of the source. For citysound, 300 right costs 300/16 = 18.75, leaving 81.25, and the pan is
    // -300/20 = -15. At 120 left and 200 below it is 100 - 120/16 - 200/28 = 85.3571 with pan
    // 120/20 = 6. Steeper pans hit the limit: porno's 300/2 = 150 is held at -100.
    const Case cases[] = {
        {"porno", 50, -100, 46.6667, 60},
        {"gorv", 57.1429, -100, 49.5238, 40},
        {"citysound", 81.25, -15, 85.3571, 6},
        {"speaker1", 83.3333, -100, 80, 60},
        {"gentry", 57.1429, -100, 49.5238, 60},
        {"herosound", 100, 0, 78, 60}, // right of the hall's source: full level, centred
        {"hellsound", 83.3333, -15, 86.1905, 6},
        {"hottubsound", 70, -100, 54.6667, 60},
        {"dromacousticsound", 57.1429, -100, 49.5238, 60},
        {"party", 66.6667, -60, 68.4848, 24},
        {"vesk", 75, -100, 70, 60},
        {"pilk", 50, -100, 30, 60},
        {"ball1sound", 70, -100, 54.6667, 100},
        {"mooseheadsound", 25, -100, -30, 100},
        {"pigeonsound", 25, -100, -30, 100},
        {"jetpack", 80, -100, 72, 100},
        {"godeffects", 85, -100, 84, 100},
        {"goblintrendlessound", 57.1429, -100, 49.5238, 100},
        {"briskovoice", 50, -100, 46.6667, 100},
        {"maidensound", 70, -100, 38, 100},
        {"seventhdeathvoice", 70, -100, 38, 60},
        {"krebsound", 70, -100, 38, 60},
        {"elephonesound", 80, -100, 42, 60},
    };
    // Ties the table above to the game's own list by size, so a member added there without a row
    // here fails at once.
    ASSERT_EQ(std::size(cases), game::kPositionalSounds.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        const game::PositionalSoundRow* row = game::positionalSoundNamed(c.instance);
        ASSERT_NE(row, nullptr);
        const game::SoundMix at = game::mixFor(*row, 0, 0, 0);
        EXPECT_DOUBLE_EQ(at.volume, 100);
        EXPECT_DOUBLE_EQ(at.pan, 0);
        const game::SoundMix right = game::mixFor(*row, 300, 0, 0);
        // The tolerance of 1e-3 covers table levels rounded to four decimals; the pans are exact
        // figures, so theirs is far tighter.
        EXPECT_NEAR(right.rawVolume, c.right300Level, 1e-3);
        EXPECT_NEAR(right.pan, c.right300Pan, 1e-9);
        const game::SoundMix left = game::mixFor(*row, -120, 200, 0);
        EXPECT_NEAR(left.rawVolume, c.leftBelowLevel, 1e-3);
        // The playable volume is the raw level held at 0 from below, so a raw -30 must come out as
        // 0.
        EXPECT_NEAR(left.volume, std::max(0.0, c.leftBelowLevel), 1e-3);
        EXPECT_NEAR(left.pan, c.leftBelowPan, 1e-9);
        // Beyond its range every member is silent and fully to one side.
        const game::SoundMix beyond = game::mixFor(*row, -2500, 0, 0);
        EXPECT_LT(beyond.rawVolume, 0);
        EXPECT_DOUBLE_EQ(beyond.volume, 0);
        EXPECT_DOUBLE_EQ(beyond.pan, 100);
        // A fade of 30 takes 30 points off the level.
        EXPECT_NEAR(game::mixFor(*row, 300, 0, 30).rawVolume, c.right300Level - 30, 1e-3);
    }
}

// ---- The per-frame pass ------------------------------------------------------------------------------

/// The game in play with the body parked high above the town, off every floor and held still (a fall
/// step of 0 never grows), so that only the tests move the sources and set the gates.
class Sounds : public GameFixture {
protected:
    // Shuts the five gates that are world fields, then runs one frame so that every test starts
    // after a pass with them off. The ghost's gate is not among them; it lives in the body's guts
    // and is set by gate().
    void SetUp() override {
        launchToPlay();
        body().setX(0);
        body().setY(-6000);
        world().tutOn = world().mainOn = world().upfloorsOn = world().hohOn = world().hohenterOn = 0;
        tick();
    }

    game::PhysicsBody& body() { return *root().stats.get(); }
    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }
    game::GodWalker& god() { return *dynamic_cast<game::GodWalker*>(world().child("god")); }
    // Two clips are called "speaker1": the sound member hangs from the root, while the world's
    // clip of that name is only the place it sounds from, which place() moves. All the other
    // members are children of the world.
    game::PositionalSound& member(const std::string& instance) {
        engine::Clip* c = instance == "speaker1" ? root().child("speaker1") : world().child(instance);
        auto* sound = dynamic_cast<game::PositionalSound*>(c);
        EXPECT_NE(sound, nullptr) << instance;
        return *sound;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Cleared before each frame, not once in SetUp, so that nothing a frame does to
            // gravity carries over and moves the body between two measurements.
            body().gravity = 0;
            run(1);
        }
    }
    /// Puts the member's source so that the body is (dx, dy) from it.
    void place(game::PositionalSound& m, double dx, double dy) {
        engine::Clip& source =
            m.row().source == game::SoundSource::TitleSpeaker ? *world().child("speaker1") : m;
        // A member that follows a walking figure sounds from its own place plus the figure's offset.
        double figureX = 0;
        // The offset stays 0 for members that sound from their own place, and also when the
        // figure's clip is not found. FigureMainX members take only the horizontal offset and keep
        // y at 0.
        double figureY = 0;
        if (m.row().source == game::SoundSource::FigureMainX ||
            m.row().source == game::SoundSource::FigureMainXY) {
            if (const engine::Clip* figure = world().find(std::string(m.row().mover) + ".main")) {
                figureX = figure->x();
                figureY = m.row().source == game::SoundSource::FigureMainXY ? figure->y() : 0;
            }
        }
        // God's sound is offset by his step count and not by a clip position. Holding him keeps
        // that count the same through the next tick, otherwise the distance set here would already
        // be stale when the pass reads it.
        if (m.row().source == game::SoundSource::GodSteps) {
            god().hold = 1; // he stands where he is
            figureX = god().steps;
        }
        // Solves body = source + figure + offset for the source. With the body at x 0, dx 300 and
        // a figure at 200, the source goes to -500, sounds from -300, and so lies 300 left of the
        // body. The body and the figure must be in place before this call, and a tick must follow
        // before the mix shows it.
        source.setX(body().x() - dx - figureX);
        source.setY(body().y() - dy - figureY);
    }
    /// Sends a member set up on frame 2 there (as its floor does) and opens its gate.
    void startUp(game::PositionalSound& m) {
        // Only a member still resting on frame 1 is moved, so calling this again on one already
        // set up does not touch its timeline.
        if (m.currentFrame() == 1 && m.row().setUpFrame == 2) {
            m.gotoAndStop(2);
        }
        gate(m, true);
    }
    // Sets the switch that the member's row names. The world's switches are shared, so opening one
    // for this member opens it for every other member with the same gate; tests that go through
    // members in turn shut it again before the next.
    void gate(game::PositionalSound& m, bool on) {
        const int v = on ? 1 : 0;
        switch (m.row().gate) {
        case game::SoundGate::Tutorial:
            world().tutOn = v;
            break;
        case game::SoundGate::Main:
            world().mainOn = v;
            // The Main gate also needs the member's own delay field, which is why both are set
            // together here.
            m.specialDelay = v;
            break;
        case game::SoundGate::UpperFloors:
            world().upfloorsOn = v;
            break;
        case game::SoundGate::Hall:
            world().hohOn = v;
            break;
        case game::SoundGate::HallEntrance:
            world().hohenterOn = v;
            break;
        case game::SoundGate::Ghost:
            root().guts.get()->dead = v;
            // Clears the hell fade as well, so that a song opened by this gate is heard at the
            // level of its distance alone.
            root().hellfade = 0;
            break;
        // These two kinds have no switch to set here, so the call leaves them as they are.
        case game::SoundGate::BallBouncing:
        case game::SoundGate::Always:
            break;
        }
    }
    /// The last Play of `file` since record `from`, or nullptr.
    const engine::headless::HeadlessAudio::Record* lastPlay(std::string_view file, size_t from) {
        // Scans to the end without stopping at a match, so the latest start wins. Callers take
        // `from` from the record count before the action they test, which keeps earlier starts of
        // the same file out.
        const engine::headless::HeadlessAudio::Record* found = nullptr;
        for (size_t i = from; i < audio.records.size(); ++i) {
            if (audio.records[i].command == Command::Play && audio.records[i].file == file) {
                found = &audio.records[i];
            }
        }
        return found;
    }
};

// Members whose row names a sound file, which play on a channel of their own. The rest have an
// empty file name and are levelled through their clips.
std::vector<std::string> streamedMembers() {
    std::vector<std::string> names;
    for (const auto& row : game::kPositionalSounds) {
        if (row.file[0] != '\0') {
            names.emplace_back(row.instance);
        }
    }
    return names;
}

// Checks each song at its source and 300 px right of it. The audio works in fractions and the mix
// in points, so porno at 300 has level 50 and is heard at 50 / 100 * 0.2 = 0.1.
TEST_F(Sounds, AStreamedMemberPlaysAtTheLevelAndPanOfItsDistance) {
    for (const std::string& name : streamedMembers()) {
        SCOPED_TRACE(name);
        game::PositionalSound& m = member(name);
        const double scale = name == "porno" ? 0.2 : 1; // the lounge song plays at a fifth
        startUp(m);
        place(m, 0, 0);
        tick();
        ASSERT_EQ(m.nowplaying, 1);
        EXPECT_TRUE(audio.playing(m.channel));
        EXPECT_DOUBLE_EQ(audio.volume(m.channel), scale);
        EXPECT_DOUBLE_EQ(audio.pan(m.channel), 0);
        place(m, 300, 0);
        tick();
        const game::SoundMix right = game::mixFor(m.row(), 300, 0, 0);
        EXPECT_NEAR(audio.volume(m.channel), right.volume / 100 * scale, 1e-9);
        EXPECT_NEAR(audio.pan(m.channel), right.pan / 100, 1e-9);
        // The member's own fields stay in points and leave out the lounge song's fifth: porno's
        // knobdiffy is 50 here while its channel is at 0.1.
        EXPECT_NEAR(m.knobdiffy, right.volume, 1e-9);
        EXPECT_NEAR(m.panner, right.pan, 1e-9);
        // Shut before the next member, since several share a switch and this one would otherwise
        // play on through their turn.
        gate(m, false);
        tick();
    }
}

TEST_F(Sounds, TheStateDumpShowsEveryMembersLevelPanAndWhereAPausedSongWillResume) {
    for (const auto& row : game::kPositionalSounds) {
        SCOPED_TRACE(row.instance);
        game::PositionalSound& m = member(row.instance);
        const std::string key = game::PositionalSound::dumpKey(row);
        ASSERT_TRUE(dump()["clips"].contains(key));
        // Members without a stream have no channel or pause point to compare, so only their volume
        // is checked.
        if (!m.streamed()) {
            EXPECT_EQ(dump()["clips"][key]["volume"], m.knobdiffy);
            continue;
        }
        startUp(m);
        place(m, 300, 40);
        // Thirty frames let the song move on, so that the pause point checked below is clearly
        // above 0.
        tick(30);
        const game::SoundMix mix = game::mixFor(m.row(), 300, 40, 0);
        nlohmann::json d = dump()["clips"][key];
        EXPECT_EQ(d["nowplaying"], 1);
        EXPECT_EQ(d["channel"], m.channel);
        EXPECT_NEAR(d["volume"].get<double>(), mix.volume, 1e-9);
        EXPECT_NEAR(d["pan"].get<double>(), mix.pan, 1e-9);
        // Read before the tick that pauses, so the saved point may be up to one frame later. The
        // tolerance is therefore one frame plus 1 ms, about 34 ms at 30 frames a second.
        const double heardAt = audio.position(m.channel);
        gate(m, false);
        tick();
        d = dump()["clips"][key];
        EXPECT_EQ(d["nowplaying"], 0);
        // A row with this quirk never saves its place, so its dump must show 0 even after thirty
        // frames of play.
        if (row.quirk == game::SoundQuirk::NoPausePoint) {
            EXPECT_EQ(d["pausePoint"], 0);
        } else {
            EXPECT_GT(d["pausePoint"].get<double>(), 0);
            EXPECT_NEAR(d["pausePoint"].get<double>(), heardAt, 1000.0 / stage().frameRate() + 1);
        }
    }
    // The ducking fields and the party ambience's delay are shown on the members that have them.
    member("porno").pornofade = 35;
    // Written with no tick before the dumps below, so the values are read back just as set.
    member("gentry").specialDelay = 1;
    EXPECT_EQ(dump()["clips"]["cam.main.porno"]["pornofade"], 35);
    EXPECT_EQ(dump()["clips"]["cam.main.gentry"]["specialDelay"], 1);
    EXPECT_FALSE(dump()["clips"]["cam.main.gorv"].contains("pornofade"));
}

TEST_F(Sounds, BeforeItsFirstPlayASongReadsPositionZeroAndTheFirstPlayStartsAtZero) {
    for (const char* name : {"citysound", "vesk", "dromacousticsound", "pilk"}) {
        SCOPED_TRACE(name);
        game::PositionalSound& m = member(name);
        if (m.row().setUpFrame == 2) {
            m.gotoAndStop(2);
        }
        // A frame with the gate shut must not start the song: its channel stays 0, and reading the
        // position of channel 0 gives 0, not an error.
        tick();
        EXPECT_EQ(m.channel, 0u) << "the placeholder";
        EXPECT_EQ(audio.position(m.channel), 0);
        const size_t mark = audio.records.size();
        place(m, 0, 0);
        gate(m, true);
        tick();
        const auto* play = lastPlay(m.row().file, mark);
        ASSERT_NE(play, nullptr);
        // A first start uses the same saved point as a resume, which is still 0, so the song
        // begins at its beginning.
        EXPECT_EQ(play->startMs, 0);
        EXPECT_TRUE(play->loop);
        gate(m, false);
        tick();
    }
}

TEST_F(Sounds, ALevelPauseSongPausesBelowMinusOneFadesIncludedAndResumesWhereItPaused) {
    // A ghost (deadfade 80) pauses the city once X/16 exceeds 21; at X/16 = 20 it plays silent.
    root().deadfade = 80;
    game::PositionalSound& city = member("citysound");
    startUp(city);
    place(city, 16 * 20, 0);
    tick(30);
    ASSERT_EQ(city.nowplaying, 1);
    EXPECT_EQ(audio.volume(city.channel), 0);
    const engine::ChannelId first = city.channel;
    place(city, 16 * 21 + 16, 0);
    tick();
    EXPECT_EQ(city.nowplaying, 0);
    EXPECT_FALSE(audio.playing(first));
    const double at = audio.position(first);
    // Thirty frames are about 1000 ms, so anything above 900 shows that the song ran on while
    // silent.
    EXPECT_GT(at, 900);
    EXPECT_DOUBLE_EQ(city.pausePoint, at);
    tick(45);
    EXPECT_DOUBLE_EQ(audio.position(first), at) << "the paused position stands still";
    const size_t mark = audio.records.size();
    root().deadfade = 0;
    place(city, 0, 0);
    tick();
    EXPECT_EQ(city.nowplaying, 1);
    // Resuming starts a new channel at the saved point; the old one is not revived, so an id kept
    // from before the pause no longer belongs to the playing song.
    ASSERT_NE(city.channel, first);
    const auto* play = lastPlay("sound_city.mp3", mark);
    ASSERT_NE(play, nullptr);
    EXPECT_DOUBLE_EQ(play->startMs, at);
}

// These songs outlast silence: at the first distance the level is below 0 yet they play on at
// volume 0, and only the second distance pauses them.
TEST_F(Sounds, AFarPauseSongKeepsPlayingSilentlyUntilItsPauseTestDropsBelowMinusOneHundred) {
    struct Case {
        const char* instance;
        double silentAt; ///< level below 0, pause test above -100
        double pausedAt; ///< pause test below -100
    };
    // The pause test is not always the level itself. At the 300 px per 42.857 points of the level
    // table, gentry at 1300 is only at about -86, yet it must pause there; gorv at 1500 is at
    // about -114.
    const Case cases[] = {
        {"gorv", 1000, 1500},        {"gentry", 1000, 1300},
        {"hottubsound", 1100, 1300}, {"dromacousticsound", 1000, 1500},
        {"vesk", 1800, 2500},        {"pilk", 900, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        game::PositionalSound& m = member(c.instance);
        startUp(m);
        place(m, c.silentAt, 0);
        tick(20);
        ASSERT_EQ(m.nowplaying, 1);
        EXPECT_TRUE(audio.playing(m.channel));
        EXPECT_EQ(audio.volume(m.channel), 0);
        const engine::ChannelId playing = m.channel;
        // Placed on the other side of the source from the silent spot, so the pause is shown to
        // depend on distance and not on direction.
        place(m, -c.pausedAt, 0);
        tick();
        EXPECT_EQ(m.nowplaying, 0);
        EXPECT_FALSE(audio.playing(playing));
        const double at = audio.position(playing);
        EXPECT_GT(at, 0);
        tick(10);
        const size_t mark = audio.records.size();
        place(m, 0, 0);
        tick();
        const auto* play = lastPlay(m.row().file, mark);
        ASSERT_NE(play, nullptr);
        EXPECT_DOUBLE_EQ(play->startMs, at) << "resumed at the paused position, not from 0";
        EXPECT_DOUBLE_EQ(audio.volume(m.channel), 1);
        gate(m, false);
        tick();
    }
}

TEST_F(Sounds, TurningTheGateOffPausesAtOnceAndTurningItOnResumesAtTheSavedPosition) {
    for (const std::string& name : streamedMembers()) {
        if (name == "hellsound") {
            continue; // keeps no pause point: below
        }
        SCOPED_TRACE(name);
        game::PositionalSound& m = member(name);
        startUp(m);
        place(m, 0, 0);
        tick(15);
        ASSERT_EQ(m.nowplaying, 1);
        const engine::ChannelId playing = m.channel;
        // Kept to show that a shut gate freezes the channel's level: the move to 500 px below
        // would lower it if the pass still ran.
        const double volume = audio.volume(playing);
        gate(m, false);
        tick();
        EXPECT_EQ(m.nowplaying, 0);
        EXPECT_FALSE(audio.playing(playing));
        const double at = audio.position(playing);
        place(m, 500, 0); // moved while off: nothing changes
        tick(5);
        EXPECT_DOUBLE_EQ(audio.volume(playing), volume);
        // Back at the source before the gate opens, so distance plays no part in the resume.
        place(m, 0, 0);
        const size_t mark = audio.records.size();
        gate(m, true);
        tick();
        const auto* play = lastPlay(m.row().file, mark);
        ASSERT_NE(play, nullptr);
        EXPECT_DOUBLE_EQ(play->startMs, at);
        gate(m, false);
        tick();
    }
}

TEST_F(Sounds, TheHellSongPlaysForTheGhostFromZeroAfterEveryPauseAndStopsAtTheRebirth) {
    game::PositionalSound& hell = member("hellsound");
    EXPECT_EQ(hell.currentFrame(), 1) << "rests until the ghost lands";
    hell.gotoAndStop(2);
    place(hell, 0, 0);
    tick(10);
    EXPECT_EQ(hell.nowplaying, 0) << "the living player hears no hell";
    root().guts.get()->dead = 1;
    // Runs 26 frames, from 100 down to 0 inclusive, so the last one has no fade left and the song
    // reaches full level. At 100 the level is 0, which is not low enough to pause it.
    for (double fade = 100; fade >= 0; fade -= 4) { // the death fade's 25 steps
        root().hellfade = fade;
        tick();
    }
    ASSERT_EQ(hell.nowplaying, 1);
    EXPECT_DOUBLE_EQ(audio.volume(hell.channel), 1);
    const engine::ChannelId first = hell.channel;
    tick(30);
    EXPECT_GT(audio.position(first), 900);
    size_t mark = audio.records.size();
    place(hell, 18 * 110, 0); // level -10
    tick();
    EXPECT_EQ(hell.nowplaying, 0);
    // Unlike the other songs, nothing is saved on this pause, so coming back to the source starts
    // it from 0 and not from the second already heard.
    EXPECT_EQ(hell.pausePoint, 0);
    place(hell, 0, 0);
    tick();
    const auto* play = lastPlay("song_burndowntheworld.mp3", mark);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->startMs, 0) << "every start from 0";
    tick(30);
    const engine::ChannelId second = hell.channel;
    root().guts.get()->dead = 0; // the rebirth
    tick();
    EXPECT_EQ(hell.nowplaying, 0);
    EXPECT_FALSE(audio.playing(second));
    // The mark is taken again so that the start found below can only be the one of the second
    // death.
    mark = audio.records.size();
    root().guts.get()->dead = 1; // the next death
    tick();
    play = lastPlay("song_burndowntheworld.mp3", mark);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->startMs, 0);
}

// All songs play at once at full level, then each fade is raised alone. Checking every song each
// time catches a fade that reaches too many as well as one that reaches too few.
TEST_F(Sounds, EachFadeAndDuckingFieldLowersExactlyItsSongs) {
    const std::vector<std::string> songs = streamedMembers();
    for (const std::string& name : songs) {
        startUp(member(name));
        place(member(name), 0, 0);
    }
    root().gamestarted = 1;
    root().hellfade = 0;
    const auto level = [&](const std::string& name) {
        // Multiplying by 5 undoes the lounge song's fifth, so one expected level fits every song.
        return audio.volume(member(name).channel) * (name == "porno" ? 5 : 1);
    };
    tick();
    for (const std::string& name : songs) {
        ASSERT_DOUBLE_EQ(level(name), 1) << name;
    }
    // The ghost's fade leaves out speaker1, herosound and hellsound; the last must be heard by the
    // ghost.
    const std::set<std::string> dead = {
        "porno", "gorv", "citysound", "gentry", "hottubsound", "dromacousticsound", "party", "vesk", "pilk"};
    struct Case {
        const char* fade;
        // Points at the live field, so the loop can raise it and put it back without knowing which
        // object holds it.
        double* field;
        std::set<std::string> lowered;
    };
    const Case cases[] = {
        {"deadfade", &root().deadfade, dead},
        {"hellfade", &root().hellfade, {"hellsound"}},
        {"creditsfade", &root().creditsfade, {"speaker1", "herosound"}},
        {"pornofade", &member("porno").pornofade, {"porno"}},
        {"gentryfade", &member("gentry").gentryfade, {"gentry"}},
        {"dromfade", &member("dromacousticsound").dromfade, {"dromacousticsound"}},
        {"pilkfade", &member("pilk").pilkfade, {"pilk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        *c.field = 30;
        // A fade of 30 leaves 100 - 30 = 70 points, heard as 0.7. Each field returns to 0 before
        // the next case, or two fades would add up on a shared song such as porno.
        tick();
        for (const std::string& name : songs) {
            EXPECT_NEAR(level(name), c.lowered.count(name) ? 0.7 : 1, 1e-9) << name;
        }
        *c.field = 0;
        tick();
    }
}

// The lookup by name must give the very member the world holds, so that a cut added through the
// general interface lands in the field its mix reads. The cut is made before the song starts and
// still holds once it plays.
TEST_F(Sounds, TheMouthsSpeechDucksItsSongThroughTheCut) {
    game::PositionalSound& pilk = member("pilk");
    game::DuckedSound* duck = game::DuckedSound::inWorld(root(), "pilk");
    ASSERT_EQ(duck, &pilk);
    duck->addVolumeCut(64);
    EXPECT_DOUBLE_EQ(pilk.pilkfade, 64);
    startUp(pilk);
    place(pilk, 0, 0);
    tick();
    EXPECT_DOUBLE_EQ(audio.volume(pilk.channel), 0.36) << "a raised fade of 64 caps the song at 36";
    EXPECT_EQ(game::DuckedSound::inWorld(root(), "citysound")->volumeCut(), 0) << "no cut of its own";
}

TEST_F(Sounds, TheTitleCopyNeverPausesBeforeTheGameHasStarted) {
    game::PositionalSound& copy = member("speaker1");
    world().tutOn = 1;
    root().gamestarted = 0;
    // The world's speaker is moved, not the copy, because the copy takes its distance from there.
    // At 5000 px the level is about 100 - 5000/18 = -178, far below the pause limit.
    engine::Clip& speaker = *world().child("speaker1");
    speaker.setX(body().x() + 5000);
    speaker.setY(body().y());
    tick(3);
    EXPECT_EQ(copy.nowplaying, 1);
    EXPECT_EQ(audio.volume(copy.channel), 0);
    // Nothing else changes between the two checks, so the pause that follows comes from this field
    // alone.
    root().gamestarted = 1;
    tick();
    EXPECT_EQ(copy.nowplaying, 0);
}

TEST_F(Sounds, ALoopingSongComesBackToPositionZeroAtItsEndOnTheSameChannel) {
    game::PositionalSound& city = member("citysound");
    startUp(city);
    place(city, 0, 0);
    tick();
    const engine::ChannelId channel = city.channel;
    const double length = audio.durationMs("sound_city.mp3");
    ASSERT_GT(length, 10000);
    double last = audio.position(channel);
    bool wrapped = false;
    // The limit is the song's length in frames plus 5 to spare, so a song that never wraps ends
    // the loop and fails below. A 12000 ms song would get about 365 ticks.
    for (int i = 0; i < int(length / (1000.0 / 30)) + 5 && !wrapped; ++i) {
        tick();
        wrapped = audio.position(channel) < last;
        last = audio.position(channel);
    }
    EXPECT_TRUE(wrapped);
    // The loop stops on the first frame after the wrap, so the position should be within about a
    // frame of 0.
    EXPECT_LT(last, 100);
    // Looping happens inside the channel; a new start would have changed the id.
    EXPECT_EQ(city.channel, channel);
    EXPECT_TRUE(audio.playing(channel));
}

TEST_F(Sounds, ATimelineMemberLevelsItsTargetAndKeepsTheLevelWhileItsGateIsOff) {
    for (const char* name : {"godeffects", "goblintrendlessound", "briskovoice", "maidensound",
                             "seventhdeathvoice", "krebsound", "elephonesound", "mooseheadsound"}) {
        SCOPED_TRACE(name);
        game::PositionalSound& m = member(name);
        startUp(m);
        // The level goes to the child that the row names or, when that name is empty, to the
        // member itself.
        engine::Clip& target = m.row().target[0] != '\0' ? *m.child(m.row().target) : m;
        place(m, 0, 0);
        tick();
        EXPECT_DOUBLE_EQ(target.soundVolume(), 1);
        EXPECT_DOUBLE_EQ(target.soundPan(), 0);
        place(m, 300, 0);
        tick();
        const game::SoundMix right = game::mixFor(m.row(), 300, 0, 0);
        EXPECT_NEAR(target.soundVolume(), right.volume / 100, 1e-9);
        EXPECT_NEAR(target.soundPan(), right.pan / 100, 1e-9);
        // The gate shuts before the move to the source, where an open gate would give 1. A level
        // still at the 300 px value, such as 0.25 for mooseheadsound, shows that the pass did not
        // run.
        gate(m, false);
        place(m, 0, 0);
        tick();
        EXPECT_NEAR(target.soundVolume(), right.volume / 100, 1e-9) << "the gate off changes nothing";
    }
}

TEST_F(Sounds, GodsEffectsSoundFromWhereHisWalkHasTakenHim) {
    game::PositionalSound& effects = member("godeffects");
    game::GodWalker& walker = god();
    gate(effects, true);
    struct Case {
        int steps;
        double beside; // the body's x from God's
        double pan;
    };
    // The pan moves one point per pixel, so 50 px right of him gives -50 whatever the steps.
    // Measured from the effects' own place, the case of 200 steps would be 250 px away and held at
    // -100.
    for (const Case c : {Case{0, 0, 0}, Case{200, 0, 0}, Case{400, 0, 0}, Case{0, 50, -50},
                         Case{200, 50, -50}, Case{400, 50, -50}, Case{400, -30, 30}}) {
        SCOPED_TRACE(testing::Message() << "steps " << c.steps << ", " << c.beside << " px from him");
        walker.steps = c.steps;
        walker.hold = 1; // he stands where he is
        // His clip is put where his steps say he is, so that the two agree before the frame runs.
        walker.setX(effects.x() + c.steps);
        body().setX(walker.x() + c.beside);
        body().setY(effects.y());
        tick();
        // Confirms that the hold worked; had he walked on during the tick, the expected pan would
        // no longer apply.
        ASSERT_EQ(walker.steps, c.steps);
        EXPECT_NEAR(effects.panner, c.pan, 1e-9);
        EXPECT_NEAR(effects.soundPan(), c.pan / 100, 1e-9);
        EXPECT_NEAR(effects.SHIFT, walker.x(), 1e-9);
    }
}

TEST_F(Sounds, TheFootstepClackersGoWithTheirGateAndStopWhenItGoesOff) {
    for (const char* name : {"mooseheadsound", "pigeonsound"}) {
        SCOPED_TRACE(name);
        game::PositionalSound& m = member(name);
        engine::Clip& clacker = *m.child("clacker");
        // One frame with the gate off settles the clacker on "no" before the switch is tried.
        tick();
        EXPECT_EQ(clacker.currentLabel(), "no");
        EXPECT_EQ(m.nowplaying, 0);
        EXPECT_DOUBLE_EQ(clacker.soundVolume(), 0) << "silent from set-up";
        const size_t mark = audio.records.size();
        world().mainOn = 1;
        tick();
        EXPECT_EQ(clacker.currentLabel(), "go");
        EXPECT_EQ(m.nowplaying, 1);
        EXPECT_NE(lastPlay("clack_loop.mp3", mark), nullptr);
        world().mainOn = 0;
        tick();
        EXPECT_EQ(clacker.currentLabel(), "no");
        EXPECT_EQ(m.nowplaying, 0);
    }
}

TEST_F(Sounds, TheJetpackIsLevelledOnlyOnItsFlightFramesAndPlaysItsRoar) {
    game::PositionalSound& jet = member("jetpack");
    EXPECT_EQ(jet.currentFrame(), 1);
    EXPECT_FALSE(jet.child("jetpack")->visible());
    place(jet, 300, 0);
    const size_t mark = audio.records.size();
    // The member rests on frame 1 with its jetpack hidden; entering frame 2 starts both the roar
    // and the levelling. At 300 px right the level is 80, so the clip is at 0.8.
    jet.gotoAndPlay(2);
    tick();
    EXPECT_NE(lastPlay("sound_jetpack.mp3", mark), nullptr);
    EXPECT_NEAR(jet.soundVolume(), game::mixFor(jet.row(), 300, 0, 0).volume / 100, 1e-9);
    ASSERT_TRUE(runUntil([&] { return jet.currentFrame() == 211; }, 300));
    EXPECT_FALSE(jet.playing());
    // The flight has stopped on frame 211, so moving the source onto the body, which would give
    // full level in flight, must leave this value as it is.
    const double kept = jet.soundVolume();
    place(jet, 0, 0);
    tick();
    EXPECT_DOUBLE_EQ(jet.soundVolume(), kept) << "no pass after frame 211";
}

} // namespace
