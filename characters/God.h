// God, on the upper floors. Five kinds of clip:
//   - the walker `godMAINnew_1082` (the world's `god`): carries him along his path of 402 px (`steps` -1
//     to 401), turns him at its ends, and stops his timeline while the view is low (the world's y below
//     1700); its frame 2 faces him right, frame 3 left (mirrored);
//   - the body `GODnew_1083` (the walker's `god`): the walk, the turn, the three attacks, standing and
//     seated, with the zones and hit boxes tested against the body's `core`;
//   - the effects holder `godsound_1045` (the world's `godeffects`, a positional sound that follows his
//     steps): the voice tracks `attack`, `lightning`, `talk`, the effects `lightningsound`, `signsound`,
//     `ipad`, and the shared `speaking` and `spoke1`;
//   - the three voice tracks, each speaking its next line per play and moving the head `godhead`;
//   - `horse1_258`, a small clip with a head of his own, which speaks on its frame 366.
//
// Body timeline:
//   1        `recognized` 0; hides `backhit`, `hit1`, `hit2`, `hit3`
//   2-37     "walk": 2 the walker's `hold` 0; odd frames 3-35 the attack choice; 10, 20, 30 the turn test
//   38-52    "turn": 38 `hold` 1; 46 `golf` to the side after the turn; 52 the walker turns, back to
//            "walk" (or "standing1loop" once he has started talking)
//   53-136   "attack1" (lightning): 53 his line; 60 the bolt; even frames 64-114 the hit; 136 cooldown
//   137-157  "attack2" (sign): 137 his line; 143-149 the hit; 157 cooldown
//   158-175  "attack3" (kick): 158 his line; 162-164 the hit; 175 cooldown
//   176-254  "standing1" ("standing1loop" on 200): 228 the standing turn test; 254 back to the loop
//   255-456  "sitting1": 314 the talk test; 374, 380, 389, 398 tablet taps; 456 back to "sitting1"
// An attack's line plays only while no line is playing; the attacks and turns set `hold` 1.
//
// The choice, only with the body above -2100 and a living player: without both the moustache and the
// glasses, the first ready attack whose zone `core` overlaps (kick `hit1`, sign `hit2`, lightning `hit3`;
// ready = its cooldown clip on frame 1); with both, `hit2` or `hit3` makes him recognize the player:
// `recognized` 1, his talk track plays, "standing1". A hit knocks by the knock rule the way he faces, and
// skips a player in a reaction or free-falling (no height or life test: a running attack hits a ghost).
#pragma once

#include "characters/Knock.h"
#include "characters/PositionalSound.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <span>

namespace game {

class GodBody;
class GodEffects;

class GodWalker : public engine::Clip {
public:
    static constexpr const char* kSymbol = "godMAINnew_1082";
    static constexpr double kHighView = 1700;  ///< the world's y from which he moves
    static constexpr double kSeatX = -178;     ///< where a God who has recognized the player sits
    static constexpr double kStartX = -378.55; ///< where a new run starts his walk (`steps` 1)
    static constexpr int kStep = 2;

    int steps = 1;
    int flipped = 0;
    int hold = 0;
    int playing = 1;

    /// The way he faces (and pushes): right on frame 2, left on frame 3.
    Push facing() const { return currentFrame() == 3 ? Push::Left : Push::Right; }

    void godMover();

    /// A new run (the credits' hand-back): he has recognized nobody and walks again from the start of
    /// his path facing right, his head at rest and his talk ready for its first line. The attack and
    /// lightning lines keep their place in their rotation and the cooldowns their frames.
    void newRun();

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    engine::PathRef<GodBody> body_{"god"};
    engine::PathRef<> golf_{"god.golf"};
    engine::PathRef<GodEffects> effects_{"cam.main.godeffects"}; ///< below the root
};

class GodEffects : public PositionalSound {
public:
    static constexpr const char* kSymbol = "godsound_1045";
    using PositionalSound::PositionalSound;

    int speaking = 0;
    int spoke1 = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

struct GodLine {
    int first;
    const char* head;
    int last; ///< the line's last frame: `speaking` 0 and stop; 0: it runs on
};

struct GodTrackRow {
    const char* symbol;
    int frames;
    std::span<const GodLine> lines;
    bool parks; ///< the talk track: after its last line it parks on "godloop" for good
};

extern const std::array<GodTrackRow, 3> kGodTracks;

class GodTrack : public engine::Clip {
public:
    static constexpr int kTalkEnd = 2010;
    static constexpr int kGodLoop = 2011;

    explicit GodTrack(const GodTrackRow& row) : row_(row) {}
    int lines = 0; ///< lines started (a record for the state dump)

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    const GodTrackRow& row_;
    engine::ParentRef<GodEffects> effects_;
    engine::PathRef<> head_{"cam.main.god.god.godhead"}; ///< below the root
};

/// `horse1_258`: God's small second clip, with a head `godhead` of his own that speaks ("mouth") when the
/// clip arrives on its frame 366. Nothing else drives it.
class GodHorse : public engine::Clip {
public:
    static constexpr const char* kSymbol = "horse1_258";
    static constexpr int kMouthFrame = 366;

protected:
    void frameScript(int frame) override;
};

class GodBody : public engine::Clip {
public:
    static constexpr const char* kSymbol = "GODnew_1083";
    static constexpr int kFrames = 456;
    static constexpr int kWalkEnd = 37;
    static constexpr int kStanding = 176;
    static constexpr int kStandingLoop = 200;
    static constexpr double kHighUp = -2100; ///< he tests the player only with the body above this

    /// The three attacks: their label, zone, cooldown clip, hit box, reaction and hit frames.
    struct Attack {
        const char* label;
        const char* zone;
        const char* timer;
        const char* hitter;
        const char* reaction;
        const char* track;
        int first;          ///< the attack's first frame (its line)
        int hitFrom, hitTo; ///< the frames of its hit test
        bool evenOnly;      ///< the lightning hits on even frames only
        int last;           ///< cooldown and back to "walk"
    };
    // In the order of the choice: the kick first, the sign, then the lightning.
    static constexpr std::array<Attack, 3> kAttacks{{
        {"attack3", "hit1", "kicktimer", "kickhitter", "godkick", "attack", 158, 162, 164, false, 175},
        {"attack2", "hit2", "signtimer", "signhitter", "godswat", "attack", 137, 143, 149, false, 157},
        {"attack1", "hit3", "lightningtimer", "lightninghitter", "godlightning", "lightning", 53, 64, 114,
         true, 136},
    }};

    int recognized = 0;
    KnockLog knocks;

    void hitGod();
    void turnGod(const char* zone);
    /// The hit test of an attack (kAttacks' row).
    void hitAttack(const Attack& attack);

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    bool playerHigh() const;
    bool coreIn(const char* box) const;
    GodWalker* walker() const;
    GodEffects* effects() const;
    void playEffect(const char* name) const;
    void playTrackUnlessSpeaking(const char* track) const;
    void setHold(int value) const;

    engine::PathRef<GodEffects> effects_{"cam.main.godeffects"}; ///< below the root
    engine::PathRef<> god1_{"cam.main.god1"};                    ///< below the root
};

} // namespace game
