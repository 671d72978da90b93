// The desktop's keys and gamepad buttons on the real game: each holds its control as a finger of its
// own, two held at once make the moves two fingers make, and the title starts from a key.
#include "game/KeyBindings.h"

#include "support/RealGame.h"

#include <map>
#include <set>

using engine::InputKey;
using engine::KeyFingers;
using engine::StageFingers;
using engine::TouchEvent;

namespace {

class Keys : public support::GameTest {
protected:
    /// Counts touch begins and ends on `path` (beside the game's own handlers, which still run).
    void spyOn(const std::string& path) {
        engine::Clip& c = at(path);
        c.addTouchHandler(TouchEvent::Begin, "spy", [this, path] { ++begins[path]; });
        c.addTouchHandler(TouchEvent::End, "spy", [this, path] { ++ends[path]; });
    }
    void press(KeyFingers& keys, InputKey key) { fingers.play(keys.press(key), stage()); }
    void release(KeyFingers& keys, InputKey key) { fingers.play(keys.release(key), stage()); }

    KeyFingers keyboard{game::keyboardBindings(), 100};
    KeyFingers pad{game::gamepadBindings(), 200};
    StageFingers fingers;
    std::map<std::string, int> begins, ends;
};

/// The control that a row holds in play: the last of its paths.
std::string controlOf(const engine::KeyBinding& row) {
    return row.target.substr(row.target.rfind('|') + 1);
}

TEST_F(Keys, EveryKeyAndButtonBeginsAndEndsATouchOnItsControlInPlay) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(tapIntoPlay());
    tick(5);
    for (KeyFingers* table : {&keyboard, &pad}) {
        for (const engine::KeyBinding& row : table->table()) {
            const std::string control = controlOf(row);
            if (begins.count(control) == 0) {
                spyOn(control);
                begins[control] = ends[control] = 0;
            }
            const int before = begins[control];
            press(*table, row.key);
            EXPECT_EQ(begins[control], before + 1) << control;
            EXPECT_EQ(fingers.down(), 1u);
            release(*table, row.key);
            EXPECT_EQ(ends[control], before + 1) << control;
            EXPECT_EQ(fingers.down(), 0u);
            tick(40); // let a jump land, a panel slide, before the next row
        }
    }
    EXPECT_EQ(begins.size(), 7u); // the pad's four buttons, jump, action, settings
}

struct Held {
    InputKey key;
    std::function<int(support::RealGame&)> flag; ///< the control's own state while held
};

TEST_F(Keys, AHeldKeyHoldsItsControlsFlagUntilItComesUp) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(tapIntoPlay());
    tick(5);
    const Held cases[] = {
        {InputKey::Right, [](support::RealGame& g) { return g.body().rightpressed; }},
        {InputKey::D, [](support::RealGame& g) { return g.body().rightpressed; }},
        {InputKey::Left, [](support::RealGame& g) { return g.body().leftpressed; }},
        {InputKey::A, [](support::RealGame& g) { return g.body().leftpressed; }},
        {InputKey::Up, [](support::RealGame& g) { return g.pad().upPressed; }},
        {InputKey::W, [](support::RealGame& g) { return g.pad().upPressed; }},
        {InputKey::Down, [](support::RealGame& g) { return g.pad().downPressed; }},
        {InputKey::S, [](support::RealGame& g) { return g.pad().downPressed; }},
        {InputKey::Space, [](support::RealGame& g) { return g.buttons().jumpPressed; }},
        {InputKey::Z, [](support::RealGame& g) { return g.buttons().jumpPressed; }},
    };
    for (const Held& c : cases) {
        const int row = keyboard.fingerOf(c.key);
        press(keyboard, c.key);
        tick(3);
        EXPECT_EQ(c.flag(*this), 1) << "finger " << row;
        release(keyboard, c.key);
        tick(1);
        EXPECT_EQ(c.flag(*this), 0) << "finger " << row;
        tick(60);
    }
}

TEST_F(Keys, RightHeldAndSpaceMakeTheRunningLeapThatSpaceAloneDoesNot) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(tapIntoPlay());
    tick(5);
    // Space alone: a standing jump, straight up and down.
    const double standX = body().x();
    press(keyboard, InputKey::Space);
    tick(1);
    release(keyboard, InputKey::Space);
    EXPECT_EQ(anim().currentLabel(), "jump1");
    double highest = 0;
    for (int i = 0; i < 60; ++i) {
        tick(1);
        highest = std::min(highest, body().y());
    }
    EXPECT_LT(highest, -80);
    EXPECT_EQ(body().x(), standX);
    EXPECT_EQ(body().y(), 0);
    tick(60);
    // Right held, then Space while running: the leap flies on over the street.
    press(keyboard, InputKey::Right);
    tick(25);
    ASSERT_EQ(guts().jumpstate, game::JumpState::Running);
    const double takeoffX = body().x();
    press(keyboard, InputKey::Space); // a second finger while the first still holds the pad
    tick(1);
    release(keyboard, InputKey::Space);
    EXPECT_EQ(anim().currentLabel(), "jump3");
    EXPECT_EQ(body().rightpressed, 1);
    highest = 0;
    ASSERT_TRUE(runUntil([&] { return body().y() < 0; }, 20));
    ASSERT_TRUE(runUntil(
        [&] {
            highest = std::min(highest, body().y());
            return body().y() >= 0;
        },
        60));
    release(keyboard, InputKey::Right);
    EXPECT_LT(highest, -80);
    EXPECT_EQ(body().y(), 0);
    EXPECT_GE(body().x() - takeoffX, 150); // the widest level gap of the town
}

TEST_F(Keys, TheJumpKeyPressesTheStartButtonOnceItIsArmed) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(runUntil([&] { return buttonArmed(); }));
    press(keyboard, InputKey::Space);
    release(keyboard, InputKey::Space);
    EXPECT_TRUE(runUntil([&] { return root().currentFrame() == kPlayFrame; }, 200));
}

TEST_F(Keys, WithAPanelOpenTheKeysTouchTheirPlacesWhichThePanelsLeaveToTheControls) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(tapIntoPlay());
    tick(5);
    for (const char* toggle : {"uibutt.buttUp", "medalbutt.buttUp"}) {
        tap(toggle);
        tick(40); // fully open
        ASSERT_TRUE(root().settingsShow == 1 || root().medalshow == 1) << toggle;
        for (const engine::KeyBinding& row : keyboard.table()) {
            const engine::Clip& control = at(controlOf(row));
            const engine::Rect box = control.stageBounds();
            EXPECT_EQ(stage().touchTargetAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2}),
                      &control)
                << controlOf(row) << " under " << toggle;
        }
        // So the player plays on under the panel, as a finger on the pad would.
        press(keyboard, InputKey::Right);
        tick(3);
        EXPECT_EQ(body().rightpressed, 1);
        release(keyboard, InputKey::Right);
        tick(30);
        tap(toggle);
        tick(40);
    }
}

TEST_F(Keys, StartAndBackOnAGamepadToggleTheSettings) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(tapIntoPlay());
    tick(5);
    press(pad, InputKey::PadStart);
    release(pad, InputKey::PadStart);
    EXPECT_EQ(root().settingsShow, 1);
    tick(40);
    press(pad, InputKey::PadBack);
    release(pad, InputKey::PadBack);
    EXPECT_EQ(root().settingsShow, 0);
}

} // namespace
