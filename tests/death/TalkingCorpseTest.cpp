// The talking-corpse scenes in the real town: which head a roof landing gets, which scene its decision
// plays, the camera's framing through the scene, the talking face and its line, and the release that
// follows, once per launch.
#include "death/TalkingCorpse.h"

#include "CaseName.h"
#include "TownFixture.h"

#include <string>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;
using game::CorpseManager;

constexpr double kRoofY = -1100;
constexpr int kLimit = 1400;

/// What one roof death did, tick by tick, until the player was given back.
struct Death {
    int head = 0;          ///< the head clip's frame after the landing
    int stage = 0;         ///< the head's damage stage when the decision came
    std::string scene;     ///< the scene label the corpse played ("" for none)
    int sceneTicks = 0;    ///< ticks the corpse spent in it
    int releases = 0;      ///< ticks on which the animation clip started its death fade
    bool parked = true;    ///< the player stayed hidden and the animation clip waited until then
    bool faceStill = true; ///< the talking face rested before its scene
    bool facePlayed = false;
    int vulturestop = 0;
};

class TalkingCorpses : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        town_.root().donespike = town_.root().donehitmen = 1;
    }

    void spend(const char* scene) {
        CorpseManager& m = town_.corpses();
        for (const game::TalkingScene& s : game::talkingScenes()) {
            if (scene != nullptr && s.label == scene) {
                m.*s.flag = 1;
            }
        }
    }

    /// A roof death of fall angle `angle` whose landing roll comes out as `candice`.
    Death die(int angle, double candice) {
        town_.standAt(500, kRoofY - 200, 1);
        town_.freeFallAt(500, kRoofY, 1, angle);
        game::CorpseSlot* slot = town_.corpses().YO.get();
        town_.corpses().killHim();
        CorpseBody& body = *slot->body();
        const int drawn = angle == 1 ? 5 : 328; // the frame that rolls `candice`
        Death d;
        for (int t = 0; t < 40 && body.currentFrame() != drawn; ++t) {
            town_.tick();
        }
        EXPECT_EQ(body.currentFrame(), drawn);
        body.candice = candice;
        town_.tick();
        engine::Clip* head = body.child("head");
        d.head = head->currentFrame();
        const bool talkingHead = d.head >= 15;
        bool wasPlaying = false;
        for (int t = 0; t < kLimit; ++t) {
            engine::Clip* face = talkingHead ? head->child("head") : nullptr;
            const bool inScene = body.currentFrame() >= 648 && body.currentFrame() <= 1567;
            if (face != nullptr && !inScene && d.scene.empty()) {
                d.faceStill = d.faceStill && !face->playing() && face->currentFrame() == 1;
            }
            if (inScene) {
                if (d.scene.empty()) {
                    d.scene = std::string(body.currentLabel());
                    d.stage = head->child("head") != nullptr ? head->child("head")->currentFrame() : 0;
                }
                ++d.sceneTicks;
                d.facePlayed = d.facePlayed || (face != nullptr && face->playing());
            }
            const bool playing = town_.guts().playing();
            if (playing && !wasPlaying) {
                ++d.releases;
            }
            if (d.releases == 0) {
                d.parked = d.parked && !town_.root().facing->visible() && !playing;
            }
            wasPlaying = playing;
            if (d.releases > 0 && t > 0 && !body.playing() &&
                town_.guts().currentLabel() == std::string_view("idle")) {
                break;
            }
            town_.tick();
        }
        if (d.stage == 0) {
            d.stage = head->child("head") != nullptr ? head->child("head")->currentFrame() : 0;
        }
        d.vulturestop = body.vulturestop;
        return d;
    }

    Town town_;
};

struct LandingCase {
    const char* what;
    int angle;
    double candice;
    const char* spent; ///< a scene already played in this launch
    int head;          ///< 0: a band-rule head (1 to 10)
    const char* scene; ///< nullptr: released at once
    int stage;         ///< the head's damage stage when the decision comes (band-rule heads)
};

std::string caseName(const ::testing::TestParamInfo<LandingCase>& info) {
    return casename::part(info.param.what);
}

class TalkingLanding : public TalkingCorpses, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(TalkingLanding, TheLandingsHeadAndTheDecisionsSceneFollowTheRollAndTheSpentFlags) {
    const LandingCase& c = GetParam();
    CorpseManager& m = town_.corpses();
    spend(c.spent);
    const Death d = die(c.angle, c.candice);
    if (c.head != 0) {
        EXPECT_EQ(d.head, c.head);
        EXPECT_TRUE(d.faceStill) << "the face talks only in its scene";
    } else {
        EXPECT_GE(d.head, 1);
        EXPECT_LE(d.head, 10);
        EXPECT_EQ(d.stage, c.stage) << "a band-rule head steps one stage at the impact";
    }
    EXPECT_EQ(d.scene, c.scene != nullptr ? c.scene : "");
    EXPECT_EQ(d.facePlayed, c.scene != nullptr && c.head != 0);
    EXPECT_TRUE(d.parked);
    EXPECT_EQ(d.releases, 1);
    EXPECT_EQ(d.vulturestop, c.angle == 1 ? 1 : 9);
    EXPECT_EQ(town_.guts().dead, 1);
    for (const game::TalkingScene& s : game::talkingScenes()) {
        const bool played = c.scene != nullptr && s.label == c.scene;
        const bool spent = c.spent != nullptr && s.label == c.spent;
        EXPECT_EQ(m.*s.flag, played || spent ? 1 : 0) << s.label;
        if (played) {
            // The last frame goes back to the decision as it is entered.
            EXPECT_EQ(d.sceneTicks, s.last - s.first);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TalkingLanding, ::testing::Values(
    LandingCase{"first angle above 80 plays angle1can1", 1, 90, nullptr, 16, "angle1can1", 0},
    LandingCase{"first angle below 20 plays angle1can2", 1, 10, nullptr, 17, "angle1can2", 0},
    LandingCase{"first angle exactly 80 talks not", 1, 80, nullptr, 0, nullptr, 2},
    LandingCase{"first angle exactly 20 talks not", 1, 20, nullptr, 0, nullptr, 2},
    LandingCase{"first angle above 80 once angle1can1 is spent", 1, 95, "angle1can1", 0, nullptr, 2},
    LandingCase{"first angle below 20 still plays angle1can2 once angle1can1 is spent", 1, 5, "angle1can1", 17, "angle1can2", 0},
    LandingCase{"first angle below 20 once angle1can2 is spent", 1, 5, "angle1can2", 0, nullptr, 2},
    LandingCase{"second angle above 80 plays angle2can1", 2, 90, nullptr, 15, "angle2can1", 0},
    LandingCase{"second angle below 20 plays angle2can2 with a band head", 2, 10, nullptr, 0, "angle2can2", 2},
    LandingCase{"second angle above 80 once angle2can1 is spent", 2, 90, "angle2can1", 0, nullptr, 2},
    LandingCase{"second angle between talks not", 2, 50, nullptr, 0, nullptr, 2}), caseName);
// clang-format on

struct FramingCase {
    const char* scene;
    int offset; ///< ticks from the scene's first frame
    double scale;
    double vadjust;
};

TEST_F(TalkingCorpses, EachSceneFramesTheCameraOnItsOwnFramesAndTheFramingHoldsThroughTheDeathFade) {
    // (scene, frame from its start, zoom, height) as the camera's targets stand on that frame.
    const std::vector<FramingCase> cases = {
        {"angle1can1", 0, 90, 350},    {"angle1can1", 16, 90, 350},   {"angle1can1", 17, 120, 400},
        {"angle1can1", 71, 120, 400},  {"angle1can1", 72, 150, 450},  {"angle1can1", 238, 150, 450},
        {"angle1can2", 0, -1, 300},    {"angle1can2", 28, -1, 300},   {"angle1can2", 29, 110, 300},
        {"angle1can2", 167, 125, 380}, {"angle1can2", 249, 125, 380}, {"angle2can1", 0, 150, 400},
        {"angle2can1", 129, 140, 420}, {"angle2can1", 179, 170, 440}, {"angle2can1", 226, 100, 350},
        {"angle2can1", 322, 100, 350}, {"angle2can2", 0, 100, 400},   {"angle2can2", 92, 100, 400},
    };
    const struct {
        const char* scene;
        int angle;
        double candice;
        double lastScale;
        double lastVadjust;
    } deaths[] = {{"angle1can1", 1, 90, 150, 450},
                  {"angle1can2", 1, 10, 125, 380},
                  {"angle2can1", 2, 90, 100, 350},
                  {"angle2can2", 2, 10, 100, 400}};
    game::Camera& cam = town_.camera();
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.scene);
        town_.standAt(500, kRoofY - 200, 1);
        town_.freeFallAt(500, kRoofY, 1, death.angle);
        game::CorpseSlot* slot = town_.corpses().YO.get();
        town_.corpses().killHim();
        CorpseBody& body = *slot->body();
        const int drawn = death.angle == 1 ? 5 : 328;
        for (int t = 0; t < 40 && body.currentFrame() != drawn; ++t) {
            town_.tick();
        }
        body.candice = death.candice;
        const int first = body.frameOfLabel(death.scene);
        for (int t = 0; t < 400 && body.currentFrame() != first; ++t) {
            town_.tick();
        }
        ASSERT_EQ(body.currentFrame(), first);
        const double scaleFound = cam.SETSCALE; // what "angle1can2" keeps at first
        EXPECT_EQ(town_.guts().cinematic, 1);
        int at = 0;
        for (const FramingCase& c : cases) {
            if (std::string_view(c.scene) != death.scene) {
                continue;
            }
            for (; at < c.offset; ++at) {
                town_.tick();
            }
            EXPECT_EQ(body.currentFrame(), first + c.offset);
            EXPECT_EQ(cam.SETSCALE, c.scale < 0 ? scaleFound : c.scale) << "frame +" << c.offset;
            EXPECT_EQ(cam.SETVADJUST, c.vadjust) << "frame +" << c.offset;
        }
        // One frame on, the scene's last frame has sent the corpse back to its decision, which released
        // the player.
        town_.tick();
        EXPECT_EQ(body.currentFrame(), body.frameOfLabel(death.angle == 1 ? "angle1dead" : "angle2dead"));
        EXPECT_FALSE(body.playing());
        // The fade keeps `cinematic` and so the scene's last framing until near its end.
        for (int t = 0; t < 30; ++t) {
            town_.tick();
        }
        EXPECT_EQ(town_.guts().currentLabel(), death.angle == 1 ? "dead1" : "dead2");
        EXPECT_EQ(town_.guts().cinematic, 1);
        EXPECT_EQ(cam.SETSCALE, death.lastScale);
        EXPECT_EQ(cam.SETVADJUST, death.lastVadjust);
        for (int t = 0; t < 80; ++t) {
            town_.tick();
        }
        EXPECT_EQ(town_.guts().cinematic, 0);
    }
}

TEST_F(TalkingCorpses, ASecondDeathThatWouldTalkAgainReleasesThePlayerAtOnce) {
    const Death first = die(1, 90);
    EXPECT_EQ(first.scene, "angle1can1");
    const Death second = die(1, 90);
    EXPECT_EQ(second.scene, "");
    EXPECT_LE(second.head, 10);
    EXPECT_EQ(second.releases, 1);
    // The first corpse keeps its talking head, resting dead again, for good.
    int talkers = 0;
    for (int n = 1; n <= CorpseManager::kSlots; ++n) {
        const engine::Clip* head = town_.corpses().slot(n)->body()->child("head");
        if (head->currentFrame() == 16) {
            ++talkers;
            EXPECT_FALSE(head->child("head")->playing());
        }
    }
    EXPECT_EQ(talkers, 1);
}

TEST_F(TalkingCorpses, TheTalkingFaceSpeaksItsLineOnceWhenItsScenePlaysIt) {
    const std::size_t before = town_.audio.records.size();
    const Death d = die(2, 90);
    ASSERT_EQ(d.scene, "angle2can1");
    int lines = 0;
    for (auto it = town_.audio.records.from(before); it != town_.audio.records.end(); ++it) {
        if (it->command == engine::headless::HeadlessAudio::Command::Play) {
            lines += it->file == "corpse_angle2can1.mp3" ? 1 : 0;
            EXPECT_NE(it->file, "corpse_angle1can1.mp3");
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_GT(town_.audio.durationMs("corpse_angle2can1.mp3"), 8000);
    EXPECT_LT(town_.audio.durationMs("corpse_angle2can1.mp3"), 324 * 1000.0 / 30);
}

} // namespace

} // namespace deathtest
