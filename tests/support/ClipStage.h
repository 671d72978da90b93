// A small stage for tests of a few clips: symbols written inline as JSON or loaded one by one from the
// committed timelines, the classes the test registers, and the headless platform. The test builds the
// symbols and the registry, then start()s the stage on its root symbol and ticks it.
//
// Sound: with a sounds folder, the stage plays through `audio`, which records every command; without
// one it plays through a silent backend (nothing ever plays, no channel ever ends), for tests whose
// clips make sounds nobody listens to.
#pragma once

#include "engine/ArtLibrary.h"
#include "engine/Audio.h"
#include "engine/ClipRegistry.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/TouchScript.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Audio that plays nothing: every channel is new, none plays, none ends; the global volume is kept.
class SilentAudio : public engine::Audio {
public:
    engine::ChannelId play(std::string_view, double, bool, engine::SoundKind) override { return ++last_; }
    void stop(engine::ChannelId) override {}
    double position(engine::ChannelId) const override { return 0; }
    bool playing(engine::ChannelId) const override { return false; }
    void setVolume(engine::ChannelId, double, double) override {}
    void setGlobalVolume(double v) override { global_ = v; }
    double globalVolume() const override { return global_; }
    std::vector<engine::ChannelId> takeCompleted() override { return {}; }
    void advance(double) override {}

private:
    engine::ChannelId last_ = 0;
    double global_ = 1;
};

/// The committed assets' folder and its parts.
inline std::filesystem::path assetsFolder(std::string_view part = "") {
    return std::filesystem::path(TRENDLE_ASSETS_DIR) / part;
}

class ClipStage {
public:
    /// `art`: where the art library looks (a folder with nothing in it is fine for clips that draw
    /// nothing); `sounds`: the folder `audio` plays from, or empty for a silent stage.
    explicit ClipStage(std::filesystem::path art = std::filesystem::temp_directory_path() / "trendle-no-art",
                       std::filesystem::path sounds = {})
        : audio(sounds), art_(std::move(art)), silent_(sounds.empty()) {}
    virtual ~ClipStage() = default;
    ClipStage(const ClipStage&) = delete;
    ClipStage& operator=(const ClipStage&) = delete;

    /// Adds a symbol from JSON text; returns its class name (empty when the text does not parse).
    std::string addSymbol(const std::string& json) {
        auto parsed = engine::SymbolLibrary::parse(json, "inline.json");
        if (!parsed.ok()) {
            ADD_FAILURE() << parsed.error().describe() << "\n" << json;
            return {};
        }
        std::string name = parsed.value().className;
        symbols_.add(std::move(parsed.value()));
        return name;
    }

    /// Adds the committed timeline of `symbol`.
    void loadAsset(const std::string& symbol) {
        const auto path = assetsFolder("timelines") / (symbol + ".json");
        std::ifstream in(path);
        if (!in) {
            ADD_FAILURE() << "no timeline " << path;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::SymbolLibrary::parse(text.str(), path.string(), symbol);
        if (!parsed.ok()) {
            ADD_FAILURE() << parsed.error().describe();
            return;
        }
        symbols_.add(std::move(parsed.value()));
    }

    /// Adds every committed timeline.
    void loadAllAssets() {
        for (const auto& e : engine::SymbolLibrary::loadFolder(assetsFolder("timelines"), symbols_)) {
            ADD_FAILURE() << e.describe();
        }
    }

    bool hasSymbol(const std::string& name) const { return symbols_.find(name) != nullptr; }
    engine::SymbolLibrary& symbols() { return symbols_; }
    const engine::SymbolLibrary& symbols() const { return symbols_; }
    engine::ClipRegistry& registry() { return registry_; }

    /// Builds the stage and starts it on `rootSymbol`; a root that cannot start fails the test.
    engine::Stage& start(const std::string& rootSymbol) {
        engine::Audio& sound = silent_ ? static_cast<engine::Audio&>(silence_) : audio;
        stage_ = std::make_unique<engine::Stage>(
            engine::StageServices{symbols_, registry_, art_, sound, platform, diagnostics});
        started_ = stage_->start(rootSymbol);
        EXPECT_TRUE(started_) << "the root " << rootSymbol << " did not start";
        return *stage_;
    }
    bool started() const { return started_; }

    /// Runs `n` ticks, the audio moving on by one tick's time before each.
    void tick(std::uint64_t n = 1) {
        engine::headless::runFrames(*stage_, silent_ ? static_cast<engine::Audio&>(silence_) : audio, n,
                                    nullptr);
    }

    engine::Stage& stage() { return *stage_; }

    /// The clip at instance path `path` from the root, as a T; a missing one fails the test and throws.
    template <class T = engine::Clip> T& at(const std::string& path) {
        engine::Clip* c = stage_->root().find(path);
        T* typed = dynamic_cast<T*>(c);
        if (typed == nullptr) {
            ADD_FAILURE() << (c ? "not the expected class at " : "no clip at ") << path;
            throw std::runtime_error("no clip at " + path);
        }
        return *typed;
    }

    /// The stage point at the centre of the clip's box, and touches there.
    engine::Point centreOf(const std::string& path) {
        const engine::Rect b = at(path).stageBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    void touchBegin(int finger, const std::string& path) { stage_->touchBegin(finger, centreOf(path)); }
    void touchMove(int finger, const std::string& path) { stage_->touchMove(finger, centreOf(path)); }
    void touchEnd(int finger, const std::string& path) { stage_->touchEnd(finger, centreOf(path)); }

    /// Records every sound command of a stage built with a sounds folder.
    engine::headless::HeadlessAudio audio;
    engine::headless::HeadlessPlatform platform;
    /// What the stage and its clips report (bad paths, missing symbols, ...).
    std::ostringstream diagnostics;

private:
    engine::SymbolLibrary symbols_;
    engine::ClipRegistry registry_;
    engine::ArtLibrary art_;
    SilentAudio silence_;
    bool silent_;
    bool started_ = false;
    std::unique_ptr<engine::Stage> stage_;
};

/// A clip layer of a symbol's JSON: an instance of `symbol` named `name` at (x, y).
inline std::string clipLayer(const std::string& symbol, const std::string& name, double x = 0, double y = 0) {
    std::ostringstream o;
    o << R"({"kind":"clip","symbol":")" << symbol << R"(","name":")" << name << R"(","x":)" << x << R"(,"y":)"
      << y << "}";
    return o.str();
}

} // namespace support
