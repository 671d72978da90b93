// The timelines' own JSON reader against nlohmann's: for every text it reads, the same values of the
// same kinds, and the same Symbol or LoadError from the timeline's reading; every text it refuses goes to
// nlohmann's reader, whose message then stands.
#include "engine/JsonTree.h"

#include "engine/JsonText.h"
#include "engine/SymbolLibrary.h"
#include "fuzz/TimelineText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::JsonTree;
using engine::SymbolLibrary;

/// The Symbol or LoadError of `text`, as a text of all their fields.
std::string outcome(const engine::Result<engine::Symbol>& result) {
    // One text for both results lets a single comparison cover success and failure; a Symbol on
    // one side and a LoadError on the other show up as different texts.
    return result.ok() ? timeline_text::of(result.value()) : timeline_text::of(result.error());
}

/// Checks that the tree of `text` (when read) holds nlohmann's values and that both ways give the same
/// Symbol or LoadError; returns whether the tree read it.
bool expectSameBothWays(const std::string& text, const std::string& file, std::string_view expectedName) {
    // The check has two levels. The values are compared only when the tree took the text, since a
    // refused one leaves nothing to compare; the timeline's reading is compared in either case,
    // which covers the way through nlohmann's reader after a refusal.
    JsonTree tree;
    const bool read = tree.read(text);
    if (read) {
        // A text that the tree takes but nlohmann's reader does not is a failure by itself: the
        // tree may be stricter, never more lenient.
        const auto document = engine::parseJsonText(text, file, "");
        EXPECT_TRUE(document.ok()) << "nlohmann's reader refuses what the tree read: " << text;
        if (document.ok()) {
            EXPECT_EQ(timeline_text::of(tree.toJson()), timeline_text::of(document.value())) << text;
        }
    }
    EXPECT_EQ(outcome(SymbolLibrary::parse(text, file, expectedName)),
              outcome(SymbolLibrary::parseThroughNlohmann(text, file, expectedName)))
        << text;
    // The caller decides whether a refusal was expected: the table holds both kinds, while the
    // game's own timelines should have none.
    return read;
}

TEST(JsonTree, ReadsWhatItCanExactlyAsNlohmannDoesAndRefusesTheRest) {
    // `read`: whether the tree takes the text itself.
    struct Case {
        std::string text;
        // This speaks of the JSON alone, not of a usable timeline: "[1,2]" and "3" are taken by
        // the tree although neither is a symbol. What the timeline's reading makes of them is not
        // written down here; it only has to be the same both ways.
        bool read;
    };
    // The open start of a 30-frame symbol: each case adds one layer and closes the array and the
    // object itself. The frame count matters to cases such as "to":31, one past the end.
    const std::string layer = R"({"symbol":"A","frames":30,"layers":[)";
    // The number cases sit on both sides of a limit. 18446744073709551615 (2^64 - 1) and
    // -9223372036854775808 (-2^63) are taken, and one step further out is refused; 1e308 is taken,
    // 1e999 is not. The labels' 4294967297 and -4294967295 would both turn into 1 if cut to 32
    // bits, a frame that exists, so a careless narrowing would pass for a good label. A repeated
    // name is refused even when sixteen other members stand between the two, as with "a" in
    // "extra".
    const std::vector<Case> cases = {
        // Timelines, with every field the reader takes.
        {R"({"symbol":"A","frames":40,"labels":[["run",20],["jump1",30]],
            "layers":[{"kind":"clip","symbol":"Head","name":"head","from":2,"to":39,"x":3,"y":-4.5,"sx":1e0,
                       "sy":0.25,"rot":-90,"alpha":0.5,"visible":false,"tween":true,
                       "keys":[{"frame":2,"y":4},{"frame":10,"y":4,"tween":true},{"frame":20,"rot":1.5E+2}]},
                      {"kind":"art","art":"tutTitle","from":1,"to":5},
                      {"kind":"rect","name":"butt","w":120,"h":60,"left":-0,"top":-0.0,"color":"#ff8800"},
                      {"kind":"text","name":"total","text":"0 \"quoted\" \\ \/ \b\f\n\r\t","size":24,
                       "color":"#ffffff80","w":200,"h":32,"align":"right"}],
            "sounds":[{"frame":21,"file":"step.mp3"},{"frame":3,"file":"v.mp3","sync":"stream","loop":true},
                      {"frame":30,"file":"w.mp3","sync":"stream"}]})",
         true},
        {" \t\r\n{\"symbol\":\"A\",\"frames\":1} \n", true},
        {R"({"frames":1,"symbol":"A","labels":[],"layers":[],"sounds":[],"extra":[null,true,{},[[]]]})",
         true},
        // Every kind of value where the reader wants another, or where its range ends.
        {R"({"symbol":"A","frames":1.0})", true},
        {R"({"symbol":"A","frames":1e0})", true},
        {R"({"symbol":"A","frames":-1})", true},
        {R"({"symbol":"A","frames":-0})", true},
        {R"({"symbol":"A","frames":1000001})", true},
        {R"({"symbol":"A","frames":2147483648})", true},
        {R"({"symbol":"A","frames":18446744073709551615})", true},
        {R"({"symbol":"A","frames":-9223372036854775808})", true},
        {R"({"symbol":"A","frames":true})", true},
        {R"({"symbol":"A","frames":null})", true},
        {R"({"symbol":7,"frames":1})", true},
        {R"({"symbol":"","frames":1})", true},
        {R"({"symbol":"B","frames":1})", true},
        {"[1,2]", true},
        {"\"A\"", true},
        {"3", true},
        {R"({"symbol":"A","frames":3,"labels":[["run",4294967297]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["run",18446744073709551615]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["run",-4294967295]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["run",1.0]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["run",1],["run",2]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["",1]]})", true},
        {R"({"symbol":"A","frames":3,"labels":[["a",1,2]]})", true},
        {R"({"symbol":"A","frames":3,"labels":{"run":1}})", true},
        {layer + R"({"kind":"blob"}]})", true},
        {layer + R"({"kind":"clip"}]})", true},
        {layer + R"(7]})", true},
        {layer + R"({"symbol":"X","from":2,"to":1}]})", true},
        {layer + R"({"symbol":"X","to":31}]})", true},
        {layer + R"({"symbol":"X","x":"left"}]})", true},
        {layer + R"({"symbol":"X","x":1e308,"y":-1e308,"rot":4.9e-324}]})", true},
        {layer + R"({"symbol":"X","visible":1}]})", true},
        {layer + R"({"symbol":"X","keys":{}}]})", true},
        {layer + R"({"symbol":"X","keys":[{"x":1}]}]})", true},
        {layer + R"({"symbol":"X","keys":[{"frame":3},{"frame":2}]}]})", true},
        {layer + R"({"symbol":"X","keys":[{"frame":1,"x":2},{"frame":5,"tween":true},{"frame":5,"y":1}]}]})",
         true},
        {layer + R"({"symbol":"X","keys":[{"frame":4,"x":2},{"frame":9,"x":"far"}]}]})", true},
        {layer + R"({"kind":"rect","color":"red"}]})", true},
        {layer + R"({"kind":"rect","color":"#12345g"}]})", true},
        {layer + R"({"kind":"rect","w":-1}]})", true},
        {layer + R"({"kind":"text","align":"middle"}]})", true},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":1}]})", true},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":1,"file":"a.mp3","sync":"later"}]})", true},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":1,"file":""}]})", true},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":4,"file":"a.mp3"}]})", true},
        // What the tree leaves to nlohmann's reader: its values or its message stand.
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X\u0041"}]})", false},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"\ud83d\ude00"}]})", false},
        {"{\"symbol\":\"A\",\"frames\":3,\"layers\":[{\"symbol\":\"caf\xc3\xa9\"}]}", false},
        {"{\"symbol\":\"A\",\"frames\":3,\"layers\":[{\"symbol\":\"\xff\xfe\"}]}", false},
        {"{\"symbol\":\"A\",\"frames\":3,\"layers\":[{\"symbol\":\"a\tb\"}]}", false},
        {std::string("{\"symbol\":\"A\",\"frames\":3,\"layers\":[{\"symbol\":\"a\0b\"}]}", 48), false},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"a\qb"}]})", false},
        {R"({"symbol":"A","frames":18446744073709551616})", false},
        {R"({"symbol":"A","frames":-9223372036854775809})", false},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X","x":1e999}]})", false},
        {R"({"symbol":"A","frames":-1e400})", false},
        {R"({"symbol":"A","frames":1,"frames":2})", false},
        {R"({"symbol":"A","frames":2,"layers":[{"symbol":"X","x":1,"y":2,"x":3}]})", false},
        {R"({"symbol":"A","frames":2,"extra":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,
             "k":11,"l":12,"m":13,"n":14,"o":15,"p":16,"q":17,"a":18}})",
         false},
        {"", false},
        {" \n ", false},
        {"{\"symbol\":\"A\",\n \"frames\": 3,,}", false},
        {R"({"symbol":"A","frames":3} x)", false},
        {R"({"symbol":"A","frames":3}{})", false},
        {R"({"symbol":"A","frames":01})", false},
        {R"({"symbol":"A","frames":+1})", false},
        {R"({"symbol":"A","frames":1.})", false},
        {R"({"symbol":"A","frames":.5})", false},
        {R"({"symbol":"A","frames":1e})", false},
        {R"({"symbol":"A","frames":-})", false},
        {R"({"symbol":"A","frames":3,"labels":[["run",1],]})", false},
        {R"({"symbol":"A","frames":3,})", false},
        {R"({"symbol":"A" "frames":3})", false},
        {R"({"symbol":"A","frames":tru})", false},
        {R"({"symbol":"A","frames":nul})", false},
        {R"({'symbol':"A","frames":3})", false},
        {R"({"symbol":"A","frames":3)", false},
        {R"({"symbol":"A","frames":3]})", false},
        {R"({"symbol":"A)", false},
        {"\xef\xbb\xbf{\"symbol\":\"A\",\"frames\":1}", false},
        {"{\"symbol\":\"A\",\"frames\":1}\f", false},
        {"/* note */{\"symbol\":\"A\",\"frames\":1}", false},
        {std::string(JsonTree::kDeepestNesting + 1, '[') + std::string(JsonTree::kDeepestNesting + 1, ']'),
         false},
        {std::string(100000, '['), false},
    };
    for (const Case& c : cases) {
        // "A" is the expected symbol name for every case, so the one whose symbol is "B" exercises
        // a mismatch of names. The check of the deepest nesting after the loop and the table's
        // case one level deeper fix the limit from both sides.
        EXPECT_EQ(expectSameBothWays(c.text, "t.json", "A"), c.read) << c.text;
    }
    // The deepest nesting the tree takes.
    EXPECT_TRUE(expectSameBothWays(std::string(JsonTree::kDeepestNesting, '[') +
                                       std::string(JsonTree::kDeepestNesting, ']'),
                                   "t.json", "A"));
}

// The table holds small, made-up texts; this runs the same comparison over the timelines in the
// assets folder, so a form that the table lacks but a real file uses is still noticed.
TEST(JsonTree, EveryTimelineOfTheGameReadsToTheSameSymbolBothWaysAndWithoutNlohmann) {
    const std::filesystem::path folder = std::filesystem::path(TRENDLE_ASSETS_DIR) / "timelines";
    int files = 0;
    // Refusals are collected instead of failing on the spot, so the message can give their number.
    // Its call of front() is reached only when the expectation fails, and then the list is not
    // empty.
    std::vector<std::string> refused;
    // The iterator does not go into subfolders: only files directly in the folder are read.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Binary mode hands over the bytes as they are on disk, with no translation of line ends
        // on any platform.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file's name without its extension serves as the expected symbol name.
        const std::string stem = entry.path().stem().string();
        if (!expectSameBothWays(text.str(), entry.path().string(), stem)) {
            refused.push_back(stem);
        }
        // Two equal LoadErrors would satisfy the comparison above, so success has to be asked for
        // separately. The assertion ends the test at the first file that does not load.
        ASSERT_TRUE(SymbolLibrary::parse(text.str(), entry.path().string(), stem).ok()) << stem;
        ++files;
    }
    // Guards against a test that passes because it read nothing: with an empty folder the loop has
    // no turns and every other check holds.
    EXPECT_GT(files, 900);
    // Each one refused would be read twice over, the second time by the slower reader.
    EXPECT_TRUE(refused.empty()) << refused.size() << " refused, the first " << refused.front();
}

TEST(JsonTree, ATreeOfNlohmannsDocumentHoldsItsValues) {
    // The path of the texts that the tree refuses: nlohmann's document, then the tree over it.
    const std::string text =
        R"({"b":[1,-2,3.5,"\u00e9",true,null,{}],"a":{"c":[[]],"d":18446744073709551615}})";
    const auto document = engine::parseJsonText(text, "t.json", "");
    ASSERT_TRUE(document.ok());
    JsonTree tree;
    tree.readFrom(document.value());
    // Covers the whole document at once, nested and empty containers included. The checks below go
    // through find(), the index and the typed getters instead, which a text of the whole does not
    // exercise.
    EXPECT_EQ(timeline_text::of(tree.toJson()), timeline_text::of(document.value()));
    const auto b = tree.root().find("b");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->size(), 7u);
    // The escape has become the two UTF-8 bytes of the letter.
    EXPECT_EQ((*b)[3].string(), "\xc3\xa9");
    // A negative number must be marked as a signed integer, or a reader of natural numbers could
    // take -2 for a huge value.
    EXPECT_TRUE((*b)[1].isInteger() && !(*b)[1].isUnsigned());
    // 2^64 - 1 fits neither a signed 64-bit integer nor, exactly, a double, so the equality holds
    // only if the value stays unsigned all the way.
    EXPECT_EQ(tree.root().find("a")->find("d")->natural(), 18446744073709551615u);
    // A missing name gives an empty optional, and so does asking a value that is no object, so
    // callers need not check the kind first.
    EXPECT_FALSE(tree.root().find("e").has_value());
    EXPECT_FALSE((*b)[0].find("b").has_value()) << "a number has no members";
}

} // namespace
