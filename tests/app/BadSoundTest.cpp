// Damaged sounds in place of the game's own, through the real executable: a file whose damage the
// decoder used to search byte by byte for seconds, and a song cut in half. The game runs on, each file is
// named once on standard error, and the run's state is the one it has with the sound intact.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// An exit code of -1 stands until a run has really ended, so a run that could not be started fails
// the callers' comparison with 0.
struct AppRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the executable once and gathers its exit code and both streams. The pipe from popen carries
// standard output alone, so the shell sends standard error to a file in the save folder, which
// must therefore exist before the call. The frame count is the same for each run, which is what
// makes two runs' final states comparable.
AppRun trendle(const fs::path& assets, const fs::path& save) {
    const fs::path errFile = save / "stderr.txt";
    const std::string cmd = std::string(TRENDLE_APP_PATH) + " --headless --frames 400 --assets " +
                            assets.string() + " --save-dir " + save.string() + " 2>" + errFile.string();
    AppRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 4096> buf{};
    // A read of 0 bytes ends the loop. The pipe is emptied before pclose waits for the child,
    // which could otherwise block on a full pipe.
    while (const size_t n = fread(buf.data(), 1, buf.size(), p)) {
        r.out.append(buf.data(), n);
    }
    const int status = pclose(p);
    // Death by a signal is folded into the exit code as a shell does it: signal 11 gives 139, so a
    // crash can't pass for 0.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return r;
}

// Counts occurrences that don't overlap: "aa" is found twice in "aaaa". The text looked for must
// not be empty, since the search moves on by its length.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

TEST(BadSounds, ADamagedOrHalfSongIsNamedOnceAndTheGameRunsOn) {
    // The process id keeps test processes that run side by side out of each other's folders; the
    // removal below clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("trendle-badsound-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    // The runs use a copy of the assets because the song is overwritten below, and the real one
    // must stay whole.
    fs::copy(TRENDLE_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    const fs::path song = dir / "assets" / "sounds" / "song_glorvane2.mp3"; // the title's song, at once
    const AppRun intact = trendle(dir / "assets", dir / "save");
    ASSERT_EQ(intact.exitCode, 0) << intact.err;
    const auto state = [](const AppRun& r) {
        auto j = nlohmann::json::parse(r.out, nullptr, false);
        return j.is_discarded() ? nlohmann::json()
                                : nlohmann::json{{"tick", j["tick"]}, {"frame", j["frame"]}};
    };

    std::ifstream whole(song, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    struct Case {
        const char* what;
        std::string bytes;
        std::string said;
    };
    std::ifstream damagedIn(fs::path(TRENDLE_TEST_SOURCE_DIR) / "engine/audio/fixtures/damaged_resync.mp3",
                            std::ios::binary);
    const std::string damaged((std::istreambuf_iterator<char>(damagedIn)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(damaged.empty());
    // The second field is text the error output must hold. The damaged file has no wording of its
    // own to look for, so its path is used again.
    for (const Case& c : {Case{"half the song", bytes.substr(0, bytes.size() / 2), "the file is cut short"},
                          Case{"a damaged file", damaged, song.string()}}) {
        SCOPED_TRACE(c.what);
        // An emptied save folder gives this run the same start as the intact one, without what the
        // run before it saved.
        fs::remove_all(dir / "save");
        fs::create_directories(dir / "save");
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // file before the game opens it.
        std::ofstream(song, std::ios::binary | std::ios::trunc) << c.bytes;
        const AppRun r = trendle(dir / "assets", dir / "save");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(count(r.err, song.string()), 1u) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(state(r), state(intact));
    }
    fs::remove_all(dir);
}

} // namespace
