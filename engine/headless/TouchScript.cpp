#include "engine/headless/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

namespace engine::headless {

namespace {

bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

template <class T> bool parseWhole(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

Result<TouchScript> TouchScript::parse(const std::string& text, const std::string& file) {
    TouchScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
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
        if (w.size() != targetAt + 1) {
            return fail("expected one target (\"x,y\" or an instance path) at the end");
        }
        const std::string& target = w[targetAt];
        const auto comma = target.find(',');
        if (comma != std::string::npos) {
            if (!parseNumber(target.substr(0, comma), e.point.x) ||
                !parseNumber(target.substr(comma + 1), e.point.y)) {
                return fail("expected a point \"x,y\" of two numbers");
            }
        } else {
            e.path = target;
        }
        script.events_.push_back(std::move(e));
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void TouchScript::dispatch(std::uint64_t frame, Stage& stage) const {
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, std::uint64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        Point p = it->point;
        if (!it->path.empty()) {
            const Clip* target = stage.root().find(it->path);
            const Rect box = target ? target->stageBounds() : Rect{};
            if (!target || box.empty) {
                stage.log() << "touch script line " << it->line << ": nothing to touch at \""
                            << printable(it->path) << "\"\n";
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
            stage.touchBegin(0, p);
            stage.touchEnd(0, p);
            break;
        }
    }
}

void runFrames(Stage& stage, Audio& audio, std::uint64_t frames, const TouchScript* script) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        const std::uint64_t next = stage.tickCount() + 1;
        if (script) {
            script->dispatch(next, stage);
        }
        audio.advance(1000.0 / stage.frameRate());
        stage.tick();
    }
}

} // namespace engine::headless
