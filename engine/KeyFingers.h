// KeyFingers: keys and gamepad buttons held on the on-screen controls as extra fingers.
//
// A game made for touch screens is played on a desktop by keys: each bound key is a finger of its own
// that touches the centre of its control (an instance path from the root, as a touch script names it)
// when the key goes down, stays there while the key is held, and lifts where it went down when the key
// comes up. The touches are the same touch begin and end that a finger on the screen makes, so the
// game sees nothing new: two keys held are two fingers, a key on a control that a panel covers touches
// the panel, a key whose control does not exist (yet) touches nothing.
//
// The translator is two parts, so that each can be tested alone:
//   - KeyFingers turns key presses and releases into KeyTouch values (begin or end, the finger, the
//     target path) by a table. A press of a key already held, a key repeat and a key the table lacks
//     make nothing; a release of a key not held makes nothing.
//   - StageFingers plays KeyTouch values on a Stage: a begin touches the centre of its target's stage
//     box at that moment (nothing when the path finds no clip or an empty box); the end lifts the
//     finger at the point where its begin touched, and nothing when the begin touched nothing.
//     A target may list several paths, "first|second": the begin touches the first whose clip would
//     take a touch at its centre (a start button while it is armed), else the last path's centre.
// A stick axis is two keys (its negative and positive side) held while the axis is out of its dead
// zone (StickAxis).
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Stage;

/// The keys and gamepad inputs that can hold a control; the backend maps its own codes onto these.
enum class InputKey : std::uint8_t {
    // Keyboard.
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Z,
    E,
    Enter,
    X,
    // Gamepad: the d-pad, the left stick's four directions, the face buttons by place, Start and Back.
    PadLeft,
    PadRight,
    PadUp,
    PadDown,
    StickLeft,
    StickRight,
    StickUp,
    StickDown,
    PadSouth,
    PadWest,
    PadStart,
    PadBack,
};

/// One row of a key table: the key and the instance path, from the root, of the control it holds (or
/// several, "first|second", see StageFingers).
struct KeyBinding {
    InputKey key;
    std::string target;
};

/// A touch that a key makes.
struct KeyTouch {
    enum class Phase { Begin, End };
    Phase phase = Phase::Begin;
    int finger = 0;
    std::string target;
    bool operator==(const KeyTouch&) const = default;
};

class KeyFingers {
public:
    /// Row i of `table` touches with finger `firstFinger + i`. A key listed twice keeps its first row.
    KeyFingers(std::vector<KeyBinding> table, int firstFinger);

    /// The begin of `key`'s finger; nothing for a repeat, a key already held or a key not in the table.
    std::optional<KeyTouch> press(InputKey key, bool repeat = false);
    /// The end of `key`'s finger; nothing when the key is not held.
    std::optional<KeyTouch> release(InputKey key);
    /// The ends of every key held, in table order (the window lost its focus, a gamepad went away).
    std::vector<KeyTouch> releaseAll();

    bool held(InputKey key) const;
    /// The finger of `key`, or -1 when the table lacks it.
    int fingerOf(InputKey key) const;
    const std::vector<KeyBinding>& table() const { return table_; }

private:
    const KeyBinding* row(InputKey key, int& finger) const;

    std::vector<KeyBinding> table_;
    int firstFinger_;
    std::vector<bool> held_; ///< by table row
};

/// Plays key touches on a stage (see the top of this file).
class StageFingers {
public:
    void play(const KeyTouch& touch, Stage& stage);
    void play(const std::optional<KeyTouch>& touch, Stage& stage) {
        if (touch) {
            play(*touch, stage);
        }
    }
    void play(const std::vector<KeyTouch>& touches, Stage& stage) {
        for (const KeyTouch& t : touches) {
            play(t, stage);
        }
    }
    /// Fingers down now.
    std::size_t down() const { return down_.size(); }

private:
    std::map<int, Point> down_; ///< finger -> where it touched
};

/// A stick axis as two keys: out past `press` on one side holds that side's key, back within `release`
/// lifts it (a dead zone with a margin, so a stick resting near the edge does not chatter). Values are
/// SDL's, -32768 to 32767.
class StickAxis {
public:
    static constexpr int kPress = 12000;
    static constexpr int kRelease = 8000;

    StickAxis(InputKey negative, InputKey positive) : negative_(negative), positive_(positive) {}
    /// The touches that the axis moving to `value` makes through `fingers`.
    std::vector<KeyTouch> move(int value, KeyFingers& fingers);

private:
    InputKey negative_;
    InputKey positive_;
};

} // namespace engine
