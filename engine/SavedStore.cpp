#include "engine/SavedStore.h"

#include "engine/JsonText.h"
#include "engine/LoadError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string osError(int error) {
    return std::strerror(error);
}

/// Why `value` cannot be kept under `rule` (or any int without one), or nothing when it can.
std::optional<std::string> faultOf(const nlohmann::json& value, const SavedStore::KeyRule* rule) {
    const std::string found = printable(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const std::string range =
        rule ? "a whole number from " + std::to_string(rule->min) + " to " + std::to_string(rule->max)
             : "a whole number within int";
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

} // namespace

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
    fs::path temp = file_;
    temp += ".tmp";
    if (fs::is_regular_file(temp, ec)) {
        fs::remove(temp, ec);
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

    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        setAside(LoadError{file_.string(), 0, 0, "", "cannot be opened: " + osError(errno)}.describe());
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        setAside(LoadError{file_.string(), 0, 0, "", "cannot be read: " + osError(errno)}.describe());
        return;
    }
    in.close();

    auto parsed = parseJsonText(text, file_.string(), "not valid JSON: ");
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
    // The file as it was is kept under a name of its own before the repaired values replace it.
    std::error_code ec;
    for (int counter = 1;; ++counter) {
        const fs::path copy = freeBadName(counter);
        if (copy.empty()) {
            *log_ << "could not keep a copy of " << file_.string() << ": too many copies beside it\n";
            return;
        }
        if (fs::copy_file(file_, copy, fs::copy_options::none, ec)) {
            *log_ << "the file as it was is kept as " << copy.string() << "; the other values are kept\n";
            flush();
            return;
        }
        if (ec != std::errc::file_exists) {
            *log_ << "could not keep a copy of " << file_.string() << " as " << copy.string() << ": "
                  << ec.message() << "; the file is left as it is\n";
            return;
        }
    }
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

bool SavedStore::fail(const std::string& step, const std::string& error, const fs::path& tempToRemove) {
    *log_ << "could not save " << file_.string() << ": " << step << ": " << error << "\n";
    if (!tempToRemove.empty()) {
        std::error_code ec;
        fs::remove(tempToRemove, ec);
    }
    return false;
}

bool SavedStore::flush() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = value;
    }
    // Keys are sorted (nlohmann's object is an ordered map); bad UTF-8 in a key is replaced, not thrown.
    const std::string text = json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (!folder_.empty()) {
        fs::create_directories(folder_, ec);
        if (ec) {
            return fail("cannot create the folder " + folder_.string(), ec.message(), {});
        }
    }

    fs::path temp = file_;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) {
        return fail("cannot create " + temp.string(), osError(errno), {});
    }
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
        const int error = errno;
        std::fclose(out);
        return fail("cannot write " + temp.string(), osError(error), temp);
    }
    if (std::fflush(out) != 0) {
        const int error = errno;
        std::fclose(out);
        return fail("cannot write " + temp.string(), osError(error), temp);
    }
    if (::fsync(::fileno(out)) != 0) {
        const int error = errno;
        std::fclose(out);
        return fail("cannot sync " + temp.string(), osError(error), temp);
    }
    if (std::fclose(out) != 0) {
        return fail("cannot close " + temp.string(), osError(errno), temp);
    }
    if (std::rename(temp.c_str(), file_.c_str()) != 0) {
        return fail("cannot rename " + temp.string() + " over it", osError(errno), temp);
    }

    // Make the rename itself durable. Some file systems cannot sync a folder (EINVAL): nothing to do there.
    const fs::path folder = folder_.empty() ? fs::path(".") : folder_;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        *log_ << "saved " << file_.string() << " but cannot open its folder to sync it: " << osError(errno)
              << "\n";
        return false;
    }
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(dir);
    if (!synced) {
        *log_ << "saved " << file_.string() << " but cannot sync its folder: " << osError(syncError) << "\n";
        return false;
    }
    return true;
}

} // namespace engine
