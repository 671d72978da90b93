#include "engine/SavedStore.h"

#include "engine/LoadError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string osError(int error) {
    return std::strerror(error);
}

/// Line and column (both from 1) of the character at `offset` in `text`.
std::pair<int, int> lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

/// The part of a JSON parser message after its own "parse error at line L, column C: " prefix.
std::string parserReason(const std::string& what) {
    const std::size_t start = what.find("parse error");
    if (start == std::string::npos) {
        return what;
    }
    const std::size_t colon = what.find(": ", start);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

} // namespace

SavedStore::SavedStore(fs::path folder, fs::path file, std::ostream& log)
    : folder_(std::move(folder)), file_(std::move(file)), log_(&log) {}

SavedStore SavedStore::open(fs::path folder, std::string name, std::ostream& log) {
    fs::path file = folder / (name + ".json");
    SavedStore store(std::move(folder), std::move(file), log);
    store.readFile();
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

void SavedStore::readFile() {
    std::error_code ec;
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

    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte counts from 1 and points at the last character it read.
        const auto [line, column] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        setAside(LoadError{file_.string(), line, column, "", "not valid JSON: " + parserReason(e.what())}
                     .describe());
        return;
    } catch (const nlohmann::json::exception& e) {
        setAside(LoadError{file_.string(), 0, 0, "", std::string("not valid JSON: ") + e.what()}.describe());
        return;
    }

    if (!json.is_object()) {
        setAside(
            LoadError{file_.string(), 0, 0, "", std::string("expected an object, found ") + json.type_name()}
                .describe());
        return;
    }
    Values read;
    for (const auto& [key, value] : json.items()) {
        const std::string where = "/" + key;
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            const auto number = value.get<std::int64_t>();
            if (number < INT_MIN || number > INT_MAX) {
                setAside(LoadError{file_.string(), 0, 0, where, "value " + value.dump() + " is out of range"}
                             .describe());
                return;
            }
            read.emplace(key, static_cast<int>(number));
        } else if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(INT_MAX)) {
                setAside(LoadError{file_.string(), 0, 0, where, "value " + value.dump() + " is out of range"}
                             .describe());
                return;
            }
            read.emplace(key, static_cast<int>(number));
        } else {
            setAside(
                LoadError{file_.string(), 0, 0, where,
                          "expected an integer, found " + std::string(value.type_name()) + " " + value.dump()}
                    .describe());
            return;
        }
    }
    values_ = std::move(read);
}

void SavedStore::setAside(const std::string& fault) {
    fs::path bad = file_;
    bad += ".bad";
    std::error_code ec;
    fs::remove(bad, ec); // an older .bad is replaced; a failure shows up in the rename below
    fs::rename(file_, bad, ec);
    if (ec) {
        *log_ << fault << "; could not move it aside to " << bad.string() << ": " << ec.message()
              << "; starting empty\n";
    } else {
        *log_ << fault << "; moved aside to " << bad.string() << ", starting empty\n";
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
