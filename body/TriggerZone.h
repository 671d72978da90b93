// TriggerZone: the invisible zones that act on the player by touch, wherever the body is (no area
// gate). Two tantrum triggers start the tantrum scene once per launch, for a player facing the
// member's way who is alive and on his feet (`movestate` at most stopping); the foot-sound zone silences the
// footsteps (`footsound` 0) while the body's foot sensor is inside it. Each tests in its per-frame
// handler `hitFloor`.
//
// The foot-sound zone must run after the floor under it, which writes its own kind in the same frame:
// it is placed above the floors in the world, so it attaches its handler after theirs.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class TriggerZone : public engine::Clip {
public:
    enum class Kind { Tantrum, FootSoundOff };

    struct Member {
        const char* symbol;
        Kind kind;
        int facing; ///< tantrum triggers: the facing clip's frame that fires them (1 left, 2 right)
    };

    static constexpr std::array<Member, 3> kMembers{{
        {"xtantrumL_43", Kind::Tantrum, 2},
        {"xtantrumR_44", Kind::Tantrum, 1},
        {"zoneturnfootsoundoff_1004", Kind::FootSoundOff, 0},
    }};

    explicit TriggerZone(const Member& member) : member_(member) {}

    const Member& member() const { return member_; }

    void hitFloor();

protected:
    void frameScript(int frame) override;

private:
    void tantrum();
    void footSoundOff();

    const Member& member_;
};

} // namespace game
