// PositionalSound: the family of the town's sound clips that stream a song or an ambience from a
// point of the world, looped, with volume and pan taken from the player's distance to that point.
//
// A member's volume in percent is 100 minus its distance terms (|dx| / xDivisor + |dy| / yDivisor,
// dx and dy the body's position minus the source point's) minus its fade field on GameRoot, clamped to
// 0 .. 100; its pan is minus dx / panDivisor, clamped to -100 .. 100. It plays while its area of the
// town is live, and once play has begun it pauses (remembering its position) whenever the unclamped
// volume is below -1, and resumes from there when it rises again.
//
// The members so far:
//   glorvanesound_5  the in-world copy of the title song, created with the world on GameRoot's frame
//                    5; it starts at the title song's position of that moment, stays silent while
//                    GameRoot is on frame 5 or earlier, and sounds from the world's `speaker1` in
//                    the tutorial street.
#pragma once

#include "engine/Audio.h"
#include "engine/Clip.h"

#include <array>

namespace game {

/// Which of the world's area flags keeps a member playing.
enum class SoundArea { Tutorial, MainStreet, UpperFloors, HallOfHeroes };

/// Which of GameRoot's fades a member's volume loses.
enum class SoundFade { Dead, Hell, Credits };

struct PositionalSoundRow {
    const char* symbol;
    const char* file;
    const char* source; ///< the world's child the sound comes from
    SoundArea area;
    SoundFade fade;
    bool startsWithTitleSong; ///< starts at the title song's position, silent through GameRoot frame 5
    double xDivisor;
    double yDivisor;
    double panDivisor;
};

inline constexpr std::array<PositionalSoundRow, 1> kPositionalSounds = {{
    {"glorvanesound_5", "song_glorvane.mp3", "speaker1", SoundArea::Tutorial, SoundFade::Credits, true, 18,
     15, 2},
}};

/// Volume and pan of a member, in hundredths of full scale.
struct SoundMix {
    double rawVolume; ///< before clamping: the pause test looks at this
    double volume;    ///< 0 .. 100
    double pan;       ///< -100 .. 100
};

/// The mix of `row` for a body at (dx, dy) from its source point and a fade of `fade` percent.
SoundMix mixFor(const PositionalSoundRow& row, double dx, double dy, double fade);

class PositionalSound : public engine::Clip {
public:
    explicit PositionalSound(const PositionalSoundRow& row) : row_(row) {}

    const PositionalSoundRow& row() const { return row_; }

    /// The channel that plays the sound now (a pause ends it, a resume opens a new one).
    engine::ChannelId channel = 0;
    /// True while paused by distance or by its area being off.
    bool paused = false;

    /// The per-frame step: volume and pan from the distance, pause and resume.
    void sounder();

protected:
    void frameScript(int frame) override;

private:
    void pause();
    void resume();
    double fadeValue() const;
    bool areaLive() const;

    const PositionalSoundRow& row_;
    double pausedAtMs_ = 0;
};

} // namespace game
