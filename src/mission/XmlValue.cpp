/*
 * Turns XML text into checked numbers, flags and lists, and reports what it cannot read as an
 * Error carrying the element, the attribute and the problem. The readers of a single attribute
 * build a temporary XmlAttributes and delegate to it, and that class comes back here to parse and
 * to fail. Integers in attributes mostly take the inline path in the header and reach the general
 * rules here only when that path cannot decide.
 */
#include "mission/XmlValue.hpp"

#include <algorithm>
#include <charconv>

#include "mission/XmlAttributes.hpp"

namespace {

// These are the four white space characters of XML, tested directly so that the locale has no say.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only text is folded, and only its ASCII letters, so lowerWord must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

// The base class is initialized first, so the message is composed from the strings before the
// members move them away. With an attribute it reads "Farm/Field[2] @id: ..."; without one, the "
// @" part is left out.
XmlValue::Error::Error(std::string element, std::string attribute, std::string problem)
    : std::runtime_error(element + (attribute.empty() ? "" : " @" + attribute) + ": " + problem),
      element_(std::move(element)),
      attribute_(std::move(attribute)),
      problem_(std::move(problem)) {}

std::string XmlValue::Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string XmlValue::KindOfNumber(int low, int high) {
    if (low == kInt16Min && high == kInt16Max) return "a signed 16-bit integer";
    if (low == kInt32Min && high == kInt32Max) return "a signed 32-bit integer";
    // Bounds of 1 and 5 give "a whole number from 1 to 5".
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

std::optional<int> XmlValue::ParseInt(std::string_view text, int low, int high) {
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed here. The check after
    // it keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // The wider type lets a value such as 40000 be compared with 16-bit bounds, or one beyond int
    // with 32-bit bounds, before it is narrowed.
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" yields 12 without an error but stops before the end, and a
    // number too long for long long reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> XmlValue::ParseInt(const char* text, int low, int high) {
    int value = 0;
    if (ParseIntInto(text, low, high, value)) return value;
    return std::nullopt;
}

bool XmlValue::ParseIntByTheRules(const char* text, int low, int high, int& value) {
    // The explicit string_view picks the overload with the general rules. The const char* overload
    // calls ParseIntInto, which would return here for text such as " 7" and never finish.
    auto parsed = ParseInt(std::string_view(text), low, high);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

std::optional<bool> XmlValue::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// The pieces are views into text, so its characters must outlive the returned list.
std::vector<std::string_view> XmlValue::SplitAtDash(std::string_view text) {
    std::vector<std::string_view> pieces;
    // There is one piece more than there are dashes, so this room is exact: "1--2" has two dashes
    // and three pieces.
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '-')) + 1);
    ForEachDashPiece(text, [&pieces](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::size_t XmlValue::CountElements(pugi::xml_node node) {
    std::size_t count = 0;
    for ([[maybe_unused]] auto child : Elements(node)) ++count;
    return count;
}

std::vector<pugi::xml_node> XmlValue::ChildElements(pugi::xml_node node) {
    std::vector<pugi::xml_node> children;
    CollectElements(node, children);
    return children;
}

void XmlValue::CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& into) {
    // Clearing keeps the capacity, so a list that has been used before skips the counting walk
    // below.
    into.clear();
    MakeRoomForElements(into, node);
    for (auto child : Elements(node)) into.push_back(child);
}

std::string XmlValue::PathOf(pugi::xml_node node) {
    std::string path;
    // Climbs from node towards the root, putting each name in front of the path so far. It stops
    // at the element whose parent is not an element, which leaves the document element's name out.
    for (; node && node.parent() && node.parent().type() == pugi::node_element; node = node.parent()) {
        int position = 1;
        int sameName = 0;
        // The walk goes on after node is found, because the position is shown only if the name
        // occurs more than once: the second of three gives "Field[2]", a lone one plain "Field".
        for (auto sibling : node.parent().children(node.name())) {
            ++sameName;
            if (sibling == node) position = sameName;
        }
        std::string part = node.name();
        if (sameName > 1) part += "[" + std::to_string(position) + "]";
        path = path.empty() ? part : part + "/" + path;
    }
    // The document element itself is only named when it is the element in question.
    if (path.empty() && node) path = node.name();
    return path;
}

void XmlValue::Fail(pugi::xml_node node, std::string_view attribute, std::string problem) {
    throw Error(PathOf(node), std::string(attribute), std::move(problem));
}

int XmlValue::ListPiece(std::string_view piece, std::string_view list, int low, int high, const std::string& element,
                        std::string_view attribute) {
    if (auto value = ParseInt(piece, low, high)) return *value;
    throw Error(element, std::string(attribute), Quoted(piece) + " in " + Quoted(list) + " is not " + KindOfNumber(low, high));
}

int XmlValue::ListPiece(std::string_view piece, std::string_view list, int low, int high, pugi::xml_node node, std::string_view attribute) {
    if (auto value = ParseInt(piece, low, high)) return *value;
    // The overload above parses the piece again, fails the same way and throws, so the path is
    // built only for a bad piece.
    return ListPiece(piece, list, low, high, PathOf(node), attribute);
}

int XmlValue::RequiredInt16(pugi::xml_node node, const char* attribute) { return XmlAttributes(node).RequiredInt16(attribute); }

int XmlValue::Int16(pugi::xml_node node, const char* attribute, int fallback) { return XmlAttributes(node).Int16(attribute, fallback); }

int XmlValue::RequiredInt32(pugi::xml_node node, const char* attribute) { return XmlAttributes(node).RequiredInt32(attribute); }

int XmlValue::Int32(pugi::xml_node node, const char* attribute, int fallback) { return XmlAttributes(node).Int32(attribute, fallback); }

bool XmlValue::RequiredBool(pugi::xml_node node, const char* attribute) { return XmlAttributes(node).RequiredBool(attribute); }

bool XmlValue::Bool(pugi::xml_node node, const char* attribute, bool fallback) { return XmlAttributes(node).Bool(attribute, fallback); }

// The value is copied into a string, so the result does not depend on the document staying loaded.
std::string XmlValue::RequiredText(pugi::xml_node node, const char* attribute) { return XmlAttributes(node).RequiredText(attribute); }

int XmlValue::RequiredId(pugi::xml_node node, const char* attribute, int first, int last, std::string_view what) {
    return XmlAttributes(node).RequiredId(attribute, first, last, what);
}

int XmlValue::FirstAttributeInt16(pugi::xml_node node, std::string_view what) { return XmlAttributes(node).FirstInt16(what); }

// As the attribute may have any name, a range failure reports the name that was found.
int XmlValue::FirstAttributeId(pugi::xml_node node, int first, int last, std::string_view what) {
    return XmlAttributes(node).FirstId(first, last, what);
}
