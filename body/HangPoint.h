// HangPoint: the family of ledges the player grabs while jumping or falling. In its per-frame handler
// `hitHang` each member, while its gate holds, the animation clip's `hangCheck` is 1 and the player faces
// the member's way, tests the hand sensors `hanger`, `hangerOUT`, `hangerIN` in that order; the first
// that touches its box catches the player: no more catches or bumps, the body frozen and told to hang
// 138 px below the hang point exactly at its x, the gravity clip stopped, and the animation clip sent
// to the hang label of that sensor and of the kind of the last jump (leap, hop or neither).
#pragma once

#include "body/AreaGate.h"
#include "engine/Clip.h"

#include <array>
#include <string_view>

namespace game {

class HangPoint : public engine::Clip {
public:
    /// The body hangs this far below the hang point's origin.
    static constexpr double kHangDrop = 138;

    struct Member {
        const char* symbol;
        AreaGate gate;
        bool needsHotTub; ///< also needs GameRoot's `hottub` at 1
        int facing;       ///< the facing clip's frame it catches: 1 facing left, 2 facing right
    };

    static constexpr std::array<Member, 7> kMembers{{
        {"grabber1_1002", Area::UpperFloors, false, 2},
        {"grabber1mainOn_36", Area::Main, false, 2},
        {"grabber1tutOn_34", Area::Tutorial, false, 2},
        {"grabber2_1003", Area::UpperFloors, false, 1},
        {"grabber2hottub_1017", Area::UpperFloors, true, 1},
        {"grabber2mainOn_37", Area::Main, false, 1},
        {"grabber2tutOn_33", Area::Tutorial, false, 1},
    }};

    /// The hang label by the jump's kind and the sensor that touched (`hanger`, `hangerOUT`, `hangerIN`).
    static std::string_view hangLabel(bool leaping, bool hopping, int sensor);

    explicit HangPoint(const Member& member) : member_(member) {}

    const Member& member() const { return member_; }

    void hitHang();

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
    engine::ParentRef<WorldAreas> world_;
};

} // namespace game
