// The town's small set pieces, each a clip with a few frame scripts:
//
// FlagPole (`bendyflag2_388`, the upper street's `section3front.bendyflag`): frames 1 (straight) to 7
// (fully bent). It never plays by itself; its controller `bendyflagcontrol` (hidden by the pole's
// frame 1) steps it at most one frame each tick by where the player's foot sensor is: on `hit1` it
// bends all the way, on `hit2` half-way (frame 4, and a fuller bend relaxes to 4; while the elevator is
// going a pole below 4 holds), elsewhere it springs back one frame a tick.
//
// ShootableDemon (`blackonblondedemon_132`, inside the demon holder `blackdemon`): loops frames 1 to 67
// until a ghost's core touches its hit zone on frame 9, 33 or 58, which sets GameRoot's `demonshot`;
// then it plays its shot sequence and loops from "looper" to 360 for the rest of the launch. Its holder
// (death/DemonHolder) sends a demon shot before straight to "looper" whenever the ghost reveals it again.
//
// Ravers (`ravers_416`, the death-spike section's `rave`): the group rests on frame 1 with its hit zone
// hidden; only the section's demon reveal moves it. The first raver's head (`cokehead_431`) opens and
// shuts his mouth on a fixed cycle of its loop.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <utility>

namespace game {

class FlagPole : public engine::Clip {
public:
    static constexpr const char* kSymbol = "bendyflag2_388";
    static constexpr int kStraight = 1;
    static constexpr int kHalf = 4;
    static constexpr int kBent = 7;

    /// The pole's frame after one step from `frame` with the foot sensor on `hit1` or `hit2`.
    static int step(int frame, bool onHit1, bool onHit2, bool elevatorGoing);

protected:
    void frameScript(int frame) override;
};

class FlagPoleControl : public engine::Clip {
public:
    static constexpr const char* kSymbol = "bendyflagcontrol1_389";

    void fControl();

protected:
    void frameScript(int frame) override;
};

class ShootableDemon : public engine::Clip {
public:
    static constexpr const char* kSymbol = "blackonblondedemon_132";
    static constexpr int kFrames = 360;
    static constexpr std::array<int, 3> kShotFrames{9, 33, 58};
    static constexpr int kIdleEnd = 67;
    static constexpr int kLooper = 220;

protected:
    void frameScript(int frame) override;
};

class Ravers : public engine::Clip {
public:
    static constexpr const char* kSymbol = "ravers_416";

protected:
    void frameScript(int frame) override;
};

class RaverHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "cokehead_431";
    static constexpr int kFrames = 200;
    /// The frames that show (true) or hide the mouth; it stays so until the next.
    static constexpr std::array<std::pair<int, bool>, 7> kMouth{
        {{1, false}, {43, true}, {75, false}, {79, true}, {110, false}, {113, true}, {198, false}}};

protected:
    void frameScript(int frame) override;
};

} // namespace game
