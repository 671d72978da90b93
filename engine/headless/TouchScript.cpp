/*
 * Turns a text of touch commands into events sorted by frame and plays them into a stage. Parsing
 * stops at the first bad line and returns an error quoting it; otherwise each event holds either a
 * point or an index into a shared list of instance paths. Paths are resolved only when an event is
 * dispatched, against the stage as it then stands. The run loop ties it together: for each frame
 * it sends the touches, advances the audio and then ticks the stage.
 */
#include "engine/headless/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <ostream>
#include <sstream>
#include <unordered_map>

namespace engine::headless {

namespace {

bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be used up, so "12px" fails instead of passing as 12.
    return ec == std::errc() && ptr == end;
}

template <class T> bool parseWhole(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

Result<TouchScript> TouchScript::parse(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    return parse(in, file);
}

Result<TouchScript> TouchScript::parse(std::istream& in, const std::string& file) {
    TouchScript script;
    script.file_ = file;
    // Index 0 is taken by an empty path, because dispatch() reads 0 as "use the point". The first
    // real path therefore gets index 1.
    script.paths_.emplace_back();
    // A script names few targets many times over: each path is kept once.
    std::unordered_map<std::string, std::uint32_t> pathIndex;
    // A file is counted first, so that its events fill one block of their size instead of growing into it.
    if (const auto start = in.tellg(); start != std::istream::pos_type(-1)) {
        const auto lines =
            std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        // Counting the newlines used up the input, so it is rewound before the lines are read. A
        // stream that cannot tell its position skips the count and just lets the events grow.
        in.clear();
        in.seekg(start);
        script.events_.reserve(std::size_t(lines) + 1);
    }
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' anywhere starts a comment. Without one, find() gives npos and substr() keeps the
        // whole line.
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.empty()) {
            continue;
        }
        auto fail = [&](const std::string& message) {
            return LoadError{file, lineNo, 1, "", message + " (line: \"" + printable(raw) + "\")"};
        };
        Event e;
        e.line = lineNo;
        if (!parseWhole(w[0], e.frame) || e.frame < 1) {
            return fail("expected a frame number of 1 or more first");
        }
        if (w.size() < 2) {
            return fail("expected down, move, up or tap after the frame");
        }
        const std::string& verb = w[1];
        size_t targetAt = 3;
        if (verb == "tap") {
            e.action = Action::Tap;
            targetAt = 2;
        } else if (verb == "down" || verb == "move" || verb == "up") {
            e.action = verb == "down" ? Action::Down : verb == "move" ? Action::Move : Action::Up;
            if (w.size() < 3 || !parseWhole(w[2], e.finger) || e.finger < 0) {
                return fail("expected a finger number after \"" + printable(verb) + "\"");
            }
        } else {
            return fail("unknown action \"" + printable(verb) + "\" (down, move, up or tap)");
        }
        // A tap names no finger, so "12 tap 40,50" has three words and "12 down 0 40,50" four. A
        // point written with a space after the comma splits into two words and is refused here.
        if (w.size() != targetAt + 1) {
            return fail("expected one target (\"x,y\" or an instance path) at the end");
        }
        const std::string& target = w[targetAt];
        const auto comma = target.find(',');
        // A comma alone decides that the target is a point, so an instance path containing one
        // cannot be addressed.
        if (comma != std::string::npos) {
            if (!parseNumber(target.substr(0, comma), e.point.x) ||
                !parseNumber(target.substr(comma + 1), e.point.y)) {
                return fail("expected a point \"x,y\" of two numbers");
            }
        } else {
            const auto [at, added] =
                pathIndex.try_emplace(target, static_cast<std::uint32_t>(script.paths_.size()));
            if (added) {
                script.paths_.push_back(target);
            }
            e.path = at->second;
        }
        script.events_.push_back(e);
    }
    if (in.bad()) {
        return LoadError{file, lineNo, 0, "", "cannot be read"};
    }
    const auto byFrame = [](const Event& a, const Event& b) { return a.frame < b.frame; };
    // dispatch() searches by frame and needs this order. The sort is stable because events of one
    // frame must keep their file order, such as a down before its up.
    if (!std::is_sorted(script.events_.begin(), script.events_.end(), byFrame)) {
        std::stable_sort(script.events_.begin(), script.events_.end(), byFrame);
    }
    // The reservation counted every line: 1000 lines holding 100 events exceed the bound of 264,
    // so the spare room is given back.
    if (script.events_.capacity() > script.events_.size() * 2 + 64) {
        script.events_.shrink_to_fit(); // a script of mostly comments
    }
    return script;
}

void TouchScript::dispatch(std::uint64_t frame, Stage& stage) const {
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, std::uint64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        Point p = it->point;
        if (it->path != 0) {
            const std::string& path = paths_[it->path];
            // Looked up anew for each event, so an earlier touch in the same frame that moves or
            // removes the clip is taken into account.
            const Clip* target = stage.root().find(path);
            const Rect box = target ? target->stageBounds() : Rect{};
            if (!target || box.empty) {
                stage.log() << printable(file_) << ":" << it->line << ": nothing to touch at \""
                            << printable(path) << "\"\n";
                // Only this event is dropped; the script's other events still run.
                continue;
            }
            p = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
        switch (it->action) {
        case Action::Down:
            stage.touchBegin(it->finger, p);
            break;
        case Action::Move:
            stage.touchMove(it->finger, p);
            break;
        case Action::Up:
            stage.touchEnd(it->finger, p);
            break;
        case Action::Tap:
            // Both halves of a tap reach the stage before its next tick, always as finger 0.
            stage.touchBegin(0, p);
            stage.touchEnd(0, p);
            break;
        }
    }
}

void runFrames(Stage& stage, Audio& audio, std::uint64_t frames, const TouchScript* script) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        // Script frame n is sent just before the stage's n-th tick. Counting from tickCount()
        // rather than i lets a later call carry on: after 100 ticks it starts with frame 101.
        const std::uint64_t next = stage.tickCount() + 1;
        if (script) {
            script->dispatch(next, stage);
        }
        // The frame rate is read again each time round; at 30 frames a second the audio moves by
        // about 33.3 ms. Sounds that end in that step have done so before the tick runs.
        audio.advance(1000.0 / stage.frameRate());
        stage.tick();
    }
}

} // namespace engine::headless
