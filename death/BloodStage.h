// BloodStage: the blood that deaths leave on the street's four road surfaces and on the death roof. It
// stays for the whole launch; the credits do not touch it.
//
// Two kinds of clip:
// - A stage container (BloodContainer): a road (the root's `newbender1`, `newbender2`, `newbender4`,
//   `newbender5`) or the roof (`roof` of the world's `deathroof2`). It rests, stopped, on one frame per
//   blood stage, its art baking the blood in stage by stage, and sets its done flag on the root when it
//   arrives on its done frame. Its children: the hidden zones `bloodhit1` .. `bloodhit4` that a corpse
//   tests against its own body, and the holder `blood` with the splat clips `blood1` .. `blood4`, the same
//   instances on every frame of the container. Roads 1, 2 and 4 show their finished surface on "done";
//   the roof on frame 6, where its frame 1 sends it at once while `bloodroofdone` is set.
// - A splat clip (BloodSplat): rests on frame 1 (no blood); each play runs one stage on to its next stop,
//   stepping its container one frame on at fixed frames (the step runs the container's new frame). After
//   its last stage comes a run of art frames and two guard frames that each step back one frame: a
//   finished splat played again runs to its last art frame and rests there. Some stages spill into
//   another road and play that road's splat too, whatever that road's flag says. The roof's splats mark
//   `bloodroof1` .. `bloodroof3` when they begin, and one created while its flag is set goes straight to
//   its finished blood ("done"); roof splat 3 steps the roof once as it is created, so the roof stands
//   on frame 2 from the start and is done when all three roof splats have run their stage.
//
// A corpse adds blood with splash(): every splat whose zone overlaps its body plays, zones in rising
// order, and nothing happens once the container's done flag is 1. A play that reaches a splat already
// running a stage is lost, so hits within one stage add one stage only.
#pragma once

#include "engine/Clip.h"
#include "state/GameState.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

namespace game {

/// The root's reference to a blood road and its done flag (the roof has no reference).
using RoadRef = engine::ClipRef<engine::Clip> GameState::*;

class BloodContainer : public engine::Clip {
public:
    struct Member {
        std::string_view symbol;
        int zones;                ///< bloodhit1 .. bloodhitN
        int splats;               ///< blood1 .. bloodN in the holder `blood`
        int doneFrame;            ///< the frame of the last stage
        int GameState::*doneFlag; ///< set on the done frame (none for the road that only turns red)
        int finishedFrame; ///< the roof's finished frame, where frame 1 sends it once it is done (0: roads)
    };
    // clang-format off
    static constexpr std::array<Member, 5> kMembers{{
        {"mainroadnew_54",         4, 4, 13, &GameState::newbender1done, 0},
        {"mainroadnewb_63",        2, 3,  6, &GameState::newbender2done, 0},
        {"mainroadnewd_46",        3, 3,  8, &GameState::newbender4done, 0},
        {"mainroadnewA_70",        0, 0,  2, nullptr,                    0},
        {"buildingrightroof2_659", 3, 3,  5, &GameState::bloodroofdone,  6},
    }};
    // clang-format on
    static constexpr int kMaxZones = 4;

    explicit BloodContainer(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }

    /// True once the surface has taken its last blood (its done flag is 1).
    bool done() const;
    /// Plays every splat whose zone (1 to `zones`) overlaps `body`'s box, in rising order; nothing once
    /// the surface is done.
    void splash(const engine::Clip& body, int zones = kMaxZones);
    /// Splat `n` of the holder `blood`, or nullptr.
    engine::Clip* splat(int n) const;
    /// Zone `n`, or nullptr.
    const engine::Clip* zone(int n) const;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
};

class BloodSplat : public engine::Clip {
public:
    enum class Op {
        Step,   ///< the container one frame on
        Stop,   ///< rest here until the next play
        Play,   ///< play another road's splat (`road`, `splat`)
        Redden, ///< the clean road `newbender5` to its bloodied frame 2
        Mark,   ///< the roof's flag of this splat to 1
    };
    struct Script {
        int frame;
        Op op;
        RoadRef road = nullptr;
        int splat = 0;
    };
    struct Member {
        std::string_view symbol;
        std::string_view container;      ///< the container's class
        int number;                      ///< bloodN in the container's holder
        int finalFrame;                  ///< the last art frame; the two guards follow it
        int steps;                       ///< container steps over all its stages
        int GameState::*roofFlag;        ///< bloodroof1 .. 3 (roof splats), else nullptr
        std::span<const Script> scripts; ///< in frame order, each frame's actions in order
    };
    static const std::array<Member, 13> kMembers;

    explicit BloodSplat(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }
    /// The stage container (the holder's parent), or nullptr.
    engine::Clip* container() const;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
};

/// The corpse's call on a blood road by the root's reference (`newbender1` ...): splash() when it is a
/// stage container.
void bleed(RoadRef road, const engine::Clip& body, int zones);
/// The same on the death roof, found in `world` as `deathroof2.roof`.
void bleedRoof(engine::Clip* world, const engine::Clip& body);

void registerBloodClasses(engine::ClipRegistry& registry);

} // namespace game
