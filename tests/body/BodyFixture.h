// A small town for the body's tests: the real body, gravity, motors, flip clip, animation clip and floor
// symbols from assets/, inside a camera and a world written inline, under a root that binds the player's
// references the way GameRoot does on its frame 5.
#pragma once

#include "body/BodyClasses.h"
#include "body/Camera.h"
#include "body/FloorCollider.h"
#include "body/Gravity.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "engine/ArtLibrary.h"
#include "engine/Stage.h"
#include "engine/headless/HeadlessPlatform.h"
#include "player/AnimationClip.h"
#include "shell/GameRoot.h"
#include "world/World.h"
#include "world/WorldClasses.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace bodytest {

/// Audio that plays nothing.
class MuteAudio : public engine::Audio {
public:
    engine::ChannelId play(std::string_view, double, bool, engine::SoundKind) override { return ++last_; }
    void stop(engine::ChannelId) override {}
    double position(engine::ChannelId) const override { return 0; }
    bool playing(engine::ChannelId) const override { return false; }
    void setVolume(engine::ChannelId, double, double) override {}
    void setGlobalVolume(double) override {}
    double globalVolume() const override { return 1; }
    std::vector<engine::ChannelId> takeCompleted() override { return {}; }
    void advance(double) override {}

private:
    engine::ChannelId last_ = 0;
};

/// The root: on its frame 2, where the camera is created, it binds the player's references before
/// the town's first scripts run, and stops.
class TownRoot : public game::GameRoot {
protected:
    void frameScript(int frame) override {
        if (frame != 2) {
            return;
        }
        auto* body = dynamic_cast<game::PhysicsBody*>(find("cam.main.trendle"));
        if (body) {
            stats.bind(*body);
            soul.bind(*body);
            facing.bind(*body->facingClip());
            guts.bind(*body->animation());
        }
        stop();
    }
};

/// One floor of a fixture: its class and its box in world px.
struct FloorBox {
    std::string cls;
    double x, y, w, h;
    std::string name = "";
};

class BodyFixture : public ::testing::Test {
protected:
    BodyFixture() : art_(std::filesystem::path(TRENDLE_ASSETS_DIR) / "art") {}

    /// Builds the town: the body at (bodyX, bodyY) and the given floors, and starts it.
    void build(double bodyX, double bodyY, const std::vector<FloorBox>& floors) {
        for (const char* s : {"charbrightness_154", "gravityAIDS_156", "directionsLEFT2AIDS_158",
                              "directionsRIGHT2AIDS_159", "facing_155", "TMP3gfn9co5qo"}) {
            loadAsset(s);
        }
        // The head is not the body's business: an empty stand-in.
        add(R"({"symbol":"nurohead_14","frames":1,"layers":[]})");
        std::ostringstream layers;
        for (const FloorBox& f : floors) {
            if (!symbols_.find(f.cls)) {
                loadAsset(f.cls);
            }
            // The floor symbols are 100 px unit boxes with their top-left at the origin.
            layers << R"({"kind":"clip","symbol":")" << f.cls << R"(","name":")"
                   << (f.name.empty() ? f.cls : f.name) << R"(","x":)" << f.x << R"(,"y":)" << f.y
                   << R"(,"sx":)" << f.w / 100 << R"(,"sy":)" << f.h / 100 << "},";
        }
        layers << R"({"kind":"clip","symbol":"charbrightness_154","name":"trendle","x":)" << bodyX
               << R"(,"y":)" << bodyY << "}";
        add(R"({"symbol":"capsule_8","frames":30,"layers":[)" + layers.str() + "]}");
        add(R"({"symbol":"scalenest_7","frames":1,"layers":[{"kind":"clip","symbol":"capsule_8","name":"main"}]})");
        add(R"({"symbol":"GameRoot","frames":2,"layers":[{"kind":"clip","symbol":"scalenest_7","name":"cam",)"
            R"("from":2,"to":2,"x":400,"y":240}]})");
        if (!registry_.has("GameRoot")) {
            game::registerBodyClasses(registry_);
            game::registerWorldClasses(registry_);
            registry_.add<game::AnimationClip>(game::AnimationClip::kSymbol);
            registry_.add<TownRoot>("GameRoot");
        }
        stage_ = std::make_unique<engine::Stage>(
            engine::StageServices{symbols_, registry_, art_, audio_, platform_, log_});
        ASSERT_TRUE(stage_->start("GameRoot"));
        stage_->tick(); // the root's frame 2: the town is created and runs its first frame
        ASSERT_NE(body(), nullptr);
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            stage_->tick();
        }
    }

    game::GameRoot& root() { return static_cast<game::GameRoot&>(stage_->root()); }
    game::Camera& camera() { return *dynamic_cast<game::Camera*>(root().find("cam")); }
    game::World& world() { return *dynamic_cast<game::World*>(root().find("cam.main")); }
    game::PhysicsBody* body() { return root().stats.get(); }
    game::AnimationClip& anim() { return static_cast<game::AnimationClip&>(*root().guts.get()); }
    game::Motor& leftMotor() { return *body()->leftMotor(); }
    game::Motor& rightMotor() { return *body()->rightMotor(); }
    engine::Clip& gravityClip() { return *body()->gravityClip(); }
    game::FloorCollider& floor(const std::string& name) {
        return *dynamic_cast<game::FloorCollider*>(root().find("cam.main." + name));
    }

private:
    void loadAsset(const std::string& symbol) {
        std::ifstream in(std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines" / (symbol + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        add(text.str());
    }
    void add(const std::string& json) {
        auto parsed = engine::SymbolLibrary::parse(json, "fixture.json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().describe();
        symbols_.add(std::move(parsed.value()));
    }

    engine::SymbolLibrary symbols_;
    engine::ClipRegistry registry_;
    engine::ArtLibrary art_;
    MuteAudio audio_;
    engine::headless::HeadlessPlatform platform_;
    std::ostringstream log_;
    std::unique_ptr<engine::Stage> stage_;
};

} // namespace bodytest
