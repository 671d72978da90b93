// Maiden (`maiden_1059`): the maiden on her seat in the hall of heroes, inside the holder `maid` of the
// world's `hohMaiden`, and the only way back from death. Her timeline (382 frames) is her behaviour:
//
//   1           hides her talk zone `maidhitter`; `ready`, `dice`, `spoke`, `risedoneonce` to 0
//   2 "idle"    `spoke` to 0
//   20          maidHelp(), then maidHint()
//   40, 60      maidHint()
//   72          a roll; above 30 back to "idle" (a pass of 71 frames, else one of 134)
//   80..120     maidHint() every 20 frames
//   135         back to "idle"
//   136 "rise"  the ceremony (played by the action button): the player clip's `cinematic` 1, the
//               camera's `SETSCALE` 200 (her first ceremony) or 250, `slowscale` 1000
//   141, 161    rise-line attempt: when she is silent and has not yet spoken in this ceremony, her rise
//               track plays its next line and `spoke` becomes 1
//   221         attempt; `ready` 1 (an earlier line's cue has passed): on to "risego2"
//   kRiseLoop.. the wait loop up to 285
//   285         attempt; `ready` still 0: the player clip held at "alive1hold", back to "riseloop"
//   286 / 334   ending: `slowscale` 0, `cinematic` 0, `risedoneonce` 1, the player clip to "alive1go"
//   333 / 382   the count, then back to "idle"
//
// The count: the saved `totalTrendles` + 1, flushed at once; the root's `bodycount` + 1; both written
// into the scoreboard; the rank part set by the band of ten that the saved total exceeds and that band's
// medal unlocked; past 99 bodies the hot tub opened, unless its song has already been started.
//
// `ready` is set by her rise track (MaidenVoice.h) when a line reaches its cue, and is never cleared
// after frame 1, so every ceremony after the first ends at frame 221.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

class Camera;

/// What the maiden reads of her voice holder (`cam.main.maidensound`): 1 while any of her lines plays.
struct MaidenVoice {
    virtual ~MaidenVoice() = default;
    int speaking = 0;
};

class Maiden : public engine::Clip {
public:
    static constexpr const char* kSymbol = "maiden_1059";
    static constexpr int kFrames = 382;
    static constexpr int kIdle = 2;
    static constexpr int kRise = 136;
    static constexpr int kEarlyEnd = 221; ///< with `ready` already 1, on to "risego2"
    static constexpr int kRiseLoop = 250;
    static constexpr int kHold = 285;
    static constexpr int kEnding = 286;
    static constexpr int kCount = 333;
    static constexpr int kRiseGo2 = 334;
    static constexpr int kCount2 = 382;
    static constexpr double kFirstScale = 200;
    static constexpr double kLaterScale = 250;
    static constexpr int kSlowScale = 1000;

    int ready = 0;        ///< 1 once a rise line has reached its cue
    int spoke = 0;        ///< 1 once a rise line has been started in this ceremony
    int risedoneonce = 0; ///< 1 once a ceremony has ended
    double dice = 0;      ///< the last roll, 0 up to but excluding 100

    /// The living player's hint, when he stands at her and she is silent.
    void maidHint();
    /// The ghost's help line, when he stands at her.
    void maidHelp();

    /// The band of ten that a total of `total` bodies exceeds (1 for more than 9 .. 10 for more than
    /// 99), or 0 for 9 or fewer: the scoreboard's rank frame is band + 1, the medal 10 + band.
    static constexpr int bandOf(int total) { return total > 99 ? 10 : total > 9 ? total / 10 : 0; }

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    double roll();
    bool playerAtMe() const;
    bool speaking() const;
    void speak(const engine::PathRef<>& track, const char* line);
    void startCeremony();
    void riseAttempt();
    void ending();
    void countBody();

    engine::PathRef<Camera> camera_{"cam"}; ///< below the root
    // Below the world:
    engine::PathRef<MaidenVoice> voice_{"maidensound"};
    engine::PathRef<> hints_{"maidensound.hints"};
    engine::PathRef<> idle_{"maidensound.idle"};
    engine::PathRef<> rise_{"maidensound.rise"};
    engine::PathRef<> boardTotal_{"hohArch.scoreboard.totalScore.totalTrendles"};
    engine::PathRef<> boardBodies_{"hohArch.scoreboard.score.totalTrendles"};
    engine::PathRef<> boardRank_{"hohArch.scoreboard.rank"};
    engine::PathRef<> hotTubSong_{"hottubsound"};
    std::array<engine::PathRef<>, 2> hotTubRamps_{engine::PathRef<>{"hottub.ramp"},
                                                  engine::PathRef<>{"hottubBack.back.ramp"}};
};

} // namespace game
