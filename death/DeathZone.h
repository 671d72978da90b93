// DeathZone: the family of drop zones, invisible areas under the corpse manager where the player drops
// off the roofs. Every member but the plain one installs one per-frame handler on its frame 1 and stops;
// the handler acts on every frame on which the body's hit box `core` overlaps the zone and the member's
// further conditions hold:
//   free faller      starts the steerable free fall (facing from a turn under way, "freefall3", the
//                    scream roll) unless it runs already; always the drop framing 100 / -500
//   scream starter   while no voice plays and the player is alive: the scream roll
//   setter           in free fall: framing 125 / 550, slow motion one step down
//   slow mower       in free fall: slow motion one step up, framing 110 / -800
//   ledge setters    on any overlap: the manager's `ledge` and `ledge2` to frame 1 (roof) or 2 (street),
//                    slow motion one step down
//   roof pair, spike the special deaths, once per run: the deed counted and shown in the hall, the death
//                    scene started, the player parked by the manager's `deadstop`
// Slow motion is the camera's and the body's `slowmo`: a step up adds 0.1 to each below 2, a step down
// takes 0.1 from each above 1.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <array>

namespace game {

class CorpseManager;

class DeathZone : public engine::Clip {
public:
    enum class Kind {
        Plain,
        FreeFaller,
        ScreamStarter,
        Setter,
        SlowMower,
        LedgeSetter,
        LedgeSetterStreet,
        RoofPair,
        Spike
    };

    struct Member {
        const char* symbol;
        Kind kind;
    };
    static constexpr std::array<Member, 9> kMembers{{
        {"zone_dead_670", Kind::Plain},
        {"zone_deadfreefaller_785", Kind::FreeFaller},
        {"zone_deadscreamstart_789", Kind::ScreamStarter},
        {"zone_deadsetter_787", Kind::Setter},
        {"zone_deadslowmower_786", Kind::SlowMower},
        {"zone_deadledgesetter_784", Kind::LedgeSetter},
        {"zone_deadledgesetterstreet_788", Kind::LedgeSetterStreet},
        {"zone_deadtrendles_783", Kind::RoofPair},
        {"zone_deadspike_782", Kind::Spike},
    }};
    static constexpr double kSlowStep = 0.1;
    static constexpr double kSlowest = 2;
    /// The scream roll: above this `screamB`'s turn is lost to `scream` (70 in 100).
    static constexpr double kScreamAbove = 30;

    explicit DeathZone(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }

    /// The last scream roll (0 to 100).
    double dice = 0;

    /// The member's per-frame test (`startSpin`, `ledgeSet`, `trendlesHit` or `spikeHit`).
    void test();

protected:
    void frameScript(int frame) override;

private:
    void startFreeFall();
    void screamRoll();
    void slowDown();
    void slowUp();
    void framing(double scale, double vadjust);
    void ledges(int frame);
    void specialDeath(bool spike);
    CorpseManager* manager() const;

    const Member& member_;
    engine::ClipRef<CorpseManager> manager_;
    engine::ClipRef<engine::Clip> core_;
};

} // namespace game
