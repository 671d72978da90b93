// A stage made of tiny clips written inline as JSON, for the engine's contract tests.
//
// Every clip of a symbol the test registers as a Probe appends "<name>:<frame>" to `log` when one of
// its frames' scripts runs, then runs whatever the test attached to that frame.
#pragma once

#include "engine/ArtLibrary.h"
#include "engine/Audio.h"
#include "engine/Stage.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace enginetest {

class Probe;
using Script = std::function<void(Probe&)>;

/// A clip that logs its frame scripts and runs the test's script for a frame, keyed by instance name.
class Probe : public engine::Clip {
public:
    Probe(std::vector<std::string>* log, std::map<std::string, std::map<int, Script>>* scripts)
        : log_(log), scripts_(scripts) {}

protected:
    void frameScript(int frame) override {
        const std::string who = name().empty() ? className() : name();
        log_->push_back(who + ":" + std::to_string(frame));
        auto byName = scripts_->find(who);
        if (byName != scripts_->end()) {
            auto s = byName->second.find(frame);
            if (s != byName->second.end()) {
                auto fn = s->second;
                fn(*this);
            }
        }
    }

private:
    std::vector<std::string>* log_;
    std::map<std::string, std::map<int, Script>>* scripts_;
};

class StageFixture : public ::testing::Test {
protected:
    StageFixture() : art_(std::filesystem::temp_directory_path() / "trendle-no-art") {}

    /// Adds a symbol from JSON text; every symbol added this way is a Probe.
    void symbol(const std::string& json) {
        auto parsed = engine::SymbolLibrary::parse(json, "test.json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().describe();
        const std::string name = parsed.value().className;
        symbols_.add(std::move(parsed.value()));
        registry_.add(name, [this] { return std::make_unique<Probe>(&log, &scripts); });
    }

    /// Attaches a script to frame `frame` of the clip with instance name (or class name) `who`.
    void on(const std::string& who, int frame, Script s) { scripts[who][frame] = std::move(s); }

    engine::Stage& start(const std::string& root) {
        stage_ = std::make_unique<engine::Stage>(
            engine::StageServices{symbols_, registry_, art_, audio, platform, diagnostics});
        EXPECT_TRUE(stage_->start(root));
        return *stage_;
    }

    engine::Stage& stage() { return *stage_; }
    engine::Clip& root() { return stage_->root(); }
    engine::Clip& at(const std::string& path) {
        engine::Clip* c = stage_->root().find(path);
        EXPECT_NE(c, nullptr) << "no clip at " << path;
        return *c;
    }

    /// The log since the last call, then cleared.
    std::vector<std::string> takeLog() {
        auto out = std::move(log);
        log.clear();
        return out;
    }

    std::vector<std::string> log;
    std::map<std::string, std::map<int, Script>> scripts;
    /// Records every sound command; its sounds folder holds the audio tests' tiny fixtures.
    engine::headless::HeadlessAudio audio{std::filesystem::path(TRENDLE_TEST_SOURCE_DIR) /
                                          "engine/audio/fixtures"};
    engine::headless::HeadlessPlatform platform;
    std::ostringstream diagnostics;

private:
    engine::SymbolLibrary symbols_;
    engine::ClipRegistry registry_;
    engine::ArtLibrary art_;
    std::unique_ptr<engine::Stage> stage_;
};

using Log = std::vector<std::string>;

} // namespace enginetest
