// A small stage for the controls: the real control and collider timelines from the assets, the real
// classes of the body, the world, the facing clip and GameRoot, and inline stand-ins for the rest.
//
// The tree:  root (GameRoot) ── main (World) ── trendle (PhysicsBody) ── core, jump, left, right, nugget
//                                  │                                          └─ char (GutsProbe)
//                                  └─ the clips a test places
//            root ── control (the pad), Faction (the jump and action cluster), soundbank ── speak
//
// The body stands at the world's origin. Its sensors, in its own space (y grows down, the feet at 0):
//   core  -20..20 x -100..0      jump (feet) -15..15 x -10..10
//   left  -30..-20 x -80..-20    right 20..30 x -80..-20
// The animation clip's sensors, facing left (the facing clip mirrors them when the player faces right):
//   blocker -15..15 x -200..-180    finder -30..30 x -120..0
//   hangerOUT -70..-50, hanger -50..-30, hangerIN -30..-10, all x -150..-130
//
// GutsProbe records the label of every frame it enters (and whether it was sent there to play) and
// stops there; the motors count their
// restarts (each `goingleft` / `goingright` restarts its motor on frame 2).
#pragma once

#include "body/BodyClasses.h"
#include "body/CeilingBlocker.h"
#include "body/HangPoint.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "body/SideWall.h"
#include "body/TriggerZone.h"
#include "player/AnimationClip.h"
#include "shell/GameRoot.h"
#include "support/ClipStage.h"
#include "world/World.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace controltest {

/// The animation clip's stand-in: no segments; it records each label it arrives on and stops.
class GutsProbe : public game::AnimationClip {
public:
    std::vector<std::string> labels;
    bool arrivedPlaying = false; ///< whether the last label was jumped to with a play
    /// Runs when the clip arrives on a label, e.g. to give a scene its entry state.
    std::map<std::string, std::function<void(GutsProbe&)>> onLabel;

protected:
    void frameScript(int frame) override {
        const std::string label(currentLabel());
        if (!label.empty() && frame > 1) {
            labels.push_back(label);
            arrivedPlaying = playing();
            if (auto hook = onLabel.find(label); hook != onLabel.end()) {
                hook->second(*this);
            }
        }
        stop();
    }
};

/// A motor that counts its restarts and goes straight back to rest, keeping its `speed`.
class CountingMotor : public game::Motor {
public:
    using game::Motor::Motor;
    int restarts = 0;

protected:
    void frameScript(int frame) override {
        if (frame == kStartFrame) {
            ++restarts;
            gotoAndStop(1);
            return;
        }
        stop();
    }
};

/// A plain clip that rests on frame 1 until moved (the hall displays and props).
class StillClip : public engine::Clip {
protected:
    void frameScript(int frame) override {
        if (frame == 1) {
            stop();
        }
    }
};

inline std::string rectLayer(const std::string& name, double left, double top, double w, double h) {
    std::ostringstream o;
    o << R"({"kind":"rect","name":")" << name << R"(","left":)" << left << R"(,"top":)" << top << R"(,"w":)"
      << w << R"(,"h":)" << h << R"(,"color":"#00ff0080"})";
    return o.str();
}

class ControlFixture : public ::testing::Test, protected support::ClipStage {
protected:
    ControlFixture() : support::ClipStage(support::assetsFolder("art")) {}

    /// Places an instance of `symbol` named `name` in the world at (x, y), before start().
    void place(const std::string& symbol, const std::string& name, double x, double y) {
        worldLayers_.push_back(support::clipLayer(symbol, name, x, y));
    }

    /// Adds an inline symbol whose clips rest on frame 1 (hall displays, props, the elevator).
    void stillSymbol(const std::string& json) { stillSymbols_.push_back(addSymbol(json)); }

    void start() {
        for (const char* file :
             {"control_1164", "padButtonUp", "padButtonDown", "padButtonLeft", "padButtonRight",
              "buttvisualup_1165", "buttvisualdown_1168", "buttvisualleft_1169", "buttvisualright_1170",
              "buttEdge", "garbagebuttonFITUP_1175", "jumpButtonHit", "jumpButtonLook", "actionButtonHit",
              "actionButtonLook"}) {
            loadAsset(file);
        }
        for (const char* file : colliderSymbols()) {
            loadAsset(file);
        }
        addSymbol(R"({"symbol":"ctlSensor","frames":1,"layers":[]})");
        addSymbol(R"({"symbol":"ctlGravity","frames":3,"labels":[["comingdown",2]],"layers":[)" +
                  rectLayer("", -15, -10, 30, 20) + "]}");
        addSymbol(R"({"symbol":"ctlMotorLeft","frames":5,"layers":[)" + rectLayer("", -30, -80, 10, 60) +
                  "]}");
        addSymbol(R"({"symbol":"ctlMotorRight","frames":5,"layers":[)" + rectLayer("", 20, -80, 10, 60) +
                  "]}");
        std::string gutsJson =
            R"({"symbol":"ctlGuts","frames":)" + std::to_string(kGutsLabels.size() + 1) + R"(,"labels":[)";
        for (std::size_t i = 0; i < kGutsLabels.size(); ++i) {
            gutsJson +=
                (i ? "," : "") + std::string("[\"") + kGutsLabels[i] + "\"," + std::to_string(i + 2) + "]";
        }
        gutsJson += R"(],"layers":[)" + rectLayer("blocker", -15, -200, 30, 20) + "," +
                    rectLayer("finder", -30, -120, 60, 120) + "," +
                    rectLayer("hangerOUT", -70, -150, 20, 20) + "," + rectLayer("hanger", -50, -150, 20, 20) +
                    "," + rectLayer("hangerIN", -30, -150, 20, 20) + "]}";
        addSymbol(gutsJson);
        addSymbol(
            R"({"symbol":"facing_155","frames":2,"layers":[{"kind":"clip","symbol":"ctlGuts","name":"char",
            "keys":[{"frame":1,"sx":1},{"frame":2,"sx":-1}]}]})");
        addSymbol(R"({"symbol":"ctlBody","frames":1,"layers":[)" + rectLayer("core", -20, -100, 40, 100) +
                  R"(,{"kind":"clip","symbol":"ctlGravity","name":"jump"},
            {"kind":"clip","symbol":"ctlMotorLeft","name":"left"},
            {"kind":"clip","symbol":"ctlMotorRight","name":"right"},
            {"kind":"clip","symbol":"facing_155","name":"nugget"}]})");
        std::string worldJson = R"({"symbol":"ctlWorld","frames":1,"layers":[)"
                                R"({"kind":"clip","symbol":"ctlBody","name":"trendle"})";
        for (const auto& layer : worldLayers_) {
            worldJson += "," + layer;
        }
        addSymbol(worldJson + "]}");
        addSymbol(R"({"symbol":"ctlSpeak","frames":3,"labels":[["blackonblonde",2]],"layers":[]})");
        stillSymbols_.push_back("ctlSpeak");
        addSymbol(
            R"({"symbol":"ctlSoundbank","frames":1,"layers":[{"kind":"clip","symbol":"ctlSpeak","name":"speak"}]})");
        addSymbol(R"({"symbol":"ctlRoot","frames":1,"layers":[
            {"kind":"clip","symbol":"ctlWorld","name":"main"},
            {"kind":"clip","symbol":"ctlSoundbank","name":"soundbank"},
            {"kind":"clip","symbol":"control_1164","name":"control","x":780,"y":460},
            {"kind":"clip","symbol":"garbagebuttonFITUP_1175","name":"Faction","x":20,"y":460}]})");

        game::registerControlClasses(registry());
        registry().add<game::GameRoot>("ctlRoot");
        registry().add<game::World>("ctlWorld");
        registry().add<game::PhysicsBody>("ctlBody");
        registry().add("ctlMotorLeft",
                       [] { return std::make_unique<CountingMotor>(game::Motor::Side::Left); });
        registry().add("ctlMotorRight",
                       [] { return std::make_unique<CountingMotor>(game::Motor::Side::Right); });
        registry().add<GutsProbe>("ctlGuts");
        registry().add("facing_155", [] {
            // The real facing clip turns to face right on its first frame.
            return std::make_unique<StillClip>();
        });
        for (const auto& s : stillSymbols_) {
            registry().add<StillClip>(s);
        }

        ClipStage::start("ctlRoot");
        ASSERT_TRUE(started());
        game::GameRoot& r = root();
        r.stats.bind(body());
        r.soul.bind(body());
        r.facing.bind(facing());
        r.guts.bind(guts());
        world().tutOn = 1;
        // The pad's first frame ran before the references were bound; rest it again as the game does.
        pad().gotoAndStop(2);
    }

    game::GameRoot& root() { return static_cast<game::GameRoot&>(stage().root()); }
    game::World& world() { return static_cast<game::World&>(at("main")); }
    game::PhysicsBody& body() { return static_cast<game::PhysicsBody&>(at("main.trendle")); }
    engine::Clip& facing() { return at("main.trendle.nugget"); }
    GutsProbe& guts() { return static_cast<GutsProbe&>(at("main.trendle.nugget.char")); }
    CountingMotor& leftMotor() { return static_cast<CountingMotor&>(at("main.trendle.left")); }
    CountingMotor& rightMotor() { return static_cast<CountingMotor&>(at("main.trendle.right")); }
    engine::Clip& gravity() { return at("main.trendle.jump"); }
    engine::Clip& pad() { return at("control"); }

    void faceLeft() { facing().gotoAndStop(1); }
    void faceRight() { facing().gotoAndStop(2); }

    /// The labels the animation clip arrived on since the last call.
    std::vector<std::string> takeLabels() {
        auto out = std::move(guts().labels);
        guts().labels.clear();
        return out;
    }

private:
    static constexpr std::array<const char*, 26> kGutsLabels{
        "climb1",     "comingdown1", "comingdown2", "comingdown3",  "jump1",       "jump2",   "jump3",
        "hang1",      "hang1OUT",    "hang1IN",     "hang2",        "hang2OUT",    "hang2IN", "hang3",
        "hang3OUT",   "hang3IN",     "getglasses",  "getmoustache", "getspraycan", "pabst01", "billboard1",
        "billboard2", "billboard3",  "strave1",     "tantrum1",     "alive1"};

    /// The wall, ceiling, hang point and zone families' symbols, and the hotspots'.
    static std::vector<const char*> colliderSymbols() {
        std::vector<const char*> out;
        auto addAll = [&](const auto& members) {
            for (const auto& m : members) {
                out.push_back(m.symbol);
            }
        };
        addAll(game::SideWall::kMembers);
        addAll(game::CeilingBlocker::kMembers);
        addAll(game::HangPoint::kMembers);
        addAll(game::TriggerZone::kMembers);
        for (const char* hotspot :
             {"hotspotglasses", "hotspotmoustache", "hotspotspraycan", "hotspotpabst01", "hotspotbillboard",
              "hotspotblackonblonde", "hotspotstrave", "hotspotmaiden"}) {
            out.push_back(hotspot);
        }
        return out;
    }

    std::vector<std::string> worldLayers_;
    std::vector<std::string> stillSymbols_;
};

} // namespace controltest
