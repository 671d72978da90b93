// A small stage for the player's sound bank, head and hands: the committed timelines and sounds, with
// a one-frame GameRoot of our own holding the sound bank `soundbank`, the head `head` (whose mouth it
// binds as `trendleMouf`), the two hands, the credits, a camera `cam` whose world `main` holds the four
// ducked song clips (TestDuck: a bare volume cut) and an animation clip `guts` that holds an end pose
// `endnest` with a head of its own.
#pragma once

#include "body/Camera.h"
#include "engine/ArtLibrary.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"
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

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace playertest {

using Record = engine::headless::HeadlessAudio::Record;
using Command = engine::headless::HeadlessAudio::Command;

/// A song clip of the world with nothing but its volume cut.
class TestDuck : public engine::Clip, public game::DuckedSound {
public:
    double volumeCut() const override { return cut; }
    void addVolumeCut(double delta) override { cut += delta; }
    double cut = 0;
};

class VoiceFixture : public ::testing::Test {
protected:
    VoiceFixture()
        : art_(std::filesystem::path(TRENDLE_ASSETS_DIR) / "art"),
          audio(std::filesystem::path(TRENDLE_ASSETS_DIR) / "sounds") {}

    void SetUp() override {
        const auto errors = engine::SymbolLibrary::loadFolder(
            std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines", symbols_);
        for (const auto& e : errors) {
            ADD_FAILURE() << e.describe();
        }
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
            auto symbol = engine::SymbolLibrary::parse(json, "voiceTest.json");
            ASSERT_TRUE(symbol.ok()) << symbol.error().describe();
            symbols_.add(std::move(symbol.value()));
        }
        game::registerPlayerClasses(registry_);
        game::registerFeedClasses(registry_);
        registry_.add<game::GameRoot>("voiceTestRoot");
        registry_.add<game::Camera>("voiceTestCam");
        registry_.add<game::AnimationClip>("voiceTestGuts");
        registry_.add<TestDuck>("voiceTestDuck");
        stage_ = std::make_unique<engine::Stage>(
            engine::StageServices{symbols_, registry_, art_, audio, platform, diagnostics});
        ASSERT_TRUE(stage_->start("voiceTestRoot"));
        root().trendleHead.bind(head());
        root().trendleMouf.bind(mouth());
        root().guts.bind(guts());
    }

    void run(std::uint64_t n) { engine::headless::runFrames(*stage_, audio, n, nullptr); }

    game::GameRoot& root() { return static_cast<game::GameRoot&>(stage_->root()); }
    game::SoundBank& bank() { return *dynamic_cast<game::SoundBank*>(stage_->root().child("soundbank")); }
    game::PlayerHead& head() { return *dynamic_cast<game::PlayerHead*>(stage_->root().child("head")); }
    game::PlayerMouth& mouth() { return *dynamic_cast<game::PlayerMouth*>(head().child("mouth")); }
    game::Hand& hand(const char* name) { return *dynamic_cast<game::Hand*>(stage_->root().child(name)); }
    game::VoiceBank& voice(std::string_view name) {
        return *dynamic_cast<game::VoiceBank*>(bank().child(name));
    }
    game::SpeechBank& speak() { return *dynamic_cast<game::SpeechBank*>(bank().child("speak")); }
    game::AnimationClip& guts() { return *dynamic_cast<game::AnimationClip*>(stage_->root().child("guts")); }
    game::Camera& cam() { return *dynamic_cast<game::Camera*>(stage_->root().child("cam")); }
    game::Credits& credits() { return *dynamic_cast<game::Credits*>(stage_->root().child("credits")); }
    game::PlayerHead& endHead() { return *dynamic_cast<game::PlayerHead*>(guts().find("endnest.head")); }
    game::PlayerMouth& endMouth() { return *dynamic_cast<game::PlayerMouth*>(endHead().child("mouth")); }
    /// The volume cut of the world's song clip `name`.
    double cut(std::string_view name) {
        return dynamic_cast<TestDuck&>(*cam().find("main." + std::string(name))).cut;
    }
    engine::Random& random() { return stage_->random(); }

    /// The Play records of files that start with `prefix`, from record `from` on.
    std::vector<Record> plays(std::string_view prefix, std::size_t from = 0) const {
        std::vector<Record> out;
        for (std::size_t i = from; i < audio.records.size(); ++i) {
            const Record& r = audio.records[i];
            if (r.command == Command::Play && r.file.starts_with(prefix)) {
                out.push_back(r);
            }
        }
        return out;
    }
    bool stopped(engine::ChannelId channel) const {
        for (const Record& r : audio.records) {
            if (r.command == Command::Stop && r.channel == channel) {
                return true;
            }
        }
        return false;
    }

    const engine::SymbolLibrary& symbols() const { return symbols_; }

private:
    engine::SymbolLibrary symbols_;
    engine::ClipRegistry registry_;
    engine::ArtLibrary art_;

protected:
    engine::headless::HeadlessAudio audio;
    engine::headless::HeadlessPlatform platform;
    std::ostringstream diagnostics;

private:
    std::unique_ptr<engine::Stage> stage_;
};

} // namespace playertest
