/*
 * Plays background figures whose timelines branch on random rolls. The free functions turn a frame
 * and a roll into a label, or nullptr to play on, while the frame scripts do the rolling and
 * jumping. The wine couple also steer each other: each reads the other's `idle` before rolling
 * from its idle loop, and some segment frames start or resume the partner. The walking man is two
 * clips that take turns, the path stopping itself to start the man, and the man restarting the
 * path when his stop is over.
 */
#include "characters/TownFigures.h"

#include "engine/Stage.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>

namespace game {

double rollDice(engine::Clip& figure) {
    return figure.stage().random().uniform() * 100;
}

const char* hotTubChoice(int frame, double dice) {
    switch (frame) {
    case 45:
        return dice > 80 ? "gorv01" : nullptr;
    case 100:
        // Three outcomes: 95 laughs, 80 loops, and 85 plays on to roll again at 145.
        return dice > 90 ? "laugh01" : dice <= 80 ? "loop" : nullptr;
    case 145:
        return dice > 90 ? "laugh01" : "loop";
    case 190:
        return dice <= 90 ? "loop" : nullptr;
    default:
        return nullptr;
    }
}

const char* wineGirlChoice(int frame, double dice) {
    if (frame == 33) {
        // The highest limit must be tested first, since each test also admits the rolls above it:
        // 95 gives "drink3", 85 "drink2", 75 "drink1", and 70 plays on to 69.
        return dice > 90 ? "drink3" : dice > 80 ? "drink2" : dice > 70 ? "drink1" : nullptr;
    }
    if (frame == 69) {
        return dice > 90 ? "toast1" : dice > 80 ? "toast2" : "idle";
    }
    return nullptr;
}

const char* wineGuyChoice(int frame, double dice) {
    switch (frame) {
    case 30:
        return dice > 75 ? "andyou" : nullptr;
    case 77:
        return dice > 90 ? "breakdown" : dice > 75 ? "drink1" : "idle";
    case 269:
        return dice > 90 ? "humper" : nullptr;
    default:
        return nullptr;
    }
}

const char* walkingManStop(double first, double second) {
    if (first <= 80) {
        return nullptr;
    }
    return second > 70 ? "despair" : "watch";
}

// ---- The hot-tub maiden ----

void HotTubMaiden::frameScript(int frame) {
    if (frame == 1) {
        dice = 0;
        stop();
    } else if (frame == 45 || frame == 100 || frame == 145 || frame == 190) {
        dice = rollDice(*this);
        if (const char* label = hotTubChoice(frame, dice)) {
            gotoAndPlay(label);
        }
    } else if (frame == kFrames) {
        gotoAndPlay("loop");
    }
}

void HotTubMaiden::dumpFields(nlohmann::json& out) const {
    out["dice"] = dice;
}

// ---- The wine couple ----

void WineFigure::dumpFields(nlohmann::json& out) const {
    out["idle"] = idle;
    out["dice"] = dice;
}

// Between these frames `idle` keeps its value: the girl clears it on 70 and stays busy through
// 128, until "idle" brings her to frame 2.
void WineFigure::keepIdle(int frame, std::span<const int> segmentStarts) {
    if (frame == 1) {
        dice = 0;
    }
    if (frame == 1 || frame == 2) {
        idle = 1;
    } else if (std::find(segmentStarts.begin(), segmentStarts.end(), frame) != segmentStarts.end()) {
        idle = 0;
    }
}

// The partner is a sibling, so its path is resolved from the parent. Without a parent there is no
// partner, and `rollFromIdle` treats that as a busy one.
WineFigure* WineFigure::partner() const {
    return parent() != nullptr ? partner_.get(*parent()) : nullptr;
}

// A true result on `loopEnd` leaves the jump to the caller. This works because the choices for 69
// and 77 name a label for every roll; a nullptr there would let the figure run on into its first
// segment.
bool WineFigure::rollFromIdle(int frame, int loopEnd) {
    const WineFigure* other = partner();
    if (other != nullptr && other->idle == 1) {
        dice = rollDice(*this);
        return true;
    }
    if (frame == loopEnd) {
        gotoAndPlay("idle");
    }
    return false;
}

void WineFigure::jumpTo(const char* label) {
    if (label != nullptr) {
        gotoAndPlay(label);
    }
}

void WineFigure::cue(const char* label) {
    if (WineFigure* other = partner()) {
        if (label != nullptr) {
            other->gotoAndPlay(label);
        } else {
            other->play();
        }
    }
}

void WineFigure::head(const char* label) {
    if (engine::Clip* h = child("head")) {
        h->gotoAndPlay(label);
    }
}

void WineGirl::frameScript(int frame) {
    static constexpr int kSegmentStarts[] = {70, 129, 176, 211, 284, 369, 395};
    keepIdle(frame, kSegmentStarts);
    switch (frame) {
    case 33:
    case 69:
        if (rollFromIdle(frame, 69)) {
            jumpTo(wineGirlChoice(frame, dice));
        }
        break;
    case 176:
    case 220:
        head("talk");
        break;
    case 195:
    case 248:
        cue("toast1");
        break;
    case 462:
        cue("hitback");
        break;
    case kWait:
        // Her `idle` is still 0 from frame 395, so the guy cannot roll from his idle loop while
        // she waits.
        stop();
        break;
    case 128:
    case 175:
    case 210:
    case 283:
    case 368:
    case 394:
    case kFrames:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

void WineGuy::frameScript(int frame) {
    static constexpr int kSegmentStarts[] = {78, 98, 234, 316, 524};
    keepIdle(frame, kSegmentStarts);
    switch (frame) {
    case 30:
    case 77:
        if (rollFromIdle(frame, 77)) {
            // The head's limit lies below the body's 75: a roll of 70 moves only his head, while
            // 80 also jumps him to "andyou".
            if (frame == 30 && dice > 60) {
                head("talk");
            }
            jumpTo(wineGuyChoice(frame, dice));
        }
        break;
    case 187:
    case 596:
    case 1068:
        head("sip");
        break;
    case 269:
        // The one roll made whatever the girl is doing.
        dice = rollDice(*this);
        jumpTo(wineGuyChoice(frame, dice));
        break;
    case 745:
        // The jump lands on one of her segment starts, which clears her `idle` and keeps her from
        // rolling during his scene.
        cue("kiss0");
        break;
    case 808:
        cue("kiss1");
        break;
    case 887:
        gotoAndPlay("breakdownloop");
        break;
    case 523:
    case kFrames:
        // Playing her releases her wait at her frame 626; a play while she plays changes nothing.
        cue(nullptr);
        gotoAndPlay("idle");
        break;
    case 97:
    case 232:
    case 315:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// ---- The walking man ----

void WalkingManPath::frameScript(int frame) {
    if (frame == 1) {
        dice = 0;
        return;
    }
    if (frame == kFrames) {
        gotoAndPlay(2);
        return;
    }
    if (std::find(std::begin(kStopPoints), std::end(kStopPoints), frame) == std::end(kStopPoints)) {
        return;
    }
    const double first = rollDice(*this);
    dice = first;
    // `walkingManStop` repeats this limit and returns nullptr at or below it. Change both
    // together, or the man could be sent to a null label.
    if (first <= 80) {
        return;
    }
    // Stopping the path holds the man in place during his stop; his own last frame plays it on.
    stop();
    dice = rollDice(*this);
    if (engine::Clip* man = child("whiteguy")) {
        man->gotoAndPlay(walkingManStop(first, dice));
    }
}

void WalkingManPath::dumpFields(nlohmann::json& out) const {
    out["dice"] = dice;
}

void WalkingMan::frameScript(int frame) {
    // Frame 9 only repeats the walk and leaves the path alone. Frames 83 and 178 end a stop, so
    // they must also restart the path.
    if (frame == kWalkEnd) {
        gotoAndPlay(1);
    } else if (frame == kDespair - 1 || frame == kFrames) {
        gotoAndPlay(1);
        if (parent() != nullptr) {
            parent()->play();
        }
    }
}

// ---- Heads ----

void FigureHead::frameScript(int frame) {
    if (frame == 1) {
        // The talk must end on 25, or it would run on into the sip at 26. Testing the total as
        // well brings back a head whose timeline ends on another frame.
        stop();
    } else if (frame == kTalkEnd || frame == kSipEnd || frame == totalFrames()) {
        gotoAndStop(1);
    }
}

} // namespace game
