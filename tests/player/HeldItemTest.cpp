// The item scenes in the real game: from the frame the player takes the item from the world to the
// scene's end, the front hand holds it on every frame.
#include "player/AnimFixture.h"

#include <string>

using namespace animtest;

namespace {

class HeldItem : public Player {
protected:
    /// True when a drawn box of the animation clip's own (an item's piece) overlaps the front hand.
    bool handHoldsSomething() {
        const engine::Clip* hand = anim().child("FrontHand");
        if (hand == nullptr) {
            return false;
        }
        for (const auto& child : anim().children()) {
            if (child->contentKind() == engine::ContentKind::Rect && child->name().empty() &&
                child->visible() && child->color().a == 255 &&
                child->stageBounds().overlaps(hand->stageBounds())) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(HeldItem, TheFrontHandHoldsTheItemFromItsPickUpToTheSceneEnd) {
    struct Row {
        const char* scene;
        int first, last; ///< frames of the clip on which the item is in hand
    };
    const Row rows[] = {{"getspraycan", 2488, 2654}, {"pabst01", 2676, 2840}, {"billboard1", 2861, 3080}};
    startPlaying();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        placeAt(-2800, 0);
        anim().gotoAndPlay(r.scene);
        int held = 0, empty = 0;
        while (anim().currentFrame() < r.last &&
               anim().currentFrame() >= game::AnimationClip::frameOf(r.scene)) {
            run(1);
            const int frame = anim().currentFrame();
            if (frame >= r.first && frame <= r.last) {
                ++(handHoldsSomething() ? held : empty);
            }
        }
        EXPECT_EQ(empty, 0) << "frames with an empty hand";
        EXPECT_GT(held, (r.last - r.first) / 2);
    }
}

} // namespace
