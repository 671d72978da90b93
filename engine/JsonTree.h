// JsonTree: a JSON document as one vector of nodes, for reading the timelines quickly.
//
// read() takes a whole text in one pass with no recursion and few allocations: keys and strings are
// views into the text (a string with an escape is kept decoded in the tree), each container is followed
// by its children, so the tree is a handful of allocations however large the text. It accepts only
// what it reads exactly as nlohmann's reader would and refuses (returns false) the rest, which the
// caller then gives to that reader for its values or its message: strings with a \u escape, a control
// character or a byte from 0x80; integers that do not fit 64 bits; numbers whose double is out of
// range; an object with a key twice; nesting deeper than kDeepestNesting; any malformed text.
// A number keeps the kind nlohmann gives it: a non-negative integer is unsigned, a negative one signed,
// and one with a fraction or an exponent a double.
//
// readFrom() builds the same tree over a document nlohmann has read, so that one reading of the values
// serves both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonTree {
public:
    /// Deeper nesting than this is refused (the timelines nest five deep).
    static constexpr std::size_t kDeepestNesting = 256;

    enum class Kind : std::uint8_t { Null, Boolean, Unsigned, Integer, Real, String, Array, Object };

    /// 32 bytes: a timeline's text holds a value in about 17 bytes.
    struct Node {
        Kind kind = Kind::Null;
        std::uint32_t keySize = 0;
        std::uint32_t span = 1;        ///< nodes of this value, its own and its children's
        std::uint32_t count = 0;       ///< elements of an array, members of an object, bytes of a string
        const char* keyData = nullptr; ///< the member's name, in an object
        union {
            bool flag;
            std::uint64_t natural;
            std::int64_t integer;
            double real;
            const char* textData; ///< a string's value
        };
        Node() : natural(0) {}

        std::string_view key() const { return {keyData, keySize}; }
        void setKey(std::string_view key) {
            keyData = key.data();
            keySize = static_cast<std::uint32_t>(key.size());
        }
        std::string_view text() const { return {textData, count}; }
        void setText(std::string_view text) {
            textData = text.data();
            count = static_cast<std::uint32_t>(text.size());
        }
    };

    /// One value of the tree; valid while the tree (and the text or document it was read from) is.
    class Value {
    public:
        explicit Value(const Node* node) : node_(node) {}

        Kind kind() const { return node_->kind; }
        bool isObject() const { return node_->kind == Kind::Object; }
        bool isArray() const { return node_->kind == Kind::Array; }
        bool isString() const { return node_->kind == Kind::String; }
        bool isBoolean() const { return node_->kind == Kind::Boolean; }
        bool isNumber() const { return isInteger() || node_->kind == Kind::Real; }
        /// Signed or unsigned.
        bool isInteger() const { return node_->kind == Kind::Unsigned || node_->kind == Kind::Integer; }
        bool isUnsigned() const { return node_->kind == Kind::Unsigned; }

        bool boolean() const { return node_->flag; }
        std::string_view string() const { return node_->text(); }
        /// Any number as a double.
        double number() const;
        /// An integer as a signed one (an unsigned one past the signed range wraps, as a cast does).
        long long integer() const;
        std::uint64_t natural() const { return node_->natural; }
        /// The member's name, for a member of an object.
        std::string_view key() const { return node_->key(); }

        /// Elements of an array or members of an object; 0 for any other value.
        std::size_t size() const { return isArray() || isObject() ? node_->count : 0; }
        /// The member named `key` of an object; nothing when absent or when this is no object.
        std::optional<Value> find(std::string_view key) const;
        bool contains(std::string_view key) const { return find(key).has_value(); }
        /// The element (or member) at `index` < size(); a walk over the ones before it.
        Value operator[](std::size_t index) const;

        /// The elements of an array (or members of an object) in order, for a range-for.
        class Iterator {
        public:
            explicit Iterator(const Node* node) : node_(node) {}
            Value operator*() const { return Value(node_); }
            Iterator& operator++() {
                node_ += node_->span;
                return *this;
            }
            bool operator==(const Iterator& other) const { return node_ == other.node_; }

        private:
            const Node* node_;
        };
        Iterator begin() const { return Iterator(node_ + 1); }
        Iterator end() const { return Iterator(node_ + node_->span); }

    private:
        const Node* node_;
    };

    /// Reads `text` whole; false when refused (the tree is then empty). The tree's strings view `text`.
    bool read(std::string_view text);

    /// The tree of `document` (nlohmann's order of members, sorted by name); its strings view it.
    void readFrom(const nlohmann::json& document);

    /// The document's value; the tree must hold one (read() accepted or readFrom() ran).
    Value root() const { return Value(nodes_.data()); }
    bool empty() const { return nodes_.empty(); }

    /// The tree as nlohmann's document, each number of its kind.
    nlohmann::json toJson() const;

private:
    bool readText(std::string_view text);
    bool closeObject(std::uint32_t index);
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> open_; // the containers being read, outermost first
    std::deque<std::string> decoded_; // strings that had escapes
};

} // namespace engine
