#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// Typed attribute reading for the mission records. A failure names the element (its place in the
// document, "Farm/Field[2]") and the attribute; MissionData adds the file and reports a DataError.
class XmlValue final {
public:
    class Error final : public std::runtime_error {
    public:
        Error(std::string element, std::string attribute, std::string problem);

        const std::string& Element() const noexcept { return element_; }
        const std::string& Attribute() const noexcept { return attribute_; }
        const std::string& Problem() const noexcept { return problem_; }

    private:
        std::string element_;
        std::string attribute_;
        std::string problem_;
    };

    static constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
    static constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();
    static constexpr int kInt32Min = std::numeric_limits<std::int32_t>::min();
    static constexpr int kInt32Max = std::numeric_limits<std::int32_t>::max();
    // Up to this many digits cannot overflow the reading of a plain value.
    static constexpr int kPlainDigits = 18;

    // One attribute of node each, read as XmlAttributes reads it; a record that reads several
    // attributes of one element builds one XmlAttributes and reads them all from it.
    static int RequiredInt16(pugi::xml_node node, const char* attribute);
    static int Int16(pugi::xml_node node, const char* attribute, int fallback);
    static int RequiredInt32(pugi::xml_node node, const char* attribute);
    static int Int32(pugi::xml_node node, const char* attribute, int fallback);
    static bool RequiredBool(pugi::xml_node node, const char* attribute);
    static bool Bool(pugi::xml_node node, const char* attribute, bool fallback);
    static std::string RequiredText(pugi::xml_node node, const char* attribute);

    // A catalogue number that other places use as an array index ("what" names it in the message).
    static int RequiredId(pugi::xml_node node, const char* attribute, int first, int last, std::string_view what);
    // The element's first attribute in document order, whatever its name, as a 16-bit integer.
    static int FirstAttributeInt16(pugi::xml_node node, std::string_view what);
    static int FirstAttributeId(pugi::xml_node node, int first, int last, std::string_view what);

    // Decimal integer within [low, high]; surrounding white space and a leading sign are allowed.
    static std::optional<int> ParseInt(std::string_view text, int low, int high);
    // The same for an attribute's value, without measuring it first.
    static std::optional<int> ParseInt(const char* text, int low, int high);
    // The same into value (left as it was when text is no such number): the record readers' form,
    // inline, as an optional returned through memory stalls the read that follows.
    static bool ParseIntInto(const char* text, int low, int high, int& value) {
        // Most values are plain digits with at most a minus sign: read them as they stand, and
        // leave white space, a plus sign and anything else to the general rules.
        const char* digit = *text == '-' ? text + 1 : text;
        long long magnitude = 0;
        int count = 0;
        for (; *digit >= '0' && *digit <= '9' && count < kPlainDigits; ++digit, ++count) magnitude = magnitude * 10 + (*digit - '0');
        if (*digit != '\0' || count == 0 || count == kPlainDigits) return ParseIntByTheRules(text, low, high, value);
        long long plain = *text == '-' ? -magnitude : magnitude;
        if (plain < low || plain > high) return false;
        value = static_cast<int>(plain);
        return true;
    }
    // "True" or "False" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    // Every piece between "-" characters, empty pieces included ("1--2" gives "1", "", "2").
    static std::vector<std::string_view> SplitAtDash(std::string_view text);
    // The same pieces handed to visit one by one, without collecting them.
    template <typename Visit>
    static void ForEachDashPiece(std::string_view text, Visit&& visit) {
        for (std::size_t start = 0;;) {
            auto dash = text.find('-', start);
            visit(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
            if (dash == std::string_view::npos) return;
            start = dash + 1;
        }
    }

    // One piece of the "-"-separated list attribute (element, attribute) as an integer in [low, high].
    static int ListPiece(std::string_view piece, std::string_view list, int low, int high, const std::string& element,
                         std::string_view attribute);
    // The same, naming the element by its place in the document (worked out only when it fails).
    static int ListPiece(std::string_view piece, std::string_view list, int low, int high, pugi::xml_node node, std::string_view attribute);

    // Walks the element children of a node in document order without collecting them. Each step
    // costs two calls into pugixml (the next sibling and its type), and the end is known without
    // comparing nodes.
    class ElementIterator final {
    public:
        using value_type = pugi::xml_node;
        using difference_type = std::ptrdiff_t;

        ElementIterator() = default;
        explicit ElementIterator(pugi::xml_node node) { SkipToElement(node); }

        pugi::xml_node operator*() const { return node_; }
        ElementIterator& operator++() {
            SkipToElement(node_.next_sibling());
            return *this;
        }
        ElementIterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const ElementIterator& other) const { return atEnd_ == other.atEnd_ && (atEnd_ || node_ == other.node_); }

    private:
        void SkipToElement(pugi::xml_node node) {
            for (;; node = node.next_sibling()) {
                auto type = node.type();  // past the last sibling the node is empty: node_null
                if (type == pugi::node_element || type == pugi::node_null) {
                    node_ = node;
                    atEnd_ = type == pugi::node_null;
                    return;
                }
            }
        }

        pugi::xml_node node_;
        bool atEnd_ = true;
    };

    struct ElementRange {
        pugi::xml_node parent;
        ElementIterator begin() const { return ElementIterator(parent.first_child()); }
        ElementIterator end() const { return {}; }
    };

    // The element children of node in document order: comments and stray text carry no records.
    static ElementRange Elements(pugi::xml_node node) { return {node}; }
    // How many element children node has (to size a list before reading them into it).
    static std::size_t CountElements(pugi::xml_node node);
    // Sizes a list about to take the element children of node, unless it kept storage from an
    // earlier read (counting them costs a walk; a list grown to its longest rarely grows again).
    template <typename List>
    static void MakeRoomForElements(List& list, pugi::xml_node node) {
        if (list.capacity() == 0) list.reserve(CountElements(node));
    }
    // The same, collected, for readers that index them.
    static std::vector<pugi::xml_node> ChildElements(pugi::xml_node node);
    // The same into a list that may keep its storage from an earlier read (its nodes are replaced).
    static void CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& into);

    // "Farm/Field[2]": element names below the document element, with a 1-based position where
    // several siblings share the name.
    static std::string PathOf(pugi::xml_node node);
    [[noreturn]] static void Fail(pugi::xml_node node, std::string_view attribute, std::string problem);
    // The words of the messages: a text in double quotes, and which numbers [low, high] allows.
    static std::string Quoted(std::string_view text);
    static std::string KindOfNumber(int low, int high);

private:
    static bool ParseIntByTheRules(const char* text, int low, int high, int& value);
};
