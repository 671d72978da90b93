// SdlInput: the keyboard and the gamepads as extra fingers on the on-screen controls (KeyFingers).
//
// Keys are read by their place on the keyboard (scancodes), so W/A/S/D sit under the left hand on any
// layout: the arrows and W/A/S/D, Space and Z, E, Enter (either) and X map to InputKey; what each holds
// is the table given. Every keyboard row is its own finger, from kFirstKeyFinger.
//
// Gamepads come through SDL's game controller API, so every pad with a mapping reads the same: the
// d-pad, the left stick (StickAxis: a dead zone, then one key a side), the south and west face buttons,
// Start and Back. A pad is opened when SDL reports it (also those plugged in before the start) and
// closed when it goes; its held fingers lift then. Pad n (counting the pads connected at once from 0)
// touches with fingers kFirstPadFinger + n * kFingersPerPad onward, at most kMaxPads at once.
//
// Events reach the game between ticks, as every touch does. Without the game controller subsystem
// (SDL built without it, or it fails to start) the keyboard still works; the reason is logged once.
#pragma once

#include "engine/KeyFingers.h"

#include <SDL.h>
#include <iosfwd>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class Stage;
}

namespace engine::sdl {

class SdlInput {
public:
    static constexpr int kFirstKeyFinger = 100;
    static constexpr int kFirstPadFinger = 200;
    static constexpr int kFingersPerPad = 50;
    static constexpr int kMaxPads = 16; ///< fingers up to 999; touch-screen fingers start at 1000

    /// Starts SDL's game controller subsystem (pads already plugged in are announced by events).
    SdlInput(std::vector<KeyBinding> keyboard, std::vector<KeyBinding> gamepad, std::ostream& log);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Handles a keyboard or game controller event; false for any other event (nothing is done then).
    bool handle(const SDL_Event& event, Stage& stage);
    /// Lifts every finger a key or a pad holds (the window lost its focus: key and pad releases that
    /// happen while it is away are not reported).
    void releaseAll(Stage& stage);

    /// The InputKey of a keyboard key, or nothing for a key that holds no control.
    static std::optional<InputKey> keyOf(SDL_Scancode code);
    /// The InputKey of a game controller button, or nothing.
    static std::optional<InputKey> buttonOf(Uint8 button);

    std::size_t padsOpen() const { return pads_.size(); }
    /// Fingers down now, of keys and pads together.
    std::size_t fingersDown() const { return stageFingers_.down(); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        int slot = 0;
        KeyFingers fingers;
        StickAxis stickX{InputKey::StickLeft, InputKey::StickRight};
        StickAxis stickY{InputKey::StickUp, InputKey::StickDown};
    };

    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id, Stage& stage);
    Pad* pad(SDL_JoystickID id);

    std::ostream& log_;
    bool controllersStarted_ = false;
    KeyFingers keys_;
    std::vector<KeyBinding> padTable_;
    std::map<SDL_JoystickID, Pad> pads_;
    StageFingers stageFingers_;
};

} // namespace engine::sdl
