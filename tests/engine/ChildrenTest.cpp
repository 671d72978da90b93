// Children by frame span: creation, continuity, destruction, and the order of their first scripts.
#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;

namespace {

// Adds nothing to the fixture; it gives these tests a group name of their own.
class Children : public StageFixture {};

// The parent's script comes first because children may read what it sets up. The jump creates
// world and body, but their first scripts wait until the root's frame 5 has run.
TEST_F(Children, AParentsFrameScriptRunsBeforeTheFirstScriptsOfTheChildrenItCreates) {
    symbol(R"({"symbol":"Root","frames":5,"layers":[{"symbol":"World","name":"world","from":5}]})");
    symbol(R"({"symbol":"World","frames":2,"layers":[{"symbol":"Body","name":"body"}]})");
    symbol(R"({"symbol":"Body","frames":1})");
    std::string boundWhenBodyRan;
    std::string bound;
    // Stopping on frame 1 keeps the root out of frame 5, so world does not exist until the handler
    // jumps.
    on("Root", 1, [](Probe& c) { c.stop(); });
    on("Root", 5, [&](Probe&) { bound = "stats"; });
    on("body", 1, [&](Probe&) { boundWhenBodyRan = bound; });
    start("Root");
    // Drops what the start logged; the comparison below covers the tick alone.
    takeLog();
    // A loader-like jump from a handler: the root's frame-5 script, then the world's first frames.
    root().addFrameHandler("loader", [this] { root().gotoAndStop(5); });
    stage().tick();
    EXPECT_EQ(takeLog(), (Log{"Root:5", "world:1", "body:1"}));
    // The order in the log could be right by chance of logging; this shows that the body's script
    // really saw the value written by the root's.
    EXPECT_EQ(boundWhenBodyRan, "stats");
}

// The jump is made from outside a tick and finishes its work before it returns: the frame's
// script, the new child and that child's first script. No tick follows, so nothing is left for
// later.
TEST_F(Children, ChildrenCreatedByAJumpExistWhenItReturnsAndRanTheirFirstScriptInside) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Anim","name":"anim"}]})");
    symbol(R"({"symbol":"Anim","frames":10,"labels":[["endnest",8]],
               "layers":[{"symbol":"Pose","name":"endnest","from":8,"to":8}]})");
    symbol(R"({"symbol":"Pose","frames":3})");
    on("anim", 1, [](Probe& c) { c.stop(); });
    on("anim", 8, [this](Probe&) { log.push_back("cinematic 0"); });
    start("Root");
    takeLog();
    // The label and the child share a name. The label leads to frame 8, the one frame on which the
    // child exists.
    at("anim").gotoAndStop("endnest");
    // Logged after the return, so its place at the end of the log shows that the child's script
    // ran inside the jump.
    log.push_back(at("anim").child("endnest") ? "pose exists" : "no pose");
    EXPECT_EQ(takeLog(), (Log{"anim:8", "cinematic 0", "endnest:1", "pose exists"}));
}

TEST_F(Children, ChildrenOfASelfJumpRunAfterTheFinalTargetsScript) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Anim","name":"anim"}]})");
    symbol(R"({"symbol":"Anim","frames":4,"layers":[{"symbol":"Pose","name":"pose","from":3}]})");
    symbol(R"({"symbol":"Pose","frames":1})");
    on("anim", 1, [](Probe& c) { c.stop(); });
    // Runs while the jump to frame 2 is still in progress, so one jump is nested in another. The
    // pose begins on frame 3, and its script has to wait for that frame's script and run once.
    on("anim", 2, [](Probe& c) { c.gotoAndStop(3); });
    start("Root");
    takeLog();
    at("anim").gotoAndStop(2);
    EXPECT_EQ(takeLog(), (Log{"anim:2", "anim:3", "pose:1"}));
}

TEST_F(Children, AChildIsTheSameObjectForItsWholeSpanAcrossAdvancesAndJumps) {
    symbol(R"({"symbol":"Root","frames":6,"layers":[{"symbol":"Road","name":"road","from":2,"to":5}]})");
    symbol(R"({"symbol":"Road","frames":9})");
    on("Root", 1, [](Probe& c) { c.stop(); });
    start("Root");
    root().gotoAndStop(2);
    Clip* road = root().child("road");
    ASSERT_NE(road, nullptr);
    // Gives the child a state that a new instance would not have: frame 7, hidden, with a bitmap
    // inside. If the child were made again within its span, the checks below would find frame 1
    // and a visible clip.
    road->gotoAndStop(7);
    road->setVisible(false);
    road->addBitmap(nullptr, 1, 2);
    // Moves by a jump to 4 and then by a tick to 5, both inside the span of 2 to 5.
    root().gotoAndPlay(4);
    stage().tick(); // advances the root to 5
    ASSERT_EQ(root().currentFrame(), 5);
    EXPECT_EQ(root().child("road"), road);
    EXPECT_EQ(road->currentFrame(), 7);
    EXPECT_FALSE(road->visible());
    EXPECT_EQ(road->children().size(), 1u);

    // Leaving the span destroys the child, so the plain pointer must not be used from then on. The
    // handle can still be asked, and resolves to null.
    auto handle = road->handle();
    root().gotoAndStop(6); // leaves the span
    EXPECT_EQ(root().child("road"), nullptr);
    EXPECT_EQ(stage().resolve(handle), nullptr);
    root().gotoAndStop(3); // back in the span: a new instance on frame 1
    ASSERT_NE(root().child("road"), nullptr);
    EXPECT_EQ(root().child("road")->currentFrame(), 1);
    EXPECT_TRUE(root().child("road")->visible());
}

TEST_F(Children, APropertyWrittenByCodeIsNoLongerDrivenByKeyframes) {
    symbol(R"({"symbol":"Root","frames":3,"layers":[{"kind":"rect","name":"box","w":10,"h":10,"x":0,"y":0,
               "keys":[{"frame":2,"x":20,"y":30,"visible":false},{"frame":3,"x":40,"y":60,"visible":true}]}]})");
    start("Root");
    Clip& box = at("box");
    // Takes x alone away from the keyframes. On frame 2 the key's x of 20 is ignored, while y
    // becomes 30 and the box is hidden.
    box.setX(5);
    stage().tick();
    EXPECT_EQ(box.x(), 5);
    EXPECT_EQ(box.y(), 30);
    EXPECT_FALSE(box.visible());
    // The box is already hidden, so this changes no value, but the write itself counts: the key on
    // frame 3 that would show it again no longer applies.
    box.setVisible(false);
    stage().tick();
    EXPECT_EQ(box.y(), 60);
    EXPECT_FALSE(box.visible());
}

// Frame 2 is (2 - 1) / (5 - 1) = 0.25 of the way between the keys, so x is 25 and alpha 0.25.
TEST_F(Children, TweenedKeysInterpolateBetweenFrames) {
    symbol(R"({"symbol":"Root","frames":5,"layers":[{"kind":"rect","name":"bar","w":1,"h":1,
               "keys":[{"frame":1,"x":0,"alpha":0,"tween":true},{"frame":5,"x":100,"alpha":1}]}]})");
    start("Root");
    stage().tick();
    EXPECT_DOUBLE_EQ(at("bar").x(), 25);
    EXPECT_DOUBLE_EQ(at("bar").alpha(), 0.25);
}

TEST_F(Children, InstancePathsResolveFromTheRootAndNameUnnamedSteps) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Cam","name":"cam"},{"symbol":"Tap"}]})");
    symbol(R"({"symbol":"Cam","frames":1,"layers":[{"symbol":"World","name":"main"}]})");
    symbol(R"({"symbol":"World","frames":1,"layers":[{"kind":"rect","name":"trendle","w":1,"h":1}]})");
    symbol(R"({"symbol":"Tap","frames":1,"layers":[{"kind":"rect","name":"butt","w":1,"h":1}]})");
    start("Root");
    ASSERT_NE(root().find("cam.main.trendle"), nullptr);
    EXPECT_EQ(root().find("cam.main.trendle")->path(), "cam.main.trendle");
    EXPECT_EQ(root().find("cam.main.nobody"), nullptr);
    // A clip without an instance name appears in a path as its symbol's name in parentheses.
    EXPECT_EQ(root().children()[1]->children()[0]->path(), "(Tap).butt");
    // The path reads back to the same object, so a path that was printed can be used to find the
    // clip again.
    EXPECT_EQ(root().find("(Tap).butt"), root().children()[1]->children()[0].get());
}

TEST_F(Children, SwappingTwoChildrenSwapsTheirDrawOrder) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"kind":"rect","name":"a","w":1,"h":1},
               {"kind":"rect","name":"b","w":1,"h":1},{"kind":"rect","name":"c","w":1,"h":1}]})");
    start("Root");
    // Exchanges the places of the two and leaves what lies between them alone: abc becomes cba.
    root().swapChildren(at("a"), at("c"));
    std::string order;
    for (const auto& c : root().children()) {
        order += c->name();
    }
    EXPECT_EQ(order, "cba");
}

TEST_F(Children, CodePlacedBitmapsStayAboveChildrenTheTimelineCreatesLater) {
    symbol(R"({"symbol":"Root","frames":2,"layers":[{"kind":"rect","name":"late","w":1,"h":1,"from":2}]})");
    // A null bitmap still takes a place among the children, which is all this test needs.
    on("Root", 1, [](Probe& c) { c.addBitmap(nullptr, 0, 0); });
    start("Root");
    stage().tick();
    ASSERT_EQ(root().children().size(), 2u);
    // The timeline's child is made later yet goes in at index 0, below the bitmap: later entries
    // are drawn above earlier ones.
    EXPECT_EQ(root().children()[0]->name(), "late");
}

// The list is worked out from the symbols alone; no stage is started here.
TEST_F(Children, TheOpeningArtIsWhatFrameOneOfTheRootAndOfTheClipsItPlacesShowsInTheOrderTheyAreMade) {
    symbol(R"({"symbol":"Root","frames":5,"layers":[
        {"kind":"art","art":"sky"},
        {"symbol":"Street","name":"street"},
        {"kind":"art","art":"late","from":2},
        {"symbol":"Later","name":"later","from":3},
        {"symbol":"Street","name":"again"},
        {"symbol":"Nowhere","name":"lost"},
        {"kind":"art","art":"sky","name":"second sky"},
        {"kind":"art","art":"moon"}]})");
    // Placed twice by the root, so its art is met twice and listed once. The lamp ends on frame 1
    // but is still there on it, which brings in the bulb; the puddle starts on frame 4 and is left
    // out.
    symbol(R"({"symbol":"Street","frames":4,"layers":[
        {"kind":"art","art":"kerb"},
        {"symbol":"Lamp","name":"lamp","to":1},
        {"kind":"art","art":"puddle","from":4}]})");
    symbol(R"({"symbol":"Lamp","frames":1,"layers":[{"kind":"art","art":"bulb"}]})");
    symbol(R"({"symbol":"Later","frames":1,"layers":[{"kind":"art","art":"unseen"}]})");
    // Depth first, as the children are made: the street's art before the root's next layer; art that
    // comes on a later frame, or in a clip that does, is not in it; each name once; a symbol the
    // timelines lack places nothing.
    EXPECT_EQ(engine::Stage::openingArt(symbols(), "Root"),
              (std::vector<std::string>{"sky", "kerb", "bulb", "moon"}));
    // An unknown root symbol gives an empty list, not an error.
    EXPECT_TRUE(engine::Stage::openingArt(symbols(), "Missing").empty());
}

} // namespace
