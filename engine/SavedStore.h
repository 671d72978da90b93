// SavedStore: a named, persistent map of integers that survives a launch (totals, medals, settings).
//
// One store is one file, `<folder>/<name>.json`, holding a JSON object of string -> integer, written
// pretty with one key per line in sorted key order. The game opens its store once at start-up, keeps it
// for the whole run, reads and writes values in memory at any time, and calls flush() after the changes
// it wants kept. The store owns its values; it refers to (does not own) the log stream given to open(),
// which must outlive it. Nothing here throws: bad files and failed writes are reported on the log and the
// game goes on.
//
// Files: a missing file is a first run (empty store, nothing logged). A leftover `<name>.json.tmp` (from a
// flush cut short) is removed. A file that cannot be read or does not hold a JSON object is moved aside
// to `<name>.json.bad-N` (the first N from 1 not taken, so no earlier copy is ever replaced), one line
// naming the file and the fault is logged, and the store starts empty. In an object, each value is
// judged alone: a whole number within int (and within its key's rule, when the game gave one) is kept;
// any other value is logged with its key and replaced by the rule's fallback (a key without a rule is
// dropped); then the file as it was is copied to `<name>.json.bad-N` and the repaired values are
// flushed, so every good value survives. flush() writes `<name>.json.tmp` beside the file, syncs it,
// renames it over `<name>.json` and syncs the folder, so a crash leaves either the old save or the new
// one, never a mix. A save that is a symbolic link is written through to the file it leads to (the temp
// file beside that file, renamed onto it), leaving the link in place. Only a regular file of at most
// kMostSaveBytes is read: anything else (a pipe, a device, a huge file) is a bad file and set aside.
//
// Writing in the background: syncing a file waits for the disk, tens of ms on a busy one. After
// writeInBackground() a flush() only serialises the values and hands the text to a thread of the
// store's own, which writes it as above; a flush while one is being written waits its turn, and of
// several waiting only the newest is written. What those writes report is logged by the next flush(),
// by settle() or by the store's end, which also waits for the last text to be on disk.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SavedStore {
public:
    using Values = std::map<std::string, int, std::less<>>;

    /// What one key may hold: a whole number from `min` to `max`; a bad value is replaced by `fallback`.
    struct KeyRule {
        std::string key;
        int min = 0;
        int max = 0;
        int fallback = 0;
    };
    using Rules = std::vector<KeyRule>;

    /// The largest save file read; the game's store is a few hundred bytes.
    static constexpr std::size_t kMostSaveBytes = 64 * 1024;

    /// Opens the store `name` kept in `folder` (the platform's preference folder) and reads its file,
    /// judging each value by `rules` (keys without a rule take any int). On failure: a missing file
    /// gives an empty store silently; an unreadable or malformed one is moved aside to
    /// `<name>.json.bad-N`, reported in one line on `log` (with line:column for JSON syntax errors), and
    /// gives an empty store; bad values are reported one line per key, take their fallback, and the
    /// repaired store is flushed after a copy of the file as it was is kept. A missing folder is created
    /// by the first flush(). `log` must outlive the store.
    static SavedStore open(std::filesystem::path folder, std::string name, std::ostream& log,
                           const Rules& rules = {});

    SavedStore(SavedStore&&) noexcept;
    SavedStore& operator=(SavedStore&&) noexcept;
    /// Waits for a write in the background to finish and logs what it reported.
    ~SavedStore();

    /// True when `key` has a value (which may be 0).
    bool has(std::string_view key) const;
    /// The value of `key`, or nothing when it has none.
    std::optional<int> find(std::string_view key) const;
    /// The value of `key`, or 0 when it has none: a missing key reads as 0.
    int get(std::string_view key) const;
    /// Sets `key` to `value` in memory only; flush() makes it last.
    void set(std::string_view key, int value);
    /// Every value, sorted by key. The reference is valid as long as the store; set() may add entries.
    const Values& values() const { return values_; }

    /// Writes every value to `<name>.json` atomically (temp file, sync, rename, folder sync), creating
    /// the folder when missing. On failure (folder cannot be made, disk full, write refused) it logs one
    /// line naming the file and the OS error, removes its temp file, leaves the previous save untouched
    /// and returns false. Never throws. In the background (writeInBackground()) it returns at once.
    bool flush();

    /// From now on flush() writes on a thread of the store's own (see the top of this file) and returns
    /// true once the text is handed over. Calling it again does nothing.
    void writeInBackground();
    /// Waits until every text handed to the background writer is written, logs what the writes
    /// reported, and tells whether the last one succeeded (true when there was none, or no writer).
    bool settle();

    /// Copies the file as it is on disk to a free `<name>.json.bad-N` name and gives that name; nothing,
    /// with the reason logged, when no copy could be made (also when there is no file).
    std::filesystem::path keepCopy();
    /// The log given to open().
    std::ostream& log() const { return *log_; }

    /// The file this store reads and writes.
    const std::filesystem::path& file() const { return file_; }

private:
    class Writer;

    SavedStore(std::filesystem::path folder, std::filesystem::path file, std::ostream& log);

    void readFile(const Rules& rules);
    void setAside(const std::string& fault);
    void keepCopyAndRepair();
    /// The file a flush replaces: file() itself, or when it is a symbolic link the file it leads to.
    std::filesystem::path target() const;
    /// A name beside the file that is not taken yet: `<name>.json.bad-N`.
    std::filesystem::path freeBadName(int& counter) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::ostream* log_;
    Values values_;
    std::unique_ptr<Writer> writer_; ///< set by writeInBackground()
};

} // namespace engine
