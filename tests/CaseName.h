// Names for the cases of parameterised tests, made from the case's own words so that a name reads as
// what it tests and stays the same from build to build. GoogleTest takes letters, digits and '_' only:
// '-' becomes "minus", '.' becomes 'p' and anything else '_'.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace casename {

inline std::string part(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += c;
        } else if (c == '-') {
            out += "minus";
        } else if (c == '.') {
            out += 'p';
        } else {
            out += '_';
        }
    }
    return out;
}

/// A missing text (nullptr) is "none".
inline std::string part(const char* text) {
    return text == nullptr ? "none" : part(std::string_view(text));
}

inline std::string part(bool yes) {
    return yes ? "yes" : "no";
}

template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>> std::string part(Number n) {
    std::ostringstream out;
    out << n;
    return part(out.str());
}

/// The parts joined by '_'.
template <class... Parts> std::string join(const Parts&... parts) {
    std::string out;
    ((out += (out.empty() ? "" : "_") + part(parts)), ...);
    return out;
}

} // namespace casename
