// DemonHolder: the family of clips that hide the ghost's demons in the town. Frame 1 is the rest (no
// demon); each later frame shows the demon one step further out. A holder never plays: the section
// scrubber of its part of the town (world/SectionLife.cpp) steps it one frame on in every frame in which
// the dead player's body overlaps its hidden hit area `demonHit`, and one frame back otherwise, so the
// demon grows out while the ghost stands there and sinks back when he walks on.
//
// Frame 1 of every member hides `demonHit` (it still counts in hit tests) and stops. Besides:
//   blackonblonde  frame 2: once the shootable demon inside has been shot (root `demonshot`), its clip
//                  `demon` starts at "looper" each time the holder arrives on frame 2
//   detritus       frame 1, once per holder: the cached `detritus` bitmap placed on top of its children
//                  (`loadcrap` 1 from then on), so it stays on every frame
// The party's holder and the singer's carry the living figures of their spot, which their scrubbers
// animate whatever frame the holder stands on.
//
// The last five members are the town's own holders of the demons that do nothing but come out: on the
// death roof (`dromdemon`), in the main building's shop front (`kreb`), out of the dumpster (`dumpster`)
// and on the upper street (`god` and the inner `grumset`). Like the others they rest on frame 1 with
// their hit area hidden, so that no demon shows before the first death.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

class DemonHolder : public engine::Clip {
public:
    enum class Kind { Plain, BlackOnBlonde, Detritus };
    struct Member {
        const char* symbol;
        Kind kind;
    };
    static constexpr std::array<Member, 11> kMembers{{
        {"demonloaderblackonblonde_131", Kind::BlackOnBlonde},
        {"demonloadercuckold_393", Kind::Plain},
        {"demonloaderdancingiphone_102", Kind::Plain},
        {"detritus_564", Kind::Detritus},
        {"gentrynest_582", Kind::Plain},
        {"veskloader_326", Kind::Plain},
        {"dromDemonHolder", Kind::Plain},
        {"krebDemonHolder", Kind::Plain},
        {"dumpsterDemonHolder", Kind::Plain},
        {"godDemonHolder", Kind::Plain},
        {"grumsetDemonHolder", Kind::Plain},
    }};
    /// Where the detritus holder places its bitmap.
    static constexpr double kDetritusX = -33.55;
    static constexpr double kDetritusY = 0.5;

    explicit DemonHolder(const Member& member) : member_(member) {}
    const Member& member() const { return member_; }

    /// The detritus holder: 1 once its bitmap is placed.
    int loadcrap = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    const Member& member_;
};

} // namespace game
