// SoundBank (`TMP3ihjico5tc`): every sound of the player, one child clip per kind of sound, placed on
// GameRoot as `soundbank`.
//
// Children: the steps and landings of the four floor kinds (`footsteps`, `footstepsmetal`,
// `footstepsmarble`, `footstepsmarble2`, `landing`, `landingmetal`, `landingmarble`,
// `landingmarble2`), `grab`, `ipad`, the five impact clips `splat1` .. `splat5` (stepped, one impact
// sound per step), the ten voice banks (VoiceBank.h) and the speech bank `speak` (SpeechBank.h).
//
// Its own timeline runs once: frame 1 clears `speaking`, frame 26 gives the impact clips their
// volumes and pans (far left to far right), frame 104 stops the bank for good.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string_view>

namespace game {

class SoundBank : public engine::Clip {
public:
    static constexpr const char* kSymbol = "TMP3ihjico5tc";
    static constexpr int kFrames = 104;
    static constexpr int kPanFrame = 26;

    /// Volume and pan of `splat1` .. `splat5`, set on frame 26.
    struct ImpactPan {
        std::string_view child;
        double volume;
        double pan;
    };
    static constexpr std::array<ImpactPan, 5> kImpactPans{{
        {"splat1", 0.5, -1},
        {"splat2", 0.75, -0.5},
        {"splat3", 1, 0},
        {"splat4", 0.75, 0.5},
        {"splat5", 0.5, 1},
    }};

    /// The classes of the code-less sound children (SoundClip.h): steps, landings, grab, tap, impacts.
    static constexpr std::array<const char*, 11> kSoundClipSymbols{"soundbankfootsteps_26",
                                                                   "soundbankfootstepsmetal_27",
                                                                   "soundbankfootstepsmarble_28",
                                                                   "soundbankfootstepsmarble2_29",
                                                                   "soundbanklanding_30",
                                                                   "soundbanklandingmetal_31",
                                                                   "soundbanklandingmarble_32",
                                                                   "soundbanklandingmarble2_33",
                                                                   "soundbankgrab_34",
                                                                   "soundbankipad_35",
                                                                   "soundbanksplat_36"};

    /// 1 while a hit or scream take or a speech line plays; written only by frame 1 and the banks.
    int speaking = 0;

    /// The step and landing children for the body's `footsound` (1 plain, 2 metal, 3 marble, 4
    /// second marble); empty for any other value, which plays nothing.
    static std::string_view stepFor(int footsound);
    static std::string_view landingFor(int footsound);

    /// Plays the child `name` on from where it stands (steps, landings, grab, tap, voice banks).
    /// Returns false when there is no such child.
    bool playChild(std::string_view name);
    /// The floor-kind rule: plays the step (landing) of `footsound`, or nothing.
    void playStep(int footsound);
    void playLanding(int footsound);
    /// Steps impact clip `splat<zone>` (zone 1 to 5) one frame: its next impact sound.
    void stepImpact(int zone);
    /// Starts speech line `line`: jumps `speak` to its label and plays, whatever `speaking` holds.
    void startLine(std::string_view line);

    /// The player's event voices and the bank each one plays.
    enum class EventVoice { Jump1, Jump2, Jump3, Landing, Climb, HitFront, HitBack, HitLightning };
    /// Who may hear an event voice: every one waits for `speaking` to be 0; all but the hits are
    /// silent for a ghost; the jumps also high up, at a body y of kHighUp or less.
    struct EventVoiceRule {
        EventVoice voice;
        std::string_view bank;
        bool notForGhost;
        bool notHighUp;
    };
    static constexpr double kHighUp = -2000;
    static constexpr std::array<EventVoiceRule, 8> kEventVoices{{
        {EventVoice::Jump1, "jump1", true, true},
        {EventVoice::Jump2, "jump2", true, true},
        {EventVoice::Jump3, "jump3", true, true},
        {EventVoice::Landing, "jumpdown", true, false},
        {EventVoice::Climb, "climb", true, false},
        {EventVoice::HitFront, "hitfront", false, false},
        {EventVoice::HitBack, "hitback", false, false},
        {EventVoice::HitLightning, "hitlightning", false, false},
    }};
    /// The animation clip's call for an event voice: plays the voice's bank (its next take) when the
    /// voice's rule lets it, given the animation clip's `dead` and the body's y. Returns true when the
    /// bank was played (a bank in the middle of a take still ignores the play).
    bool playEventVoice(EventVoice voice, int dead, double bodyY);
    /// The drop zones' call for a scream: when `speaking` is 0 and the player is not a ghost, one roll
    /// in [0, 100) plays `scream` above kScreamBAtOrBelow and `screamB` otherwise. Returns the bank
    /// played, or "" when none was.
    std::string_view playScream(int dead);
    static constexpr double kScreamBAtOrBelow = 30;
    /// Replaces the bank volume (0 to 1, pan centred); it scales every child's sound.
    void setBankVolume(double volume) { setSoundTransform(volume, 0); }

protected:
    void frameScript(int frame) override;
};

} // namespace game
