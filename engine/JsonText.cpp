#include "engine/JsonText.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

/// Builds the document as nlohmann's own reader does, but keeps the first fault and where it happened
/// instead of throwing, whatever kind of exception the parser made for it.
class LocatingReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit LocatingReader(json& document) : json_sax_dom_parser(document, false) {}

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        if (!fault) {
            fault = Fault{position, e.what(), token, e.id};
        }
        return false;
    }

    struct Fault {
        std::size_t position; // characters read, counting the one where reading stopped
        std::string what;
        std::string token; // the text of the token where reading stopped
        int id;            // nlohmann's error number: 406 for a number too large for a double
    };
    std::optional<Fault> fault;
};

/// The parser's reason without "[json.exception.parse_error.101] parse error at line 1, column 2: ".
std::string reasonOf(std::string what) {
    if (what.rfind("[json.exception", 0) == 0) {
        if (auto close = what.find("] "); close != std::string::npos) {
            what = what.substr(close + 2);
        }
        if (what.rfind("parse error", 0) == 0) {
            if (auto colon = what.find(": "); colon != std::string::npos) {
                what = what.substr(colon + 2);
            }
        }
    }
    return what;
}

/// Starts the string that stands for a number too large to read (a control character, which no text
/// the game writes holds).
constexpr std::string_view kOverflowMark = "\x01number:";

} // namespace

std::optional<std::string> overflowingNumberOf(const json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.rfind(kOverflowMark, 0) != 0) {
        return std::nullopt;
    }
    return text.substr(kOverflowMark.size());
}

std::pair<int, int> lineAndColumnOf(std::string_view text, std::size_t offset) {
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

namespace {

/// The LoadError of a fault that `reader` met in `text` (position mapped by the caller), or of `thrown`.
LoadError errorOf(std::string_view text, const std::string& file, std::string_view prefix,
                  const std::optional<LocatingReader::Fault>& fault, std::size_t position,
                  const std::string& thrown) {
    LoadError error;
    error.file = file;
    if (fault) {
        std::tie(error.line, error.column) = lineAndColumnOf(text, position > 0 ? position - 1 : 0);
        error.message = std::string(prefix) + printable(reasonOf(fault->what));
    } else {
        error.message = std::string(prefix) + printable(reasonOf(thrown.empty() ? "cannot be read" : thrown));
    }
    return error;
}

/// `what` with each mark of an overflowing number, as the parser quotes it, back to the number's text.
std::string unmarked(std::string what) {
    const std::string quoted = json(std::string(kOverflowMark)).dump(); // "\u0001number:"
    const std::string open = quoted.substr(0, quoted.size() - 1);
    for (std::size_t at = what.find(open); at != std::string::npos; at = what.find(open, at)) {
        what.erase(at, open.size());
        if (const std::size_t close = what.find('"', at); close != std::string::npos) {
            what.erase(close, 1);
        }
    }
    return what;
}

} // namespace

Result<json> parseJsonText(std::string_view text, const std::string& file, std::string_view prefix) {
    json doc;
    LocatingReader reader(doc);
    bool parsed = false;
    std::string thrown;
    try {
        parsed = json::sax_parse(text, &reader);
    } catch (const json::exception& e) {
        // Not expected from the reader above; kept so that no JSON fault can escape as an exception.
        thrown = e.what();
    }
    if (parsed && !reader.fault && thrown.empty()) {
        return doc;
    }
    return errorOf(text, file, prefix, reader.fault, reader.fault ? reader.fault->position : 0, thrown);
}

Result<json> parseJsonMarkingOverflow(std::string_view text, const std::string& file,
                                      std::string_view prefix) {
    constexpr int kMostMarks = 100;
    std::string marked(text);
    // Where each mark ends in `marked` and how much longer it is than the number it replaced, in order.
    std::vector<std::pair<std::size_t, std::size_t>> shifts;
    for (;;) {
        json doc;
        LocatingReader reader(doc);
        bool parsed = false;
        std::string thrown;
        try {
            parsed = json::sax_parse(marked, &reader);
        } catch (const json::exception& e) {
            thrown = e.what();
        }
        if (parsed && !reader.fault && thrown.empty()) {
            return doc;
        }
        if (reader.fault && reader.fault->id == 406 && !reader.fault->token.empty() &&
            shifts.size() < std::size_t(kMostMarks)) {
            // Reading stopped just past the number: it starts at or before the position.
            const std::string& number = reader.fault->token;
            const std::size_t at = marked.rfind(number, std::min(reader.fault->position, marked.size()));
            if (at != std::string::npos) {
                const std::string mark = json(std::string(kOverflowMark) + number).dump();
                marked.replace(at, number.size(), mark);
                shifts.emplace_back(at + mark.size(), mark.size() - number.size());
                continue;
            }
        }
        // A fault of its own: told where it is in the text as given.
        std::size_t position = reader.fault ? reader.fault->position : 0;
        std::size_t back = 0;
        for (const auto& [end, longer] : shifts) {
            back += end <= position ? longer : 0;
        }
        if (reader.fault && !shifts.empty()) {
            reader.fault->what = unmarked(reader.fault->what);
        }
        return errorOf(text, file, prefix, reader.fault, position - back, thrown);
    }
}

} // namespace engine
