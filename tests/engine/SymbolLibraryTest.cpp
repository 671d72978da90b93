// Timeline files: what loads, and the errors that malformed ones give.
#include "engine/SymbolLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::SymbolLibrary;

// One timeline with a tweened layer, two labels and both kinds of sound, read back through the
// symbol's own queries.
TEST(SymbolLibrary, ATimelineFileGivesFramesLabelsLayersAndSounds) {
    auto s = SymbolLibrary::parse(R"({"symbol":"Anim","frames":40,"labels":[["run",20],["jump1",30]],
        "layers":[{"symbol":"Head","name":"head","from":2,"to":39,"x":3,
                   "keys":[{"frame":10,"y":4,"tween":true},{"frame":20,"y":8}]}],
        "sounds":[{"frame":21,"file":"step.mp3"},{"frame":30,"file":"voice.mp3","sync":"stream"}]})",
                                  "anim.json", "Anim");
    ASSERT_TRUE(s.ok()) << s.error().describe();
    const engine::Symbol& sym = s.value();
    EXPECT_EQ(sym.frames, 40);
    EXPECT_EQ(sym.frameOf("jump1"), 30);
    // The label in force is the latest one at or before the frame: 25 lies between "run" on 20 and
    // "jump1" on 30.
    EXPECT_EQ(sym.currentLabel(25), "run");
    // Frame 5 comes before the first label, which gives an empty name and not an error.
    EXPECT_EQ(sym.currentLabel(5), "");
    ASSERT_EQ(sym.layers.size(), 1u);
    // The key on frame 10 tweens to the one on frame 20, so frame 15 is halfway: 4 + (8 - 4) * 0.5
    // = 6.
    EXPECT_DOUBLE_EQ(sym.layers[0].transformAt(15).y, 6);
    // Neither key sets x, so the layer's own x of 3 holds throughout.
    EXPECT_DOUBLE_EQ(sym.layers[0].transformAt(15).x, 3);
    // Past the last key its value is kept; nothing goes back to the layer's start.
    EXPECT_DOUBLE_EQ(sym.layers[0].transformAt(39).y, 8);
    // The stream sound starts on frame 30 and lasts until 40, the timeline's last frame.
    EXPECT_EQ(sym.sounds[1].until, 40);
}

// Each row is parsed as "t.json" for the class "A", and its fragment must appear somewhere in the
// described error. Some rows therefore pin the whole prefix and others only the place and the
// reason.
TEST(SymbolLibrary, MalformedTimelinesGiveErrorsThatNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "t.json:1:1: malformed JSON"},
        {"{\"symbol\":\"A\",\n \"frames\": 3,,}",
         "t.json:2:14: malformed JSON: syntax error while parsing object key"},
        {"[1,2]", "t.json: expected a timeline object"},
        {R"({"frames":3})", "t.json: /symbol: missing the symbol's class name"},
        {R"({"symbol":"A"})", "t.json: /frames: missing the frame count"},
        {R"({"symbol":"A","frames":0})", "/frames: expected an integer from 1"},
        {R"({"symbol":"A","frames":"3"})", "/frames: expected an integer"},
        {R"({"symbol":"B","frames":3})", "/symbol: names \"B\" but the file is for \"A\""},
        {R"({"symbol":"A","frames":3,"labels":[["run",1],["run",2]]})",
         "/labels/1: label \"run\" defined twice"},
        {R"({"symbol":"A","frames":3,"labels":[["run",4]]})",
         "/labels/0: label \"run\" is on frame 4, outside 1 to 3"},
        {R"({"symbol":"A","frames":3,"labels":{"run":1}})", "/labels: expected an array"},
        {R"({"symbol":"A","frames":3,"layers":[{"kind":"blob"}]})",
         "/layers/0/kind: unknown layer kind \"blob\""},
        {R"({"symbol":"A","frames":3,"layers":[{"kind":"clip"}]})",
         "/layers/0: a clip layer needs \"symbol\""},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X","from":2,"to":1}]})",
         "/layers/0/to: the span ends"},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X","to":9}]})",
         "/layers/0/to: expected an integer from 1 to 3"},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X","x":"left"}]})",
         "/layers/0/x: expected a number"},
        {R"({"symbol":"A","frames":3,"layers":[{"symbol":"X","keys":[{"frame":3},{"frame":2}]}]})",
         "/layers/0/keys/1/frame: keys must come in increasing frame order"},
        {R"({"symbol":"A","frames":3,"layers":[{"kind":"rect","color":"red"}]})",
         "/layers/0/color: expected a colour"},
        {R"({"symbol":"A","frames":3,"layers":[{"kind":"rect","w":-1}]})",
         "a box cannot have a negative size"},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":1}]})", "/sounds/0: expected a sound object"},
        {R"({"symbol":"A","frames":3,"sounds":[{"frame":1,"file":"a.mp3","sync":"later"}]})",
         "/sounds/0/sync: expected \"event\" or \"stream\""},
        {"{\"symbol\":\"A\",\"frames\":3,\n\"layers\":[{\"symbol\":\"X\",\"x\": 1e999}]}",
         "t.json:2:34: malformed JSON: number overflow parsing '1e999'"},
        {R"({"symbol":"A","frames":-1e400})", "t.json:1:29: malformed JSON: number overflow"},
        {R"({"symbol":"A","frames":18446744073709551615})", "/frames: expected an integer from 1 to 1000000"},
        {R"({"symbol":"A","frames":3,"labels":[["run",18446744073709551615]]})",
         "/labels/0: label \"run\" is on frame 2147483648, outside 1 to 3"},
        {"{\"symbol\":\"A\",\"frames\":3,\"layers\":[{\"symbol\":\"\xff\xfe\"}]}",
         "t.json:1:47: malformed JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 "
         "byte; last read: '\"\\xff'"},
    };
    for (const Case& c : cases) {
        // The third argument is the class the file must name, which is what makes the row with
        // symbol "B" fail.
        auto s = SymbolLibrary::parse(c.text, "t.json", "A");
        ASSERT_FALSE(s.ok()) << c.text;
        EXPECT_NE(s.error().describe().find(c.expected), std::string::npos)
            << "for " << c.text << "\n got: " << s.error().describe();
    }
}

// Each case writes a folder of small timelines and loads it, because a cycle may run through
// several files and shows only when they are taken together.
TEST(SymbolLibrary, ASymbolThatContainsItselfIsRejectedWithTheChain) {
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, const char*>> files; // class name, its clip layers
        std::vector<const char*> expected;                      // one fragment per error, in order
    };
    // The error belongs to the layer that closes the loop: for A -> B -> C -> A that is the second
    // layer of C.json, hence "/layers/1". A loop is reported once, so P and Q give one error and
    // not a second one starting from Q. In the last case Kid is reached three times, twice from
    // Top and once through Mid; meeting a symbol again is no cycle unless it is already on the
    // chain being followed.
    const Case cases[] = {
        {"itself",
         {{"Nest", R"([{"symbol":"Nest"}])"}},
         {"Nest.json: /layers/0/symbol: the symbol contains itself: Nest -> Nest"}},
        {"through two others",
         {{"A", R"([{"kind":"rect"},{"symbol":"B"}])"},
          {"B", R"([{"symbol":"C"}])"},
          {"C", R"([{"symbol":"Leaf"},{"symbol":"A"}])"},
          {"Leaf", "[]"}},
         {"C.json: /layers/1/symbol: the symbol contains itself: A -> B -> C -> A"}},
        {"two cycles",
         {{"P", R"([{"symbol":"Q"}])"}, {"Q", R"([{"symbol":"P"}])"}, {"R", R"([{"symbol":"R"}])"}},
         {"Q.json: /layers/0/symbol: the symbol contains itself: P -> Q -> P", "R -> R"}},
        {"a shared child is no cycle",
         {{"Top", R"([{"symbol":"Kid"},{"symbol":"Kid"},{"symbol":"Mid"}])"},
          {"Mid", R"([{"symbol":"Kid"}])"},
          {"Kid", "[]"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The process id keeps test runs going on at the same time out of each other's folder.
        const auto dir =
            std::filesystem::temp_directory_path() / ("trendle-nesting-" + std::to_string(::getpid()));
        // Files left by a run that was cut short would be loaded with this case's and add errors
        // of their own.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& [name, layers] : c.files) {
            // Each file is closed at the end of this statement, so loadFolder below finds it
            // complete.
            std::ofstream(dir / (std::string(name) + ".json"))
                << "{\"symbol\":\"" << name << "\",\"frames\":2,\"layers\":" << layers << "}";
        }
        SymbolLibrary lib;
        const auto errors = SymbolLibrary::loadFolder(dir, lib);
        // Removed before the checks, since a failing ASSERT leaves the test at once and would skip
        // a later clean-up.
        std::filesystem::remove_all(dir);
        // Must be an ASSERT: the loop indexes `expected` by the position of the error, so the
        // counts have to agree first. The case without a cycle expects none.
        ASSERT_EQ(errors.size(), c.expected.size());
        for (size_t i = 0; i < errors.size(); ++i) {
            EXPECT_NE(errors[i].describe().find(c.expected[i]), std::string::npos) << errors[i].describe();
        }
    }
}

// Mixes three files: one that refers to a symbol nobody defines, one good, and one that is cut off
// in the middle of its JSON.
TEST(SymbolLibrary, AFolderLoadsWholeOrReportsEveryBadFileAndMissingSymbol) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("trendle-symbols-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    // "Ghost" has no file of its own; as the second layer it is reported at index 1.
    write("Root.json", R"({"symbol":"Root","frames":2,"layers":[{"symbol":"Kid"},{"symbol":"Ghost"}]})");
    write("Kid.json", R"({"symbol":"Kid","frames":1})");
    write("Bad.json", R"({"symbol":"Bad","frames":)");
    SymbolLibrary lib;
    auto errors = SymbolLibrary::loadFolder(dir, lib);
    std::filesystem::remove_all(dir);
    // One error for the broken file and one for the missing symbol: the first does not stop the
    // search for the second.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].describe().find("Bad.json:1:"), std::string::npos) << errors[0].describe();
    EXPECT_NE(errors[1].describe().find("Root.json: /layers/1/symbol: no timeline for symbol \"Ghost\""),
              std::string::npos)
        << errors[1].describe();
    // The good file stays in the library although the folder gave errors, so callers must look at
    // the errors and not at what can be found.
    EXPECT_NE(lib.find("Kid"), nullptr);
    SymbolLibrary none;
    // The folder was removed above, so this path does not exist. That has to give an error, not an
    // empty library that looks like success.
    EXPECT_EQ(SymbolLibrary::loadFolder(dir / "missing", none).size(), 1u);
}

// Checks that reading with several threads neither loses a file, nor mixes up two results, nor
// changes the order of the errors.
TEST(SymbolLibrary, AFolderOfManyFilesLoadsEveryOneAndGivesItsErrorsInFileOrder) {
    // More files than the threads that read them, broken ones early, in the middle and last.
    const auto dir =
        std::filesystem::temp_directory_path() / ("trendle-many-symbols-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    constexpr int kFiles = 120;
    // 0 and 119 are the first and last files, and 57 and 58 are neighbours, so two errors in a row
    // are covered as well.
    const std::vector<int> broken = {0, 3, 57, 58, 119};
    auto nameOf = [](int i) {
        std::string n = std::to_string(i);
        // Padding to three digits makes names sort as numbers: S009 comes before S010, while S10
        // would come before S9. It holds for numbers up to 999; a longer one would make the
        // unsigned subtraction wrap.
        return "S" + std::string(3 - n.size(), '0') + n; // file order is number order
    };
    for (int i = 0; i < kFiles; ++i) {
        const bool bad = std::find(broken.begin(), broken.end(), i) != broken.end();
        // A frame count of 0 is out of range and makes the file bad. A good file i gets i + 1
        // frames, a number no other file has, so a timeline stored under the wrong name would
        // show.
        std::ofstream(dir / (nameOf(i) + ".json"))
            << "{\"symbol\":\"" << nameOf(i) << "\",\"frames\":" << (bad ? "0" : std::to_string(i + 1))
            << "}";
    }
    SymbolLibrary lib;
    const auto errors = SymbolLibrary::loadFolder(dir, lib);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(errors.size(), broken.size());
    for (size_t k = 0; k < broken.size(); ++k) {
        EXPECT_NE(errors[k].describe().find(nameOf(broken[k]) + ".json: /frames: expected an integer"),
                  std::string::npos)
            << errors[k].describe();
    }
    // 120 files less the 5 broken ones leaves 115.
    ASSERT_EQ(lib.all().size(), size_t(kFiles) - broken.size());
    for (int i = 0; i < kFiles; ++i) {
        const engine::Symbol* s = lib.find(nameOf(i));
        if (std::find(broken.begin(), broken.end(), i) != broken.end()) {
            // A broken file leaves no entry, not even an empty one.
            EXPECT_EQ(s, nullptr) << nameOf(i);
        } else {
            // ASSERT, since the next check reads through the pointer.
            ASSERT_NE(s, nullptr) << nameOf(i);
            EXPECT_EQ(s->frames, i + 1) << "each file's own timeline under its name";
        }
    }
}

// Five of the six files fail, with sizes chosen so that the order of size differs from the order
// of name.
TEST(SymbolLibrary, AFolderGivesItsErrorsInFileOrderWhateverTheSizesOfItsFiles) {
    // The files are not read in name order (the largest go first): the errors still come in it.
    const auto dir =
        std::filesystem::temp_directory_path() / ("trendle-sized-symbols-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // By size, F, B and D come first and C last. If errors were listed as files are read, B would
    // come before A.
    const std::pair<const char*, std::size_t> files[] = {{"A", 10},     {"B", 400000}, {"C", 0},
                                                         {"D", 300000}, {"E", 2000},   {"F", 600000}};
    for (const auto& [name, padding] : files) {
        // F alone is whole; each of the others names the wrong class.
        const std::string symbol = std::string(name) == "F" ? "F" : std::string("Not") + name;
        // Spaces after the closing brace are valid JSON whitespace: they change the file's size
        // and nothing in its content.
        std::ofstream(dir / (std::string(name) + ".json"))
            << "{\"symbol\":\"" << symbol << "\",\"frames\":1,\"layers\":[{\"kind\":\"rect\"}]}"
            << std::string(padding, ' ');
    }
    SymbolLibrary lib;
    const auto errors = SymbolLibrary::loadFolder(dir, lib);
    std::filesystem::remove_all(dir);
    std::vector<std::string> got;
    for (const engine::LoadError& error : errors) {
        // The stem turns the path of "A.json" into "A", which drops the folder, whose name differs
        // from process to process.
        got.push_back(std::filesystem::path(error.file).stem().string() + ": " + error.message);
    }
    // Comparing the whole list checks count, order and text at once, and that F gives no error.
    EXPECT_EQ(got, (std::vector<std::string>{"A: names \"NotA\" but the file is for \"A\"",
                                             "B: names \"NotB\" but the file is for \"B\"",
                                             "C: names \"NotC\" but the file is for \"C\"",
                                             "D: names \"NotD\" but the file is for \"D\"",
                                             "E: names \"NotE\" but the file is for \"E\""}));
    // ASSERT comes first because the next line reads through the same lookup.
    ASSERT_NE(lib.find("F"), nullptr);
    EXPECT_EQ(lib.find("F")->layers.size(), 1u);
}

} // namespace
