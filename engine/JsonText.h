// JsonText: reads a JSON document from text so that every fault of the text is a LoadError.
//
// nlohmann's parser throws several kinds of exception (a syntax error, and also a number too large for
// a double such as 1e999); here each becomes a LoadError with the file, the line and column (from 1)
// of the character where reading stopped, and the parser's reason without its own prefix.
#pragma once

#include "engine/LoadError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Parses `text` (the whole of `file`). `prefix` starts the message ("malformed JSON: ...").
Result<nlohmann::json> parseJsonText(std::string_view text, const std::string& file, std::string_view prefix);

/// As parseJsonText, for a document of plain values where a number too large for a double (`1e400`),
/// which stops nlohmann's reader, should be that value's own fault and not the whole text's: each such
/// number (up to 100) is read as a string that overflowingNumberOf() recognises. Faults of any other
/// kind are told at their line and column in `text`.
Result<nlohmann::json> parseJsonMarkingOverflow(std::string_view text, const std::string& file,
                                                std::string_view prefix);

/// The text of the number that parseJsonMarkingOverflow() read as `value`, or nothing.
std::optional<std::string> overflowingNumberOf(const nlohmann::json& value);

/// Line and column (both from 1) of the byte at `offset` in `text`.
std::pair<int, int> lineAndColumnOf(std::string_view text, std::size_t offset);

} // namespace engine
