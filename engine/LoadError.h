// LoadError and Result: how every loader of the engine reports bad data.
//
// Bad data (a malformed timeline, a missing art file, an unreadable sound) is an error value, never an
// exception or a crash: a loader returns Result<T>, which holds either the loaded value or a LoadError
// that names the file and the place in it. Callers print error.describe() and decide; the executable
// exits non-zero on a load error at start-up.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// What went wrong in which file, and where. `line` and `column` count from 1; 0 means "unknown".
/// `where` is a JSON pointer ("/layers/3/from") or another short locator when no line is known.
struct LoadError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string where;
    std::string message;

    /// "assets/timelines/GameRoot.json:41:7: label "run" defined twice" (parts that are unknown are left
    /// out).
    std::string describe() const {
        std::string out = file;
        if (line > 0) {
            out += ":" + std::to_string(line);
            if (column > 0) {
                out += ":" + std::to_string(column);
            }
        }
        if (!where.empty()) {
            out += ": " + where;
        }
        out += ": " + message;
        return out;
    }
};

/// `text` fit for a message: bytes outside printable ASCII (controls, binary, UTF-8) become `\xNN` and a
/// backslash becomes `\\`, so a hostile file cannot put terminal escapes or raw binary in a message.
inline std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

/// Either a value or a LoadError. Test with ok(), then take value() or error().
template <class T> class Result {
public:
    Result(T value) : data_(std::move(value)) {}
    Result(LoadError error) : data_(std::move(error)) {}

    bool ok() const { return data_.index() == 0; }
    T& value() { return std::get<0>(data_); }
    const T& value() const { return std::get<0>(data_); }
    const LoadError& error() const { return std::get<1>(data_); }

private:
    std::variant<T, LoadError> data_;
};

} // namespace engine
