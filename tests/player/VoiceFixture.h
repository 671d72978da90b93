// A small stage for the player's sound bank, head and hands: the committed timelines and sounds, with
// a one-frame GameRoot of our own holding the sound bank `soundbank`, the head `head` (whose mouth it
// binds as `trendleMouf`), the two hands, the credits, a camera `cam` whose world `main` holds the four
// ducked song clips (TestDuck: a bare volume cut) and an animation clip `guts` that holds an end pose
// `endnest` with a head of its own.
#pragma once

#include "body/Camera.h"
#include "feed/Credits.h"
#include "feed/FeedClasses.h"
#include "player/AnimationClip.h"
#include "player/DuckedSound.h"
#include "player/Hand.h"
#include "player/PlayerClasses.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "player/SpeechBank.h"
#include "player/VoiceBank.h"
#include "shell/GameRoot.h"
#include "support/AudioRecords.h"
#include "support/ClipStage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace playertest {

using Record = support::AudioRecord;
using Command = support::AudioCommand;

/// A song clip of the world with nothing but its volume cut.
class TestDuck : public engine::Clip, public game::DuckedSound {
public:
    double volumeCut() const override { return cut; }
    void addVolumeCut(double delta) override { cut += delta; }
    double cut = 0;
};

class VoiceFixture : public ::testing::Test, protected support::ClipStage {
protected:
    VoiceFixture() : support::ClipStage(support::assetsFolder("art"), support::assetsFolder("sounds")) {}

    void SetUp() override {
        loadAllAssets();
        for (const char* json : {
                 R"({"symbol": "voiceTestRoot", "frames": 1, "labels": [], "layers": [
              {"kind": "clip", "symbol": "voiceTestCam", "name": "cam"},
              {"kind": "clip", "symbol": "voiceTestGuts", "name": "guts"},
              {"kind": "clip", "symbol": "TMP3ihjico5tc", "name": "soundbank"},
              {"kind": "clip", "symbol": "nurohead_14", "name": "head"},
              {"kind": "clip", "symbol": "nurohand2_5", "name": "FrontHand"},
              {"kind": "clip", "symbol": "zombiehand1_303", "name": "BackHand"},
              {"kind": "clip", "symbol": "TMPt7bjfcmhst", "name": "credits"}]})",
                 R"({"symbol": "voiceTestCam", "frames": 1, "labels": [], "layers": [
              {"kind": "clip", "symbol": "voiceTestWorld", "name": "main"}]})",
                 R"({"symbol": "voiceTestWorld", "frames": 1, "labels": [], "layers": [
              {"kind": "clip", "symbol": "voiceTestDuck", "name": "dromacousticsound"},
              {"kind": "clip", "symbol": "voiceTestDuck", "name": "pilk"},
              {"kind": "clip", "symbol": "voiceTestDuck", "name": "gentry"},
              {"kind": "clip", "symbol": "voiceTestDuck", "name": "porno"}]})",
                 R"({"symbol": "voiceTestGuts", "frames": 1, "labels": [], "layers": [
              {"kind": "clip", "symbol": "voiceTestEndPose", "name": "endnest"}]})",
                 R"({"symbol": "voiceTestEndPose", "frames": 1, "labels": [], "layers": [
              {"kind": "clip", "symbol": "nurohead_14", "name": "head"}]})",
                 R"({"symbol": "voiceTestDuck", "frames": 1, "labels": [], "layers": []})"}) {
            ASSERT_FALSE(addSymbol(json).empty());
        }
        game::registerPlayerClasses(registry());
        game::registerFeedClasses(registry());
        registry().add<game::GameRoot>("voiceTestRoot");
        registry().add<game::Camera>("voiceTestCam");
        registry().add<game::AnimationClip>("voiceTestGuts");
        registry().add<TestDuck>("voiceTestDuck");
        start("voiceTestRoot");
        ASSERT_TRUE(started());
        root().trendleHead.bind(head());
        root().trendleMouf.bind(mouth());
        root().guts.bind(guts());
    }

    void run(std::uint64_t n) { tick(n); }

    game::GameRoot& root() { return static_cast<game::GameRoot&>(stage().root()); }
    game::SoundBank& bank() { return at<game::SoundBank>("soundbank"); }
    game::PlayerHead& head() { return at<game::PlayerHead>("head"); }
    game::PlayerMouth& mouth() { return at<game::PlayerMouth>("head.mouth"); }
    game::Hand& hand(const char* name) { return at<game::Hand>(name); }
    game::VoiceBank& voice(std::string_view name) {
        return at<game::VoiceBank>("soundbank." + std::string(name));
    }
    game::SpeechBank& speak() { return at<game::SpeechBank>("soundbank.speak"); }
    game::AnimationClip& guts() { return at<game::AnimationClip>("guts"); }
    game::Camera& cam() { return at<game::Camera>("cam"); }
    game::Credits& credits() { return at<game::Credits>("credits"); }
    game::PlayerHead& endHead() { return at<game::PlayerHead>("guts.endnest.head"); }
    game::PlayerMouth& endMouth() { return at<game::PlayerMouth>("guts.endnest.head.mouth"); }
    /// The volume cut of the world's song clip `name`.
    double cut(std::string_view name) { return at<TestDuck>("cam.main." + std::string(name)).cut; }
    engine::Random& random() { return stage().random(); }

    /// The Play records of files that start with `prefix`, from record `from` on.
    std::vector<Record> plays(std::string_view prefix, std::size_t from = 0) const {
        return support::playsOf(audio, prefix, from);
    }
    bool stopped(engine::ChannelId channel) const { return support::wasStopped(audio, channel); }
};

} // namespace playertest
