// Sounds placed on frames, and the sound transform of clips.
#include "StageFixture.h"

using namespace enginetest;
using Command = engine::headless::HeadlessAudio::Command;

namespace {

// Adds to the stage fixture a view of the sounds started, taken from the headless audio's records.
class Sounds : public StageFixture {
protected:
    // Keeps the order of the records, so the size counts the starts and back() is the latest one.
    // The list is built anew on each call, and back() needs at least one start before it.
    std::vector<engine::headless::HeadlessAudio::Record> plays() const {
        std::vector<engine::headless::HeadlessAudio::Record> out;
        for (const auto& r : audio.records) {
            if (r.command == Command::Play) {
                out.push_back(r);
            }
        }
        return out;
    }
};

TEST_F(Sounds, AFramesSoundStartsWhenTheFrameIsEnteredByAdvanceJumpOrStep) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Bank","name":"bank"}]})");
    symbol(R"({"symbol":"Bank","frames":4,"sounds":[{"frame":2,"file":"tone_1s.mp3"},
               {"frame":4,"file":"tone_0_5s_22k_mono.mp3"}]})");
    start("Root");
    // The bank begins on frame 1, which has no sound.
    EXPECT_TRUE(plays().empty());
    stage().tick(); // advance into frame 2
    at("bank").gotoAndStop(4);
    at("bank").gotoAndStop(4); // already there: no sound again
    at("bank").gotoAndStop(1);
    at("bank").nextFrame(); // a step into frame 2
    // The playhead went 2, 4, 4, 1, 2. The repeated 4 and the silent frame 1 add nothing, which
    // leaves three starts.
    const auto p = plays();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].file, "tone_1s.mp3");
    EXPECT_EQ(p[1].file, "tone_0_5s_22k_mono.mp3");
    EXPECT_EQ(p[2].file, "tone_1s.mp3");
}

TEST_F(Sounds, AStreamSoundStopsWhenItsClipJumpsOutOfItsStretchButAnEventSoundRunsOn) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Speech","name":"speak"}]})");
    symbol(R"({"symbol":"Speech","frames":30,"labels":[["a",2],["b",20]],"sounds":[
               {"frame":2,"file":"tone_1s.mp3","sync":"stream"},{"frame":20,"file":"tone_0_5s_22k_mono.mp3"}]})");
    on("speak", 1, [](Probe& c) { c.stop(); });
    start("Root");
    at("speak").gotoAndPlay("a");
    // The channel is taken now because the jump to "b" starts another sound, and back() would then
    // give that one.
    const engine::ChannelId line = plays().back().channel;
    for (int i = 0; i < 5; ++i) {
        stage().tick(); // frames 3..7: still the line's stretch
    }
    EXPECT_TRUE(audio.playing(line));
    at("speak").gotoAndPlay("b"); // the next line cuts the first one off
    EXPECT_FALSE(audio.playing(line));
    const engine::ChannelId effect = plays().back().channel;
    // This sound has no "sync" entry, so it is an event sound and plays on although its clip
    // leaves frame 20.
    at("speak").gotoAndStop(1);
    EXPECT_TRUE(audio.playing(effect));
}

TEST_F(Sounds, ASoundTransformScalesTheSoundsOfTheClipAndItsChildrenAtOnce) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Bank","name":"bank"}]})");
    symbol(R"({"symbol":"Bank","frames":1,"layers":[{"symbol":"Voice","name":"voice"}]})");
    symbol(R"({"symbol":"Voice","frames":3,"sounds":[{"frame":2,"file":"tone_1s.mp3","sync":"stream"}]})");
    start("Root");
    // Set before the voice reaches its sound on frame 2, so the transform must also apply to a
    // sound that starts later.
    at("bank").setSoundTransform(0.5, 0);
    stage().tick();
    const engine::ChannelId ch = plays().back().channel;
    EXPECT_DOUBLE_EQ(audio.volume(ch), 0.5);
    at("bank.voice").setSoundTransform(0.5, -0.25);
    // Volumes multiply down the tree: 0.5 for the bank times 0.5 for the voice gives 0.25. The
    // bank's pan is 0, so the voice's own -0.25 is what is heard.
    EXPECT_DOUBLE_EQ(audio.volume(ch), 0.25);
    EXPECT_DOUBLE_EQ(audio.pan(ch), -0.25);
    at("bank").setSoundTransform(0, 0); // silencing the bank mutes the line already playing
    EXPECT_DOUBLE_EQ(audio.volume(ch), 0);
}

TEST_F(Sounds, ACompletionHandlerRunsOnceBeforeTheNextTickAndNotForAStoppedChannel) {
    symbol(R"({"symbol":"Root","frames":1})");
    start("Root");
    int completions = 0;
    const engine::ChannelId once = audio.play("tone_0_5s_22k_mono.mp3", 0, false, engine::SoundKind::Stream);
    const engine::ChannelId stopped = audio.play("tone_1s.mp3", 0, false, engine::SoundKind::Stream);
    stage().onSoundComplete(root(), once, [&] { ++completions; });
    // Adding 100 keeps the faults apart: a total of 101 means that the stopped channel's handler
    // ran, and 2 that the other ran twice.
    stage().onSoundComplete(root(), stopped, [&] { completions += 100; });
    audio.stop(stopped);
    for (int i = 0; i < 40; ++i) { // 40 frames of 33 ms: past the end of both files
        // The audio moves first, so a sound that ends in this step is seen by the tick that
        // follows.
        audio.advance(1000.0 / 30);
        stage().tick();
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, TextFieldsKeepTheirBoxAndTakeNewText) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"kind":"text","name":"score","text":"0","size":20,
               "color":"#ffcc00","w":120,"h":24,"align":"right","x":10,"y":5}]})");
    start("Root");
    engine::Clip& score = at("score");
    EXPECT_EQ(score.contentKind(), engine::ContentKind::Text);
    EXPECT_EQ(score.text(), "0");
    score.setText("42");
    EXPECT_EQ(score.text(), "42");
    EXPECT_EQ(score.textAlign(), engine::TextAlign::Right);
    // The edge is x 10 plus the box width 120. It does not depend on how wide "42" is drawn.
    EXPECT_DOUBLE_EQ(score.stageBounds().right, 130);
    EXPECT_EQ(score.color().g, 0xcc);
}

} // namespace
