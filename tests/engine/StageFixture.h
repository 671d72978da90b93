// A stage made of tiny clips written inline as JSON (support::ClipStage), for the engine's contract tests.
//
// Every clip of a symbol the test adds with symbol() is a Probe: it appends "<name>:<frame>" to `log`
// when one of its frames' scripts runs, then runs whatever the test attached to that frame.
#pragma once

#include "support/ClipStage.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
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

class StageFixture : public ::testing::Test, protected support::ClipStage {
protected:
    /// The audio records every sound command; its sounds folder holds the audio tests' tiny fixtures.
    StageFixture()
        : support::ClipStage(std::filesystem::temp_directory_path() / "trendle-no-art",
                             std::filesystem::path(TRENDLE_TEST_SOURCE_DIR) / "engine/audio/fixtures") {}

    /// Adds a symbol from JSON text; every symbol added this way is a Probe.
    void symbol(const std::string& json) {
        const std::string name = addSymbol(json);
        ASSERT_FALSE(name.empty());
        registry().add(name, [this] { return std::make_unique<Probe>(&log, &scripts); });
    }

    /// Attaches a script to frame `frame` of the clip with instance name (or class name) `who`.
    void on(const std::string& who, int frame, Script s) { scripts[who][frame] = std::move(s); }

    engine::Clip& root() { return stage().root(); }

    /// The log since the last call, then cleared.
    std::vector<std::string> takeLog() {
        auto out = std::move(log);
        log.clear();
        return out;
    }

    std::vector<std::string> log;
    std::map<std::string, std::map<int, Script>> scripts;
};

using Log = std::vector<std::string>;

} // namespace enginetest
