// Maiden (`maiden_1059`): the maiden in the hall of heroes, inside the holder `maid` of the world's
// `hohMaiden`. She rests on frame 1; "rise" (frame 2), jumped to and played, starts her rebirth
// ceremony for the ghost, which her per-frame handler `ceremony` then runs tick by tick:
//   - at once: the animation clip's `cinematic` 1, the camera framing (`SETSCALE` 200 on her first rise
//     of the launch, 250 later; `slowscale` 1000), her `ready` 0 and her rise line begun;
//   - her line reaches its cue kReadyAt ticks in: `ready` becomes 1;
//   - her rise ends kRiseLength ticks in: while `ready` is still 0 she sends the animation clip to
//     "alive1hold" and waits, tick by tick, for the cue;
//   - once `ready` is 1 (at the end of her rise or later): `slowscale` 0, `cinematic` 0 and the
//     animation clip played on "alive1go";
//   - kCountAfterGo ticks later the new body is counted: the saved `totalTrendles` + 1 and flushed,
//     GameRoot's `bodycount` + 1, both written into the scoreboard, the scoreboard's rank and the
//     medal of the highest band of ten exceeded, and the hot tub opened past 99; she rests again.
// Her rise line is a stand-in of the right length without a voice of its own.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>

namespace game {

class Camera;

class Maiden : public engine::Clip {
public:
    static constexpr const char* kSymbol = "maiden_1059";
    static constexpr int kRise = 2;
    static constexpr int kRiseLength = 130;
    static constexpr int kReadyAt = 190;
    static constexpr int kCountAfterGo = 47;
    static constexpr double kFirstScale = 200;
    static constexpr double kLaterScale = 250;
    static constexpr int kSlowScale = 1000;

    /// 1 once her rise line has reached its cue.
    int ready = 0;

    /// The band of ten that a total of `total` bodies exceeds (1 for more than 9 .. 10 for more than
    /// 99), or 0 for 9 or fewer: the scoreboard's rank frame is band + 1, the medal 10 + band.
    static constexpr int bandOf(int total) { return total > 99 ? 10 : total > 9 ? total / 10 : 0; }

protected:
    void frameScript(int frame) override;

private:
    enum class Phase { Resting, Rising, Waiting, Counting };

    void ceremony();
    void bringBack();
    void countBody();

    Phase phase_ = Phase::Resting;
    int ticks_ = 0;
    int rises_ = 0;
    engine::PathRef<Camera> camera_{"cam"}; ///< below the root
    // Below the world:
    engine::PathRef<> boardTotal_{"hohArch.scoreboard.totalScore.totalTrendles"};
    engine::PathRef<> boardBodies_{"hohArch.scoreboard.score.totalTrendles"};
    engine::PathRef<> boardRank_{"hohArch.scoreboard.rank"};
    engine::PathRef<> hotTubSong_{"hottubsound"};
    std::array<engine::PathRef<>, 2> hotTubRamps_{engine::PathRef<>{"hottub.ramp"},
                                                  engine::PathRef<>{"hottubBack.back.ramp"}};
};

} // namespace game
