// Keys as fingers: the table's translation into touch begins and ends, and their play on a stage.
#include "engine/KeyFingers.h"

#include "StageFixture.h"

#include <set>

using namespace enginetest;
using engine::InputKey;
using engine::KeyBinding;
using engine::KeyFingers;
using engine::KeyTouch;
using engine::StickAxis;
using engine::TouchEvent;
using Phase = engine::KeyTouch::Phase;

namespace {

const std::vector<KeyBinding> kTable = {
    {InputKey::Left, "pad.left"}, {InputKey::A, "pad.left"}, {InputKey::Right, "pad.right"},
    {InputKey::Space, "jump"},    {InputKey::E, "action"},
};

TEST(KeyFingers, EveryRowBeginsAndEndsOnItsTargetWithAFingerOfItsOwn) {
    KeyFingers keys(kTable, 100);
    std::set<int> fingers;
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const KeyBinding& row = kTable[i];
        const int finger = 100 + int(i);
        EXPECT_EQ(keys.press(row.key), (KeyTouch{Phase::Begin, finger, row.target})) << row.target;
        EXPECT_TRUE(keys.held(row.key));
        EXPECT_EQ(keys.release(row.key), (KeyTouch{Phase::End, finger, row.target})) << row.target;
        EXPECT_FALSE(keys.held(row.key));
        fingers.insert(finger);
    }
    EXPECT_EQ(fingers.size(), kTable.size()); // Left and A hold the same control with two fingers
}

TEST(KeyFingers, TwoKeysHeldAreTwoFingersDownAtOnce) {
    KeyFingers keys(kTable, 100);
    const auto right = keys.press(InputKey::Right);
    const auto jump = keys.press(InputKey::Space);
    ASSERT_TRUE(right && jump);
    EXPECT_NE(right->finger, jump->finger);
    EXPECT_TRUE(keys.held(InputKey::Right) && keys.held(InputKey::Space));
    // Lifting one leaves the other down.
    EXPECT_EQ(keys.release(InputKey::Space), (KeyTouch{Phase::End, jump->finger, "jump"}));
    EXPECT_TRUE(keys.held(InputKey::Right));
    EXPECT_EQ(keys.releaseAll(), (std::vector<KeyTouch>{{Phase::End, right->finger, "pad.right"}}));
    EXPECT_TRUE(keys.releaseAll().empty());
}

TEST(KeyFingers, RepeatsSecondPressesAndStrayKeysSendNothing) {
    KeyFingers keys(kTable, 100);
    EXPECT_FALSE(keys.press(InputKey::Right, true)); // a repeat with no press before it
    EXPECT_FALSE(keys.held(InputKey::Right));
    ASSERT_TRUE(keys.press(InputKey::Right));
    EXPECT_FALSE(keys.press(InputKey::Right, true));
    EXPECT_FALSE(keys.press(InputKey::Right)); // a second down (another keyboard) while held
    EXPECT_TRUE(keys.release(InputKey::Right));
    EXPECT_FALSE(keys.release(InputKey::Right)); // up again
    EXPECT_FALSE(keys.press(InputKey::Z));       // not in the table
    EXPECT_FALSE(keys.release(InputKey::Z));
    EXPECT_EQ(keys.fingerOf(InputKey::Z), -1);
}

struct StickStep {
    int value;
    std::vector<KeyTouch> touches;
};

TEST(StickAxis, PressesPastTheDeadZoneAndLiftsBackInsideItsMargin) {
    KeyFingers keys({{InputKey::StickLeft, "left"}, {InputKey::StickRight, "right"}}, 200);
    StickAxis axis(InputKey::StickLeft, InputKey::StickRight);
    const std::vector<StickStep> steps = {
        {StickAxis::kPress - 1, {}},                             // inside the dead zone
        {StickAxis::kPress, {{Phase::Begin, 201, "right"}}},     // out on the right
        {32767, {}},                                             // further out: still the one finger
        {StickAxis::kRelease, {}},                               // in the margin: still held
        {StickAxis::kRelease - 1, {{Phase::End, 201, "right"}}}, // back inside
        {-StickAxis::kPress, {{Phase::Begin, 200, "left"}}},
        {-StickAxis::kRelease, {}}, // in the margin on the left too
        {StickAxis::kPress, {{Phase::End, 200, "left"}, {Phase::Begin, 201, "right"}}}, // straight across
        {0, {{Phase::End, 201, "right"}}},
    };
    for (const StickStep& s : steps) {
        EXPECT_EQ(axis.move(s.value, keys), s.touches) << "axis at " << s.value;
    }
}

// On a stage: two 100 x 100 buttons, `left` at x 0 and `right` at x 100, in a clip `pad`.
class StageKeys : public StageFixture {
protected:
    void SetUp() override {
        symbol(R"({"symbol":"Root","frames":1,"layers":[{"symbol":"Pad","name":"pad"}]})");
        symbol(R"({"symbol":"Pad","frames":1,"layers":[
            {"symbol":"Button","name":"left","x":0},{"symbol":"Button","name":"right","x":100}]})");
        symbol(R"({"symbol":"Button","frames":1,"layers":[{"kind":"rect","w":100,"h":100}]})");
        start("Root");
        for (const char* name : {"pad.left", "pad.right"}) {
            engine::Clip& b = at(name);
            const std::string n = b.name();
            b.addTouchHandler(TouchEvent::Begin, "down", [this, n] { log.push_back(n + " begin"); });
            b.addTouchHandler(TouchEvent::End, "up", [this, n] { log.push_back(n + " end"); });
        }
        takeLog();
    }
    KeyFingers keys{kTable, 100};
    engine::StageFingers fingers;
};

TEST_F(StageKeys, AKeyHeldIsAFingerOnItsControlThatLiftsWhereItWentDown) {
    fingers.play(keys.press(InputKey::Right), stage());
    EXPECT_EQ(takeLog(), (Log{"right begin"}));
    EXPECT_EQ(fingers.down(), 1u);
    // The pad slides so that `left` lies where the finger is: the end goes to what is there now, as a
    // finger held still would.
    at("pad").setX(100);
    fingers.play(keys.release(InputKey::Right), stage());
    EXPECT_EQ(takeLog(), (Log{"left end"}));
    EXPECT_EQ(fingers.down(), 0u);
}

TEST_F(StageKeys, ACoverOverTheControlTakesTheKeysTouchAsItWouldAFingers) {
    // `left` slides under `right`, which lies above it: a finger on `left`'s centre touches `right`.
    at("pad.left").setX(100);
    fingers.play(keys.press(InputKey::Left), stage());
    fingers.play(keys.release(InputKey::Left), stage());
    EXPECT_EQ(takeLog(), (Log{"right begin", "right end"}));
}

TEST_F(StageKeys, AListedTargetIsTouchedOnlyWhileItTakesTouchesElseTheLastOne) {
    engine::KeyFingers start({{InputKey::Space, "pad.right|pad.left"}}, 100);
    fingers.play(start.press(InputKey::Space), stage());
    fingers.play(start.release(InputKey::Space), stage());
    at("pad.right").setTouchEnabled(false); // the start button, disarmed
    fingers.play(start.press(InputKey::Space), stage());
    fingers.play(start.release(InputKey::Space), stage());
    EXPECT_EQ(takeLog(), (Log{"right begin", "right end", "left begin", "left end"}));
}

TEST_F(StageKeys, TwoKeysOnOneControlAreTwoFingersAndAMissingTargetTouchesNothing) {
    fingers.play(keys.press(InputKey::Left), stage());
    fingers.play(keys.press(InputKey::A), stage());
    EXPECT_EQ(fingers.down(), 2u);
    fingers.play(keys.press(InputKey::Space), stage()); // no clip "jump" here
    EXPECT_EQ(fingers.down(), 2u);
    fingers.play(keys.releaseAll(), stage());
    EXPECT_EQ(takeLog(), (Log{"left begin", "left begin", "left end", "left end"}));
    EXPECT_EQ(fingers.down(), 0u);
}

} // namespace
