/*
 * Turns the argument list into an Options value in one left-to-right pass, starting from the
 * struct's defaults. Each failure puts its reason in the caller's error string and returns nothing
 * at once, so a half-filled Options never gets out. Numbers go through one strict converter, and
 * the rule that spans two options is checked after the pass.
 */
#include "app/Options.h"

#include <charconv>
#include <string>

namespace app {

namespace {

// Succeeds only when the entire string is one number that fits the type of out. The end pointer
// check turns down "12x"; from_chars itself fails on an empty string, a leading space or plus
// sign, and on overflow.
template <class T> bool whole(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

} // namespace

std::string usage() {
    return "usage: trendle [options]\n"
           "  --assets DIR          the assets folder (default: the one the game was built with)\n"
           "  --save-dir DIR        where the saved store lives (default: the user's preference folder)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --width W --height H  window size (default 1280 x 720); headless: the screen size reported\n"
           "  --fullscreen          fullscreen window\n"
           "  --debug-outlines      outline the invisible floors, walls, zones and hotspots\n"
           "  --screenshot N:FILE   save the window as a BMP after tick N (may repeat)\n"
           "  --frames N            stop after N ticks, at most 10000000 (headless: required)\n"
           "  --headless            run without a window or sound device; prints the state as JSON at the "
           "end\n"
           "  --touches FILE        the touch script to play, headless or in the window (see README)\n"
           "  --arch NAME           headless: the processor architecture to report (e.g. ARM)\n"
           "  --dump-state          window: print the state as JSON when the run ends, as headless does\n"
           "  --verbose             print timing figures (headless: the time of each 10000 ticks)\n";
}

// A repeated option overwrites its earlier value, except --screenshot, which adds to the list.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own
        // step then passes over it. The value is not inspected: "--assets --headless" names a
        // folder called --headless. The reference a stays on the option itself, so later messages
        // still name it.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        auto number = [&](auto& out) {
            const std::string* v = value();
            if (!v) {
                return false;
            }
            // The sign test matters for the int fields, width and height; for the unsigned ones
            // from_chars already refuses a minus.
            if (!whole(*v, out) || out < 0) {
                error = a + " expects a whole number, not \"" + *v + "\"";
                return false;
            }
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option later in the line still fails.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--debug-outlines") {
            o.debugOutlines = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--dump-state") {
            o.dumpState = true;
        } else if (a == "--frames") {
            if (!number(o.frames)) {
                return std::nullopt;
            }
            if (o.frames > kMaxFrames) {
                error = "--frames must be at most " + std::to_string(kMaxFrames);
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!number(o.seed)) {
                return std::nullopt;
            }
        } else if (a == "--width" || a == "--height") {
            // Binding to the chosen field lets both options share the conversion and the range
            // check.
            int& out = a == "--width" ? o.width : o.height;
            if (!number(out)) {
                return std::nullopt;
            }
            if (out < 16 || out > 16384) {
                error = a + " must be from 16 to 16384";
                return std::nullopt;
            }
        } else if (a == "--assets" || a == "--save-dir" || a == "--touches" || a == "--arch") {
            const std::string* v = value();
            if (!v) {
                return std::nullopt;
            }
            if (a == "--assets") {
                o.assets = *v;
            } else if (a == "--save-dir") {
                o.saveDir = *v;
            } else if (a == "--touches") {
                o.touches = *v;
            } else {
                o.arch = *v;
            }
        } else if (a == "--screenshot") {
            const std::string* v = value();
            if (!v) {
                return std::nullopt;
            }
            // The first colon splits the value, so the file name may hold more: "120:a:b.bmp" is
            // tick 120 and file "a:b.bmp".
            const auto colon = v->find(':');
            std::uint64_t tick = 0;
            // The missing colon must be tested by itself: npos + 1 wraps to 0, so "120" would
            // otherwise pass as tick 120 with file "120". An empty tick fails in whole, and "120:"
            // fails the last test.
            if (colon == std::string::npos || !whole(v->substr(0, colon), tick) || colon + 1 == v->size()) {
                error = "--screenshot expects TICK:FILE, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.screenshots.emplace_back(tick, v->substr(colon + 1));
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order. An explicit
    // --frames 0 counts as missing, since 0 is also the default.
    if (o.headless && o.frames == 0 && !o.help) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    return o;
}

} // namespace app
