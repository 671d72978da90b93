// RoofPair: the two figures talking on the death roof, `vorp1` (`rooftrendle1_504`) and `vorp2`
// (`rooftrendle2_519`) in `cam.main.deathspike.deathspike.trendles`, beside the hit-men death scene.
//
// While the living player's core is in `vorp2`'s hidden zone `talkactivate` at one of its talk checks
// (frames 108, 157, 258 of its idle loop) and the hit-men death is not done, `vorp2` plays its head
// (`rooftrendle2head_522`), which runs the next of six exchanges: a lead-in, `speaking` 1, the dialogue
// track (`cam.main.goblintrendlessound.talk`, `goblintrendlestalk_411`) sent to the exchange's line,
// which holds both voices, then `vorp1`'s head (`rooftrendle1head_511`) sent to the same label for the
// answer's lip-sync, and the end: `speaking` 0 and a stop. After the sixth the head wraps to frame 1
// and the next start is the first again. While `speaking` is 1 `vorp2` gestures (its loops "loop1" to
// "loop3") and `vorp1` listens ("loop1").
//
// The hit-men death sends both to "dead": `dying` 1, the fall, and they lie dead (frames 335 and 334;
// `vorp2`'s last dead frame steps the player's impact sound). A `vorp1` whose frame 1 runs while the
// deed is done lies dead at once. The credits send both to frame 1.
#pragma once

#include "death/SpecialDeath.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

class RoofTalker : public RoofDyingFigure {
public:
    void dumpFields(nlohmann::json& out) const override;

protected:
    /// The frames that both figures share: the end of the idle loop (back to frame 2), "dead" (`dying`
    /// 1 and the fall) and the last dead frame (a stop). False for any other frame.
    bool idleOrDeathFrame(int frame, int idleEnd, int dead, int liesDead);
};

class RoofFigure1 : public RoofTalker {
public:
    static constexpr const char* kSymbol = "rooftrendle1_504";
    static constexpr int kListen = 97;
    static constexpr int kLoop1 = 150;
    static constexpr int kIdleEnd = 290;
    static constexpr int kDead = 291;
    static constexpr int kLiesDead = 335;

protected:
    void frameScript(int frame) override;
};

class RoofFigure2 : public RoofTalker {
public:
    static constexpr const char* kSymbol = "rooftrendle2_519";
    static constexpr std::array<int, 3> kTalkChecks{108, 157, 258};
    /// The frames that, while `speaking` is 1, jump into a gesture loop, with the loop's label.
    struct Gesture {
        int frame;
        const char* loop;
    };
    static constexpr std::array<Gesture, 4> kGestures{
        {{52, "loop1"}, {180, "loop2"}, {248, "loop2"}, {270, "loop3"}}};
    static constexpr int kLoop1 = 120;
    static constexpr int kLoop2 = 190;
    static constexpr int kLoop3 = 280;
    static constexpr int kIdleEnd = 308;
    static constexpr int kDead = 309;
    static constexpr int kLiesDead = 334;

    int speaking = 0;

    /// The talk check: plays the head when the deed is not done, the player is alive and his core is in
    /// `talkactivate`.
    void talkCheck();
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

/// One exchange on the second figure's head.
struct RoofExchange {
    int first;    ///< its first frame
    int speaking; ///< `speaking` to 1
    int line;     ///< the dialogue track to the exchange's label (and `speaking` 1 again)
    int answer;   ///< the first figure's head to the same label
    int end;      ///< `speaking` 0 and a stop; for the sixth, the head's last frame (then frame 1)
    const char* label;
};

// clang-format off
inline constexpr std::array<RoofExchange, 6> kRoofExchanges{{
    {2,    77,   105,  229,  341,  "talk1"},
    {342,  401,  429,  537,  624,  "talk2"},
    {625,  686,  715,  832,  961,  "talk3"},
    {962,  1031, 1059, 1138, 1251, "talk4"},
    {1252, 1313, 1341, 1427, 1493, "talk5"},
    {1494, 1573, 1604, 1692, 1780, "talk6"},
}};
// clang-format on

class RoofHead2 : public engine::Clip {
public:
    static constexpr const char* kSymbol = "rooftrendle2head_522";
    static constexpr int kFrames = 1780;

    /// The exchange that frame `frame` belongs to (1 .. 6), or 0 on frame 1.
    static int exchangeAt(int frame);

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<> track_{"cam.main.goblintrendlessound.talk"}; ///< below the root
};

/// The answers on the first figure's head: label, first frame and the frame that ends it.
struct RoofAnswer {
    const char* label;
    int first, end;
};

inline constexpr std::array<RoofAnswer, 6> kRoofAnswers{{
    {"talk1", 3, 120},
    {"talk2", 121, 178},
    {"talk3", 179, 240},
    {"talk4", 241, 291},
    {"talk5", 292, 332},
    {"talk6", 333, 379},
}};

class RoofHead1 : public engine::Clip {
public:
    static constexpr const char* kSymbol = "rooftrendle1head_511";
    static constexpr int kRest = 2;

protected:
    void frameScript(int frame) override;
};

/// The six lines of the dialogue track: label, first frame and the frame it stops on (0: the sixth,
/// which plays to the track's last frame and wraps to frame 1).
struct RoofLine {
    const char* label;
    int first, stop;
};

inline constexpr std::array<RoofLine, 6> kRoofLines{{
    {"talk1", 2, 238},
    {"talk2", 239, 445},
    {"talk3", 446, 716},
    {"talk4", 717, 927},
    {"talk5", 928, 1097},
    {"talk6", 1098, 0},
}};

class RoofTalkTrack : public engine::Clip {
public:
    static constexpr const char* kSymbol = "goblintrendlestalk_411";
    static constexpr int kFrames = 1265;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<> vorp1Head_{"cam.main.deathspike.deathspike.trendles.vorp1.head"}; ///< below the root
    engine::PathRef<> vorp2Head_{"cam.main.deathspike.deathspike.trendles.vorp2.head"};
};

} // namespace game
