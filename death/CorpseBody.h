// CorpseBody (`jumper1new_669`): the pre-animated dead player that stands in for him after a roof or
// street death, the child `body` of each corpse slot. One timeline of 1671 frames run as a state
// machine; frame 1 is idle. The manager starts it at "angle1" / "angle2" (roof) or "angle1missed" /
// "angle2missed" (street) by the player's fall angle.
//
// Segments (each told in the source file named beside it):
//   2-147, 326-446         roof landing, hold loop, decision, rests 1-4 and 9-12, the roll to the edge
//                          (CorpseRoof.cpp)
//   150-167, 449-487       corner bounces and the bounce back; 144-147 and 443-446 off the last roof
//                          rest; 1570-1619 the four drops over the edge (CorpseRoof.cpp)
//   169-322, 490-643       street landings (rests 5 and 13) and three tumbles each (rests 6-8, 14-16)
//                          (CorpseStreet.cpp)
//   648-1567               the four talking scenes: each marks its flag on the manager and ends back
//                          on its decision frame
//   1625-1671              the removal frames "vulture1" .. "vulture16" and their reset frames
//
// The hold protocol: every frame of a pushed, dropping or tumbling corpse writes the manager's `hold` 1,
// every rest frame 0; a corpse that has landed from the current death samples it on two frames of its
// hold loop and releases the player ("dead1" / "dead2", the facing clip shown) only when both read 0.
//
// A push (`megahit` of a later corpse whose `pusher` overlaps this one's `corpse`) plays a stopped corpse
// on from the frame after its rest; the final street rests 8 and 16 keep it lying. Idle corpses (frame 1)
// are never pushed.
//
// Removal: `vulturetime` sends a resting corpse to the removal frame of its rest (`vulturestop`), which
// waits (`vultureWatch`) until the world's y is 1700 or more and then hides the slot and resets both. A
// corpse asked while it still moves goes on its next rest; a corpse still waiting when its slot is used
// again is reset at once (`removeNow`).
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace game {

class CorpseManager;
class CorpseSlot;
struct CorpseRoofRow;

class CorpseBody : public engine::Clip {
public:
    static constexpr const char* kSymbol = "jumper1new_669";
    static constexpr int kFrames = 1671;
    static constexpr int kRests = 16;
    /// The removal frame of rest n is kVultureFirst + 3 (n - 1); the reset frame follows it.
    static constexpr int kVultureFirst = 1625;
    /// The world's y from which the view counts as high above the street.
    static constexpr double kViewHigh = 1700;
    /// The nine limb clips, all set together: frame 2 airborne, frame 1 lying.
    static constexpr std::array<std::string_view, 9> kLimbs{"hand1",    "hand2", "arm1",  "arm2", "forearm1",
                                                            "forearm2", "foot1", "foot2", "chest"};
    /// The rest frames, by rest number 1 to 16 (index 0 unused).
    static constexpr std::array<int, kRests + 1> kRestFrames{0,   30,  49,  77,  143, 199, 243, 284, 322,
                                                             352, 371, 389, 442, 518, 554, 600, 643};

    // ---- Fields (all 0 from the frame-1 reset) ----
    int nospeak = 0;
    int cornerbounce = 0;
    int cornerbounce2 = 0;
    int fromroof = 0;
    int vulturestop = 0;
    double dice = 0;
    double dice2 = 0;
    double candice = 0;
    double dicehead = 0;
    double skulldice = 0;
    int shifting = 0;
    double shiftspeed = 0;
    int swap1done = 0;
    int swap2done = 0;
    int swap3done = 0;
    int swap4done = 0;

    /// `swap<k>done` for k 1 to 4.
    int& swapDone(int k);

    /// Pushes every corpse whose `corpse` area overlaps this one's `pusher` (all 13 slots, in order).
    void megahit();
    /// The impact sound of the screen zone the `soundblock` lies in (zones 3, 2, 4, 1, 5 in turn).
    void megasplat();
    /// The street landing's impact: always the centre sound unless the corpse came off the roof.
    void megasplat2();
    /// The rotation's request to leave; see the top of this file.
    void vulturetime();
    void vultureWatch();
    /// The removal's reset at once, when the corpse waits on a removal frame (else nothing).
    void removeNow();
    /// True while the corpse waits on a removal frame.
    bool marked() const;

    /// The rest frame of rest `n`, or 0.
    static constexpr int restFrame(int n) { return n >= 1 && n <= kRests ? kRestFrames[std::size_t(n)] : 0; }
    /// The rest number of a rest frame, or 0.
    static constexpr int restOn(int frame) {
        for (int n = 1; n <= kRests; ++n) {
            if (kRestFrames[std::size_t(n)] == frame) {
                return n;
            }
        }
        return 0;
    }
    static constexpr int vultureFrame(int n) { return kVultureFirst + 3 * (n - 1); }

    /// The state dump: frame, label, playing, rest, the fields that the manager and slot rely on.
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    // ---- Segments (CorpseRoof.cpp, CorpseStreet.cpp) ----
    bool roofScript(int frame);
    // ---- The roof's frames, by the kind of their row (CorpseRoof.cpp) ----
    void roofLanding(const CorpseRoofRow& row, bool second, CorpseManager& m);
    void roofMoving(const CorpseRoofRow& row, bool second, CorpseManager& m);
    /// The landing probe `fallcheck` overlaps `zone`.
    bool probeOver(const engine::Clip* zone) const;
    void landingFork(bool second, CorpseManager& m);
    /// The second angle's corner bounce or bounce back, each after a head by the band rule; else the
    /// scene roll.
    void secondCorner();
    /// The talking head the scene roll chose (16 or 17; 15 in the second angle), or 0.
    int sceneHead(bool second, const CorpseManager& m) const;
    /// A talking scene not yet played, or the player released at the angle's first rest.
    void decide(bool second, const CorpseManager& m);
    bool bounceScript(int frame);
    bool dropScript(int frame);
    bool streetScript(int frame);
    bool tumbleScript(int frame);
    bool sceneScript(int frame);
    bool removalScript(int frame);

    // ---- Shared routines (CorpseBody.cpp) ----
    void bind();
    void reset();
    CorpseManager* manager() const;
    CorpseSlot* slot() const;
    void limbs(int frame);
    /// The head's band rule: `dicehead` rolled, the head on the first variant k with dicehead <= 10 k.
    void headBand();
    void headTo(int frame);
    /// The head's damage stage one on (it stays on its last).
    void damage();
    /// The roof's blood zones against the body (unless the roof is done).
    void roofBlood();
    /// The blood roads' zones against the body: `road` is 1, 2 or 4, zones 1 to `zones`.
    void roadBlood(int road, int zones);
    void allRoadsBlood();
    void setHold(int value);
    /// Comes to rest `n`: `hold` 0 (unless `keepHold`), `vulturestop` n, stopped; a removal asked for
    /// while the corpse moved is carried out now.
    void rest(int n, bool keepHold = false);
    /// Gives the player back: the animation clip to "dead1" / "dead2", the facing clip shown.
    void release(std::string_view label);
    void goblinRoof(int frame);
    void cameraFraming(double scale, double vadjust);
    /// A world step of the corner bounces: the body's x by the step on screen, the player's x with it.
    void worldStep(double step);
    double random() { return stage().random().uniform(); }

    engine::ClipRef<CorpseSlot> slot_;
    engine::ClipRef<CorpseManager> manager_;
    std::array<engine::ClipRef<engine::Clip>, kLimbs.size()> limbs_{};
    engine::ClipRef<engine::Clip> head_;
    engine::ClipRef<engine::Clip> corpse_;
    engine::ClipRef<engine::Clip> pusher_;
    engine::ClipRef<engine::Clip> fallcheck_;
    engine::ClipRef<engine::Clip> soundblock_;
    engine::ClipRef<engine::Clip> goblinroof_;
    bool removalAsked_ = false; ///< `vulturetime` reached the corpse while it moved
};

} // namespace game
