// SideWall: the family of invisible side walls of the town. Each member tests one of the body's sensors
// against its own box in its per-frame handler `hitFloor` and, while its gate holds and its extra
// condition is met, freezes the body's sideways motion toward one side (`DONTMOOFLEFT` or
// `DONTMOOFRIGHT`), some also holding that side's motor at speed 1; the unblocker lifts both freezes.
// A wall never clears the freeze it sets.
#pragma once

#include "body/AreaGate.h"
#include "engine/Clip.h"

#include <array>

namespace game {

class SideWall : public engine::Clip {
public:
    enum class Sensor { Left, Right, Foot };
    enum class Condition {
        None,
        NotFreeFalling,
        FacingOrTurningLeft,
        FacingOrTurningRight,
        AliveFacingRight
    };
    enum class Effect { BlockLeft, BlockRight, Unblock };

    struct Member {
        const char* symbol;
        AreaGate gate;
        Sensor sensor;
        Condition condition;
        Effect effect;
        bool holdsMotor; ///< the blocked side's motor is held at speed 1 in every frame of contact
    };

    static constexpr std::array<Member, 7> kMembers{{
        {"bookendleft_32", std::nullopt, Sensor::Left, Condition::None, Effect::BlockLeft, true},
        {"bookendright_42", std::nullopt, Sensor::Right, Condition::None, Effect::BlockRight, true},
        {"bookendrightfreefallspecial_1009", std::nullopt, Sensor::Right, Condition::NotFreeFalling,
         Effect::BlockRight, true},
        {"bookendleftspecial1_40", Area::Tutorial, Sensor::Left, Condition::FacingOrTurningLeft,
         Effect::BlockLeft, false},
        {"bookendrightspecial1_41", Area::Tutorial, Sensor::Right, Condition::FacingOrTurningRight,
         Effect::BlockRight, false},
        {"bookenddeath_15", std::nullopt, Sensor::Right, Condition::AliveFacingRight, Effect::BlockRight,
         false},
        {"bookendspecialunblocker_39", Area::Tutorial, Sensor::Foot, Condition::None, Effect::Unblock, false},
    }};

    explicit SideWall(const Member& member) : member_(member) {}

    const Member& member() const { return member_; }

    void hitFloor();

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
    engine::ParentRef<WorldAreas> world_;
};

} // namespace game
