// Guitarist: the musician who flies in on a jetpack and plays in the main street.
//
// `gorvert` (`gorvdance_902`) waits on frame 1 until the jetpack flight plays him; frames 2 to 88 are
// the flight and the landing (frame 2 hides his still copy on the shop front, so that he is seen once), and
// frame 89, the landing, hides his on-screen marker, starts his song (the world's `gorv` to frame 2) and sets
// `landed`. He then plays to his song while the section shows him, lip-synced by the section from the song's
// position:
//
//   "idle"      90 - 146   hand stopped; back to "playing" at 117 or 146 once the song has looped
//   "playing"  147 - 261   hand strumming; a roll at 173 (above 95: "hop1"), at 219 (above 92:
//                          "lean1"), at 261 (`stopping`: "bow"; above 90: "guitargod"; else "playing")
//   "hop1"     262 - 322   a hop, back to "playing"
//   "lean1"    323 - 387   a lean, back to "playing"
//   "guitargod" 388 - 451  the solo, back to "playing"
//   "bow"      452 - 531   hand stopped; at the end `stopping` 0 and on to "idle"
//
// His head (`gorvhead_913`) only ever stands on the frame the section gives it; its frames 4150 to
// 4157, the last third of a second before its last, tell him his song is ending (`stopping` 1). While
// the head stands past 4150 he idles. The street copy of the musician carries the head
// `gorvhead_214`, built to the same contract toward its own figure.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "world/SectionLife.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace game {

/// A figure that a head tells when its song is ending.
class StoppingFigure {
public:
    virtual ~StoppingFigure() = default;
    int stopping = 0;
};

class Guitarist : public engine::Clip, public LandingFigure, public StoppingFigure {
public:
    static constexpr const char* kSymbol = "gorvdance_902";
    static constexpr int kFrames = 531;
    static constexpr int kFlightFirst = 2;
    static constexpr int kLanding = 89;
    static constexpr int kIdle = 90;
    static constexpr int kIdleCheck = 117;
    static constexpr int kIdleEnd = 146;
    static constexpr int kPlaying = 147;
    static constexpr int kHopRoll = 173;
    static constexpr int kLeanRoll = 219;
    static constexpr int kPlayingEnd = 261;
    static constexpr int kHopEnd = 322;
    static constexpr int kLeanEnd = 387;
    static constexpr int kSoloEnd = 451;
    static constexpr int kBow = 452;
    static constexpr int kBowEnd = 531;
    /// The head's frames past this one mean the song is in its last seconds.
    static constexpr int kHeadEnding = 4150;

    int landed = 0;
    double dice = 0;

    /// Where the roll on a deciding frame of "playing" sends him: a label, or "" to play on.
    static std::string_view choice(int frame, double roll, int stopping);

    int landedFlag() const override { return landed; }
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void hand(bool strum);
    bool headPastEnding() const;
    engine::PathRef<> gorv_{"gorv"};                      ///< below the world
    engine::PathRef<> streetCopy_{"section1.peeps.gorv"}; ///< below the world
};

/// `section1.peeps.gorv`: the musician's street copy, who strums on the shop front while the main
/// building's section shows him. He tunes up on frames 1 to 89 and then loops "playing" (90 to
/// `kLoopEnd`); his head `gorvhead_214` is his, and it only ever stands on its first frame.
class StreetMusician : public engine::Clip, public StoppingFigure {
public:
    static constexpr const char* kSymbol = "gorvStreet";
    static constexpr int kPlaying = 90;
    static constexpr int kLoopEnd = 150;

protected:
    void frameScript(int frame) override;
};

/// A musician's head: it stands on the frame that its song gives it and tells its figure, from the
/// frames of a song's last seconds, that the song is ending.
struct MusicianHeadRow {
    const char* symbol;
    int frames;
    int endingFirst, endingLast; ///< the frames that set the figure's `stopping`
    int lastFrame;               ///< also sets it and stops (0: none)
    bool restartsFigure;         ///< frame 1 sends a figure past its flight back to "playing", `stopping` 0
};

inline constexpr std::array<MusicianHeadRow, 2> kMusicianHeads{{
    {"gorvhead_913", 4157, 4150, 4157, 0, false},
    {"gorvhead_214", 4952, 4798, 4805, 4952, true},
}};

class MusicianHead : public engine::Clip {
public:
    explicit MusicianHead(const MusicianHeadRow& row) : row_(row) {}

protected:
    void frameScript(int frame) override;

private:
    const MusicianHeadRow& row_;
};

} // namespace game
