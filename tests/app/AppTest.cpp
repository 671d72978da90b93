// The executable: its command line, and bad assets and saves that must give clear errors, never a crash.
#include "app/AssetFolder.h"
#include "app/Options.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the command could not be started, which no expected code in these
// tests equals.
struct AppRun {
    int exitCode = -1;
    std::string output; ///< standard output and error together
};

/// Runs the game with `args`, with the environment's `env` ("NAME=value ...") set before it.
AppRun runApp(const std::string& args, const std::string& env = "") {
    // The shell reads NAME=value words before a command as its environment, so env has to come
    // first. The redirection at the end sends errors into the same pipe, which lets a test search
    // one string for both messages and state.
    const std::string cmd =
        env + (env.empty() ? "" : " ") + std::string(TRENDLE_APP_PATH) + " " + args + " 2>&1";
    AppRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    std::array<char, 4096> buf{};
    // A count of zero ends the loop, at the end of the output or on a read error. Reading to the
    // end before pclose keeps the game from blocking on a full pipe.
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) {
        r.output.append(buf.data(), n);
    }
    const int status = pclose(p);
    // A run ended by a signal gets the shell's own convention, 128 plus the signal number: an
    // abort (6) gives 134, so a crash cannot pass for exit code 0, 1 or 2.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

/// A copy of the real assets in a temporary folder, to break on purpose.
class BrokenAssets : public ::testing::Test {
protected:
    // Also called by hand between the cases of a table, so it must work on a folder that already
    // exists. The process id in the name keeps test processes running at the same time apart, and
    // whatever an earlier process with that id left is removed first.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("trendle-app-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "save");
        fs::copy(TRENDLE_ASSETS_DIR, dir_ / "assets", fs::copy_options::recursive);
    }
    // Removing a folder that is already gone is no error, so a loop may call this itself and
    // GoogleTest may call it again at the end.
    void TearDown() override { fs::remove_all(dir_); }
    // The path is relative to the test's folder. An output stream creates no folders, so the
    // parent has to exist already.
    void write(const fs::path& rel, const std::string& text) {
        std::ofstream(dir_ / rel, std::ios::trunc) << text;
    }
    /// `text` with "{dir}" standing for the test's folder.
    std::string withDir(std::string text) const {
        // Replaces the first "{dir}" and leaves later ones, so a text in the tables may hold the
        // placeholder once. The 5 is the placeholder's length.
        if (const auto at = text.find("{dir}"); at != std::string::npos) {
            text.replace(at, 5, dir_.string());
        }
        return text;
    }
    // Runs without a window on the copied assets and save folder. The default of 360 frames is
    // what the tables' check for "tick": 360 relies on; a caller that passes its own arguments
    // must give --frames too, as --headless requires it.
    AppRun run(const std::string& extra = "--frames 360") {
        return runApp("--headless " + extra + " --assets " + (dir_ / "assets").string() + " --save-dir " +
                      (dir_ / "save").string());
    }
    fs::path dir_;
};

// Calls the parser directly, without starting the game. Each bad line must give no options and an
// error that contains the expected words, so the text around them may change freely.
TEST(AppOptions, BadCommandLinesAreRejectedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a whole number"},
        {{"--frames", "-3"}, "--frames expects a whole number"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--width", "4"}, "--width must be from 16 to 16384"},
        {{"--screenshot", "12"}, "--screenshot expects TICK:FILE"},
        {{"--bogus"}, "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, error).has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A fresh string, so that a failure here does not print the last bad case's error.
    std::string error;
    auto ok = app::parseOptions(
        {"--headless", "--frames", "5", "--screenshot", "3:/tmp/a.bmp", "--seed", "7"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->frames, 5u);
    EXPECT_EQ(ok->seed, 7u);
    ASSERT_EQ(ok->screenshots.size(), 1u);
    // The screenshot argument is split into tick and file: "3:/tmp/a.bmp" gives tick 3.
    EXPECT_EQ(ok->screenshots[0].first, 3u);
}

TEST(App, AHeadlessRunFromLaunchPrintsTheStateAsJson) {
    // The literal and the macro are joined by the compiler, so TRENDLE_ASSETS_DIR must expand to a
    // string literal. This run uses the real assets, not a copy.
    const AppRun r = runApp("--headless --frames 330 --save-dir " + fs::temp_directory_path().string() +
                            " --assets " TRENDLE_ASSETS_DIR);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // An exact count: a change in how many bitmaps are cached by frame 330 has to be followed
    // here.
    EXPECT_NE(r.output.find("\"cachedBitmaps\": 329"), std::string::npos) << r.output.substr(0, 2000);
    EXPECT_NE(r.output.find("\"frameRate\": 60"), std::string::npos);
}

// Each case spoils one file in a fresh copy and runs the game. Bad timelines stop it with code 1,
// and bad touch scripts or frame counts with code 2; bad art, sounds and saved values are reported
// or replaced while the game runs on with code 0.
TEST_F(BrokenAssets, BadTimelinesArtSoundsAndSavesGiveClearErrorsOrTheFallback) {
    struct Case {
        const char* file;
        const char* content; ///< nullptr: the file is removed
        int exitCode;
        const char* message;
        // Left out by the cases that need no touch script or special frame count.
        const char* args = "--frames 360"; // "{dir}" stands for the test's folder
    };
    // Positions are line and column. In the first case the second comma is the 37th character,
    // hence 1:37; in the 1e999 case the number fills columns 72 to 76 and the error points at its
    // last character. The frame counts 18446744073709551615, the largest 64-bit value, and
    // 10000001, one past the limit, must get the same answer.
    const Case cases[] = {
        {"assets/timelines/GameRoot.json", "{\"symbol\": \"GameRoot\", \"frames\": 30,,", 1,
         "GameRoot.json:1:37: malformed JSON"},
        {"assets/timelines/GameRoot.json", nullptr, 1,
         "{dir}/assets/timelines/GameRoot.json: no timeline for the root symbol \"GameRoot\": no such file"},
        {"assets/timelines/precache_1.json", "{\"symbol\": \"precache_1\", \"frames\": \"many\"}", 1,
         "precache_1.json: /frames: expected an integer"},
        {"assets/timelines/loadgraphic_1118.json",
         "{\"symbol\": \"loadgraphic_1118\", \"frames\": 51, "
         "\"layers\": [{\"symbol\": \"nosuchclip\"}]}",
         1,
         "loadgraphic_1118.json: /layers/0/symbol: no timeline for symbol \"nosuchclip\": no file "
         "{dir}/assets/timelines/nosuchclip.json"},
        {"assets/art/tutTitle.svg", "<svg", 0, "tutTitle.svg"},
        {"assets/art/bg4.svg", "", 0, "bg4.svg"},
        {"assets/sounds/song_glorvane2.mp3", "not an mp3 at all", 0, "song_glorvane2.mp3"},
        {"assets/timelines/GameRoot.json",
         "{\"symbol\": \"GameRoot\", \"frames\": 30, \"layers\": [{\"symbol\": \"cam\", \"x\": 1e999}]}", 1,
         "GameRoot.json:1:76: malformed JSON: number overflow parsing '1e999'"},
        {"assets/timelines/scalenest_7.json",
         "{\"symbol\": \"scalenest_7\", \"frames\": 1, \"layers\": [{\"symbol\": \"scalenest_7\"}]}", 1,
         "scalenest_7.json: /layers/0/symbol: the symbol contains itself: scalenest_7 -> scalenest_7"},
        {"assets/art/tutTitle.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\"><rect width=\"30000\" "
         "height=\"30000\"/></svg>",
         0, "tutTitle.svg: the art is too large: 30000 x 30000 px"},
        {"touches/empty.txt", "", 2, "touches: is a folder, not a touch script",
         "--frames 360 --touches {dir}/touches"},
        {"touches.txt", "352 tap (loadgraphic_1118).butt\n7 \x1b[2J\xff\xfe tap 1,2\n", 2,
         "touches.txt:2:1: unknown action \"\\x1b[2J\\xff\\xfe\" (down, move, up or tap) (line: \"7 "
         "\\x1b[2J\\xff\\xfe tap 1,2\")",
         "--frames 360 --touches {dir}/touches.txt"},
        {"touches.txt", "", 2, "--frames must be at most 10000000", "--frames 18446744073709551615"},
        {"touches.txt", "", 2, "--frames must be at most 10000000", "--frames 10000001"},
        {"save/totalScore.json", "{\"newgame\": 1, \"totalTrendles\": 2147483647}", 0, "\"hottub\": 1"},
        {"touches.txt", "352 tap (loadgraphic_1118).butt\n360 tap no.such.clip\n", 0,
         "touches.txt:2: nothing to touch at \"no.such.clip\"", "--frames 360 --touches {dir}/touches.txt"},
        {"save/totalScore.json", "{\"newgame\": [1,", 0, "totalScore.json"},
        {"save/totalScore.json", "{\"newgame\": \"yes\"}", 0,
         "totalScore.json: /newgame: expected a whole number from 0 to 1, found string \"yes\"; using 1"},
        {"save/totalScore.json", "{\"newgame\": 1, \"setnav\": 99}", 0,
         "totalScore.json: /setnav: value 99 is out of range: expected a whole number from 1 to 5; using 2"},
        {"save/totalScore.json", "{\"newgame\": 1, \"medal04\": -1}", 0,
         "/medal04: value -1 is out of range"},
        {"save/totalScore.json", "{\"newgame\": 1, \"totalTrendles\": 1e999}", 0,
         "totalScore.json: /totalTrendles: value 1e999 is out of range: expected a whole number from 0 to "
         "2147483647; using 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Starts again from unspoiled assets and an empty save folder, so no case sees the damage
        // of the one before.
        TearDown();
        SetUp();
        // The "touches" folder is not part of the fixture. Making it for touches/empty.txt is what
        // turns the path given to --touches into a folder.
        fs::create_directories((dir_ / c.file).parent_path());
        if (c.content == nullptr) {
            fs::remove(dir_ / c.file);
        } else {
            write(c.file, c.content);
        }
        // The placeholder is filled in now, after SetUp, and again in the expected message below,
        // so both name the same real path.
        const AppRun r = run(withDir(c.args));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output.substr(0, 3000);
        EXPECT_NE(r.output.find(withDir(c.message)), std::string::npos) << r.output.substr(0, 3000);
        // The touch script with an escape byte must be quoted as the text \x1b; the raw byte would
        // act on the terminal that shows the message.
        EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << "raw bytes of a file in a message";
        if (c.exitCode == 0) {
            EXPECT_NE(r.output.find("\"tick\": 360"), std::string::npos) << "the game went on";
        }
    }
    // The bad save was set aside, not lost.
    EXPECT_TRUE(fs::exists(dir_ / "save" / "totalScore.json.bad-1"));
}

// Repeats three of the timeline faults without --headless. They must end with the same code 1 and
// the same words as in a headless run.
TEST_F(BrokenAssets, TheWindowGivesTheSameTimelineErrorsAndOpensNoGame) {
    // The window reads the timelines while it opens: their faults still stop it before the first frame.
    struct Case {
        const char* file;
        const char* content; ///< nullptr: the file is removed
        const char* message;
    };
    const Case cases[] = {
        {"assets/timelines/GameRoot.json", "{\"symbol\": \"GameRoot\", \"frames\": 30,,",
         "GameRoot.json:1:37: malformed JSON"},
        {"assets/timelines/GameRoot.json", nullptr,
         "{dir}/assets/timelines/GameRoot.json: no timeline for the root symbol \"GameRoot\": no such file"},
        {"assets/timelines/precache_1.json", "{\"symbol\": \"precache_1\", \"frames\": \"many\"}",
         "precache_1.json: /frames: expected an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        if (c.content == nullptr) {
            fs::remove(dir_ / c.file);
        } else {
            write(c.file, c.content);
        }
        // Calls runApp itself because run would add --headless. SDL's dummy video and audio
        // drivers and its software renderer let the window path work on a machine with no screen
        // or sound device.
        const AppRun r = runApp("--frames 1 --verbose --assets " + (dir_ / "assets").string() +
                                    " --save-dir " + (dir_ / "save").string(),
                                "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy");
        // A build without the window cannot run any of these cases. The skip returns from the
        // whole test, so the first such answer ends the loop.
        if (r.output.find("built without a window") != std::string::npos) {
            GTEST_SKIP() << "built without the window";
        }
        EXPECT_EQ(r.exitCode, 1) << r.output.substr(0, 3000);
        EXPECT_NE(r.output.find(withDir(c.message)), std::string::npos) << r.output.substr(0, 3000);
        // The error text alone would not show that the game stayed shut; this checks that no frame
        // was reported before the fault.
        EXPECT_EQ(r.output.find("first frame shown"), std::string::npos) << r.output.substr(0, 3000);
    }
}

// The audio data stays whole and just the frame count in its header is false. The run must neither
// fail nor stop early on a length taken from that count.
TEST_F(BrokenAssets, ASongWhoseHeaderClaimsBillionsOfFramesIsPlayedForWhatItHolds) {
    // The encoder's info frame counts the MPEG frames in the 4 bytes 8 after its "Info" tag.
    const fs::path song = dir_ / "assets" / "sounds" / "song_glorvane2.mp3";
    // Binary mode and stream buffer iterators take the bytes as they are; formatted reading would
    // skip whitespace bytes.
    std::ifstream in(song, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto info = bytes.find("Info");
    // Also covers a missing tag: find then gives npos, the largest value of its type, which is not
    // below 64. The replace that follows needs a valid position.
    ASSERT_LT(info, 64u);
    // The count is stored high byte first, so these bytes claim 2147483647 frames. None of them is
    // zero, so the literal is taken at its full four bytes.
    bytes.replace(info + 8, 4, "\x7f\xff\xff\xff");
    std::ofstream(song, std::ios::binary | std::ios::trunc) << bytes;
    const AppRun r = run();
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 3000);
    EXPECT_NE(r.output.find("\"tick\": 360"), std::string::npos) << "the game went on";
}

// One of the five values has the wrong type. It alone falls back to its default of 2, while the
// others must appear unchanged both in the printed state and in the file.
TEST_F(BrokenAssets, OneBadSavedValueLeavesTheOthersInPlayAndInTheSave) {
    const std::string original = "{\"newgame\": 1, \"medal03\": 1, \"setnav\": 4, \"setalpha\": \"x\", "
                                 "\"totalTrendles\": 12}";
    write("save/totalScore.json", original);
    // Takes the first backup name beforehand, so the new backup has to move on to bad-2 and leave
    // this one as it is.
    write("save/totalScore.json.bad-1", "an older bad save");
    const AppRun r = run();
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 3000);
    EXPECT_NE(r.output.find("/setalpha: expected a whole number from 1 to 5, found string \"x\"; using 2"),
              std::string::npos)
        << r.output.substr(0, 3000);
    for (const char* kept : {"\"medal03\": 1", "\"setnav\": 4", "\"setalpha\": 2", "\"totalTrendles\": 12"}) {
        EXPECT_NE(r.output.find(kept), std::string::npos) << kept;
    }
    // No touch script is given, so the 2 found in the file was put there by the game's own repair
    // and not by a settings button.
    std::ifstream saved(dir_ / "save" / "totalScore.json");
    const auto json = nlohmann::json::parse(saved);
    // The fallback of -1 lies outside the range of each of these values, so a missing key fails
    // the check instead of passing for a real value.
    EXPECT_EQ(json.value("medal03", -1), 1);
    EXPECT_EQ(json.value("setnav", -1), 4);
    EXPECT_EQ(json.value("setalpha", -1), 2);
    EXPECT_EQ(json.value("totalTrendles", -1), 12);
    std::ifstream older(dir_ / "save" / "totalScore.json.bad-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older bad save");
    std::ifstream copy(dir_ / "save" / "totalScore.json.bad-2");
    // The backup must hold the text exactly as written, with the bad "x" in it, not a repaired or
    // reformatted copy.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), original);
}

/// The saved values in `file`, or an empty object when it holds no JSON object.
nlohmann::json savedValues(const fs::path& file) {
    std::ifstream in(file);
    auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

// Gives the bytes unchanged; a file that cannot be opened reads as an empty string.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saves here are a device, a pipe, a huge file and a number too large for a double; the touch
// scripts are a device, a pipe and a huge file. A bad save must be moved aside or repaired and the
// game played on, while a bad touch script ends the run with code 2.
TEST_F(BrokenAssets, ASaveOrTouchScriptThatIsNoFileOrNeverEndsIsRefusedWithoutAHang) {
    // Opens the settings and taps the third size button: that flushes the store.
    const std::string setter =
        "352 tap (loadgraphic_1118).butt\n420 tap uibutt.buttUp\n480 tap settings.settings.butt03\n";
    struct Case {
        const char* name;
        // Empty for the touch script cases, which use the pipe and the large file that the loop
        // makes for every case.
        std::function<void(const fs::path& save)> make; ///< makes save/totalScore.json or {dir}/touches
        const char* args;
        int exitCode;
        const char* message;
        // With the setter script the third size button gives 3, which shows that a new save could
        // be written where the bad one stood. The last case taps nothing, so it expects the 4 from
        // its own file.
        int savedSetnav; ///< the save's setnav after the run; 0: no save file is checked
    };
    // The setter's last tap falls on tick 480, so those runs last 500 frames to leave time for the
    // flush. The assertion inside the pipe's lambda returns from the lambda alone; if making the
    // pipe fails, the case still runs on but the test is marked as failed.
    const Case cases[] = {
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "--frames 500 --touches {dir}/setter.txt", 0,
         "totalScore.json: is a device, not a file; moved aside to {dir}/save/totalScore.json.bad-1", 3},
        {"a pipe nobody writes", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "--frames 500 --touches {dir}/setter.txt", 0,
         "totalScore.json: is a pipe, not a file; moved aside to {dir}/save/totalScore.json.bad-1", 3},
        {"an 8 GB sparse file",
         [](const fs::path& f) {
             // Creates the file empty, since resize_file needs one that exists.
             std::ofstream(f).close();
             // The cast comes before the shift because 8 << 30 does not fit a 32-bit int; the
             // result is the 8589934592 of the message. Growing a file this way leaves a hole, so
             // on file systems with sparse files it takes almost no disk space.
             fs::resize_file(f, std::uintmax_t(8) << 30);
         },
         "--frames 500 --touches {dir}/setter.txt", 0,
         "totalScore.json: is too large for saved values: 8589934592 bytes (at most 65536); moved aside", 3},
        {"touches from an endless device", nullptr, "--frames 360 --touches /dev/zero", 2,
         "/dev/zero: is not a regular file, not a touch script", 0},
        {"touches from a pipe nobody writes", nullptr, "--frames 360 --touches {dir}/pipe", 2,
         "pipe: is not a regular file, not a touch script", 0},
        {"touches from a 600 MB file", nullptr, "--frames 360 --touches {dir}/huge.txt", 2,
         "huge.txt: is too large for a touch script: 629145600 bytes (at most 536870912)", 0},
        {"one number past a double's range",
         [](const fs::path& f) {
             // 1e400 is valid JSON but beyond a double's largest value, about 1.8e308. The fault
             // must cost medal03 alone and not the values beside it.
             std::ofstream(f) << "{\"newgame\": 1, \"medal03\": 1e400, \"medal05\": 1, \"setnav\": 4, "
                                 "\"totalTrendles\": 42}";
         },
         "--frames 360", 0,
         "totalScore.json: /medal03: value 1e400 is out of range: expected a whole number from 0 to 1; using "
         "0",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write("setter.txt", setter);
        // Nothing ever writes to this pipe, so a plain blocking open for reading would wait for
        // good; the run has to recognise it by its file type.
        ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
        std::ofstream(dir_ / "huge.txt").close();
        // 600 times 1048576 is 629145600 bytes, over the 536870912 that the message names as the
        // limit.
        fs::resize_file(dir_ / "huge.txt", std::uintmax_t(600) << 20);
        // An empty std::function tests false; calling it would throw.
        if (c.make) {
            c.make(dir_ / "save" / "totalScore.json");
        }
        const AppRun r = run(withDir(c.args));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output.substr(0, 3000);
        EXPECT_NE(r.output.find(withDir(c.message)), std::string::npos) << r.output.substr(0, 3000);
        // For the touch script cases the run ends before play, so there is no tick or saved value
        // to look for.
        if (c.savedSetnav != 0) {
            EXPECT_NE(r.output.find("\"tick\": "), std::string::npos) << "the game went on";
            const auto saved = savedValues(dir_ / "save" / "totalScore.json");
            EXPECT_EQ(saved.value("setnav", -1), c.savedSetnav) << saved.dump();
        }
    }
    // The last case's one value out of range was repaired; the others stayed, and the file as it was is
    // kept.
    const auto saved = savedValues(dir_ / "save" / "totalScore.json");
    EXPECT_EQ(saved.value("medal03", -1), 0);
    EXPECT_EQ(saved.value("medal05", -1), 1);
    EXPECT_EQ(saved.value("totalTrendles", -1), 42);
    EXPECT_NE(contentOf(dir_ / "save" / "totalScore.json.bad-1").find("1e400"), std::string::npos);
}

// A newgame of 0 makes the game start a new store even though other values are present. The three
// it replaces are medal03, totalTrendles and setnav, which is the count in the message.
TEST_F(BrokenAssets, AStoreThatSaysItIsNewIsKeptBeforeTheFirstRunsValuesReplaceIt) {
    const std::string original = "{\"newgame\": 0, \"medal03\": 1, \"totalTrendles\": 42, \"setnav\": 4}";
    write("save/totalScore.json", original);
    // The taps start the game, open the settings and press the third size button, which flushes
    // the store; the first run's values reach the file with that save.
    write("setter.txt", "352 tap (loadgraphic_1118).butt\n420 tap uibutt.buttUp\n480 tap "
                        "settings.settings.butt03\n");
    const AppRun r = run("--frames 500 --touches " + (dir_ / "setter.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 3000);
    EXPECT_NE(r.output.find("totalScore.json: /newgame: 0, a store that holds no game yet: a first run's "
                            "values replace 3 saved values at the next save; the file as it was is kept as " +
                            (dir_ / "save" / "totalScore.json.bad-1").string()),
              std::string::npos)
        << r.output.substr(0, 3000);
    // Compared as text, so the backup must be the old file itself and not a rewritten form of the
    // same values.
    EXPECT_EQ(contentOf(dir_ / "save" / "totalScore.json.bad-1"), original);
    const auto saved = savedValues(dir_ / "save" / "totalScore.json");
    EXPECT_EQ(saved.value("newgame", -1), 1);
    EXPECT_EQ(saved.value("totalTrendles", -1), 0) << "a store without a game starts one";
    EXPECT_EQ(saved.value("medal03", -1), 0);
    // Neither the old 4 nor the default 2: the 3 comes from the button, so the file was written
    // after the tap.
    EXPECT_EQ(saved.value("setnav", -1), 3);
}

// The save path is a link to a good store in another folder. The new values must land in that
// store, and the old ones that the tap does not touch must survive.
TEST_F(BrokenAssets, ASaveThatIsALinkIsWrittenThroughToItsTarget) {
    fs::create_directories(dir_ / "elsewhere");
    write("elsewhere/store.json", "{\"newgame\": 1, \"medal03\": 1, \"totalTrendles\": 42, \"setnav\": 4}");
    // A relative link is resolved from the folder that holds it, so the target starts at save/ and
    // goes up one level.
    fs::create_symlink("../elsewhere/store.json", dir_ / "save" / "totalScore.json");
    write("setter.txt", "352 tap (loadgraphic_1118).butt\n420 tap uibutt.buttUp\n480 tap "
                        "settings.settings.butt03\n");
    const AppRun r = run("--frames 500 --touches " + (dir_ / "setter.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 3000);
    // Renaming a finished file onto the link's own path would replace the link and leave the
    // target with its old values; this check and the next tell the two apart.
    EXPECT_TRUE(fs::is_symlink(dir_ / "save" / "totalScore.json")) << "the link stays a link";
    const auto saved = savedValues(dir_ / "elsewhere" / "store.json");
    EXPECT_EQ(saved.value("setnav", -1), 3) << saved.dump();
    EXPECT_EQ(saved.value("totalTrendles", -1), 42);
    EXPECT_EQ(saved.value("medal03", -1), 1);
    // No temporary file may be left beside the target once the save is done.
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "store.json.tmp"));
}

// First runs a copy of the program from an installed layout, then checks the search order and the
// failure message by calling the functions directly.
TEST_F(BrokenAssets, AnInstalledGameFindsItsAssetsBesideItselfAndSaysWhereItLooked) {
    // <prefix>/bin/trendle reads <prefix>/share/trendle, before the folder the game was built from.
    fs::create_directories(dir_ / "usr" / "bin");
    fs::create_directories(dir_ / "usr" / "share");
    fs::copy_file(TRENDLE_APP_PATH, dir_ / "usr" / "bin" / "trendle");
    // Moves the copied assets rather than copying them again, so the test's folder holds them in
    // the installed place alone.
    fs::rename(dir_ / "assets", dir_ / "usr" / "share" / "trendle");
    // Built by hand because runApp starts the program at its build path. No --assets is given,
    // which leaves the program to search for its folder.
    const std::string cmd = (dir_ / "usr" / "bin" / "trendle").string() +
                            " --headless --frames 2 --verbose " + "--save-dir " + (dir_ / "save").string() +
                            " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string output;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) {
        output.append(buf.data(), n);
    }
    // pclose returns the raw wait status; 0 means a normal exit with code 0, so a signal fails
    // here too.
    EXPECT_EQ(pclose(p), 0) << output.substr(0, 2000);
    EXPECT_NE(output.find("trendle: assets from " + (dir_ / "usr" / "share" / "trendle").string()),
              std::string::npos)
        << output.substr(0, 2000);

    // This program path need not exist. The first place is found by going up from the program's
    // folder to /opt/x and down to share/trendle, whatever the folder is called; here it is
    // "games", not "bin". The folder passed as second argument comes after it.
    const auto places = app::assetPlaces("/opt/x/games/trendle", dir_ / "none");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], fs::path("/opt/x/share/trendle"));
    std::ostringstream err;
    EXPECT_FALSE(app::findAssets(places, err).has_value());
    // The whole message is compared: the places must be listed in the order they were tried,
    // joined by a comma, with the hint about --assets last.
    EXPECT_EQ(err.str(), "trendle: cannot find the game's assets (a folder holding timelines/); looked in: "
                         "/opt/x/share/trendle, " +
                             (dir_ / "none").string() + "; give the folder with --assets DIR\n");
}

// The whole output must match, and it includes the error stream, so a stray warning would fail
// this as well. The expected number comes from the build through TRENDLE_TEST_VERSION.
TEST(App, VersionIsPrinted) {
    const AppRun r = runApp("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, std::string("trendle ") + TRENDLE_TEST_VERSION + "\n");
}

} // namespace
