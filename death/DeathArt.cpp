/*
 * Holds the table that ties each death art symbol to the bitmap it draws, and dresses the dead
 * player's head. The rows are fixed at compile time and handed out as a view; the class
 * registration walks them and adds one factory per row, so a further piece needs a row here and no
 * code of its own. The head works apart from the table: on its frame 1 it reads two flags of the
 * root and switches off the items that are not worn. Both parts depend on exact names, the table
 * on its symbols and the head on its children's instance names.
 */
#include "death/DeathArt.h"

#include "state/GameState.h"

#include <array>

namespace game {

namespace {

using K = ArtCallKind;

// clang-format off
constexpr ArtPieceRow kPieces[] = {
    {"deathHead1nest_673", {{{K::FirstUse, "deathHead1", 0, 0}}}, 1, false},
    {"deathHead1anest_674", {{{K::FirstUse, "deathHead1a", 0, 0}}}, 1, false},
    {"deathHead1bnest_675", {{{K::FirstUse, "deathHead1b", 0, 0}}}, 1, false},
    {"deathHead1cnest_676", {{{K::FirstUse, "deathHead1c", 0, 0}}}, 1, false},
    {"deathHead1dnest_677", {{{K::FirstUse, "deathHead1d", 0, 0}}}, 1, false},
    {"deathHead2nest_679", {{{K::FirstUse, "deathHead2", 0, 0}}}, 1, false},
    {"deathHead2anest_680", {{{K::FirstUse, "deathHead2a", 0, 0}}}, 1, false},
    {"deathHead2bnest_681", {{{K::FirstUse, "deathHead2b", 0, 0}}}, 1, false},
    {"deathHead2cnest_682", {{{K::FirstUse, "deathHead2c", 0, 0}}}, 1, false},
    {"deathHead2dnest_683", {{{K::FirstUse, "deathHead2d", 0, 0}}}, 1, false},
    {"deathHead3nest_686", {{{K::FirstUse, "deathHead3", 0, 0}}}, 1, false},
    {"deathHead3anest_687", {{{K::FirstUse, "deathHead3a", 0, 0}}}, 1, false},
    {"deathHead3bnestcopy_688", {{{K::FirstUse, "deathHead3b", 0, 0}}}, 1, false},
    {"deathHead3cnest_689", {{{K::FirstUse, "deathHead3c", 0, 0}}}, 1, false},
    {"deathHead4nest_693", {{{K::FirstUse, "deathHead4", 0, 0}}}, 1, false},
    {"deathHead4anest_694", {{{K::FirstUse, "deathHead4a", 0, 0}}}, 1, false},
    {"deathHead4bnest_695", {{{K::FirstUse, "deathHead4b", 0, 0}}}, 1, false},
    {"deathHead4cnest_696", {{{K::FirstUse, "deathHead4c", 0, 0}}}, 1, false},
    {"deathHead4dnest_697", {{{K::FirstUse, "deathHead4d", 0, 0}}}, 1, false},
    {"deathHead5nest_700", {{{K::FirstUse, "deathHead5", 0, 0}}}, 1, false},
    {"deathHead5anest_701", {{{K::FirstUse, "deathHead5a", 0, 0}}}, 1, false},
    {"deathHead5bnest_702", {{{K::FirstUse, "deathHead5b", 0, 0}}}, 1, false},
    {"deathHead5cnest_703", {{{K::FirstUse, "deathHead5c", 0, 0}}}, 1, false},
    {"deathHead5dnest_704", {{{K::FirstUse, "deathHead5d", 0, 0}}}, 1, false},
    {"deathHead6nest_706", {{{K::FirstUse, "deathHead6", 0, 0}}}, 1, false},
    {"deathHead6anest_707", {{{K::FirstUse, "deathHead6a", 0, 0}}}, 1, false},
    {"deathHead6bnest_708", {{{K::FirstUse, "deathHead6b", 0, 0}}}, 1, false},
    {"deathHead6cnest_709", {{{K::FirstUse, "deathHead6c", 0, 0}}}, 1, false},
    {"deathHead6dnest_710", {{{K::FirstUse, "deathHead6d", 0, 0}}}, 1, false},
    {"deathHead7nest_712", {{{K::FirstUse, "deathHead7", 0, 0}}}, 1, false},
    {"deathHead7anest_713", {{{K::FirstUse, "deathHead7a", 0, 0}}}, 1, false},
    {"deathHead7bnest_714", {{{K::FirstUse, "deathHead7b", 0, 0}}}, 1, false},
    {"deathHead7cnest_715", {{{K::FirstUse, "deathHead7c", 0, 0}}}, 1, false},
    {"deathHead7dnest_716", {{{K::FirstUse, "deathHead7d", 0, 0}}}, 1, false},
    {"deathHead8nest_718", {{{K::FirstUse, "deathHead8", 0, 0}}}, 1, false},
    {"deathHead8anest_719", {{{K::FirstUse, "deathHead8a", 0, 0}}}, 1, false},
    {"deathHead8bnest_720", {{{K::FirstUse, "deathHead8b", 0, 0}}}, 1, false},
    {"deathHead8cnest_721", {{{K::FirstUse, "deathHead8c", 0, 0}}}, 1, false},
    {"deathHead8dnest_722", {{{K::FirstUse, "deathHead8d", 0, 0}}}, 1, false},
    {"deathHead9nest_724", {{{K::FirstUse, "deathHead9", 0, 0}}}, 1, false},
    {"deathHead9anest_725", {{{K::FirstUse, "deathHead9a", 0, 0}}}, 1, false},
    {"deathHead9bnest_726", {{{K::FirstUse, "deathHead9b", 0, 0}}}, 1, false},
    {"deathHead9cnest_727", {{{K::FirstUse, "deathHead9c", 0, 0}}}, 1, false},
    {"deathHead9dnest_728", {{{K::FirstUse, "deathHead9d", 0, 0}}}, 1, false},
    {"deathHead10nest_730", {{{K::FirstUse, "deathHead10", 0, 0}}}, 1, false},
    {"deathHead10anest_731", {{{K::FirstUse, "deathHead10a", 0, 0}}}, 1, false},
    {"deathHead10bnest_732", {{{K::FirstUse, "deathHead10b", 0, 0}}}, 1, false},
    {"deathHead10cnest_733", {{{K::FirstUse, "deathHead10c", 0, 0}}}, 1, false},
    {"deathHead10dnest_734", {{{K::FirstUse, "deathHead10d", 0, 0}}}, 1, false},
    {"deathHeadOMGnest_739", {{{K::FirstUse, "deathHeadOMG", 0, 0}}}, 1, false},
    {"meldbodyload1_745", {{{K::FirstUse, "meldbody1", 0, 0}}}, 1, false},
    {"meldbodyload2_749", {{{K::FirstUse, "meldbody2", 0, 0}}}, 1, false},
    {"meldbodyload3_750", {{{K::FirstUse, "meldbody3", 0, 0}}}, 1, false},
    {"meldbodyload4_751", {{{K::FirstUse, "meldbody4", 0, 0}}}, 1, false},
    {"meldbodyload5_752", {{{K::FirstUse, "meldbody5", 0, 0}}}, 1, false},
    {"meldbodyload6_756", {{{K::FirstUse, "meldbody6", 0, 0}}}, 1, false},
    {"meldbodyload7_757", {{{K::FirstUse, "meldbody7", 0, 0}}}, 1, false},
    {"meldbodyload8_758", {{{K::FirstUse, "meldbody8", 0, 0}}}, 1, false},
    {"meldbodyload9_753", {{{K::FirstUse, "meldbody9", 0, 0}}}, 1, false},
    {"meldbodyload10_754", {{{K::FirstUse, "meldbody10", 0, 0}}}, 1, false},
    {"meldbodyload11_755", {{{K::FirstUse, "meldbody11", 0, 0}}}, 1, false},
    {"meldbodyload12_746", {{{K::FirstUse, "meldbody12", 0, 0}}}, 1, false},
    {"meldbodyload13_747", {{{K::FirstUse, "meldbody13", 0, 0}}}, 1, false},
    {"meldbodyload14_748", {{{K::FirstUse, "meldbody14", 0, 0}}}, 1, false},
    {"deathSkinnest_501", {{{K::FirstUse, "deathSkin", 0, 0}}}, 1, false},
    {"deathspikebodynest_502", {{{K::FirstUse, "deathSpikebody", 0, 0}}}, 1, false},
    {"deathheadpokenest_531", {{{K::FirstUse, "deathHeadpoke", 0, 0}}}, 1, false},
    {"deathpokebodynest_534", {{{K::FirstUse, "deathPokebody", 0, 0}}}, 1, false},
};
// clang-format on

} // namespace

// The span takes its length from the array, so rows can be added or removed with no count to
// update here. It points to static storage and stays valid for the whole run, and
// `registerDeathClasses` relies on that: its factories capture each row by reference and read it
// whenever a piece is created. A span over a temporary copy would leave those factories with
// dangling references.
std::span<const ArtPieceRow> deathArtPieces() {
    return kPieces;
}

// The flags are read only when frame 1 runs, after which the head stops there. A head on show
// therefore keeps its look when a flag changes later; the change appears on the next head made, or
// if frame 1 is run again.
void DeadHead::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    const GameState& root = rootOf(*this);
    // Frame 2 is an item's state when not worn, and frame 1, where a clip starts, is the worn one,
    // so worn items need no call. `gotoAndStop` also holds the item there, apart from the head's
    // own timeline. A child that is not found is skipped.
    auto notWorn = [this](const char* item) {
        if (engine::Clip* c = child(item)) {
            c->gotoAndStop(2);
        }
    };
    // Anything but 1 counts as not taken. With `donemoustache` at 1 and `doneglasses` at 0 the
    // moustache is left on frame 1 and the glasses go to frame 2.
    if (root.donemoustache != 1) {
        notWorn("moustache");
    }
    // One flag governs three separate clips, which have to change together, or the head would wear
    // part of the glasses.
    if (root.doneglasses != 1) {
        for (const char* piece : {"glasses1", "glasses2", "glasses3"}) {
            notWorn(piece);
        }
    }
    stop();
}

} // namespace game
