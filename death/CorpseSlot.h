// CorpseSlot: the family of the thirteen corpse slots, the corpse manager's `jumper1` .. `jumper13`, one
// class per slot that differs only in its four depth anchors (`swap<n>a` .. `swap<n>d`, siblings in the
// manager). Each holds one corpse body as its child `body` (CorpseBody.h).
//
// Frame 1 clears `startx` and stops; nothing moves the slot's timeline afterwards. The manager places,
// mirrors and shows the slot at a death; the body then asks for two things:
// - `bodyShifter`, the parallax: each frame while installed the slot's x becomes `startx` minus
//   (120 minus the world's `tracker`) divided by (the body's `shiftspeed` / 10);
// - `swapper1` .. `swapper4`: each exchanges the slot's place among the manager's children with one of
//   its anchors and marks the body (`swap1done` ..), so that the removal can undo them, 4 first.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

class CorpseBody;
class World;

class CorpseSlot : public engine::Clip {
public:
    struct Member {
        const char* symbol;
        int number; ///< the slot's number: instance `jumper<n>`, anchors `swap<n>a` .. `swap<n>d`
    };
    // clang-format off
    static constexpr std::array<Member, 13> kMembers{{
        {"jumper1newcontainer01_778", 1}, {"jumper1newcontainer02_777", 2}, {"jumper1newcontainer03_776", 3},
        {"jumper1newcontainer04_775", 4}, {"jumper1newcontainer05_774", 5}, {"jumper1newcontainer06_773", 6},
        {"jumper1newcontainer07_772", 7}, {"jumper1newcontainer08_771", 8}, {"jumper1newcontainer09_770", 9},
        {"jumper1newcontainer10_769", 10}, {"jumper1newcontainer11_768", 11}, {"jumper1newcontainer12_767", 12},
        {"jumper1newcontainer13_668", 13},
    }};
    // clang-format on
    /// At this `tracker` a shifting slot stands at `startx`.
    static constexpr double kTrackerAtRest = 120;

    explicit CorpseSlot(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }

    double startx = 0;

    /// Exchanges the slot's display place with its anchor `k` (1 to 4: a to d) and sets the body's
    /// `swap<k>done`; the same call again undoes the exchange.
    void swapper(int k);
    void swapper1() { swapper(1); }
    void swapper2() { swapper(2); }
    void swapper3() { swapper(3); }
    void swapper4() { swapper(4); }

    /// The parallax step (see the top of this file).
    void bodyShifter();
    /// Stores the slot's x in `startx` and installs `bodyShifter`; removing it is the removal's.
    void startShifter();
    void stopShifter();
    bool shifterRunning() const { return hasFrameHandler("bodyShifter"); }

    CorpseBody* body() const;
    World* world() const;

    /// The state dump of the slot and its corpse.
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void bind();

    const Member& member_;
    engine::ClipRef<CorpseBody> body_;
    std::array<engine::ClipRef<engine::Clip>, 4> anchors_{};
    engine::ClipRef<World> world_;
};

} // namespace game
