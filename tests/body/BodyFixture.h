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
#include "player/AnimationClip.h"
#include "shell/GameRoot.h"
#include "support/ClipStage.h"
#include "world/World.h"
#include "world/WorldClasses.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace bodytest {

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

class BodyFixture : public ::testing::Test, protected support::ClipStage {
protected:
    BodyFixture() : support::ClipStage(support::assetsFolder("art")) {}

    /// Builds the town: the body at (bodyX, bodyY) and the given floors, and starts it.
    void build(double bodyX, double bodyY, const std::vector<FloorBox>& floors) {
        for (const char* s : {"charbrightness_154", "gravityAIDS_156", "directionsLEFT2AIDS_158",
                              "directionsRIGHT2AIDS_159", "facing_155", "TMP3gfn9co5qo"}) {
            loadAsset(s);
        }
        // The head is not the body's business: an empty stand-in.
        addSymbol(R"({"symbol":"nurohead_14","frames":1,"layers":[]})");
        std::ostringstream layers;
        for (const FloorBox& f : floors) {
            if (!hasSymbol(f.cls)) {
                loadAsset(f.cls);
            }
            // The floor symbols are 100 px unit boxes with their top-left at the origin.
            layers << R"({"kind":"clip","symbol":")" << f.cls << R"(","name":")"
                   << (f.name.empty() ? f.cls : f.name) << R"(","x":)" << f.x << R"(,"y":)" << f.y
                   << R"(,"sx":)" << f.w / 100 << R"(,"sy":)" << f.h / 100 << "},";
        }
        layers << R"({"kind":"clip","symbol":"charbrightness_154","name":"trendle","x":)" << bodyX
               << R"(,"y":)" << bodyY << "}";
        addSymbol(R"({"symbol":"capsule_8","frames":30,"layers":[)" + layers.str() + "]}");
        addSymbol(
            R"({"symbol":"scalenest_7","frames":1,"layers":[{"kind":"clip","symbol":"capsule_8","name":"main"}]})");
        addSymbol(
            R"({"symbol":"GameRoot","frames":2,"layers":[{"kind":"clip","symbol":"scalenest_7","name":"cam",)"
            R"("from":2,"to":2,"x":400,"y":240}]})");
        if (!registry().has("GameRoot")) {
            game::registerBodyClasses(registry());
            game::registerWorldClasses(registry());
            registry().add<game::AnimationClip>(game::AnimationClip::kSymbol);
            registry().add<TownRoot>("GameRoot");
        }
        start("GameRoot");
        ASSERT_TRUE(started());
        tick(); // the root's frame 2: the town is created and runs its first frame
        ASSERT_NE(body(), nullptr);
    }

    game::GameRoot& root() { return static_cast<game::GameRoot&>(stage().root()); }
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
};

} // namespace bodytest
