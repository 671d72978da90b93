#include "death/BloodStage.h"

#include "engine/ClipRegistry.h"
#include "world/RestingClip.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

namespace {

using Op = BloodSplat::Op;
using S = BloodSplat::Script;

// Each splat's scripted frames after frame 1 (frame 1 rests, or for a roof splat checks its flag) and
// before its two guards. "Step" moves the container one frame on; a frame without "Stop" plays on.
constexpr S kRoad1Splat1[] = {{25, Op::Step}, {25, Op::Stop}, {50, Op::Step},
                              {50, Op::Stop}, {76, Op::Step}, {76, Op::Stop}};
// One long stage that spills into road 4 twice: its splat 1 runs its first two stages with it.
constexpr S kRoad1Splat2[] = {{25, Op::Step},
                              {50, Op::Step},
                              {51, Op::Play, &GameState::newbender4, 1},
                              {80, Op::Play, &GameState::newbender4, 1},
                              {99, Op::Step},
                              {99, Op::Stop}};
constexpr S kRoad1Splat3[] = {{25, Op::Step}, {25, Op::Stop}, {50, Op::Step}, {50, Op::Stop}};
// Its second stage runs into road 2, the only way that road's third splat ever bleeds.
constexpr S kRoad1Splat4[] = {
    {25, Op::Step}, {25, Op::Stop}, {50, Op::Step},  {51, Op::Play, &GameState::newbender2, 3},
    {75, Op::Step}, {75, Op::Stop}, {100, Op::Step}, {100, Op::Stop}};
// The first blood of road 2 also reddens the clean road beside it.
constexpr S kRoad2Splat1[] = {{2, Op::Redden}, {2, Op::Step}, {2, Op::Stop}};
constexpr S kRoad2Splat2[] = {{2, Op::Step}, {2, Op::Stop}, {3, Op::Step},
                              {3, Op::Stop}, {4, Op::Step}, {4, Op::Stop}};
constexpr S kRoad2Splat3[] = {{47, Op::Step}, {47, Op::Stop}};
// Its second stage starts road 1's long splat 2.
constexpr S kRoad4Splat1[] = {{25, Op::Step}, {25, Op::Stop}, {26, Op::Play, &GameState::newbender1, 2},
                              {51, Op::Step}, {75, Op::Step}, {75, Op::Stop}};
constexpr S kRoad4Splat2[] = {{26, Op::Step}, {26, Op::Stop}, {50, Op::Step},
                              {50, Op::Stop}, {75, Op::Step}, {75, Op::Stop}};
constexpr S kRoad4Splat3[] = {{68, Op::Step}, {68, Op::Stop}};
constexpr S kRoofSplat1[] = {{2, Op::Mark}, {75, Op::Step}, {75, Op::Stop}};
constexpr S kRoofSplat2[] = {{2, Op::Mark}, {75, Op::Step}, {75, Op::Stop}};
constexpr S kRoofSplat3[] = {{2, Op::Mark}, {28, Op::Step}, {28, Op::Stop}};

constexpr std::string_view kRoad1 = "mainroadnew_54";
constexpr std::string_view kRoad2 = "mainroadnewb_63";
constexpr std::string_view kRoad4 = "mainroadnewd_46";
constexpr std::string_view kRoof = "buildingrightroof2_659";

} // namespace

// clang-format off
const std::array<BloodSplat::Member, 13> BloodSplat::kMembers{{
    {"bloodmask1nest1_57",     kRoad1, 1,  79, 3, nullptr,                 kRoad1Splat1},
    {"bloodmask1nest2_58",     kRoad1, 2, 103, 3, nullptr,                 kRoad1Splat2},
    {"bloodmask1nest3_59",     kRoad1, 3,  53, 2, nullptr,                 kRoad1Splat3},
    {"bloodmask1nest4_60",     kRoad1, 4, 104, 4, nullptr,                 kRoad1Splat4},
    {"bloodmask2nest1_65",     kRoad2, 1,   5, 1, nullptr,                 kRoad2Splat1},
    {"bloodmask2nest2_66",     kRoad2, 2,  13, 3, nullptr,                 kRoad2Splat2},
    {"bloodmask2nest3_67",     kRoad2, 3,  57, 1, nullptr,                 kRoad2Splat3},
    {"bloodmask4nest1_51",     kRoad4, 1,  79, 3, nullptr,                 kRoad4Splat1},
    {"bloodmask4nest2_50",     kRoad4, 2,  80, 3, nullptr,                 kRoad4Splat2},
    {"bloodmask4nest3_49",     kRoad4, 3,  70, 1, nullptr,                 kRoad4Splat3},
    {"bloodmaskroofnest1_664", kRoof,  1,  79, 1, &GameState::bloodroof1, kRoofSplat1},
    {"bloodmaskroofnest2_663", kRoof,  2,  80, 1, &GameState::bloodroof2, kRoofSplat2},
    {"bloodmaskroofnest3_662", kRoof,  3,  30, 1, &GameState::bloodroof3, kRoofSplat3},
}};
// clang-format on

// ---- Stage containers ---------------------------------------------------------------------------------

bool BloodContainer::done() const {
    return member_.doneFlag != nullptr && rootOf(*this).*member_.doneFlag == 1;
}

const engine::Clip* BloodContainer::zone(int n) const {
    return n >= 1 && n <= member_.zones ? child("bloodhit" + std::to_string(n)) : nullptr;
}

engine::Clip* BloodContainer::splat(int n) const {
    engine::Clip* holder = n >= 1 && n <= member_.splats ? child("blood") : nullptr;
    return holder != nullptr ? holder->child("blood" + std::to_string(n)) : nullptr;
}

void BloodContainer::splash(const engine::Clip& body, int zones) {
    if (done()) {
        return;
    }
    for (int n = 1; n <= zones && n <= member_.zones; ++n) {
        const engine::Clip* z = zone(n);
        engine::Clip* s = splat(n);
        if (z != nullptr && s != nullptr && z->hitTest(body)) {
            s->play();
        }
    }
}

void BloodContainer::frameScript(int frame) {
    // Every stage is a resting frame; only the splats move a container on.
    stop();
    if (frame == 1 && member_.finishedFrame != 0 && done()) {
        gotoAndStop(member_.finishedFrame);
        return;
    }
    if (frame == member_.doneFrame && member_.doneFlag != nullptr) {
        rootOf(*this).*member_.doneFlag = 1;
    }
}

void BloodContainer::dumpFields(nlohmann::json& out) const {
    out["frame"] = currentFrame();
    out["done"] = done() ? 1 : 0;
    nlohmann::json splats = nlohmann::json::array();
    for (int n = 1; n <= member_.splats; ++n) {
        const engine::Clip* s = splat(n);
        splats.push_back(s != nullptr ? s->currentFrame() : 0);
    }
    out["splats"] = std::move(splats);
}

// ---- Splat clips
// -------------------------------------------------------------------------------------------

engine::Clip* BloodSplat::container() const {
    engine::Clip* holder = parent();
    return holder != nullptr ? holder->parent() : nullptr;
}

void BloodSplat::frameScript(int frame) {
    GameState& root = rootOf(*this);
    if (frame == 1) {
        if (member_.number == 3 && member_.container == kRoof) {
            // Roof splat 3 steps the roof on as it is created: the roof starts on frame 2.
            if (engine::Clip* c = container()) {
                c->nextFrame();
            }
        }
        if (member_.roofFlag != nullptr && root.*member_.roofFlag == 1) {
            gotoAndStop("done");
        } else {
            stop();
        }
        return;
    }
    if (frame > member_.finalFrame) {
        // The guards: a finished splat comes back to its last art frame and rests there.
        prevFrame();
        return;
    }
    for (const Script& s : member_.scripts) {
        if (s.frame != frame) {
            continue;
        }
        switch (s.op) {
        case Op::Step:
            if (engine::Clip* c = container()) {
                c->nextFrame();
            }
            break;
        case Op::Stop:
            stop();
            break;
        case Op::Play:
            if (auto* other = dynamic_cast<BloodContainer*>((root.*s.road).get())) {
                if (engine::Clip* target = other->splat(s.splat)) {
                    target->play();
                }
            }
            break;
        case Op::Redden:
            if (engine::Clip* road = root.newbender5.get()) {
                road->gotoAndStop(2);
            }
            break;
        case Op::Mark:
            if (member_.roofFlag != nullptr) {
                root.*member_.roofFlag = 1;
            }
            break;
        }
    }
}

void BloodSplat::dumpFields(nlohmann::json& out) const {
    out["frame"] = currentFrame();
    out["playing"] = playing();
}

// ---- The corpses' calls ----------------------------------------------------------------------------------

void bleed(RoadRef road, const engine::Clip& body, int zones) {
    if (auto* c = dynamic_cast<BloodContainer*>((rootOf(body).*road).get())) {
        c->splash(body, zones);
    }
}

void bleedRoof(engine::Clip* world, const engine::Clip& body) {
    if (auto* roof =
            dynamic_cast<BloodContainer*>(world != nullptr ? world->find("deathroof2.roof") : nullptr)) {
        roof->splash(body);
    }
}

void registerBloodClasses(engine::ClipRegistry& registry) {
    for (const BloodContainer::Member& m : BloodContainer::kMembers) {
        registry.add(m.symbol, [&m] { return std::make_unique<BloodContainer>(m); });
    }
    for (const BloodSplat::Member& m : BloodSplat::kMembers) {
        registry.add(m.symbol, [&m] { return std::make_unique<BloodSplat>(m); });
    }
    // The death roof's building: frame 2 shows the roof's blood run down its front (the rebirth's jump).
    registry.add<RestingClip>("deathspikeBuilding");
    // The surfaces' blood as the state dump shows it.
    auto road = [](RoadRef ref) {
        return [ref](const engine::Clip& root) -> const engine::Clip* {
            return (static_cast<const GameState&>(root).*ref).get();
        };
    };
    registry.addDumpPoint("newbender1", road(&GameState::newbender1));
    registry.addDumpPoint("newbender2", road(&GameState::newbender2));
    registry.addDumpPoint("newbender4", road(&GameState::newbender4));
    registry.addDumpPoint("newbender5", road(&GameState::newbender5));
    registry.addDumpPoint("bloodroof", [](const engine::Clip& root) -> const engine::Clip* {
        return root.find("cam.main.deathroof2.roof");
    });
}

} // namespace game
