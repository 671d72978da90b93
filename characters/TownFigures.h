// The town's background figures, who choose their next motion by a roll at fixed frames of their own
// timelines and never react to the player: the maiden in the hot tub, the wine couple at the party and
// the man who walks his path under the main building. Their section scrubbers play them only while
// they are on screen, so off screen they stand still wherever they were stopped.
//
// A roll is a uniform number from 0 up to but excluding 100, kept in the figure's `dice`; "above 80" is a
// roll greater than 80.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <nlohmann/json_fwd.hpp>
#include <span>

namespace game {

/// Rolls for `dice`: the stage's random source times 100.
double rollDice(engine::Clip& figure);

/// The choices the figures make of a roll, by the frame that rolls: the label to jump to, or nullptr to
/// play on.
const char* hotTubChoice(int frame, double dice);
/// The wine girl's frames 33 and 69 while the guy is idle.
const char* wineGirlChoice(int frame, double dice);
/// The wine guy's frames 30, 77 (while the girl is idle) and 269. On frame 30 a roll above 60 also
/// sends his head to "talk".
const char* wineGuyChoice(int frame, double dice);
/// The walking man's stop: nullptr when the first roll lets him pass, else his stop segment.
const char* walkingManStop(double first, double second);

/// `maideninbikini_82`, the world's `hottubBack.maiden`. Frame 1 clears `dice` and rests until the
/// hot-tub scrubber first plays her. Her idle "loop" (frames 2 to 145, two rolls on the way), her
/// "laugh01" (146 to 190) and her wave "gorv01" (191 to 255) choose their way on by these frames:
///   45: above 80, "gorv01"; else play on
///  100: above 90, "laugh01"; 80 or less, "loop"; else play on
///  145: above 90, "laugh01"; else "loop"
///  190: 90 or less, "loop"; else play on into "gorv01"
///  255: "loop"
class HotTubMaiden : public engine::Clip {
public:
    static constexpr const char* kSymbol = "maideninbikini_82";
    static constexpr int kFrames = 255;
    static constexpr int kLaugh = 146; ///< "laugh01"
    static constexpr int kWave = 191;  ///< "gorv01"

    double dice = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

/// What the wine couple share: `idle` is 1 while the figure stands in its idle loop and 0 from the first
/// frame of any other segment; each starts a random segment from its idle loop only while the other
/// one's `idle` is 1, otherwise its idle loop simply repeats.
class WineFigure : public engine::Clip {
public:
    int idle = 1;
    double dice = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    /// `partnerName`: the other one of the pair, a sibling (`wineguy` or `winegirl`).
    explicit WineFigure(const char* partnerName) : partner_(partnerName) {}

    /// The idle bookkeeping of `frame`: frames 1 and 2 set `idle` (frame 1 also clears `dice`), and the
    /// first frame of each segment in `segmentStarts` clears it.
    void keepIdle(int frame, std::span<const int> segmentStarts);
    /// On a frame of the idle loop that rolls: with the partner idle, rolls into `dice` and returns true;
    /// with the partner busy rolls nothing, and on the loop's last frame `loopEnd` goes round again.
    bool rollFromIdle(int frame, int loopEnd);
    /// Jumps to `label` and plays on; nullptr plays on where it stands.
    void jumpTo(const char* label);
    /// Plays the partner from `label`, or from where it stands when `label` is nullptr.
    void cue(const char* label);
    /// Sends the child `head` to `label` ("talk", "sip").
    void head(const char* label);

private:
    WineFigure* partner() const;

    engine::PathRef<WineFigure> partner_; ///< below the parent
};

/// `winegirl_602`, the party's `gentry.winegirl`. Her idle loop "idle" is frames 2 to 69; her segments
/// begin at 70 ("drink1"), 129 ("drink2"), 176 ("toast1"), 211 ("toast2"), 284 ("kiss0"), 369 ("kiss1")
/// and 395 ("drink3"). The toasts make the guy toast with her; "drink3" sends him to "hitback" and then
/// waits stopped on frame 626 until he plays her again.
class WineGirl : public WineFigure {
public:
    static constexpr const char* kSymbol = "winegirl_602";
    static constexpr int kFrames = 861;
    static constexpr int kWait = 626;

    WineGirl() : WineFigure("wineguy") {}

protected:
    void frameScript(int frame) override;
};

/// `winetrendle_592`, the party's `gentry.wineguy`. His idle loop "idle" is frames 2 to 77; his segments
/// are "andyou" (78 to 97), "toast1" (98 to 232), "drink1" (233 to 315), "humper" (316 to 523) and
/// "breakdown" (524 on, jumping on frame 887 to "breakdownloop" at 900). The ends of the humper (523) and
/// of the breakdown (1129) play the girl, which releases her wait. Her hit back sends him into the humper
/// segment too ("hitback" stands on its first frame): from her frame 462 she takes 164 frames to her wait
/// at 626 and he 207 to his 523, so his play always finds her waiting.
class WineGuy : public WineFigure {
public:
    static constexpr const char* kSymbol = "winetrendle_592";
    static constexpr int kFrames = 1129;
    static constexpr int kHitback = 316;
    static constexpr int kBreakdownLoop = 900;

    WineGuy() : WineFigure("winegirl") {}

protected:
    void frameScript(int frame) override;
};

/// `whiteguycontainer_236`, the world's `section1.peeps.cuckold`: its timeline carries the walking man
/// `whiteguy` along his path, frames 2 to 466 and back to 2 (frame 1 only clears `dice`). At each of its
/// stop points a roll above 80 stops the walk and a second roll sends the figure to "despair" (above 70)
/// or "watch"; the figure plays the container on again at the end of its stop.
class WalkingManPath : public engine::Clip {
public:
    static constexpr const char* kSymbol = "whiteguycontainer_236";
    static constexpr int kFrames = 466;
    static constexpr int kStopPoints[] = {93, 201, 206, 320, 460, 465};

    double dice = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

/// `whiteguy_237`, the walking man: his walk is frames 1 to 9 (frame 9 back to 1); "watch" (10 to 83)
/// and "despair" (84 to 178) each end by going back to frame 1 and playing the container on.
class WalkingMan : public engine::Clip {
public:
    static constexpr const char* kSymbol = "whiteguy_237";
    static constexpr int kWalkEnd = 9;
    static constexpr int kWatch = 10;   ///< "watch", to frame 83
    static constexpr int kDespair = 84; ///< "despair", to frame 178
    static constexpr int kFrames = 178;

protected:
    void frameScript(int frame) override;
};

/// The wine couple's heads: rest on frame 1; "talk" (frames 2 to 25) and the guy's "sip" (26 to 50) play
/// once and come back to it.
class FigureHead : public engine::Clip {
public:
    static constexpr const char* kGirlSymbol = "winegirlhead";
    static constexpr const char* kGuySymbol = "wineguyhead";
    static constexpr int kTalkEnd = 25;
    static constexpr int kSipEnd = 50;

protected:
    void frameScript(int frame) override;
};

} // namespace game
