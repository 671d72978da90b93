// Kicker (`talvo_338`, the upper street section's `talvo`): a figure on the high ledges who kicks out to
// both sides in three bursts per loop of 168 frames. Each burst shows the figure and restarts it, then,
// from its sixteenth frame on, tests every second frame for 33 frames, starting and ending on the left:
//
//   burst 1: frames 2-51  (left 18, 22 .. 50; right 20, 24 .. 48), figure hidden 52-59
//   burst 2: frames 60-109 (left 76 .. 108; right 78 .. 106),     figure hidden 110-118
//   burst 3: frames 119-167 (left 135 .. 167; right 137 .. 165),  frame 168 hides it, back to 2
//
// Left test: the body's `left` sensor in `hitL` sends him to the right with the kick ("godkick"); right
// test: the `right` sensor in `hitR` sends him to the left with the bump ("moosehit"). Either needs the
// body above -1800 (high on the ledges), a living player and no reaction under way (a free fall does not
// protect him), and sets the three ledge floors `talvo1` .. `talvo3` moving. The upper street's section
// plays and stops the kicker by its marker; nothing resets it.
#pragma once

#include "characters/Knock.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>

namespace game {

class Kicker : public engine::Clip {
public:
    static constexpr const char* kSymbol = "talvo_338";
    static constexpr int kFrames = 168;
    static constexpr std::array<int, 3> kBursts{2, 60, 119};
    static constexpr double kHighUp = -1800; ///< the tests run only while the body's y is below this

    enum class Test { None, Left, Right };
    /// The test that holder frame `frame` makes.
    static Test testOn(int frame);

    KnockLog knocks;

    /// The two hit tests.
    void hitLeft();
    void hitRight();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void hit(engine::Clip* sensor, engine::Clip* box, const char* kind, Push push);

    engine::PathRef<> figure_{"talvo"};
    engine::PathRef<> hitL_{"hitL"};
    engine::PathRef<> hitR_{"hitR"};
    std::array<engine::PathRef<>, 3> ledges_{engine::PathRef<>{"cam.main.talvo1"},
                                             engine::PathRef<>{"cam.main.talvo2"},
                                             engine::PathRef<>{"cam.main.talvo3"}}; ///< below the root
};

} // namespace game
