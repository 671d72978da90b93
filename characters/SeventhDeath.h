// The seventh death, at the entrance of the hall of heroes (the world's `hohDeath`, a marker holder whose
// child `death` is the figure). He watches the player every ten frames of his idle loop: a living player
// who faces him (faces right) inside `deathdetect` makes him hold and hear his next speech, with
// subtitles; one who shows him his back (faces left) inside `deathkicker` is kicked away to the left and
// laughed at, and the speeches start again from the first.
//
// Figure `_7thdeath_821` (536 frames):
//   1-112   "idle"         1 hides both zones; 10, 20 .. 110 watch test then kick test; 112 back to "idle"
//   113-481 "hold"         "holdloop" on 140 (after the speech frame: one speech per approach); 134 the next
//   speech (only while the voice is silent);
//                          150, 175 .. 450 the watch-out test; 481 back to "holdloop"
//   482-492 "holdloopout"  482 clears the subtitles; 492 back to "idle"
//   493-536 "kick1"        505 the head laughs and the speeches go back to the first; 536 back to "idle"
// Head `_7thdeathhead_826` (895 frames): a speech's start frame sends the voice to its label and shows the
// root's subtitles on theirs; `deathsheadspeak` is the next speech (0 the first, then 2, 3, 4; the fourth
// repeats until a laugh).
// Voice `seventhdeathsound_793` (the world's `seventhdeathvoice`, a positional sound of the hall
// entrance): `speaking` is 1 while one of its five segments plays.
#pragma once

#include "characters/Knock.h"
#include "characters/PositionalSound.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>

namespace game {

/// The root's `subtitles` (`subtitles_1190`): frame 1 shows none; each label a subtitle's run of frames,
/// which stops on its last frame, keeping the text until the clip is sent elsewhere. (A run is at least two
/// frames: a label played again while its subtitle shows then starts over instead of playing past it.)
class Subtitles : public engine::Clip {
public:
    static constexpr const char* kSymbol = "subtitles_1190";

protected:
    void frameScript(int frame) override;
};

class SeventhDeathVoice : public PositionalSound {
public:
    static constexpr const char* kSymbol = "seventhdeathsound_793";
    static constexpr int kFrames = 1041;
    /// The five segments: first and last frame, the label that starts it.
    struct Segment {
        const char* label;
        int first, last;
    };
    static constexpr std::array<Segment, 5> kSegments{{{"speak1", 3, 332},
                                                       {"speak2", 334, 651},
                                                       {"speak3", 653, 800},
                                                       {"laugh", 802, 931},
                                                       {"speak4", 933, 1040}}};

    using PositionalSound::PositionalSound;
    int speaking = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

class SeventhDeathHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "_7thdeathhead_826";
    static constexpr int kFrames = 895;
    struct Segment {
        const char* label; ///< the head's label, also the voice's
        int first;
        int start;            ///< the frame that starts the voice and the subtitle
        const char* subtitle; ///< the subtitle's label
        int last;             ///< the segment's end: it stops there
        int next;             ///< `deathsheadspeak` set at the end, or -1 to leave it
    };
    static constexpr std::array<Segment, 5> kSegments{{
        {"speak1", 2, 3, "deathtalk1", 315, 2},
        {"laugh", 316, 316, "deathlaugh", 372, -1},
        {"speak2", 373, 392, "deathtalk2", 661, 3},
        {"speak3", 662, 684, "deathtalk3", 802, 4},
        {"speak4", 803, 818, "deathtalk4", 895, -1},
    }};

    int deathsheadspeak = 0; ///< the next speech: 0 the first, 2, 3 or 4

    /// The head label of the next speech.
    const char* nextSpeech() const;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<> voice_{"cam.main.seventhdeathvoice"}; ///< below the root
};

class SeventhDeath : public engine::Clip {
public:
    static constexpr const char* kSymbol = "_7thdeath_821";
    static constexpr int kFrames = 536;
    static constexpr int kIdle = 1;
    static constexpr int kHold = 113;
    static constexpr int kHoldLoop = 140;
    static constexpr int kSpeech = 134;
    static constexpr int kHoldLoopOut = 482;
    static constexpr int kKick = 493;
    static constexpr int kLaugh = 505;

    /// The figure frames that test: watch and kick in the idle loop, the watch-out in the hold.
    static bool watchesOn(int frame) { return frame >= 10 && frame <= 110 && frame % 10 == 0; }
    static bool watchesOutOn(int frame) { return frame >= 150 && frame <= 450 && (frame - 150) % 25 == 0; }

    KnockLog knocks;
    int speeches = 0; ///< speeches started (a record for the state dump)

    void deathWatch();
    void deathKick();
    void deathWatchOut();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    bool playerIn(const engine::PathRef<>& zone) const;
    int facingFrame() const;

    engine::PathRef<> detect_{"deathdetect"};
    engine::PathRef<> kicker_{"deathkicker"};
    engine::PathRef<SeventhDeathHead> head_{"head"};
    engine::PathRef<> kick_{"foot.kick"};
    engine::PathRef<SeventhDeathVoice> voice_{"cam.main.seventhdeathvoice"}; ///< below the root
};

} // namespace game
