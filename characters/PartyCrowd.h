// PartyCrowd: the party in the main street booing, applauding and cheering with the party song.
//
// The holder `partysound` (`partysoundcontrol_1158`, GameRoot's child) rests silent on frame 1 until the
// party street's floor sends it to frame 2 together with the party song; from then on its handler
// `sounderPartyCrowd` keeps its cue timeline `crowdcontrol` on the frame of the party song's position in
// whole seconds (nearest second, second 0 showing frame 1). The cue timeline never moves by itself, so a
// cue runs once each time the song's position arrives on its second: not while the song stands paused,
// not for a second that the position skips, and again after the song has looped. The party song levels
// the holder with itself, so every crowd noise follows the song's volume and pan.
//
// Each cue rolls `dice` (0 up to but excluding 100) and plays one of the holder's noises `boos`,
// `applause` or `crowd` (a cheer), or nothing; the first frame only clears `dice`.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "player/SongChannel.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace game {

enum class CrowdNoise { None, Boos, Applause, Cheer };

/// The child of the holder that sounds a noise ("" for none).
std::string_view crowdNoiseChild(CrowdNoise noise);

/// One cue: the noise for a roll below 25, below 35, below 60 and otherwise.
struct CrowdCue {
    int second;
    CrowdNoise below25, below35, below60, otherwise;
};

// clang-format off
inline constexpr std::array<CrowdCue, 10> kCrowdCues{{
    {7,   CrowdNoise::Boos,     CrowdNoise::Boos,     CrowdNoise::None,     CrowdNoise::None},
    {28,  CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {75,  CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {100, CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {160, CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {232, CrowdNoise::Boos,     CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::Cheer},
    {246, CrowdNoise::Boos,     CrowdNoise::Boos,     CrowdNoise::None,     CrowdNoise::None},
    {256, CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {291, CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::None,     CrowdNoise::None},
    {306, CrowdNoise::Boos,     CrowdNoise::Applause, CrowdNoise::Applause, CrowdNoise::Cheer},
}};
// clang-format on

/// The cue on the cue timeline's `frame`, or nullptr when that frame has none.
const CrowdCue* crowdCueAt(int frame);
/// What a cue plays for a roll of `dice` (0 .. 100).
CrowdNoise crowdNoiseFor(const CrowdCue& cue, double dice);
/// The cue timeline's frame for a song position in milliseconds: the nearest whole second, a half
/// rounded up, and at least frame 1.
int crowdFrameFor(double positionMs);

class PartyCrowd : public engine::Clip {
public:
    static constexpr const char* kSymbol = "partysoundcontrol_1158";

    engine::ClipRef<engine::Clip> up1; ///< the parent, GameRoot, from frame 2 on
    double songPosition = 0;           ///< the party song's position at the last pass, in ms

    void sounderPartyCrowd();
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<SongChannel> song_{"cam.main.party"}; ///< below the root
};

/// The cue timeline `crowdcontrol` (`dromcrowdcontrol_1162`): a frame per second of the party song.
class CrowdCues : public engine::Clip {
public:
    static constexpr const char* kSymbol = "dromcrowdcontrol_1162";
    static constexpr int kFrames = 320;

    double dice = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

/// A crowd noise clip (`boos`, `applause`, `crowd`): rests on frame 1; played from frame 2 it sounds
/// once and comes back to rest.
class CrowdNoiseClip : public engine::Clip {
public:
    static constexpr std::array<const char*, 3> kSymbols{"crowdBoos", "crowdApplause", "crowdCheer"};

protected:
    void frameScript(int frame) override {
        if (frame == 1) {
            stop();
        }
    }
};

} // namespace game
