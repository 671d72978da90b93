// TouchScript: touches to play into a headless run, frame by frame.
//
// The text format, one event a line ('#' starts a comment; blank lines are ignored):
//
//     <frame> down <finger> <target>     a finger touches the screen
//     <frame> move <finger> <target>     it slides to another place
//     <frame> up   <finger> <target>     it lifts there
//     <frame> tap  <target>              finger 0 goes down and up at once
//
// <frame> is the tick before which the event is dispatched (1 = before the first tick after start-up;
// events of one frame go in file order). <finger> is a whole number >= 0. <target> is either a point
// "x,y" in stage units (the design area: 1024 x 768, origin top-left) or an instance path from the root
// ("control.right", "(loadgraphic_1118).butt"), meaning the centre of that clip's stage box at the
// moment of the event; a path that finds nothing is reported (with the script's file and line) and the
// event is skipped.
#pragma once

#include "engine/Geometry.h"
#include "engine/LoadError.h"
#include "engine/Stage.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace engine::headless {

class TouchScript {
public:
    enum class Action { Down, Move, Up, Tap };
    struct Event {
        std::uint64_t frame = 1;
        Action action = Action::Tap;
        int finger = 0;
        std::uint32_t path = 0; ///< index into paths(); 0 (the empty path) when the target is a point
        Point point;
        int line = 0;
    };

    /// Parses a script; `file` names it in errors (which give its line and column and quote the line,
    /// with bytes that are not printable ASCII written as `\xNN`).
    static Result<TouchScript> parse(const std::string& text, const std::string& file);
    /// The same, reading the script a line at a time: a long script costs its events, not its text.
    static Result<TouchScript> parse(std::istream& in, const std::string& file);

    /// Dispatches the events of `frame` to the stage. Unresolvable paths are reported on the stage's log.
    void dispatch(std::uint64_t frame, Stage& stage) const;

    const std::vector<Event>& events() const { return events_; }
    /// The instance path an event aims at; empty for a point.
    const std::string& pathOf(const Event& e) const { return paths_[e.path]; }

private:
    std::string file_;
    std::vector<Event> events_;      ///< sorted by frame, file order within a frame
    std::vector<std::string> paths_; ///< each path once, the empty one first
};

/// Runs `frames` ticks on `stage`: before each, the script's events of that tick and one frame of
/// audio time (1000 / frame rate ms).
void runFrames(Stage& stage, Audio& audio, std::uint64_t frames, const TouchScript* script);

} // namespace engine::headless
