// RandomFeed (`tweetsbigrandom_1151`): the random tweet feed `biggie` on the overlay's frame 2, 100
// cards on its frames 1 to 100 and an empty frame 101.
//
// Sent to a card frame and stopped, it shows from there the first card it has not shown yet in this
// launch, going on frame by frame (from 100 back to 1); it marks that card shown, sets GameRoot's
// `tweetgesture` and `tweetlength` for it and adds 1 to `randomtweettimer`. Once all 100 have been
// shown it stays on frame 101. Its scripts act only while the overlay shows the feed's frame; the
// overlay's resting frame puts it on frame 101, so that every card asked of it is a change of frame.
#pragma once

#include "engine/Clip.h"

#include <array>

namespace game {

class RandomFeed : public engine::Clip {
public:
    static constexpr const char* kSymbol = "tweetsbigrandom_1151";
    static constexpr int kCards = 100;
    static constexpr int kAside = 101;

    /// The gesture and length of random card `frame` (1 .. 100). The stand-in feed cycles the six
    /// gestures and spreads the lengths over 1 to 12 keys.
    static constexpr int gestureOf(int frame) { return 1 + (frame - 1) % 6; }
    static constexpr int lengthOf(int frame) { return 1 + (frame * 7) % 12; }

    bool shown(int frame) const { return shown_[static_cast<std::size_t>(frame - 1)]; }

protected:
    void frameScript(int frame) override;

private:
    std::array<bool, kCards> shown_{};
};

} // namespace game
