/*
 * Drives the saved store against real files. Each test makes its own temporary folder, opens a
 * store there and judges it by the values it holds, the files left behind and the text in the log
 * stream handed to open(). Values enter memory by set() and reach the disk by flush(); a second
 * open() on the same folder reads them back as a later run would. Damaged saves are planted before
 * open(), and folders, files or a pipe are put in the way of the names the store writes to. An
 * empty log is checked as strictly as a message.
 */
#include "engine/SavedStore.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SavedStore;

/// A fresh folder under the system's temp folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running side by side, and the random number
        // separates the folders within one of them. create_directories accepts a folder that
        // already exists, so the name alone keeps two tests apart.
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("trendle-savedstore-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test program. The tests declare their TempFolder first, so it
    // is destroyed last, after any store that may still be writing into it.
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder at its own end and take it away from the other owner.
    // Deleting the copies also leaves the class without moves.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode keeps the bytes as given, which the byte-for-byte comparisons rely on. An existing
// file is replaced, and the stream closes on return, so the text is in place before a following
// open() of the store.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string. On a named pipe the open waits for a
// writer and the read goes on until that writer closes, which the background test uses to hold and
// then release a write.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the very end adds no empty last line: "{\n}\n" gives two lines, not three.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list. Folders are listed by name but not entered. Comparing the whole list also catches
// a temp file or a bad copy that nobody expected.
std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SavedStore, ValuesSurviveAFlushAndAReopen) {
    TempFolder temp;
    const fs::path folder = temp.path() / "prefs" / "game"; // not there yet: the flush makes it
    std::ostringstream log;
    {
        // The inner block ends this store before the next one opens, so what the second store
        // holds can come only from the file. The two int limits show that the full range survives
        // the trip through text.
        SavedStore store = SavedStore::open(folder, "totalScore", log);
        store.set("totalTrendles", 41);
        store.set("medal03", 1);
        store.set("lowest", INT_MIN);
        store.set("highest", INT_MAX);
        store.set("totalTrendles", 42);
        ASSERT_TRUE(store.flush());
    }
    SavedStore again = SavedStore::open(folder, "totalScore", log);
    // The whole map is compared, so an extra key would fail as well as a lost one. totalTrendles
    // was set to 41 and then 42, and the later value is the one saved.
    EXPECT_EQ(again.values(),
              (SavedStore::Values{
                  {"highest", INT_MAX}, {"lowest", INT_MIN}, {"medal03", 1}, {"totalTrendles", 42}}));
    EXPECT_EQ(again.file(), folder / "totalScore.json");
    EXPECT_EQ(log.str(), "");
}

TEST(SavedStore, FlushWritesOneKeyPerLineInSortedOrder) {
    TempFolder temp;
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    // The keys are set in the order setnav, medal10, medal02 so that the sorted order in the file
    // cannot come from the order of the calls.
    store.set("setnav", 2);
    store.set("medal10", 0);
    store.set("medal02", -7);
    ASSERT_TRUE(store.flush());

    const std::vector<std::string> lines = linesOf(readFile(temp.path() / "totalScore.json"));
    // Two braces and three keys make five lines. This must be an ASSERT, since the indexing below
    // would run past the end of a shorter vector. The checks look for fragments, which leaves the
    // indentation free.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "{");
    EXPECT_NE(lines[1].find("\"medal02\": -7,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"medal10\": 0,"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"setnav\": 2"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[4], "}");
}

TEST(SavedStore, AMissingFileIsAFirstRunWithAnEmptyStoreAndNoMessage) {
    TempFolder temp;
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path() / "nowhere", "totalScore", log);
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(log.str(), "");
    EXPECT_FALSE(fs::exists(temp.path() / "nowhere")); // opening writes nothing
}

TEST(SavedStore, AMissingKeyReadsAsZeroButIsToldApartFromAStoredZero) {
    TempFolder temp;
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    store.set("newgame", 0);

    EXPECT_TRUE(store.has("newgame"));
    // find() returns an optional, and an empty optional does not equal 0, so this check fails for
    // a missing key where the get() check below it would still pass.
    EXPECT_EQ(store.find("newgame"), 0);
    EXPECT_EQ(store.get("newgame"), 0);

    EXPECT_FALSE(store.has("medal01"));
    EXPECT_EQ(store.find("medal01"), std::nullopt);
    EXPECT_EQ(store.get("medal01"), 0);

    store.set("newgame", 1);
    EXPECT_EQ(store.get("newgame"), 1);
    // One entry shows two things: the second set() replaced the first, and asking for medal01 with
    // has(), find() and get() did not create it.
    EXPECT_EQ(store.values().size(), 1u);
}

// One unreadable save: the label names the case in a failure, the content is the file's text, and
// the expected fragment must appear in the log.
struct MalformedCase {
    const char* label;
    const char* content;
    const char* expected; // a fragment of the message
};

// The numbers after the file name are line and column, counted from 1. In "bad token inside" the
// third line has two spaces, "b" in columns 3 to 5, a colon and a space, so the fault is at 3:8.
// The truncated file is reported one past its last character, 2:21. In the 1e999 case the huge
// numbers come first, but the position is that of the later syntax fault.
TEST(SavedStore, AMalformedFileIsMovedAsideWithOneMessageAndTheStoreStartsEmpty) {
    // clang-format off
    const MalformedCase cases[] = {
        {"garbage",          "this is not json",                 "totalScore.json:1:2:"},
        {"bad token inside", "{\n  \"a\": 1,\n  \"b\": oops\n}\n", "totalScore.json:3:8:"},
        {"truncated",        "{\n  \"totalTrendles\": 4",          "totalScore.json:2:21:"},
        {"an array",         "[1, 2, 3]",                        "expected an object, found array"},
        {"null",             "null",                             "expected an object, found null"},
        {"an empty file",    "",                                 "totalScore.json:1:1:"},
        {"1e999 then a fault", "{\"medal01\": 1e999, \"a\": 1e400,\n \"b\": 1e999, oops}", "totalScore.json:2:14: not valid JSON: syntax error while parsing object key - invalid literal; last read: '1e999, o'"},
        {"binary",           "{\"a\": 1, \xff\x1b}",              "totalScore.json:1:10: not valid JSON: syntax error while parsing object key - invalid literal; last read: '1, \\xff'"},
    };
    // clang-format on
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder temp;
        const fs::path file = temp.path() / "totalScore.json";
        // The name bad-1 is already taken, so the store has to go on to the next number; with an
        // empty folder the test could not tell numbering from overwriting.
        const fs::path older = temp.path() / "totalScore.json.bad-1";
        const fs::path bad = temp.path() / "totalScore.json.bad-2";
        writeFile(file, c.content);
        writeFile(older, "an older bad file");
        std::ostringstream log;

        SavedStore store = SavedStore::open(temp.path(), "totalScore", log);

        EXPECT_TRUE(store.values().empty());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readFile(bad), c.content);
        EXPECT_EQ(readFile(older), "an older bad file"); // never replaced by a later bad load
        const std::string message = log.str();
        // find_first_of looks for either byte, the escape character or 0xff. The message may show
        // such a byte only spelled out, as in the four characters \xff that the "binary" case
        // expects.
        EXPECT_EQ(message.find_first_of("\x1b\xff"), std::string::npos)
            << "raw bytes of the file in the message";
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find(bad.string()), std::string::npos) << message;
        // One newline means one message, even for a file with several things wrong in it.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST(SavedStore, AStoreThatStartedEmptyAfterABadFileSavesAFreshFile) {
    TempFolder temp;
    // The text breaks off inside the word true, so the whole file is unreadable and goes to bad-1
    // when the store opens.
    writeFile(temp.path() / "totalScore.json", "{\"newgame\": tru");
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    store.set("newgame", 1);
    ASSERT_TRUE(store.flush());

    std::ostringstream secondLog;
    SavedStore again = SavedStore::open(temp.path(), "totalScore", secondLog);
    EXPECT_EQ(again.values(), (SavedStore::Values{{"newgame", 1}}));
    // The silent second open shows that the fresh save is well formed and that the copy set aside
    // earlier causes no further message.
    EXPECT_EQ(secondLog.str(), "");
    EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-1"), "{\"newgame\": tru");
}

// The rules the game gives its store, in small: a setting 1 to 5, a medal 0 or 1, a total not negative.
const SavedStore::Rules kRules = {
    {"setnav", 1, 5, 2}, {"medal01", 0, 1, 0}, {"totalTrendles", 0, INT_MAX, 0}};

// The messages come in two forms. A value of the wrong kind is "expected ..., found ...", and 1e20
// belongs here although it is whole. An integer outside its rule, or outside int when there is no
// rule, is "out of range". The check has to come before any narrowing to int: cut to 32 bits,
// 4294967296 would become 0 and be kept.
TEST(SavedStore, OneBadValueTakesItsFallbackAndEveryGoodValueIsKept) {
    struct Case {
        const char* label;
        const char* key;
        const char* value;
        // The value held after loading. It is empty for a key without a rule, because only a rule
        // supplies a fallback.
        std::optional<int> becomes; // nothing: dropped
        const char* expected;       // a fragment of the message
    };
    // clang-format off
    const Case cases[] = {
        {"a string",          "medal01",       "\"yes\"",       0, "/medal01: expected a whole number from 0 to 1, found string \"yes\"; using 0"},
        {"a fraction",        "setnav",        "1.5",           2, "/setnav: expected a whole number from 1 to 5, found number 1.5; using 2"},
        {"1e20",              "totalTrendles", "1e20",          0, "/totalTrendles: expected a whole number from 0 to 2147483647, found number"},
        {"beyond int",        "totalTrendles", "2147483648",    0, "/totalTrendles: value 2147483648 is out of range"},
        {"below int",         "totalTrendles", "-2147483649",   0, "/totalTrendles: value -2147483649 is out of range"},
        {"huge unsigned",     "setnav",        "18446744073709551615", 2, "/setnav: value 18446744073709551615 is out of range"},
        {"an object",         "medal01",       "{\"b\": 1}",    0, "found object {\"b\":1}; using 0"},
        {"an array",          "setnav",        "[3]",           2, "found array [3]; using 2"},
        {"a bool",            "medal01",       "true",          0, "found boolean true; using 0"},
        {"null",              "setnav",        "null",          2, "found null null; using 2"},
        {"a setting of 9",    "setnav",        "9",             2, "/setnav: value 9 is out of range: expected a whole number from 1 to 5; using 2"},
        {"a setting of 0",    "setnav",        "0",             2, "/setnav: value 0 is out of range"},
        {"a medal of 2",      "medal01",       "2",             0, "/medal01: value 2 is out of range"},
        {"a negative total",  "totalTrendles", "-1",            0, "/totalTrendles: value -1 is out of range"},
        {"no rule, a string", "other",         "\"x\"",         std::nullopt, "/other: expected a whole number within int, found string \"x\"; dropped"},
        {"no rule, too big",  "other",         "4294967296",    std::nullopt, "/other: value 4294967296 is out of range"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder temp;
        const fs::path file = temp.path() / "totalScore.json";
        // The bad entry goes last, so a key that has a rule stands twice in the object and the
        // later one counts. With setnav and 9 the text holds "setnav": 4 and then "setnav": 9, and
        // the store ends with the fallback 2, not with 4.
        const std::string content =
            std::string("{\"medal01\": 1, \"setnav\": 4, \"totalTrendles\": 17, \"zzz\": -5, \"") + c.key +
            "\": " + c.value + "}";
        writeFile(file, content);
        writeFile(temp.path() / "totalScore.json.bad-1", "an older bad file");
        std::ostringstream log;

        SavedStore store = SavedStore::open(temp.path(), "totalScore", log, kRules);

        // Starts from the four good entries and changes only the key under test; for "other" the
        // erase finds nothing and the key stays absent. zzz has no rule, so its -5 is kept:
        // without a rule a value need only fit an int.
        SavedStore::Values expected{{"medal01", 1}, {"setnav", 4}, {"totalTrendles", 17}, {"zzz", -5}};
        expected.erase(c.key);
        if (c.becomes) {
            expected[c.key] = *c.becomes;
        }
        EXPECT_EQ(store.values(), expected);
        const std::string message = log.str();
        // The key is named right after the file, with a slash before it, as in "totalScore.json:
        // /setnav".
        EXPECT_NE(message.find(file.string() + ": /" + c.key), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find("kept as " + (temp.path() / "totalScore.json.bad-2").string()),
                  std::string::npos)
            << message;
        // A repaired file takes two lines, against the single line for a file that cannot be
        // parsed.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
        // The file as it was is kept aside, the older copy too, and the live save holds the repaired values.
        EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-2"), content);
        EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-1"), "an older bad file");
        std::ostringstream again;
        // No flush() was called, so a quiet load with the same values shows that open() itself
        // wrote the repaired save. Otherwise the same complaint and another bad copy would come
        // with every start.
        EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", again, kRules).values(), expected);
        EXPECT_EQ(again.str(), "");
    }
}

TEST(SavedStore, EveryBadValueOfOneFileIsReportedAndEachBadLoadKeepsItsOwnCopy) {
    TempFolder temp;
    const fs::path file = temp.path() / "totalScore.json";
    // Two bad values around a good one: loading must go on after the first fault, report both and
    // still keep setnav.
    const std::string first = "{\"medal01\": \"gold\", \"setnav\": 3, \"totalTrendles\": -4}";
    writeFile(file, first);
    std::ostringstream log;
    EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", log, kRules).values(),
              (SavedStore::Values{{"medal01", 0}, {"setnav", 3}, {"totalTrendles", 0}}));
    EXPECT_NE(log.str().find("/medal01:"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("/totalTrendles:"), std::string::npos) << log.str();

    // Here 77 is over the limit of 5, so this load repairs the file and sets its text aside as
    // bad-2. The next file cannot be parsed and takes bad-3: both kinds of bad load share one
    // numbering.
    const std::string second = "{\"medal01\": 1, \"setnav\": 77}";
    writeFile(file, second);
    SavedStore::open(temp.path(), "totalScore", log, kRules);
    writeFile(file, "not json");
    SavedStore::open(temp.path(), "totalScore", log, kRules);

    EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-1"), first);
    EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-2"), second);
    EXPECT_EQ(readFile(temp.path() / "totalScore.json.bad-3"), "not json");
    // The last load could read nothing, so its file was moved away and no save was written in its
    // place; after a repair the save would exist.
    EXPECT_FALSE(fs::exists(file));
}

TEST(SavedStore, ALeftoverTempFileIsRemovedAtOpen) {
    TempFolder temp;
    // The temp file stands for a write cut short. Its text must not be taken for the save, so the
    // value 1 has to come from totalScore.json, and the removal is silent.
    writeFile(temp.path() / "totalScore.json.tmp", "{\"half\": wri");
    writeFile(temp.path() / "totalScore.json", "{\"totalTrendles\": 1}");
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    EXPECT_EQ(store.values(), (SavedStore::Values{{"totalTrendles", 1}}));
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"totalScore.json"}));
    EXPECT_EQ(log.str(), "");
}

TEST(SavedStore, FlushFailsWithAMessageWhenTheFolderCannotBeMade) {
    TempFolder temp;
    // A plain file in the middle of the path stops the folder from being made whatever the user's
    // permissions are.
    writeFile(temp.path() / "blocker", "a file where a folder should be");
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path() / "blocker" / "prefs", "totalScore", log);
    store.set("totalTrendles", 3);

    EXPECT_FALSE(store.flush());

    const std::string message = log.str();
    EXPECT_NE(message.find((temp.path() / "blocker" / "prefs" / "totalScore.json").string()),
              std::string::npos)
        << message;
    // The count covers open() too: an unreachable folder is no error when opening, and the one
    // line comes from flush().
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(readFile(temp.path() / "blocker"), "a file where a folder should be");
    EXPECT_EQ(store.get("totalTrendles"), 3); // the values stay in memory for the next try
}

TEST(SavedStore, AFailedFlushKeepsThePreviousSaveByteForByte) {
    TempFolder temp;
    const fs::path file = temp.path() / "totalScore.json";
    const std::string previous = "{\n    \"totalTrendles\": 5\n}\n";
    writeFile(file, previous);
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    ASSERT_EQ(store.get("totalTrendles"), 5);
    // Something in the way of the temp file; permissions would not stop root, this does.
    fs::create_directory(temp.path() / "totalScore.json.tmp");
    store.set("totalTrendles", 6);

    EXPECT_FALSE(store.flush());

    // The new text goes to the temp file first and takes the save's name only by a rename, so a
    // failure before that step leaves the old save as it was.
    EXPECT_EQ(readFile(file), previous);
    const std::string message = log.str();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // Once the way is clear, the same store saves its newer value.
    fs::remove(temp.path() / "totalScore.json.tmp");
    // There is no new set() here: the 6 stayed in memory through the failed flush.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", log).get("totalTrendles"), 6);
}

TEST(SavedStore, AFlushThatFailsAfterWritingRemovesItsTempFile) {
    TempFolder temp;
    std::ostringstream log;
    // The store opens before the folder takes the save's name, so open() sees an ordinary first
    // run and the obstacle meets only the flush.
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    // The save's own name is taken by a folder that is not empty: the rename over it fails.
    fs::create_directories(temp.path() / "totalScore.json" / "inside");
    store.set("medal01", 1);

    EXPECT_FALSE(store.flush());

    // The one entry left is the folder in the way. Here the temp file could be written and only
    // the rename failed, so a missing cleanup would show up as a second name in the list.
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"totalScore.json"}));
    EXPECT_TRUE(fs::is_directory(temp.path() / "totalScore.json" / "inside"));
    EXPECT_NE(log.str().find("totalScore.json"), std::string::npos) << log.str();
}

TEST(SavedStore, FlushReplacesALeftoverTempFileAndLeavesNoneBehind) {
    TempFolder temp;
    writeFile(temp.path() / "totalScore.json.tmp", "{\"half\": written");
    writeFile(temp.path() / "totalScore.json", "{\"totalTrendles\": 1}");
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    store.set("totalTrendles", 2);

    ASSERT_TRUE(store.flush());
    // Nothing has changed since the first flush, and the call must still succeed with a save
    // already in place.
    ASSERT_TRUE(store.flush()); // and again over its own save

    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"totalScore.json"}));
    EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", log).values(),
              (SavedStore::Values{{"totalTrendles", 2}}));
    EXPECT_EQ(log.str(), "");
}

TEST(SavedStore, InTheBackgroundTheNewestOfManyFlushesIsOnDiskWhenTheStoreEnds) {
    TempFolder temp;
    std::ostringstream log;
    {
        // The block ends the store without a call to settle(), so its destructor has to finish the
        // pending write before the reopen below reads the file.
        SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
        store.writeInBackground();
        store.writeInBackground(); // once is enough
        for (int n = 1; n <= 40; ++n) {
            store.set("totalTrendles", n);
            // In this mode true does not mean that the text is on disk; the pipe test below gets
            // true for a write that fails later.
            EXPECT_TRUE(store.flush());
        }
        store.set("medal01", 1); // never flushed: stays in memory only
    }
    EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", log).values(),
              (SavedStore::Values{{"totalTrendles", 40}}));
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"totalScore.json"}));
    EXPECT_EQ(log.str(), "");
}

TEST(SavedStore, InTheBackgroundAFlushDoesNotWaitForTheDiskAndItsFailureIsLoggedBySettle) {
    TempFolder temp;
    const fs::path file = temp.path() / "totalScore.json";
    const fs::path tempFile = temp.path() / "totalScore.json.tmp";
    std::ostringstream log;
    SavedStore store = SavedStore::open(temp.path(), "totalScore", log);
    store.writeInBackground();
    // A pipe where the temp file goes: opening it to write waits until someone opens it to read.
    ASSERT_EQ(::mkfifo(tempFile.c_str(), 0600), 0);
    store.set("totalTrendles", 7);

    // flush() runs on another thread so that one that waits for the disk shows up as a timeout
    // instead of stopping the test here.
    auto flushed = std::async(std::launch::async, [&] { return store.flush(); });
    // This must not be an ASSERT: leaving now would skip the read that frees the writer, and the
    // future's destructor waits for a flush that is still blocked.
    EXPECT_EQ(flushed.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the flush waited for the file to open";
    // The writer is held in its open until here; what it writes is the save's text.
    const std::string written = readFile(tempFile);
    EXPECT_TRUE(flushed.get());
    EXPECT_NE(written.find("\"totalTrendles\": 7"), std::string::npos) << written;

    // A pipe cannot be synced: the write fails, removes its temp, and settle() says so in one line.
    EXPECT_FALSE(store.settle());
    const std::string message = log.str();
    EXPECT_NE(message.find("cannot sync"), std::string::npos) << message;
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_FALSE(fs::exists(file));

    // The way clear, the next flush saves.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.settle());
    EXPECT_EQ(SavedStore::open(temp.path(), "totalScore", log).get("totalTrendles"), 7);
    EXPECT_EQ(log.str(), message);
}

} // namespace
