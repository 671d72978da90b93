#include "engine/SavedStore.h"

#include "engine/JsonText.h"
#include "engine/LoadError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string osError(int error) {
    return std::strerror(error);
}

/// Reads the open file `fd` into `text` when it is a regular file of at most kMostSaveBytes; otherwise
/// says why not.
std::string readAll(int fd, std::string& text) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return "cannot be read: " + osError(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISFIFO(info.st_mode)  ? "is a pipe, not a file"
               : S_ISCHR(info.st_mode) ? "is a device, not a file"
               : S_ISBLK(info.st_mode) ? "is a device, not a file"
                                       : "is not a regular file";
    }
    const auto tooLarge = [](std::uintmax_t size) {
        return "is too large for saved values: " + std::to_string(size) + " bytes (at most " +
               std::to_string(SavedStore::kMostSaveBytes) + ")";
    };
    if (std::uintmax_t(info.st_size) > SavedStore::kMostSaveBytes) {
        return tooLarge(std::uintmax_t(info.st_size));
    }
    // One byte past the limit tells a file that grew since fstat from one that fits.
    text.resize(SavedStore::kMostSaveBytes + 1);
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return "cannot be read: " + osError(errno);
        }
        if (n == 0) {
            break;
        }
        got += std::size_t(n);
    }
    if (got > SavedStore::kMostSaveBytes) {
        return tooLarge(got);
    }
    text.resize(got);
    return {};
}

/// Why `value` cannot be kept under `rule` (or any int without one), or nothing when it can.
std::optional<std::string> faultOf(const nlohmann::json& value, const SavedStore::KeyRule* rule) {
    const std::string range =
        rule ? "a whole number from " + std::to_string(rule->min) + " to " + std::to_string(rule->max)
             : "a whole number within int";
    if (const auto number = overflowingNumberOf(value)) {
        return "value " + printable(*number) + " is out of range: expected " + range;
    }
    const std::string found = printable(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!value.is_number_integer()) {
        return "expected " + range + ", found " + value.type_name() + " " + found;
    }
    const bool fitsInt = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                             : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fitsInt) {
        return "value " + found + " is out of range: expected " + range;
    }
    const int number = value.get<int>();
    if (rule && (number < rule->min || number > rule->max)) {
        return "value " + found + " is out of range: expected " + range;
    }
    return std::nullopt;
}

/// The file a flush of `file` replaces: `file` itself, or when it is a symbolic link the file it leads to.
fs::path targetOf(const fs::path& file) {
    // Followed link by link (each relative to its own folder), so that a dangling link still names the
    // file to create; a loop gives the save's own name back.
    constexpr int kMostLinks = 40;
    fs::path path = file;
    std::error_code ec;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            return file;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return file;
}

bool fail(std::ostream& log, const fs::path& file, const std::string& step, const std::string& error,
          const fs::path& tempToRemove) {
    log << "could not save " << file.string() << ": " << step << ": " << error << "\n";
    if (!tempToRemove.empty()) {
        std::error_code ec;
        fs::remove(tempToRemove, ec);
    }
    return false;
}

/// Writes `text` as the save `file` in `folder` (temp file, sync, rename, folder sync); false, with one
/// line on `log`, when it cannot.
bool writeSave(const fs::path& folder, const fs::path& file, const std::string& text, std::ostream& log) {
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            return fail(log, file, "cannot create the folder " + folder.string(), ec.message(), {});
        }
    }

    // A save that is a link to a file elsewhere is written there, so the link and its target stay one.
    const fs::path written = targetOf(file);
    fs::path temp = written;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) {
        return fail(log, file, "cannot create " + temp.string(), osError(errno), {});
    }
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
        const int error = errno;
        std::fclose(out);
        return fail(log, file, "cannot write " + temp.string(), osError(error), temp);
    }
    if (std::fflush(out) != 0) {
        const int error = errno;
        std::fclose(out);
        return fail(log, file, "cannot write " + temp.string(), osError(error), temp);
    }
    if (::fsync(::fileno(out)) != 0) {
        const int error = errno;
        std::fclose(out);
        return fail(log, file, "cannot sync " + temp.string(), osError(error), temp);
    }
    if (std::fclose(out) != 0) {
        return fail(log, file, "cannot close " + temp.string(), osError(errno), temp);
    }
    if (std::rename(temp.c_str(), written.c_str()) != 0) {
        return fail(log, file, "cannot rename " + temp.string() + " over " + written.string(), osError(errno),
                    temp);
    }

    // Make the rename itself durable. Some file systems cannot sync a folder (EINVAL): nothing to do there.
    const fs::path parent = written.has_parent_path() ? written.parent_path() : fs::path(".");
    const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        log << "saved " << file.string() << " but cannot open its folder to sync it: " << osError(errno)
            << "\n";
        return false;
    }
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(dir);
    if (!synced) {
        log << "saved " << file.string() << " but cannot sync its folder: " << osError(syncError) << "\n";
        return false;
    }
    return true;
}

} // namespace

// The background writer: one text waiting at most (a newer flush replaces it), written by the thread.
class SavedStore::Writer {
public:
    Writer(fs::path folder, fs::path file) : folder_(std::move(folder)), file_(std::move(file)) {
        thread_ = std::thread([this] { run(); });
    }
    /// Writes the text still waiting, then stops the thread.
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void post(std::string text) {
        {
            const std::lock_guard lock(mutex_);
            waiting_ = std::move(text);
            pending_ = true;
        }
        wake_.notify_one();
    }
    /// Waits until nothing waits or is being written; true when the last write succeeded.
    bool settle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !busy_; });
        return lastOk_;
    }
    /// What the writes logged since the last call.
    std::string takeLog() {
        const std::lock_guard lock(mutex_);
        return std::exchange(log_, {});
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (!pending_) {
                return;
            }
            const std::string text = std::move(waiting_);
            pending_ = false;
            busy_ = true;
            lock.unlock();
            std::ostringstream log;
            const bool ok = writeSave(folder_, file_, text, log);
            lock.lock();
            busy_ = false;
            lastOk_ = ok;
            log_ += log.str();
            idle_.notify_all();
        }
    }

    const fs::path folder_;
    const fs::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::string waiting_;
    bool pending_ = false;
    bool busy_ = false;
    bool quit_ = false;
    bool lastOk_ = true;
    std::string log_;
    std::thread thread_; // started in the constructor, once everything above is made
};

SavedStore::SavedStore(SavedStore&&) noexcept = default;
SavedStore& SavedStore::operator=(SavedStore&&) noexcept = default;

SavedStore::~SavedStore() {
    if (writer_) {
        settle();
    }
}

SavedStore::SavedStore(fs::path folder, fs::path file, std::ostream& log)
    : folder_(std::move(folder)), file_(std::move(file)), log_(&log) {}

SavedStore SavedStore::open(fs::path folder, std::string name, std::ostream& log, const Rules& rules) {
    fs::path file = folder / (name + ".json");
    SavedStore store(std::move(folder), std::move(file), log);
    store.readFile(rules);
    return store;
}

bool SavedStore::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<int> SavedStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

int SavedStore::get(std::string_view key) const {
    return find(key).value_or(0);
}

void SavedStore::set(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

void SavedStore::readFile(const Rules& rules) {
    std::error_code ec;
    // A flush cut short (a kill, a power cut) leaves its temp file; the save itself is whole.
    for (fs::path temp : {file_, target()}) {
        temp += ".tmp";
        if (fs::is_regular_file(fs::symlink_status(temp, ec))) {
            fs::remove(temp, ec);
        }
    }

    const fs::file_status status = fs::status(file_, ec);
    if (status.type() == fs::file_type::not_found) {
        return; // first run
    }
    if (ec) {
        *log_ << file_.string() << ": cannot read the saved values: " << ec.message() << "; starting empty\n";
        return;
    }
    if (status.type() == fs::file_type::directory) {
        setAside(LoadError{file_.string(), 0, 0, "", "is a folder, not a file"}.describe());
        return;
    }

    // Only a regular file of a sane size is read: a link to a device, a pipe (opened without waiting for
    // a writer) or a huge file is a bad save, not a read without end.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        setAside(LoadError{file_.string(), 0, 0, "", "cannot be opened: " + osError(errno)}.describe());
        return;
    }
    std::string text;
    const std::string readFault = readAll(fd, text);
    ::close(fd);
    if (!readFault.empty()) {
        setAside(LoadError{file_.string(), 0, 0, "", readFault}.describe());
        return;
    }

    auto parsed = parseJsonMarkingOverflow(text, file_.string(), "not valid JSON: ");
    if (!parsed.ok()) {
        setAside(parsed.error().describe());
        return;
    }
    const nlohmann::json& json = parsed.value();
    if (!json.is_object()) {
        setAside(
            LoadError{file_.string(), 0, 0, "", std::string("expected an object, found ") + json.type_name()}
                .describe());
        return;
    }

    Values read;
    bool repaired = false;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const KeyRule& r) { return r.key == key; });
        const KeyRule* keyRule = rule == rules.end() ? nullptr : &*rule;
        const auto fault = faultOf(value, keyRule);
        if (!fault) {
            read.emplace(key, value.get<int>());
            continue;
        }
        repaired = true;
        *log_ << LoadError{file_.string(), 0, 0, "/" + printable(key), *fault}.describe();
        if (keyRule) {
            read.emplace(key, keyRule->fallback);
            *log_ << "; using " << keyRule->fallback << "\n";
        } else {
            *log_ << "; dropped\n";
        }
    }
    values_ = std::move(read);
    if (repaired) {
        keepCopyAndRepair();
    }
}

void SavedStore::keepCopyAndRepair() {
    const fs::path copy = keepCopy();
    if (!copy.empty()) {
        *log_ << "the file as it was is kept as " << copy.string() << "; the other values are kept\n";
        flush();
    }
}

fs::path SavedStore::keepCopy() {
    // The file as it was is kept under a name of its own before other values replace it.
    std::error_code ec;
    for (int counter = 1;; ++counter) {
        const fs::path copy = freeBadName(counter);
        if (copy.empty()) {
            *log_ << "could not keep a copy of " << file_.string() << ": too many copies beside it\n";
            return {};
        }
        if (fs::copy_file(file_, copy, fs::copy_options::none, ec)) {
            return copy;
        }
        if (ec != std::errc::file_exists) {
            *log_ << "could not keep a copy of " << file_.string() << " as " << copy.string() << ": "
                  << ec.message() << "; the file is left as it is\n";
            return {};
        }
    }
}

fs::path SavedStore::target() const {
    return targetOf(file_);
}

fs::path SavedStore::freeBadName(int& counter) const {
    constexpr int kMostCopies = 10000;
    std::error_code ec;
    for (; counter <= kMostCopies; ++counter) {
        fs::path candidate = file_;
        candidate += ".bad-" + std::to_string(counter);
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            return candidate;
        }
    }
    return {};
}

void SavedStore::setAside(const std::string& fault) {
    std::error_code ec;
    for (int counter = 1;; ++counter) {
        const fs::path bad = freeBadName(counter);
        if (bad.empty()) {
            *log_ << fault << "; could not move it aside: too many copies beside it; starting empty\n";
            return;
        }
        // A hard link never replaces an existing name, unlike a rename; a file system without links
        // falls back to the rename of a name just seen free.
        if (::link(file_.c_str(), bad.c_str()) == 0) {
            fs::remove(file_, ec);
        } else if (errno == EEXIST) {
            continue;
        } else {
            fs::rename(file_, bad, ec);
        }
        if (ec) {
            *log_ << fault << "; could not move it aside to " << bad.string() << ": " << ec.message()
                  << "; starting empty\n";
        } else {
            *log_ << fault << "; moved aside to " << bad.string() << ", starting empty\n";
        }
        return;
    }
}

bool SavedStore::flush() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = value;
    }
    // Keys are sorted (nlohmann's object is an ordered map); bad UTF-8 in a key is replaced, not thrown.
    const std::string text = json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    if (writer_) {
        *log_ << writer_->takeLog();
        writer_->post(text);
        return true;
    }
    return writeSave(folder_, file_, text, *log_);
}

void SavedStore::writeInBackground() {
    if (!writer_) {
        writer_ = std::make_unique<Writer>(folder_, file_);
    }
}

bool SavedStore::settle() {
    if (!writer_) {
        return true;
    }
    const bool ok = writer_->settle();
    *log_ << writer_->takeLog();
    return ok;
}

} // namespace engine
