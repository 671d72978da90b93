// PositionalSound: the family of the town's sound clips. Each member sounds from a point of the world
// (fixed, or following a moving figure) and, in its per-frame handler `sounder`, sets its volume and
// pan in percent from the player body's distance to that point while its gate holds:
//
//   pan   = -dx / panDivisor, clamped to -100 .. 100       (dx, dy: body minus source, world px)
//   level = 100 - (|dx| / xDivisor + |dy| / yDivisor) - its GameRoot fade - its own fade field
//   volume = level clamped to 0 .. 100, applied divided by 100 (the lounge song: a fifth of that)
//
// Two kinds of member:
//   - streamed: one song or ambience file, looped on its own channel. Far away (or with its gate off)
//     it pauses, keeping the position, and resumes from there. A level-pause member pauses as soon as
//     its level (fades included) is below -1; a far-pause member keeps playing silently until
//     100 - (|dx| / pauseX + |dy| / pauseY) drops below -100, so the lip-sync and crowd cues that read
//     its position keep time. Until its first play `channel` is 0, the placeholder: it reads position 0,
//     takes stop and volume calls and never completes. A channel loops in place (the mixer wraps the
//     stream seamlessly), so its position starts again at 0 at each pass.
//   - timeline: no file; the sounds lie in the member's own timeline or a child's, and the handler only
//     sets the sound transform of the member or of that child. With the gate off nothing changes,
//     except that the two footstep clackers send their `clacker` child to "no" (and back to "go").
//
// Members set up on frame 1 do so when they are created; members set up on frame 2 rest on frame 1
// until a floor, a landing or the ghost's fall sends them there (the sender checks frame 1 first). The
// in-world copy of the title song is GameRoot's child `speaker1`: it starts with the title song's
// position, is silent while GameRoot stands on frame 5 or earlier, sounds from the world's `speaker1`
// and never pauses before the game has started. The hell song keeps no pause point: every start is
// from 0, and its gate is the player being a ghost.
//
// The four songs that the player's speech ducks carry their own fade field (`pornofade`, `gentryfade`,
// `dromfade`, `pilkfade`), moved through the DuckedSound interface.
#pragma once

#include "body/DelayedSound.h"
#include "engine/Audio.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"
#include "player/DuckedSound.h"
#include "player/SongChannel.h"

#include <array>
#include <string>

namespace game {

/// What keeps a member sounding.
enum class SoundGate {
    Tutorial,     ///< the world's `tutOn`
    Main,         ///< `mainOn`
    UpperFloors,  ///< `upfloorsOn`
    Hall,         ///< `hohOn`
    HallEntrance, ///< `hohenterOn`
    Ghost,        ///< the player clip's `dead`
    BallBouncing, ///< the dodgeball `ballNest.ball1` on its frame 25 or later
    Always,
};

/// Which of GameRoot's music fades a member's level loses.
enum class SoundFade { None, Dead, Hell, Credits };

/// When a streamed member pauses; timeline members never do.
enum class SoundPause { Never, Level, Far };

/// Where a member's source point is: its own position, or that plus a moving figure's offset.
enum class SoundSource {
    Own,
    TitleSpeaker, ///< the world's `speaker1`
    FigureMainXY, ///< + the `main` child of the world's `mover` clip, both axes
    FigureMainX,  ///< + the x of the `main` child of the world's `mover` clip
    GodSteps,     ///< + God's walk offset `steps` (the world's `god`) on x
};

/// The one rule of its own that a member may have.
enum class SoundQuirk {
    None,
    FifthVolume,       ///< the lounge song plays at a fifth of its volume
    HallPan,           ///< pan only 0 .. 100, full level anywhere right of the source
    HidesAtSetUp,      ///< the hot-tub song hides itself when it is set up
    FeedsCrowd,        ///< the party song also levels GameRoot's crowd holder `partysound`
    NeedsSpecialDelay, ///< the party ambience plays only while its `specialDelay` is 1
    NoPausePoint,      ///< the hell song: every start from 0
    Bounces,           ///< the bounce sound: frames 2 to 5 one bounce each, frame 6 back to 2
    Flight,            ///< the jetpack flight: levelled on its frames 2 to 211, plays the guitarist on 57
};

class PositionalSound;
class World;

struct PositionalSoundRow {
    const char* instance; ///< the instance name the town gives it (GameRoot's child for the title copy)
    const char* symbol;
    const char* file; ///< the streamed file; "" for a timeline member
    int setUpFrame;   ///< 1, or 2 for members started by another clip
    bool playsAtSetUp;
    SoundGate gate;
    SoundSource source;
    const char* mover; ///< the world's child whose offset moves the source, or ""
    double panDivisor;
    SoundPause pause;
    double pauseX, pauseY; ///< far-pause divisors
    double xDivisor, yDivisor;
    SoundFade fade;
    double PositionalSound::*ownFade; ///< the member's own fade field, or nullptr
    const char* target;               ///< the child whose sounds a timeline member levels, or ""
    SoundQuirk quirk;
};

/// The member's raw level, volume and pan for a body at (dx, dy) from its source point with `fades`
/// percent of fades, and the far-pause test's raw value.
struct SoundMix {
    double rawVolume; ///< the level before clamping
    double volume;    ///< 0 .. 100
    double pan;       ///< -100 .. 100
    double knobX;     ///< the horizontal distance used
    double farRaw;    ///< 100 - (X / pauseX + Y / pauseY): the far-pause test
};

SoundMix mixFor(const PositionalSoundRow& row, double dx, double dy, double fades);

class PositionalSound : public SongChannel, public DuckedSound, public DelayedSound {
public:
    explicit PositionalSound(const PositionalSoundRow& row)
        : row_(row), origin_(row.source == SoundSource::TitleSpeaker ? "speaker1" : row.mover) {}

    const PositionalSoundRow& row() const { return row_; }
    bool streamed() const { return row_.file[0] != '\0'; }

    // Working fields.
    double panner = 0;
    double knobX = 0;
    double knobY = 0;
    double knobdiffy = 0;
    double SHIFT = 0;

    // Streamed members.
    int nowplaying = 0;
    double pausePoint = 0;
    int specialDelay = 0; ///< the party ambience plays only while 1

    // Own fades (each used by one member) and the bounce sound's extra cut.
    double pornofade = 0;
    double gentryfade = 0;
    double dromfade = 0;
    double pilkfade = 0;
    double fader = 0;

    /// The per-frame pass.
    void sounder();

    /// The state dump's key for the member placed under `instance`: its path from the root.
    static std::string dumpKey(const PositionalSoundRow& row);
    /// Level and pan in percent as last set, whether it sounds, and for a streamed member its channel
    /// and pause point; its own fade field and the party ambience's `specialDelay` where it has them.
    void dumpFields(nlohmann::json& out) const override;

    // DuckedSound: the member's own fade field (nothing for a member without one).
    double volumeCut() const override;
    void addVolumeCut(double delta) override;
    // DelayedSound.
    void setSpecialDelay(int value) override { specialDelay = value; }

protected:
    void frameScript(int frame) override;

private:
    void setUp();
    void sounderStreamed();
    void sounderTimeline();
    void startPlaying();
    void pause();
    bool gateHolds();
    bool sourcePoint(double& sx, double& sy);
    double fades() const;
    void bindWorld();

    const PositionalSoundRow& row_;
    bool setUp_ = false;
    engine::ClipRef<World> world_;
    engine::PathRef<> origin_;             ///< below the world: the title copy's source, or the moving figure
    engine::PathRef<> figureMain_{"main"}; ///< below the moving figure
    engine::PathRef<> crowd_{"partysound"}; ///< below the root
    engine::ClipRef<engine::Clip> target_;
    bool clackerOn_ = false;
};

// clang-format off
inline constexpr std::array<PositionalSoundRow, 23> kPositionalSounds = {{
    // Streamed members.
    {"porno", "blackonblondesound_1026", "song_porno.mp3", 1, false, SoundGate::Main, SoundSource::Own, "",
     2, SoundPause::Level, 0, 0, 6, 6, SoundFade::Dead, &PositionalSound::pornofade, "", SoundQuirk::FifthVolume},
    {"gorv", "gorvsound_899", "song_mixitup.mp3", 2, true, SoundGate::Main, SoundSource::Own, "",
     3, SoundPause::Far, 7, 5, 7, 6, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"citysound", "citysound_9", "sound_city.mp3", 2, false, SoundGate::Main, SoundSource::Own, "",
     20, SoundPause::Level, 0, 0, 16, 28, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"speaker1", "glorvanesound_5", "song_glorvane.mp3", 1, true, SoundGate::Tutorial, SoundSource::TitleSpeaker,
     "", 2, SoundPause::Level, 0, 0, 18, 15, SoundFade::Credits, nullptr, "", SoundQuirk::None},
    {"gentry", "gentrysound_10", "sound_gentry.mp3", 2, false, SoundGate::Main, SoundSource::Own, "",
     2, SoundPause::Far, 6, 6, 7, 6, SoundFade::Dead, &PositionalSound::gentryfade, "", SoundQuirk::NeedsSpecialDelay},
    {"herosound", "hallofheroessound_1027", "song_heavenloop.mp3", 2, false, SoundGate::Hall, SoundSource::Own,
     "", 2, SoundPause::Level, 0, 0, 10, 20, SoundFade::Credits, nullptr, "", SoundQuirk::HallPan},
    {"hellsound", "hellsound_1037", "song_burndowntheworld.mp3", 2, false, SoundGate::Ghost, SoundSource::Own,
     "", 20, SoundPause::Level, 0, 0, 18, 28, SoundFade::Hell, nullptr, "", SoundQuirk::NoPausePoint},
    {"hottubsound", "hottubsound_1044", "song_flowerparts.mp3", 2, false, SoundGate::UpperFloors,
     SoundSource::Own, "", 2, SoundPause::Far, 6, 6, 10, 6, SoundFade::Dead, nullptr, "", SoundQuirk::HidesAtSetUp},
    {"dromacousticsound", "dromacousticsound_412", "song_getenoughacoustic.mp3", 1, false, SoundGate::Main,
     SoundSource::Own, "", 2, SoundPause::Far, 7, 6, 7, 6, SoundFade::Dead, &PositionalSound::dromfade, "", SoundQuirk::None},
    {"party", "dromsound_408", "song_drommix.mp3", 2, false, SoundGate::Main, SoundSource::Own, "",
     5, SoundPause::Level, 0, 0, 9, 11, SoundFade::Dead, nullptr, "", SoundQuirk::FeedsCrowd},
    {"vesk", "pressuresound_172", "song_pressure.mp3", 2, false, SoundGate::UpperFloors, SoundSource::Own, "",
     2, SoundPause::Far, 12, 10, 12, 10, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"pilk", "pilksound_409", "sound_strave.mp3", 1, false, SoundGate::UpperFloors, SoundSource::Own, "",
     2, SoundPause::Far, 6, 4, 6, 4, SoundFade::Dead, &PositionalSound::pilkfade, "", SoundQuirk::None},
    // Timeline members.
    {"ball1sound", "ball1sound_1052", "", 1, false, SoundGate::BallBouncing, SoundSource::FigureMainXY,
     "ballNest.ball1", 1, SoundPause::Never, 0, 0, 10, 6, SoundFade::Dead, &PositionalSound::fader, "", SoundQuirk::Bounces},
    {"mooseheadsound", "mooseheadsound_174", "", 1, false, SoundGate::Main, SoundSource::FigureMainX,
     "moosehead", 1, SoundPause::Never, 0, 0, 4, 2, SoundFade::Dead, nullptr, "clacker", SoundQuirk::None},
    {"pigeonsound", "pigeonsound_176", "", 1, false, SoundGate::Main, SoundSource::FigureMainX, "pigeon",
     1, SoundPause::Never, 0, 0, 4, 2, SoundFade::Dead, nullptr, "clacker", SoundQuirk::None},
    {"jetpack", "jetpacksound_900", "", 2, false, SoundGate::Always, SoundSource::Own, "",
     1, SoundPause::Never, 0, 0, 15, 10, SoundFade::None, nullptr, "", SoundQuirk::Flight},
    {"godeffects", "godsound_1045", "", 1, false, SoundGate::UpperFloors, SoundSource::GodSteps, "god",
     1, SoundPause::Never, 0, 0, 20, 20, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"goblintrendlessound", "goblintrendlessound_410", "", 1, false, SoundGate::UpperFloors, SoundSource::Own,
     "", 1, SoundPause::Never, 0, 0, 7, 6, SoundFade::Dead, nullptr, "talk", SoundQuirk::None},
    {"briskovoice", "briskosound_173", "", 1, false, SoundGate::UpperFloors, SoundSource::Own, "",
     1, SoundPause::Never, 0, 0, 6, 6, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"maidensound", "maidensound_1040", "", 2, false, SoundGate::Hall, SoundSource::Own, "",
     1, SoundPause::Never, 0, 0, 10, 4, SoundFade::None, nullptr, "", SoundQuirk::None},
    {"seventhdeathvoice", "seventhdeathsound_793", "", 1, false, SoundGate::HallEntrance, SoundSource::Own, "",
     2, SoundPause::Never, 0, 0, 10, 4, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"krebsound", "krebsound_1038", "", 1, false, SoundGate::Hall, SoundSource::Own, "",
     2, SoundPause::Never, 0, 0, 10, 4, SoundFade::Dead, nullptr, "", SoundQuirk::None},
    {"elephonesound", "elephonesounds_1039", "", 1, false, SoundGate::Hall, SoundSource::Own, "",
     2, SoundPause::Never, 0, 0, 15, 4, SoundFade::Dead, nullptr, "", SoundQuirk::None},
}};
// clang-format on

/// The row of the member placed under `instance`, or nullptr.
const PositionalSoundRow* positionalSoundNamed(std::string_view instance);

} // namespace game
