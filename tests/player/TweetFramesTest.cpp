// The tweet scene and the second tablet scene frame by frame, in the real game: a walk records the
// frames that tap, jump, show or hide the card and clear `cinematic`, and each scene is compared with
// the frames of its table.
#include "player/AnimFixture.h"

#include <string>
#include <vector>

using namespace animtest;

namespace {

using Events = std::vector<std::string>;

class TweetFrames : public Player {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startPlaying()); }

    /// The tablet's lock as "ipad" leaves it, then `label`.
    void startScene(const char* label) {
        placeAt(-2800, 0);
        anim().gotoAndPlay("ipad");
        root().find("tweeter")->gotoAndStop(1);
        run(2);
        root().SETtweet = 3;
        anim().gotoAndPlay(label);
    }

    /// Ticks until the clip shows "idle" (at most `limit`), recording by frame: "tap" (the sound starts
    /// on the next tick), "-> label", "card shown" / "card hidden", "cinematic 0". `pressOn`: a direction
    /// is held from the tick that shows that frame on.
    Events walk(int pressOn, int limit = 400) {
        Events events;
        const engine::Clip& card = *root().find("tweeter");
        for (int t = 0; t < limit && anim().currentFrame() != game::AnimationClip::frameOf("idle"); ++t) {
            const int shown = anim().currentFrame();
            if (shown == pressOn) {
                body().rightpressed = 1;
            }
            const bool visible = card.visible();
            const int cinematic = anim().cinematic;
            const std::size_t from = audio.records.size();
            run(1);
            const std::string at = std::to_string(shown + 1) + " ";
            for (const std::string& f : filesPlayedSince(from)) {
                if (f == "ipad_tap.mp3") {
                    events.push_back(std::to_string(shown) + " tap");
                }
            }
            if (card.visible() != visible) {
                events.push_back(at + (card.visible() ? "card shown" : "card hidden"));
            }
            if (anim().cinematic != cinematic) {
                events.push_back(at + "cinematic " + std::to_string(anim().cinematic));
            }
            if (anim().currentFrame() != shown + 1) {
                events.push_back(at + "-> " + std::string(anim().currentLabel()));
            }
        }
        body().rightpressed = 0;
        return events;
    }
};

TEST_F(TweetFrames, TheTweetSceneTapsTypesShowsTheCardAndLeavesOnTheFramesOfItsTable) {
    startScene("tweet1");
    root().tweetlength = 6; // two passes: the check on 1116 sends the first back, 1088 ends the second
    const Events events = walk(1140);
    EXPECT_EQ(events, (Events{"1022 tap", "1033 tap", "1041 tap", "1073 tap", "1081 tap", "1089 tap",
                              "1093 tap", "1101 tap", "1109 tap", "1116 -> typeloop", "1081 tap",
                              "1088 -> typeout", "1130 card shown", "1141 -> tweet1out", "1207 card hidden",
                              "1215 cinematic 0", "1226 -> idle"}));
}

TEST_F(TweetFrames, TheSecondTabletSceneTapsWatchesAndLeavesOnTheFramesOfItsTable) {
    startScene("porn1");
    anim().cinematic = 1; // left alone until frame 1352
    const Events events = walk(1300);
    EXPECT_EQ(events, (Events{"1233 tap", "1244 tap", "1252 tap", "1301 -> porn1out", "1352 cinematic 0",
                              "1369 -> idle"}));
}

} // namespace
