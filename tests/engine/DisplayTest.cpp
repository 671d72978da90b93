// Bounding boxes and hit tests between clips in one (stage) space.
#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;

namespace {

class Display : public StageFixture {};

// Cam takes a local point (x, y) to (100 + 2x, 50 + 2y). core spans 5 to 15 by 5 to 25, which is
// 110 to 130 by 60 to 100 on the stage; the hidden probe lands on 160 to 180 by 50 to 70. Their
// union is the expected box: without the probe the top would be 60 and the right edge 130.
TEST_F(Display, ABoxCoversAllContentAfterTheFullTransformHiddenChildrenIncluded) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[
        {"symbol":"Cam","name":"cam","x":100,"y":50,"sx":2,"sy":2}]})");
    symbol(R"({"symbol":"Cam","frames":1,"layers":[
        {"kind":"rect","name":"core","w":10,"h":20,"x":5,"y":5},
        {"kind":"rect","name":"probe","w":10,"h":10,"x":30,"y":0,"visible":false}]})");
    start("Root");
    const engine::Rect b = at("cam").stageBounds();
    EXPECT_DOUBLE_EQ(b.left, 110);
    EXPECT_DOUBLE_EQ(b.top, 50);
    EXPECT_DOUBLE_EQ(b.right, 180);
    EXPECT_DOUBLE_EQ(b.bottom, 100);
    // width and height are in the parent's space, after the clip's own scale.
    EXPECT_DOUBLE_EQ(at("cam").width(), 70);
    // Only the clip's own scale counts here, so cam's factor of 2 stays out: 20, not the 40 that
    // core covers on the stage.
    EXPECT_DOUBLE_EQ(at("cam.core").height(), 20);
}

// A turn by 90 takes (x, y) to (-y, x), so the 20x10 rect lands on -10 to 0 by 0 to 20. The
// mirrored one runs leftwards from x 100 to 80, and its left must still be the smaller edge.
TEST_F(Display, RotatedAndMirroredContentGivesTheAxisAlignedBoxOfItsImage) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[
        {"kind":"rect","name":"turned","w":20,"h":10,"x":0,"y":0,"rot":90},
        {"kind":"rect","name":"mirrored","w":20,"h":10,"x":100,"y":0,"sx":-1}]})");
    start("Root");
    const engine::Rect t = at("turned").stageBounds();
    EXPECT_NEAR(t.left, -10, 1e-9);
    EXPECT_NEAR(t.right, 0, 1e-9);
    EXPECT_NEAR(t.bottom, 20, 1e-9);
    const engine::Rect m = at("mirrored").stageBounds();
    EXPECT_DOUBLE_EQ(m.left, 80);
    EXPECT_DOUBLE_EQ(m.right, 100);
}

TEST_F(Display, HitTestsCompareStageBoxesAcrossParentsAndTouchingEdgesDoNotCount) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[
        {"symbol":"World","name":"world","x":-50,"sx":0.5,"sy":0.5},
        {"kind":"rect","name":"zone","w":10,"h":10,"x":0,"y":0,"visible":false}]})");
    symbol(R"({"symbol":"World","frames":1,"layers":[{"kind":"rect","name":"core","w":20,"h":20}]})");
    start("Root");
    Clip& core = at("world.core");
    Clip& zone = at("zone");
    // An x of 80 puts core at -10 to 0 and 120 puts it at 10 to 20, both only touching the zone;
    // 81 gives -9.5 to 0.5, an overlap of half a unit.
    struct Case {
        double x, y;
        bool hits;
    };
    // core's stage box is 10x10 at (-50 + x/2, y/2); the zone covers (0,0)-(10,10).
    for (Case c : {Case{100, 0, true}, Case{80, 0, false}, Case{81, 0, true}, Case{100, 20, false},
                   Case{119, 19, true}, Case{120, 0, false}}) {
        core.setX(c.x);
        core.setY(c.y);
        EXPECT_EQ(core.hitTest(zone), c.hits) << "core at " << c.x << "," << c.y;
        // The answer must not depend on which clip asks, nor on the zone being invisible.
        EXPECT_EQ(zone.hitTest(core), c.hits);
    }
}

// r surrounds the origin, where e stands, so a box of zero size at that point would lie inside it.
// The miss shows that "no content" is kept apart from "a point".
TEST_F(Display, AClipWithoutContentHasAnEmptyBoxThatHitsNothing) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Empty","name":"e"},
        {"kind":"rect","name":"r","w":1000,"h":1000,"left":-500,"top":-500}]})");
    symbol(R"({"symbol":"Empty","frames":1})");
    start("Root");
    EXPECT_TRUE(at("e").stageBounds().empty);
    EXPECT_FALSE(at("e").hitTest(at("r")));
    EXPECT_EQ(at("e").width(), 0);
}

} // namespace

// A box asked for twice in one tick is kept between the asks; every kind of write that moves it must
// show in the next answer.
TEST_F(Display, AKeptBoxFollowsEveryWriteThatMovesItsClip) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Cam","name":"cam"}]})");
    symbol(R"({"symbol":"Cam","frames":1,"layers":[{"symbol":"World","name":"world"}]})");
    symbol(R"({"symbol":"World","frames":3,"layers":[
        {"kind":"rect","name":"foot","w":10,"h":10},
        {"kind":"rect","name":"step","w":10,"h":10,"keys":[{"frame":1,"x":0},{"frame":3,"x":200}]},
        {"kind":"rect","name":"late","w":10,"h":10,"x":300,"from":3,"to":3}]})");
    on("world", 1, [](Probe& c) { c.stop(); });
    start("Root");
    Clip& cam = at("cam");
    Clip& world = at("cam.world");
    Clip& foot = at("cam.world.foot");
    struct Case {
        const char* write;
        std::function<void()> apply;
        double footOrigin, footLeft, worldRight;
    };
    // The writes add up, so the order of the rows matters. After the first three, foot's origin is
    // at (5 + 10) * 2 = 30. The half turn maps its span 30 to 50 onto -50 to -30, which is why
    // origin and left differ in that row. In the last, late ends at (310 + 10) * 2 = 640.
    const Case cases[] = {
        {"the clip's own x", [&] { foot.setX(5); }, 5, 5, 15},
        {"the parent's x", [&] { world.setX(10); }, 15, 15, 25},
        {"the grandparent's scale", [&] { cam.setScale(2); }, 30, 30, 50},
        {"the grandparent's rotation", [&] { cam.setRotation(180); }, -30, -50, -20},
        {"the grandparent turned back", [&] { cam.setRotation(0); }, 30, 30, 50},
        {"a jump's keyframes and the child it creates", [&] { world.gotoAndStop(3); }, 30, 30, 640},
    };
    // Asking before the write gives the clips a box and a matrix to keep; without these calls a
    // stale answer could not show up below.
    for (const Case& c : cases) {
        (void)foot.stageBounds();
        (void)foot.stageMatrix();
        (void)world.stageBounds();
        c.apply();
        EXPECT_NEAR(foot.stageMatrix().apply({0, 0}).x, c.footOrigin, 1e-9) << c.write;
        EXPECT_NEAR(foot.stageBounds().left, c.footLeft, 1e-9) << c.write;
        EXPECT_NEAR(world.stageBounds().right, c.worldRight, 1e-9) << c.write;
    }
}
