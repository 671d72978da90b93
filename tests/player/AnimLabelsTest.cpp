// The animation clip's timeline in assets/ against the labels and children its scripts rely on.
#include "engine/SymbolLibrary.h"
#include "player/AnimationClip.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Each call reads and parses the asset afresh, so no test sees another's copy. A file that cannot
// be opened reaches the parser as empty text, because the stream's state is not tested here.
engine::Symbol loadClip() {
    const auto path = std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines" / "TMP3gfn9co5qo.json";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::SymbolLibrary::parse(text.str(), path.string(), game::AnimationClip::kSymbol);
    // An ASSERT cannot stand here: it returns without a value, and this function returns a Symbol.
    // A failed parse is therefore recorded, and the caller goes on with a default Symbol.
    EXPECT_TRUE(parsed.ok());
    return parsed.ok() ? parsed.value() : engine::Symbol{};
}

TEST(AnimLabels, TheAssetHasExactlyTheLabelsAndFramesTheScriptsExpect) {
    const engine::Symbol clip = loadClip();
    EXPECT_EQ(clip.frames, game::AnimationClip::kFrames);
    std::map<std::string, int> inAsset(clip.labels.begin(), clip.labels.end());
    std::map<std::string, int> inCode;
    for (const auto& l : game::AnimationClip::kLabels) {
        // The second member of emplace's result is false when the label is already in the map; the
        // first frame then stays and is the one compared below.
        EXPECT_TRUE(inCode.emplace(std::string(l.label), l.frame).second) << "twice in the code: " << l.label;
    }
    for (const auto& [label, frame] : inCode) {
        auto it = inAsset.find(label);
        // This must be an ASSERT, since the next line dereferences the iterator. It ends the test
        // at the first missing label, before the reverse check runs.
        ASSERT_NE(it, inAsset.end()) << "missing in the asset: " << label;
        EXPECT_EQ(it->second, frame) << label;
    }
    // The reverse direction needs names only: the frames of shared labels were compared above.
    for (const auto& [label, frame] : inAsset) {
        EXPECT_TRUE(inCode.count(label)) << "in the asset only: " << label << " on " << frame;
    }
}

TEST(AnimLabels, TheLabelsThatOtherClipsSendStandOnTheirFixedFrames) {
    // The label interface: frames that the senders and the segments' scripts fix.
    const std::map<std::string, int> fixed{
        {"run", 5},           {"idleturn", 145},      {"jump1", 370},
        {"jump2", 472},       {"jump3", 42},          {"comingdown1", 392},
        {"comingdown2", 434}, {"comingdown3", 451},   {"freefall3", 527},
        {"climb1", 1745},     {"idle", 750},          {"idlea", 824},
        {"ipad", 907},        {"ipadloop", 917},      {"ipadout", 993},
        {"godkick1", 609},    {"godkick2", 628},      {"godswat1", 647},
        {"godswat2", 666},    {"godlightning1", 685}, {"godlightning2", 700},
        {"moosehit1", 715},   {"moosehit2", 731},     {"alive1", 1786},
        {"splathold", 1984},  {"dead1", 1988},        {"dead2", 2059},
        {"getglasses", 2128}, {"getmoustache", 2295}, {"getspraycan", 2473},
        {"pabst01", 2661},    {"billboard1", 2860},   {"billboard2", 3093},
        {"tantrum1", 3328},   {"billboard3", 3973},   {"strave1", 5408},
        {"tweet1", 1020},     {"porn1", 1231},        {"idleb", 283},
        {"idlec", 360},       {"idled", 469},         {"idledd", 568},
        {"runloop", 17},      {"onestep", 86},
    };
    const engine::Symbol clip = loadClip();
    for (const auto& [label, frame] : fixed) {
        // A missing label counts as frame 0, which no entry of the table uses: without "run" the
        // check compares 0 with 5 and fails.
        EXPECT_EQ(clip.frameOf(label).value_or(0), frame) << label;
    }
    // Labels whose frame may vary within a range.
    EXPECT_GE(clip.frameOf("runturn").value_or(0), 106);
    // The upper bound alone would let a missing label through, as 0 <= 108; the lower bound before
    // it catches that, as 0 >= 106 is false.
    EXPECT_LE(clip.frameOf("runturn").value_or(0), 108);
    EXPECT_GE(clip.frameOf("comingdown0").value_or(0), 411);
    EXPECT_LE(clip.frameOf("comingdown0").value_or(0), 414);
    EXPECT_GE(clip.frameOf("cd0land").value_or(0), 561);
    EXPECT_LE(clip.frameOf("cd0land").value_or(0), 566);
    EXPECT_EQ(clip.frameOf("alive1go").value_or(0), 1936);
    // With no lower bound beside it, the fallback has to be large: a missing label gives 9999 <
    // 1936 and fails, where 0 would pass.
    EXPECT_LT(clip.frameOf("alive1hold").value_or(9999), 1936);
}

TEST(AnimLabels, EveryLandingHoldLiesJustBeforeItsTestFrame) {
    // A hold replays the frames from its label to its test; it must lie after the segment's entry.
    struct Hold {
        const char* label;
        int entry;
        int test;
    };
    // Both bounds are exclusive: "jump1hold" may stand on 393 or 394, "jump3hold" anywhere from 51
    // to 67.
    const Hold holds[] = {{"jump3hold", 50, 68},         {"jump1hold", 392, 395},
                          {"comingdown0hold", 418, 422}, {"comingdown2hold", 434, 437},
                          {"comingdown3hold", 454, 457}, {"jump2hold", 488, 501}};
    const engine::Symbol clip = loadClip();
    for (const Hold& h : holds) {
        const int frame = clip.frameOf(h.label).value_or(0);
        // This bound also catches a missing hold, whose 0 would pass the one below.
        EXPECT_GT(frame, h.entry) << h.label;
        EXPECT_LT(frame, h.test) << h.label;
    }
    EXPECT_EQ(clip.frameOf("freefall3a").value_or(0), 518);
    EXPECT_EQ(clip.frameOf("freefall3b").value_or(0), 558);
}

TEST(AnimLabels, TheClipCarriesItsHandsHeadSensorsAndShadow) {
    const engine::Symbol clip = loadClip();
    std::map<std::string, std::string> children;
    for (const auto& layer : clip.layers) {
        if (!layer.name.empty()) {
            // When several layers share a name, the last one's symbol is kept.
            children[layer.name] = layer.symbol;
        }
    }
    // Indexing adds an empty string for an absent name, so a missing child shows up as a failed
    // comparison.
    EXPECT_EQ(children["FrontHand"], "nurohand2_5");
    EXPECT_EQ(children["BackHand"], "zombiehand1_303");
    EXPECT_EQ(children["head"], "nurohead_14");
    for (const char* sensor : {"finder", "hanger", "hangerIN", "hangerOUT", "blocker", "shadow"}) {
        // Only presence matters for these, whatever symbol they place; count adds nothing to the
        // map, so an absent name stays absent.
        EXPECT_TRUE(children.count(sensor)) << sensor;
    }
}

} // namespace
