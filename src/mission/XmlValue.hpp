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
    // "True" or "False" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    // Every piece between "-" characters, empty pieces included ("1--2" gives "1", "", "2").
    static std::vector<std::string_view> SplitAtDash(std::string_view text);

    // One piece of the "-"-separated list attribute (element, attribute) as an integer in [low, high].
    static int ListPiece(std::string_view piece, std::string_view list, int low, int high, const std::string& element,
                         std::string_view attribute);
    // The same, naming the element by its place in the document (worked out only when it fails).
    static int ListPiece(std::string_view piece, std::string_view list, int low, int high, pugi::xml_node node, std::string_view attribute);

    // Walks the element children of a node in document order without collecting them.
    class ElementIterator final {
    public:
        using value_type = pugi::xml_node;
        using difference_type = std::ptrdiff_t;

        ElementIterator() = default;
        explicit ElementIterator(pugi::xml_node node) : node_(SkipToElement(node)) {}

        pugi::xml_node operator*() const { return node_; }
        ElementIterator& operator++() {
            node_ = SkipToElement(node_.next_sibling());
            return *this;
        }
        ElementIterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const ElementIterator& other) const { return node_ == other.node_; }

    private:
        static pugi::xml_node SkipToElement(pugi::xml_node node) {
            while (node && node.type() != pugi::node_element) node = node.next_sibling();
            return node;
        }

        pugi::xml_node node_;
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
    // The same, collected, for readers that index them.
    static std::vector<pugi::xml_node> ChildElements(pugi::xml_node node);

    // "Farm/Field[2]": element names below the document element, with a 1-based position where
    // several siblings share the name.
    static std::string PathOf(pugi::xml_node node);
    [[noreturn]] static void Fail(pugi::xml_node node, std::string_view attribute, std::string problem);

private:
    /// The attribute, or a data error saying it is required.
    static pugi::xml_attribute Require(pugi::xml_node node, const char* attribute);
    static int Integer(pugi::xml_node node, pugi::xml_attribute attribute, int low, int high);
    static int InRange(pugi::xml_node node, const char* attribute, int value, int first, int last, std::string_view what);
};
