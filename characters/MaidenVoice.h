// The maiden's voice: her holder `maidensound_1040` (the world's `maidensound`, a positional sound of
// the hall) and its three tracks, `hints`, `idle` and `rise`. A track is a timeline whose lines are runs
// of frames with the line's sound on the first; between lines it stands still. On a line's first two
// frames the holder's `speaking` becomes 1 and the maiden's head is sent to the line's lip-sync label
// (then that label followed by "x"); a rise line's cue sets the maiden's `ready`; the line's last frame
// sets `speaking` to 0 and ends the line: the hint track goes back to rest on frame 1, the idle and rise
// tracks stop where they are, so that their next play speaks the next line. After its last line the
// idle track rests on "loop" (its frame 1: the help lines come round again) and the rise track on
// "looper" (the end of its tenth line: every later play speaks the eleventh again).
// Her head (`maidenhead_1073`, the maiden's `head`) rests on frame 1 with its mouth hidden; each line's
// lip-sync segment starts at the line's label, shows and hides the mouth on its own frames and goes back
// to rest at its end.
#pragma once

#include "characters/Maiden.h"
#include "characters/PositionalSound.h"
#include "engine/PathRef.h"

#include <array>
#include <span>

namespace game {

class MaidenVoiceHolder : public PositionalSound, public MaidenVoice {
public:
    static constexpr const char* kSymbol = "maidensound_1040";
    using PositionalSound::PositionalSound;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

struct MaidenLine {
    const char* head;     ///< the head's lip-sync label on the line's first frame
    const char* headx;    ///< and on its second
    int first, cue, last; ///< cue 0: none
};

struct MaidenTrackRow {
    const char* symbol;
    bool backToRest;       ///< after a line: back to frame 1 (else it stops where it is)
    const char* afterLast; ///< where it rests after its last line, or nullptr
    std::span<const MaidenLine> lines;
};

extern const std::array<MaidenTrackRow, 3> kMaidenTracks;

class MaidenTrack : public engine::Clip {
public:
    explicit MaidenTrack(const MaidenTrackRow& row) : row_(row) {}

protected:
    void frameScript(int frame) override;

private:
    const MaidenTrackRow& row_;
    engine::ParentRef<MaidenVoiceHolder> holder_;
    engine::PathRef<Maiden> maiden_{"hohMaiden.maid.maid"}; ///< below the world
    engine::PathRef<> head_{"hohMaiden.maid.maid.head"};    ///< below the world
};

class MaidenHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "maidenhead_1073";
    /// The last frame of each lip-sync segment, in frame order.
    static constexpr std::array<int, 18> kSegmentEnds{282,  488,  795,  1103, 1365, 1469, 1611, 1762, 2244,
                                                      2321, 2437, 2531, 2631, 2827, 2921, 3015, 3109, 3220};

protected:
    void frameScript(int frame) override;
};

} // namespace game
