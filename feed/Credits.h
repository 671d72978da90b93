// The credits: GameRoot's child `credits` (`TMPt7bjfcmhst`), the long overlay that closes a run. The
// player's last line, "obsolete", plays it; it never takes a touch, and a play while it runs changes
// nothing. It rests on frame 1 and, having played through, comes back there.
//
// On its way it:
//   - fades the title song's in-world copy and the hall music out and back in through GameRoot's
//     `creditsfade` (3 to 99 over frames 3 to 99, 100 until frame 4969, down to 0 over 4970 to 4989);
//   - keeps the screen awake from frame 3 (the dimmer piece of its art lets it dim again);
//   - on frame 184 hides the game and resets the run: the controls hidden and deaf, the area flags of
//     the town's start, the player idle at the start facing right, every deed flag cleared, the worn
//     items off, the camera's vertical locks off, the player's sounds muted;
//   - shows the town from frame 1559 to 1676 (the player's head makes "ham3"), with the tweet overlay
//     on its page 30;
//   - on frame 4936 resets the hall: the trophies, the deed displays and the plaque, the two special
//     deaths' scenes and the roof pair, the billboard, and the pickups shown again;
//   - on frame 4951 hands back: controls and camera, `endtime`, `cinematic` and `banana` cleared, the
//     tweet overlay on page 31 and the head's "ham4", God back on his walk, the exhibit at rest, the
//     beer can back on the road; the player's sounds come back on frame 4969;
//   - on frame 5053 unlocks medal 6.
// What it leaves: `bodycount`, the saved total, medals and settings, blood, corpses and their talking
// scenes, the open elevator and the hot tub, the tantrum's once flag, the maiden, the tweet marks and
// the random count, the camera's `endpush`, the armed end trigger and the exhibit's poster.
//
// Scripted pieces of the credits' art: God on his walk (`GODnew_76`), the guitarist's entrance beside
// him and his two dances (CreditsGuitaristEntrance, CreditsDance), CreditsFigure (`trendle_337`, the
// player looking sad and then startled), its head (`nuronewheadsize_346`) and mouth (`vorpslitMOUFopen_349`),
// and the dimmer
// (`dimmerbomb_2`), which lets the screen dim again on its frame 300.
#pragma once

#include "engine/Clip.h"

namespace game {

class Credits : public engine::Clip {
public:
    static constexpr const char* kSymbol = "TMPt7bjfcmhst";
    static constexpr int kResetRun = 184;
    static constexpr int kTownShown = 1559;
    static constexpr int kTownHidden = 1677;
    static constexpr int kResetHall = 4936;
    static constexpr int kHandBack = 4951;
    static constexpr int kSoundsBack = 4969;
    static constexpr int kMedal = 5053;

    /// `creditsfade` on `frame`, as the credits write it (-1: a frame that leaves it alone).
    static constexpr double fadeOn(int frame) {
        if (frame == 1 || frame == 2) {
            return frame == 1 ? 0 : -1;
        }
        if (frame <= 99) {
            return frame;
        }
        if (frame <= 103) {
            return 100;
        }
        if (frame >= 4970 && frame <= 4989) {
            return 5 * (4989 - frame);
        }
        return -1;
    }

    /// True once the credits have left their resting frame.
    bool rolling() const { return currentFrame() > 1; }

protected:
    void frameScript(int frame) override;

private:
    void resetRun();
    void resetHall();
    void handBack();
};

class CreditsFigure : public engine::Clip {
public:
    static constexpr const char* kSymbol = "trendle_337";

protected:
    void frameScript(int frame) override;
};

class CreditsHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "nuronewheadsize_346";
    static constexpr int kIdleLast = 126;

protected:
    void frameScript(int frame) override;
};

class CreditsMouth : public engine::Clip {
public:
    static constexpr const char* kSymbol = "vorpslitMOUFopen_349";
    static constexpr int kReactLast = 75;

protected:
    void frameScript(int frame) override;
};

/// God walking across the credits (`GODnew_76`): his walk loops (frame 37 back to "walk"); through
/// "turn" he turns, and frame 52 raises his eyebrows.
class CreditsGod : public engine::Clip {
public:
    static constexpr const char* kSymbol = "GODnew_76";
    static constexpr int kWalkLast = 37;
    static constexpr int kEyebrows = 52;

protected:
    void frameScript(int frame) override;
};

/// The guitarist's entrance in the credits (`gorventrancecredits_63`): he comes down on his jetpack
/// beside God, who turns to look at him on frame 113 (`god.god` plays "turn").
class CreditsGuitaristEntrance : public engine::Clip {
public:
    static constexpr const char* kSymbol = "gorventrancecredits_63";
    static constexpr int kGodTurns = 113;

protected:
    void frameScript(int frame) override;
};

/// A dance of the guitarist in the credits, alone (`gorvdanceZZ_122`) or with God (`gorvdanceZZgod_125`):
/// its first 30 frames play twice (`looped` marks the second pass), then it dances on.
class CreditsDance : public engine::Clip {
public:
    static constexpr const char* kAlone = "gorvdanceZZ_122";
    static constexpr const char* kWithGod = "gorvdanceZZgod_125";
    static constexpr int kRepeatLast = 30;

    int looped = 0;

protected:
    void frameScript(int frame) override;
};

class ScreenDimmer : public engine::Clip {
public:
    static constexpr const char* kSymbol = "dimmerbomb_2";
    static constexpr int kLetDim = 300;

protected:
    void frameScript(int frame) override;
};

} // namespace game
