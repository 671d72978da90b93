// PlayerHead (`nurohead_14`): the player's head, the animation clip's child `head`, bound by GameRoot
// as `trendleHead`.
//
// Its idle loop ("idle", frames 1 to 40) plays by itself; its expressions ("swat1" .. "swat4", "ham1"
// .. "ham6", "sad1", "evil1", "wag1", "fart1"), jumped to and played, each play once and go back to
// "idle". `idle` is 1 while the idle loop plays and 0 from the second frame of an expression until the
// head is back in the loop. `playwag1` is a request: while it is 1, the idle loop plays "wag1" when it
// reaches its frame 20; entering the loop and the end of "wag1" clear it.
//
// Children: the brows `Lbrow`, `Rbrow` ("up1", "up2"), the worn-glasses overlays `glasses1` ..
// `glasses3` (frame 1 worn, frame 2 not worn; the head starts them off, on frame 2), and the mouth.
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
    static constexpr int kIdleFrames = 40;
    static constexpr int kWagFrame = 20;
    static constexpr std::array<std::string_view, 14> kExpressions{"swat1", "swat2", "swat3", "swat4", "ham1",
                                                                   "ham2",  "ham3",  "ham4",  "ham5",  "ham6",
                                                                   "sad1",  "evil1", "wag1",  "fart1"};

    int idle = 1;
    int playwag1 = 0;

protected:
    void frameScript(int frame) override;

private:
    bool started_ = false;
    int expressionEnd(int frame) const;
};

} // namespace game
