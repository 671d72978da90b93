// CeilingBlocker: the family of ceilings of the town. In its per-frame handler `blocker` each member,
// while its gate holds, the animation clip's `blockCheck` is 1, its extra condition is met and the
// animation clip's head sensor `blocker` touches its box, ends the jump: the gravity clip falls
// ("comingdown"), the animation clip plays its bump fall, and both motors drop to speed 1. The bump
// repeats in every frame in which those conditions still hold.
#pragma once

#include "body/AreaGate.h"
#include "engine/Clip.h"

#include <array>

namespace game {

class CeilingBlocker : public engine::Clip {
public:
    enum class Condition { None, FacingRight };

    struct Member {
        const char* symbol;
        AreaGate gate;
        Condition condition;
        bool leapFall; ///< a running leap bumps into "comingdown2" (the motors are reset first)
        bool hidesItself;
    };

    static constexpr std::array<Member, 6> kMembers{{
        {"blocker1_1005", Area::UpperFloors, Condition::None, false, false},
        {"blocker1hohOn_1036", Area::Hall, Condition::None, false, false},
        {"blocker1mainOn_38", Area::Main, Condition::None, false, true},
        {"blocker1tutOn_35", Area::Tutorial, Condition::None, false, true},
        {"blocker1special1_1007", Area::UpperFloors, Condition::None, true, true},
        {"blocker1special2_1010", Area::UpperFloors, Condition::FacingRight, false, true},
    }};

    explicit CeilingBlocker(const Member& member) : member_(member) {}

    const Member& member() const { return member_; }

    void blocker();

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
    engine::ParentRef<WorldAreas> world_;
};

} // namespace game
