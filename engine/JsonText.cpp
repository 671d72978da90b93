#include "engine/JsonText.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

/// Builds the document as nlohmann's own reader does, but keeps the first fault and where it happened
/// instead of throwing, whatever kind of exception the parser made for it.
class LocatingReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit LocatingReader(json& document) : json_sax_dom_parser(document, false) {}

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& e) {
        if (!fault) {
            fault = Fault{position, e.what()};
        }
        return false;
    }

    struct Fault {
        std::size_t position; // characters read, counting the one where reading stopped
        std::string what;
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

} // namespace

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
    LoadError error;
    error.file = file;
    if (reader.fault) {
        const std::size_t position = reader.fault->position;
        std::tie(error.line, error.column) = lineAndColumnOf(text, position > 0 ? position - 1 : 0);
        error.message = std::string(prefix) + printable(reasonOf(reader.fault->what));
    } else {
        error.message = std::string(prefix) + printable(reasonOf(thrown.empty() ? "cannot be read" : thrown));
    }
    return error;
}

} // namespace engine
