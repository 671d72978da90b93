// PlayerHead (`nurohead_14`): the player's head, the animation clip's child `head`, bound by GameRoot
// as `trendleHead`; the end pose carries a second head of this class.
//
// Timeline (1129 frames): the idle loop on frames 1 to 126 (frame 1, labelled "idle", sets `idle` to
// 1; frame 20 plays "wag1" when a wag has been asked for; frame 126 jumps back to "idle"), then the
// expressions (kSegments). An expression, jumped to and played, cuts whatever the head played, sets
// `idle` to 0 on its idle frame and on its last frame jumps back to the idle loop; the end of "wag1"
// also consumes the wag request. "banana" starts the mouth's banana dance on its second frame and then
// loops from "bananaloop" until another label is played on the head; it leaves `idle` alone.
//
// Children: the mouth (PlayerMouth.h), the brows `Lbrow` and `Rbrow` (labels "up1", "up2", "up3";
// callers raise both together) and the worn-glasses overlays `glasses1` .. `glasses3` (WornOverlay.h:
// frame 1 worn, frame 2 not worn; a new head shows them off).
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string_view>

namespace game {

class PlayerHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "nurohead_14";
    /// The brows' class (OneShotClip.h).
    static constexpr const char* kBrowSymbol = "nurobrow_15";
    static constexpr int kFrames = 1129;
    static constexpr int kIdleLast = 126;
    static constexpr int kWagFrame = 20;

    /// One expression: its label ("" for the one no caller plays), the frame its label is on, the
    /// frame that sets `idle` to 0 and its last frame.
    struct Expression {
        std::string_view label;
        int first;
        int idleFrame;
        int last;
    };
    // clang-format off
    static constexpr std::array<Expression, 16> kExpressions{{
        {"swat1", 127, 128, 140},  {"swat2", 141, 142, 161},  {"swat3", 162, 163, 182},
        {"swat4", 183, 184, 203},  {"ham1", 204, 205, 219},   {"ham2", 220, 221, 256},
        {"ham3", 257, 258, 304},   {"ham4", 305, 306, 409},   {"ham5", 410, 411, 507},
        {"ham6", 508, 509, 572},   {"sad1", 573, 574, 703},   {"elephonereact1", 704, 705, 784},
        {"evil1", 785, 786, 903},  {"wag1", 904, 905, 967},   {"fart1", 968, 969, 1024},
        {"", 1058, 1059, 1129},
    }};
    // clang-format on
    static constexpr std::string_view kWag = "wag1";
    static constexpr int kBananaFirst = 1025;
    static constexpr int kBananaMouth = 1026;
    static constexpr int kBananaLoop = 1027;
    static constexpr int kBananaLast = 1056;

    /// 1 while the head plays its idle loop.
    int idle = 1;
    /// A pending wag request: the idle loop plays "wag1" on its frame 20 while it is 1.
    int playwag1 = 0;

    /// Plays brow raise `label` ("up1", "up2", "up3") on both brows.
    void raiseBrows(std::string_view label);
    /// Sends the three glasses overlays to frame 1 (worn) or 2 (not worn) and stops them there.
    void wearGlasses(bool worn);

    /// The expression whose label is `label`, or nullptr.
    static const Expression* expressionNamed(std::string_view label);

protected:
    void frameScript(int frame) override;
};

} // namespace game
