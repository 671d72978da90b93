// Touch scripts: the events a good script gives, and the errors of bad lines.
#include "engine/headless/TouchScript.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::headless::TouchScript;

// The script is written out of order: the tap on frame 9 stands before the two events on frame 3.
// Comments and blank lines give no events.
TEST(TouchScript, EventsComeInFrameOrderWithTheirTargets) {
    auto script =
        TouchScript::parse("# start\n9 tap a.b\n\n3 down 2 10,20.5  # a finger\n3 up 2 -1,4\n", "s.txt");
    ASSERT_TRUE(script.ok()) << script.error().describe();
    const auto& events = script.value().events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 3u);
    EXPECT_EQ(events[0].action, TouchScript::Action::Down);
    EXPECT_EQ(events[0].finger, 2);
    // The fraction is kept; coordinates are not rounded to whole pixels.
    EXPECT_DOUBLE_EQ(events[0].point.y, 20.5);
    // Two events on one frame keep the order of the script, so the finger goes down before it
    // lifts.
    EXPECT_EQ(events[1].action, TouchScript::Action::Up);
    EXPECT_EQ(script.value().pathOf(events[2]), "a.b");
    // An event aimed at a point has no clip path, which pathOf answers with an empty string.
    EXPECT_EQ(script.value().pathOf(events[0]), "");
    EXPECT_EQ(events[2].line, 2);
}

TEST(TouchScript, BadLinesGiveTheLineAndQuoteItPrintably) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // 18446744073709551616 is 2^64, one more than 64 bits hold, and must fail rather than wrap to
    // 0. Unprintable bytes are quoted as \x and two digits. In the last row the tab separates
    // words, so the action is "t", yet the quoted line shows it as \x09.
    const Case cases[] = {
        {"0 tap a", "s.txt:1:1: expected a frame number of 1 or more first (line: \"0 tap a\")"},
        {"ten tap a", "s.txt:1:1: expected a frame number"},
        {"18446744073709551616 tap a", "s.txt:1:1: expected a frame number"},
        {"\n5", "s.txt:2:1: expected down, move, up or tap after the frame"},
        {"5 down x 1,1", "expected a finger number after \"down\""},
        {"5 down -1 1,1", "expected a finger number after \"down\""},
        {"5 tap", "expected one target"},
        {"5 tap 1,2 3,4", "expected one target"},
        {"5 tap 1,y", "expected a point \"x,y\" of two numbers"},
        {"5 jump a", "unknown action \"jump\""},
        {"5 \x1b[31m\xff tap a",
         "unknown action \"\\x1b[31m\\xff\" (down, move, up or tap) (line: \"5 \\x1b[31m\\xff tap a\")"},
        {"5 tap a\r\n6 t\tap\x01 b",
         "s.txt:2:1: unknown action \"t\" (down, move, up or tap) (line: \"6 t\\x09ap\\x01 b\")"},
    };
    for (const Case& c : cases) {
        auto script = TouchScript::parse(c.text, "s.txt");
        ASSERT_FALSE(script.ok()) << c.text;
        const std::string message = script.error().describe();
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        // Only 0x20 to 0x7e may pass. Where char is signed, a byte such as 0xff is negative and
        // fails the first half of the test.
        for (const char ch : message) {
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "a raw byte in: " << message;
        }
    }
}

} // namespace
