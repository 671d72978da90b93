/*
 * Speaks the maiden's lines from tables in which each line is a run of track frames. On each frame
 * MaidenTrack finds the line that contains it and, at the line's start, cue and end, steers the
 * holder's `speaking`, the head's lip-sync and the maiden's `ready`. The head brings itself back
 * to rest, so a track only has to start it.
 */
#include "characters/MaidenVoice.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// clang-format off
constexpr std::array<MaidenLine, 4> kHintLines{{
    {"hitmen", "hitmenx", 3, 0, 282},
    {"judgement", "judgementx", 283, 0, 488},
    {"secondwind", "secondwindx", 489, 0, 795},
    {"onlyhuman", "onlyhumanx", 796, 0, 1102},
}};
// Rows follow the frames, not the label numbers: MaidenTrack treats the last entry as the track's
// end, here "idle03".
constexpr std::array<MaidenLine, 3> kHelpLines{{
    {"idle01", "idle01x", 2, 0, 171},
    {"idle04", "idle04x", 176, 0, 326},
    {"idle03", "idle03x", 327, 0, 468},
}};
constexpr std::array<MaidenLine, 11> kRiseLines{{
    {"rise01", "rise01x", 2, 380, 474},
    {"rise02", "rise02x", 484, 525, 560},
    {"rise03", "rise03x", 561, 655, 676},
    {"rise04", "rise04x", 677, 743, 770},
    {"rise05", "rise05x", 771, 834, 870},
    {"idle02", "idle02x", 871, 943, 990},
    {"rise06", "rise06x", 991, 1078, 1186},
    {"rise07", "rise07x", 1187, 1250, 1280},
    {"rise08", "rise08x", 1281, 1345, 1374},
    {"rise09", "rise09x", 1375, 1439, 1468},
    {"rise10", "rise10x", 1469, 1541, 1579},
}};
// clang-format on

} // namespace

// The spans point into the tables above, which have static storage; a row does not own its lines.
const std::array<MaidenTrackRow, 3> kMaidenTracks{{
    {"maidenhints_1042", true, nullptr, kHintLines},
    {"maidenidle_1043", false, "loop", kHelpLines},
    {"maidenrise_1041", false, "looper", kRiseLines},
}};

void MaidenVoiceHolder::frameScript(int frame) {
    PositionalSound::frameScript(frame);
    // A line cut off before its last frame leaves `speaking` at 1; frame 2 clears it.
    if (frame == 2) {
        speaking = 0;
    }
}

void MaidenVoiceHolder::dumpFields(nlohmann::json& out) const {
    PositionalSound::dumpFields(out);
    out["speaking"] = speaking;
}

void MaidenTrack::frameScript(int frame) {
    if (frame == 1) {
        stop();
        return;
    }
    MaidenVoiceHolder* holder = holder_.get(*this);
    engine::Clip* world = holder != nullptr ? holder->parent() : nullptr;
    for (const MaidenLine& line : row_.lines) {
        // Frames between lines match nothing and pass silently: after "rise01" stops at 474, the
        // next play runs through 475 to 483 before "rise02" begins.
        if (frame < line.first || frame > line.last) {
            continue;
        }
        if (frame == line.first || frame == line.first + 1) {
            if (holder != nullptr) {
                holder->speaking = 1;
            }
            if (engine::Clip* head = world != nullptr ? head_.get(*world) : nullptr) {
                head->gotoAndPlay(frame == line.first ? line.head : line.headx);
            }
        }
        // A cue of 0 never matches, since a line's frames start above it.
        if (frame == line.cue) {
            if (Maiden* maiden = world != nullptr ? maiden_.get(*world) : nullptr) {
                maiden->ready = 1;
            }
        }
        if (frame == line.last) {
            if (holder != nullptr) {
                holder->speaking = 0;
            }
            if (row_.backToRest) {
                gotoAndStop(1);
            } else if (&line == &row_.lines.back() && row_.afterLast != nullptr) {
                // The last line is recognised by address, which works only because `line` is a
                // reference into the span. On the rise track frame 1579 comes here, while 474 just
                // stops.
                gotoAndStop(row_.afterLast);
            } else {
                stop();
            }
        }
        // The runs do not overlap, so the first match ends the search.
        return;
    }
}

void MaidenHead::frameScript(int frame) {
    // The mouth's keys show and hide it (hidden on frame 1); a script that set it would take it over.
    if (frame == 1 || frame == 2) {
        stop();
    } else if (std::binary_search(kSegmentEnds.begin(), kSegmentEnds.end(), frame)) {
        // The binary search needs kSegmentEnds in ascending order; an end added out of place could
        // be missed, and the head would play on into the next segment.
        gotoAndStop(1);
    }
}

} // namespace game
