// JsonText: reads a JSON document from text so that every fault of the text is a LoadError.
//
// nlohmann's parser throws several kinds of exception (a syntax error, and also a number too large for
// a double such as 1e999); here each becomes a LoadError with the file, the line and column (from 1)
// of the character where reading stopped, and the parser's reason without its own prefix.
#pragma once

#include "engine/LoadError.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Parses `text` (the whole of `file`). `prefix` starts the message ("malformed JSON: ...").
Result<nlohmann::json> parseJsonText(std::string_view text, const std::string& file, std::string_view prefix);

/// Line and column (both from 1) of the byte at `offset` in `text`.
std::pair<int, int> lineAndColumnOf(std::string_view text, std::size_t offset);

} // namespace engine
