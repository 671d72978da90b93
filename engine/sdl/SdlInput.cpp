/*
 * Turns SDL keyboard and gamepad events into finger touches on the stage. handle() maps a scancode
 * or button to an InputKey, asks the KeyFingers of the keyboard or of that pad what changes, and
 * plays the result through the one shared stageFingers_. Pads are found by SDL's instance id, and
 * each holds a slot that fixes its range of finger numbers. A pad's events have an effect only
 * between openPad() and closePad(), and closing lifts its fingers first.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/Stage.h"

#include <ostream>
#include <utility>

namespace engine::sdl {

SdlInput::SdlInput(std::vector<KeyBinding> keyboard, std::vector<KeyBinding> gamepad, std::ostream& log)
    : log_(log), keys_(std::move(keyboard), kFirstKeyFinger), padTable_(std::move(gamepad)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        // The destructor stops the subsystem only if this start succeeded, which keeps SDL's start
        // and quit calls paired.
        controllersStarted_ = true;
    } else {
        log_ << "no gamepads: " << SDL_GetError() << "\n";
    }
}

SdlInput::~SdlInput() {
    // Controllers are closed while their subsystem still runs. No finger is lifted here, as there
    // is no stage to play it on.
    for (auto& [id, p] : pads_) {
        SDL_GameControllerClose(p.controller);
    }
    if (controllersStarted_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<InputKey> SdlInput::keyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_LEFT:
        return InputKey::Left;
    case SDL_SCANCODE_RIGHT:
        return InputKey::Right;
    case SDL_SCANCODE_UP:
        return InputKey::Up;
    case SDL_SCANCODE_DOWN:
        return InputKey::Down;
    case SDL_SCANCODE_A:
        return InputKey::A;
    case SDL_SCANCODE_D:
        return InputKey::D;
    case SDL_SCANCODE_W:
        return InputKey::W;
    case SDL_SCANCODE_S:
        return InputKey::S;
    case SDL_SCANCODE_SPACE:
        return InputKey::Space;
    case SDL_SCANCODE_Z:
        return InputKey::Z;
    case SDL_SCANCODE_E:
        return InputKey::E;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys give one InputKey, so the bindings cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
        return InputKey::Enter;
    case SDL_SCANCODE_X:
        return InputKey::X;
    default:
        return std::nullopt;
    }
}

std::optional<InputKey> SdlInput::buttonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return InputKey::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return InputKey::PadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return InputKey::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return InputKey::PadDown;
    case SDL_CONTROLLER_BUTTON_A:
        return InputKey::PadSouth;
    case SDL_CONTROLLER_BUTTON_X:
        return InputKey::PadWest;
    case SDL_CONTROLLER_BUTTON_START:
        return InputKey::PadStart;
    case SDL_CONTROLLER_BUTTON_BACK:
        return InputKey::PadBack;
    default:
        return std::nullopt;
    }
}

// Null for a pad that was never opened or is already closed. The pointer stays valid until
// closePad() erases that entry.
SdlInput::Pad* SdlInput::pad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    return it == pads_.end() ? nullptr : &it->second;
}

void SdlInput::openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    // A device index shifts as pads come and go, while the instance id stays with one connection,
    // so the map is keyed by the id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.count(id) != 0) {
        return; // unknown, or already open (a pad present at the start may be announced twice)
    }
    auto taken = [this](int slot) {
        for (const auto& [other, p] : pads_) {
            if (p.slot == slot) {
                return true;
            }
        }
        return false;
    };
    // The lowest free slot is taken, so numbers are reused: with slots 0 and 2 in use a new pad
    // gets 1 and touches from finger 200 + 1 * 50 = 250. The last slot, 15, starts at 950.
    int slot = 0;
    while (slot < kMaxPads && taken(slot)) {
        ++slot;
    }
    // A pad beyond the limit is not opened, so its later events find no Pad and do nothing.
    if (slot >= kMaxPads) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log_ << "cannot open gamepad " << deviceIndex << ": " << SDL_GetError() << "\n";
        return;
    }
    pads_.emplace(id, Pad{controller, slot, KeyFingers(padTable_, kFirstPadFinger + slot * kFingersPerPad)});
}

void SdlInput::closePad(SDL_JoystickID id, Stage& stage) {
    auto it = pads_.find(id);
    if (it == pads_.end()) {
        return;
    }
    // The pad's KeyFingers knows which fingers are down and goes with the entry, so they are
    // lifted before the erase; otherwise they would stay down on the stage.
    stageFingers_.play(it->second.fingers.releaseAll(), stage);
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

bool SdlInput::handle(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key without an InputKey still counts as handled: true tells the kind of event, not
        // that something was touched.
        if (const auto key = keyOf(event.key.keysym.scancode)) {
            if (event.type == SDL_KEYDOWN) {
                stageFingers_.play(keys_.press(*key, event.key.repeat != 0), stage);
            } else {
                stageFingers_.play(keys_.release(*key), stage);
            }
        }
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        openPad(event.cdevice.which);
        return true;
    // Here `which` is an instance id, whereas in the added event above it is a device index.
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which, stage);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* p = pad(event.cbutton.which);
        const auto key = buttonOf(event.cbutton.button);
        if (p != nullptr && key) {
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                stageFingers_.play(p->fingers.press(*key), stage);
            } else {
                stageFingers_.play(p->fingers.release(*key), stage);
            }
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* p = pad(event.caxis.which)) {
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                // The stick works through the same KeyFingers as the pad's buttons, so
                // releaseAll() on it covers fingers held by either.
                stageFingers_.play(p->stickX.move(event.caxis.value, p->fingers), stage);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                stageFingers_.play(p->stickY.move(event.caxis.value, p->fingers), stage);
            }
        }
        return true;
    default:
        return false;
    }
}

void SdlInput::releaseAll(Stage& stage) {
    stageFingers_.play(keys_.releaseAll(), stage);
    for (auto& [id, p] : pads_) {
        stageFingers_.play(p.fingers.releaseAll(), stage);
    }
}

} // namespace engine::sdl
