// References by instance path, looked up once and again only when the tree has changed.
#include "engine/PathRef.h"

#include "StageFixture.h"

using namespace enginetest;
using engine::Clip;

namespace {

class PathRefs : public StageFixture {};

TEST_F(PathRefs, APathFindsItsClipAndFollowsItAcrossFrames) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Cam","name":"cam"}]})");
    symbol(R"({"symbol":"Cam","frames":2,"layers":[{"kind":"rect","name":"main","w":1,"h":1}]})");
    start("Root");
    const engine::PathRef<> main{"cam.main"};
    Clip* found = main.get(root());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, root().find("cam.main"));
    stage().tick();
    EXPECT_EQ(main.get(root()), found);
    EXPECT_EQ(main.path(), "cam.main");
}

TEST_F(PathRefs, AClipThatLeavesIsForgottenAndANewInstanceAtThePathIsFound) {
    // The sensor exists on frames 1 and 3 (a new instance each time) and not on frame 2.
    symbol(R"({"symbol":"Root","frames":3,"layers":[
        {"kind":"rect","name":"sensor","w":1,"h":1,"from":1,"to":1},
        {"kind":"rect","name":"sensor","w":1,"h":1,"from":3,"to":3}]})");
    on("Root", 1, [](Probe& c) { c.stop(); });
    start("Root");
    const engine::PathRef<> sensor{"sensor"};
    ASSERT_NE(sensor.get(root()), nullptr);
    root().gotoAndStop(2);
    EXPECT_EQ(sensor.get(root()), nullptr);
    EXPECT_EQ(sensor.get(root()), nullptr);
    root().gotoAndStop(3);
    EXPECT_EQ(sensor.get(root()), root().find("sensor"));
    EXPECT_NE(sensor.get(root()), nullptr);
}

TEST_F(PathRefs, APathOfAnotherClassOrToNothingGivesNothing) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"kind":"rect","name":"plain","w":1,"h":1},
               {"symbol":"Cam","name":"cam"}]})");
    symbol(R"({"symbol":"Cam","frames":1})");
    start("Root");
    EXPECT_EQ(engine::PathRef<Probe>{"plain"}.get(root()), nullptr);
    EXPECT_EQ(engine::PathRef<>{"cam.nobody"}.get(root()), nullptr);
    EXPECT_EQ(engine::PathRef<Probe>{"cam"}.get(root()), root().find("cam"));
}

} // namespace

// need(): the frames that bind references look a path up once and cannot go on without the clip.
TEST_F(PathRefs, NeedFindsTheClipAtAPathAsItsClassAndStopsTheProgramWithoutIt) {
    symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Cam","name":"cam"}]})");
    symbol(R"({"symbol":"Cam","frames":1,"layers":[{"kind":"rect","name":"main","w":1,"h":1}]})");
    start("Root");
    EXPECT_EQ(&engine::need(root(), "cam.main"), root().find("cam.main"));
    EXPECT_EQ(&engine::need<Probe>(root(), "cam"), root().find("cam"));
    EXPECT_DEATH(engine::need(root(), "cam.nothing"), "");
    EXPECT_DEATH(engine::need<Probe>(root(), "cam.main"), "") << "a rect is no Probe";
}
