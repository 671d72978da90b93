// The SDL backend's keys and gamepads on the real game: SDL key events by scancode, and a gamepad on
// SDL's virtual joystick (plugged in, its d-pad, stick and buttons, pulled out), through SdlInput.
#include "engine/sdl/SdlInput.h"

#include "game/KeyBindings.h"
#include "support/RealGame.h"

#include <SDL.h>
#include <sstream>

using engine::sdl::SdlInput;

namespace {

class SdlKeys : public support::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(tapIntoPlay());
        tick(5);
        input = std::make_unique<SdlInput>(game::keyboardBindings(), game::gamepadBindings(), sdlLog);
    }
    void TearDown() override {
        input.reset();
        SDL_Quit();
    }
    /// Hands every waiting SDL event to the input, then runs a tick.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            input->handle(e, stage());
        }
        tick(1);
    }
    void key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        EXPECT_TRUE(input->handle(e, stage()));
    }

    std::ostringstream sdlLog;
    std::unique_ptr<SdlInput> input;
};

TEST_F(SdlKeys, ArrowsAndLettersByScancodeHoldTheirControlsAndRepeatsSendNothing) {
    key(SDL_SCANCODE_D, true);
    tick(2);
    EXPECT_EQ(body().rightpressed, 1);
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_EQ(input->fingersDown(), 2u);
    key(SDL_SCANCODE_SPACE, true, true);
    key(SDL_SCANCODE_D, true, true);
    EXPECT_EQ(input->fingersDown(), 2u);
    EXPECT_EQ(buttons().jumpPressed, 1);
    key(SDL_SCANCODE_SPACE, false);
    key(SDL_SCANCODE_D, false);
    tick(1);
    EXPECT_EQ(body().rightpressed, 0);
    EXPECT_EQ(buttons().jumpPressed, 0);
    EXPECT_EQ(input->fingersDown(), 0u);
    // A repeat with no press before it (a key held while the window came back) sends nothing.
    key(SDL_SCANCODE_W, true, true);
    EXPECT_EQ(input->fingersDown(), 0u);
    // A key bound to nothing touches nothing; one held when the window loses focus is lifted.
    key(SDL_SCANCODE_Q, true);
    EXPECT_EQ(input->fingersDown(), 0u);
    key(SDL_SCANCODE_UP, true);
    tick(1);
    EXPECT_EQ(pad().upPressed, 1);
    input->releaseAll(stage());
    EXPECT_EQ(pad().upPressed, 0);
    EXPECT_EQ(input->fingersDown(), 0u);
}

TEST_F(SdlKeys, AVirtualGamepadHoldsThePadJumpsOpensTheSettingsAndLetsGoWhenPulledOut) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) {
        GTEST_SKIP() << "no virtual joystick in this SDL: " << SDL_GetError();
    }
    pump();
    ASSERT_EQ(input->padsOpen(), 1u) << sdlLog.str();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    auto button = [&](SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        pump();
    };
    auto axis = [&](SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        pump();
    };

    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(body().rightpressed, 1);
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(body().rightpressed, 0);

    // The stick: inside the dead zone nothing, past it the direction, back to the middle lifts it.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -6000);
    EXPECT_EQ(body().leftpressed, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(body().leftpressed, 1);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(body().leftpressed, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -30000); // up
    EXPECT_EQ(pad().upPressed, 1);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(pad().upPressed, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 30000); // down
    EXPECT_EQ(pad().downPressed, 1);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    tick(30);

    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(buttons().jumpPressed, 1);
    EXPECT_EQ(anim().currentLabel(), "jump1");
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(buttons().jumpPressed, 0);
    tick(60);

    button(SDL_CONTROLLER_BUTTON_START, true);
    button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(root().settingsShow, 1);
    button(SDL_CONTROLLER_BUTTON_BACK, true);
    button(SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(root().settingsShow, 0);

    // Pulled out with the d-pad held: its finger lifts and the pad is closed. (SDL itself lets go of
    // the buttons of a pad pulled out; the removal alone, as here, must lift them too.)
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(body().leftpressed, 1);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = SDL_JoystickInstanceID(joystick);
    EXPECT_TRUE(input->handle(removed, stage()));
    EXPECT_EQ(input->padsOpen(), 0u);
    EXPECT_EQ(input->fingersDown(), 0u);
    EXPECT_EQ(body().leftpressed, 0);
    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    pump();
    EXPECT_EQ(input->padsOpen(), 0u);
#else
    GTEST_SKIP() << "SDL before 2.0.14 has no virtual joystick";
#endif
}

} // namespace
