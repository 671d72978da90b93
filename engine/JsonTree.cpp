/*
 * Turns JSON text, or a document nlohmann has already parsed, into a vector of nodes in which a
 * container stands directly before everything it holds, and turns that vector back into a
 * document. A node's `span` is the distance to its next sibling, and every walk steps by it.
 * `read()` drives `readText()`, which moves one Cursor over the text and keeps the unclosed
 * containers on `open_`; `closeObject()` checks an object's names as it ends. Nodes hold views,
 * not copies, so the text or the source document must outlive the tree.
 */
#include "engine/JsonTree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

namespace engine {

// One byte of kind padded to four, three 32-bit counts, the name pointer and an eight-byte union
// make 32 where pointers are 64 bits wide. A new field would break this.
static_assert(sizeof(JsonTree::Node) == 32);

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether two names are the same. Names are short: a loop over their bytes tells them apart sooner
/// than a call to memcmp does.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

/// Reads one text from its start to its end, a byte at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    /// The next byte, or 0 at the end (a NUL byte of the text is refused wherever it stands).
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // Unchecked: call it only when `peek()` has shown a byte to pass, or `at_` runs beyond the end
    // and the `substr` in `takeWord()` throws.
    void skip() { ++at_; }
    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) {
            ++at_;
        }
    }
    bool take(char c) {
        if (peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    bool takeWord(std::string_view word) {
        // `substr` clips at the end of the text, so a cut-off word such as "tru" compares unequal
        // instead of reading past the end.
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }
    std::size_t at() const { return at_; }
    std::string_view from(std::size_t start) const { return text_.substr(start, at_ - start); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

/// The byte that the escape `\c` stands for, or 0 for one this reader leaves to nlohmann's (\u...).
char unescaped(char c) {
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '/':
        return '/';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return '\0';
    }
}

/// Reads a string after its opening quote, up to and past its closing one. The value is a view of the
/// text, or of a decoded copy kept in `decoded` when it holds escapes.
bool readString(Cursor& in, std::deque<std::string>& decoded, std::string_view& out) {
    const std::size_t start = in.at();
    std::string* copy = nullptr;
    for (;;) {
        const char c = in.peek();
        if (in.atEnd() || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        if (c == '"') {
            if (copy == nullptr) {
                // Taken before the closing quote is skipped, so the view leaves the quote out.
                out = in.from(start);
            } else {
                out = *copy;
            }
            in.skip();
            return true;
        }
        if (c == '\\') {
            if (copy == nullptr) {
                // The first escape starts the copy with the plain bytes before it: for `ab\nc` it
                // holds "ab", then gains the newline and the c. A deque never moves its elements
                // when it grows at the end, so views of earlier copies stay good, even of strings
                // short enough to be stored inside the string object.
                copy = &decoded.emplace_back(in.from(start));
            }
            in.skip();
            const char byte = unescaped(in.peek());
            // Also the way out when the text ends right after the backslash, as `peek()` then
            // gives 0.
            if (byte == '\0') {
                return false;
            }
            copy->push_back(byte);
        } else if (copy != nullptr) {
            copy->push_back(c);
        }
        in.skip();
    }
}

/// Reads a number: an integer of 64 bits (unsigned when not negative), or a finite double.
bool readNumber(Cursor& in, JsonTree::Node& node) {
    const std::size_t start = in.at();
    const bool negative = in.take('-');
    // The digits are marked apart from the sign because the magnitude is parsed as unsigned and
    // negated afterwards.
    const std::size_t digits = in.at();
    if (in.take('0')) {
        // no more digits may follow a leading zero; the caller refuses any that do
    } else if (isDigit(in.peek())) {
        while (isDigit(in.peek())) {
            in.skip();
        }
    } else {
        return false;
    }
    const std::size_t integerEnd = in.at();
    bool real = false;
    if (in.take('.')) {
        real = true;
        if (!isDigit(in.peek())) {
            return false;
        }
        while (isDigit(in.peek())) {
            in.skip();
        }
    }
    if (in.peek() == 'e' || in.peek() == 'E') {
        real = true;
        in.skip();
        if (!in.take('+')) {
            in.take('-');
        }
        if (!isDigit(in.peek())) {
            return false;
        }
        while (isDigit(in.peek())) {
            in.skip();
        }
    }
    const std::string_view token = in.from(start);
    if (real) {
        double value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // A well-formed token can still fail here: 1e400 fits no finite double.
        if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) {
            return false;
        }
        node.kind = JsonTree::Kind::Real;
        node.real = value;
        return true;
    }
    // For "-42" `digits - start` is 1 and `integerEnd - digits` is 2, which leaves "42".
    const std::string_view magnitudeText = token.substr(digits - start, integerEnd - digits);
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(magnitudeText.data(), magnitudeText.data() + magnitudeText.size(), magnitude);
    if (error != std::errc() || end != magnitudeText.data() + magnitudeText.size()) {
        return false;
    }
    if (!negative) {
        node.kind = JsonTree::Kind::Unsigned;
        node.natural = magnitude;
        return true;
    }
    // The magnitude of the lowest signed value, 9223372036854775808, is one more than the highest
    // signed value. It needs its own case below, since it has no positive signed form to negate.
    constexpr std::uint64_t kMostNegative = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude > kMostNegative) {
        return false;
    }
    node.kind = JsonTree::Kind::Integer;
    node.integer = magnitude == kMostNegative ? std::numeric_limits<std::int64_t>::min()
                                              : -static_cast<std::int64_t>(magnitude);
    return true;
}

} // namespace

// Integers beyond 2^53 in magnitude may be rounded, as a double has 53 bits of precision. A value
// that is no number gives 0.
double JsonTree::Value::number() const {
    switch (node_->kind) {
    case Kind::Unsigned:
        return static_cast<double>(node_->natural);
    case Kind::Integer:
        return static_cast<double>(node_->integer);
    case Kind::Real:
        return node_->real;
    default:
        return 0;
    }
}

long long JsonTree::Value::integer() const {
    switch (node_->kind) {
    case Kind::Unsigned:
        return static_cast<long long>(node_->natural);
    case Kind::Integer:
        return node_->integer;
    case Kind::Real:
        // The cast drops the fraction, so 1.9 gives 1 and -1.9 gives -1.
        return static_cast<long long>(node_->real);
    default:
        return 0;
    }
}

// A linear search over the direct members only, as the iterator jumps over whatever a member
// contains. The result points into the tree's nodes and does not survive another read.
std::optional<JsonTree::Value> JsonTree::Value::find(std::string_view key) const {
    if (!isObject()) {
        return std::nullopt;
    }
    for (const Value member : *this) {
        if (sameName(member.key(), key)) {
            return member;
        }
    }
    return std::nullopt;
}

// Each step adds a span, so nested values are passed over: in [[1,2],3] the inner array is node 1
// with span 3, and index 1 lands on node 4. Looping over indexes costs quadratic time; iterate
// instead. The index is not checked.
JsonTree::Value JsonTree::Value::operator[](std::size_t index) const {
    Iterator it = begin();
    for (std::size_t i = 0; i < index; ++i) {
        ++it;
    }
    return *it;
}

bool JsonTree::read(std::string_view text) {
    nodes_.clear();
    // A refused read returns with containers still on this stack, so it has to be emptied before
    // the next one.
    open_.clear();
    decoded_.clear();
    // Sizes, spans and node indexes are kept in 32 bits. A value takes at least one byte of text,
    // so bounding the text bounds them all.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2 || !readText(text)) {
        nodes_.clear();
        decoded_.clear();
        return false;
    }
    return true;
}

// Returns whether the names of the object at `index` all differ. The object's span must be set
// already, because `end()` is computed from it. Up to 16 members are compared pair by pair, at
// most 120 comparisons with no allocation; larger objects sort views of their names, which brings
// equal ones side by side.
bool JsonTree::closeObject(std::uint32_t index) {
    // A key twice is refused: nlohmann keeps the last, which no timeline needs to match.
    const Value object(&nodes_[index]);
    if (object.size() <= 16) {
        for (auto a = object.begin(); a != object.end(); ++a) {
            auto b = a;
            for (++b; b != object.end(); ++b) {
                if (sameName((*a).key(), (*b).key())) {
                    return false;
                }
            }
        }
        return true;
    }
    std::vector<std::string_view> keys;
    keys.reserve(object.size());
    for (const Value member : object) {
        keys.push_back(member.key());
    }
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// Each turn of the outer loop reads one value; the inner loop then closes finished containers and
// reads the comma and name before the next value. For {"a":[1,2]} the nodes are the object (count
// 1, span 4), the array named a (count 2, span 3), then 1 and 2.
bool JsonTree::readText(std::string_view text) {
    Cursor in(text);
    nodes_.reserve(text.size() / 16 + 1); // the timelines hold a value in about 17 bytes
    std::string_view key;
    in.skipSpace();
    for (;;) {
        // A value, the member of an object when `key` is set by the container's step below.
        if (!open_.empty()) {
            ++nodes_[open_.back()].count;
        }
        // This reference lasts only until the next node is added, which may move the vector. That
        // is why `open_` keeps indexes and not pointers.
        Node& node = nodes_.emplace_back();
        node.setKey(key);
        const auto index = static_cast<std::uint32_t>(nodes_.size() - 1);
        bool opened = false;
        switch (in.peek()) {
        case '{':
        case '[':
            node.kind = in.peek() == '{' ? Kind::Object : Kind::Array;
            in.skip();
            // Tested before the push, so 256 open containers are allowed and the 257th is refused.
            if (open_.size() >= kDeepestNesting) {
                return false;
            }
            open_.push_back(index);
            opened = true;
            break;
        case '"': {
            in.skip();
            node.kind = Kind::String;
            std::string_view value;
            if (!readString(in, decoded_, value)) {
                return false;
            }
            node.setText(value);
            break;
        }
        case 't':
        case 'f':
            node.kind = Kind::Boolean;
            // The first letter only picks the word to expect; `takeWord()` then checks all of it.
            node.flag = in.peek() == 't';
            if (!in.takeWord(node.flag ? "true" : "false")) {
                return false;
            }
            break;
        case 'n':
            if (!in.takeWord("null")) {
                return false;
            }
            break;
        default:
            // Everything else lands here, including a stray comma or bracket and the end of the
            // text, and is refused for want of a digit. This is what rejects "[1,]" and an empty
            // text.
            if (!readNumber(in, node)) {
                return false;
            }
        }
        // Then the containers that end here, up to the next value.
        in.skipSpace();
        // True only straight after an opening bracket, where the container may end at once or its
        // first item may come without a comma.
        bool first = opened;
        for (;;) {
            if (open_.empty()) {
                // The outermost value is complete and the space after it skipped, so anything
                // left, as in "1 2", refuses the text.
                return in.atEnd();
            }
            const std::uint32_t container = open_.back();
            const bool object = nodes_[container].kind == Kind::Object;
            if (in.take(object ? '}' : ']')) {
                // Everything added since the container's own node belongs to it. This must come
                // before `closeObject()`, which walks by this span.
                nodes_[container].span = static_cast<std::uint32_t>(nodes_.size() - container);
                if (object && !closeObject(container)) {
                    return false;
                }
                open_.pop_back();
                in.skipSpace();
                // The container just closed was an item of the one around it, so a comma or
                // another closing bracket has to follow.
                first = false;
                continue;
            }
            if (!first && !in.take(',')) {
                return false;
            }
            in.skipSpace();
            if (object) {
                if (!in.take('"') || !readString(in, decoded_, key)) {
                    return false;
                }
                in.skipSpace();
                if (!in.take(':')) {
                    return false;
                }
                in.skipSpace();
            } else {
                // Without this, the elements of an array would carry the name read last, such as
                // the array's own.
                key = {};
            }
            break;
        }
    }
}

// Walks the document depth first with a stack of its own, giving the same node order and spans as
// `readText()`. Names and strings are views into `document`, which must stay alive and unchanged
// while the tree is used.
void JsonTree::readFrom(const nlohmann::json& document) {
    using nlohmann::json;
    nodes_.clear();
    decoded_.clear();
    auto add = [this](const json& value, std::string_view key) {
        Node& node = nodes_.emplace_back();
        node.setKey(key);
        switch (value.type()) {
        case json::value_t::object:
            node.kind = Kind::Object;
            break;
        case json::value_t::array:
            node.kind = Kind::Array;
            break;
        case json::value_t::string:
            node.kind = Kind::String;
            node.setText(value.get_ref<const std::string&>());
            break;
        case json::value_t::boolean:
            node.kind = Kind::Boolean;
            node.flag = value.get<bool>();
            break;
        case json::value_t::number_unsigned:
            node.kind = Kind::Unsigned;
            node.natural = value.get<std::uint64_t>();
            break;
        case json::value_t::number_integer:
            node.kind = Kind::Integer;
            node.integer = value.get<std::int64_t>();
            break;
        case json::value_t::number_float:
            node.kind = Kind::Real;
            node.real = value.get<double>();
            break;
        default: // null, and the binary values and the discarded one that no text gives
            break;
        }
        // True for arrays and objects, telling the caller to push the value and visit its
        // children.
        return value.is_structured();
    };
    struct Open {
        std::uint32_t index;
        const json* container;
        json::const_iterator next;
    };
    std::vector<Open> open;
    if (add(document, {})) {
        open.push_back({0, &document, document.cbegin()});
    }
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            nodes_[top.index].span = static_cast<std::uint32_t>(nodes_.size() - top.index);
            open.pop_back();
            continue;
        }
        const json& child = *top.next;
        // The name is taken before the iterator moves on, and only for objects, since nlohmann
        // throws when an array's iterator is asked for a key.
        const std::string_view key = top.container->is_object() ? std::string_view(top.next.key()) : "";
        // `top` is brought up to date before the push below, which may move the stack's storage
        // and leave the reference dangling.
        ++top.next;
        ++nodes_[top.index].count;
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        if (add(child, key)) {
            open.push_back({index, &child, child.cbegin()}); // `top` is not used past here
        }
    }
}

nlohmann::json JsonTree::toJson() const {
    using nlohmann::json;
    // Each value's document, built from the last node back so that a container's children are done.
    std::vector<json> made(nodes_.size());
    // Children have higher indexes than their container, so counting down finishes them first
    // without recursion.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const Node& node = nodes_[i];
        switch (node.kind) {
        case Kind::Null:
            // A default-made json is already null.
            break;
        case Kind::Boolean:
            made[i] = node.flag;
            break;
        case Kind::Unsigned:
            made[i] = node.natural;
            break;
        case Kind::Integer:
            made[i] = node.integer;
            break;
        case Kind::Real:
            made[i] = node.real;
            break;
        case Kind::String:
            made[i] = std::string(node.text());
            break;
        case Kind::Array:
        case Kind::Object: {
            made[i] = node.kind == Kind::Array ? json::array() : json::object();
            // Steps from one direct child to the next; what lies between was already moved into
            // that child.
            for (std::size_t child = i + 1; child < i + node.span; child += nodes_[child].span) {
                if (node.kind == Kind::Array) {
                    made[i].push_back(std::move(made[child]));
                } else {
                    made[i][std::string(nodes_[child].key())] = std::move(made[child]);
                }
            }
            break;
        }
        }
    }
    // An empty tree gives a null document.
    return made.empty() ? json() : std::move(made.front());
}

} // namespace engine
