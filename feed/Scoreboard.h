// The hall entrance's scoreboard (`TMPaazggjz5d5`, `cam.main.hohArch.scoreboard`, a clip with no rules
// of its own) and its parts:
//   score       (`nestecurrenttotal_2`) its text field `totalTrendles`: GameRoot's `bodycount`
//   totalScore  (`neste_4`)             its text field `totalTrendles`: the saved `totalTrendles`
//   rank        (`nesterank_5`)         frames 1 to 11: the rank band of the saved total
//   trophies    (`scoreboardTrophies`)  frame 1 plus one frame per deed of the run (stepped by the deeds,
//                                       sent back to frame 1 by the credits)
// The three count parts read their values once, when they are created; from then on only the maiden's
// rebirth rewrites them. Counts show as plain decimal digits.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string>

namespace game {

/// The rank frame of a saved total by the bands of ten: 1 for 0 to 9, then one frame per ten, 11 for
/// 100 and more. The bands are tested from the top down, so a total of 9 or less leaves a rank part on
/// the frame it stands on (frame 1 for one just created).
constexpr int rankFrame(int total) {
    return total > 99 ? 11 : total > 9 ? total / 10 + 1 : 1;
}

/// A count as the board writes it: the number in plain decimal digits.
std::string countText(int value);

/// Which value a count part shows.
enum class ScoreValue { BodyCount, SavedTotal };

struct ScoreCountRow {
    const char* symbol;
    ScoreValue value;
};

inline constexpr std::array<ScoreCountRow, 2> kScoreCounts{{
    {"nestecurrenttotal_2", ScoreValue::BodyCount},
    {"neste_4", ScoreValue::SavedTotal},
}};

class ScoreCount : public engine::Clip {
public:
    explicit ScoreCount(const ScoreCountRow& row) : row_(row) {}

protected:
    void frameScript(int frame) override;

private:
    const ScoreCountRow& row_;
};

class ScoreRank : public engine::Clip {
public:
    static constexpr const char* kSymbol = "nesterank_5";
    static constexpr int kFrames = 11;

    /// Puts the rank part on the band of `total`; a total of 9 or less leaves it where it is.
    void showTotal(int total);

protected:
    void frameScript(int frame) override;
};

/// The saved `totalTrendles` of the root's store (0 when the store is not open).
int savedTotal(const engine::Clip& anyClip);

} // namespace game
