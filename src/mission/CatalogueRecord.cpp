/*
 * Reads catalogue elements by attribute position and reports a bad value as a DataError. The typed
 * readers fetch their attribute through At, which checks the position, and then check the value;
 * their failures meet in Fail, which adds the file, the node path and the attribute name. The
 * static helpers check how many children an element has, and ReadIntroduce builds on the record to
 * collect one mission's lines.
 */
#include "mission/CatalogueRecord.hpp"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

// The record keeps a reference to the file string, so that string must outlive it.
CatalogueRecord::CatalogueRecord(const std::string& file, pugi::xml_node node) : file_(file), node_(node) {
    for (auto attribute : node.attributes()) attributes_.push_back(attribute);
}

std::string CatalogueRecord::Text(int index) const {
    std::string text = At(index).value();
    if (text.empty()) Fail(index, "is empty");
    return text;
}

std::string CatalogueRecord::OptionalText(int index) const { return At(index).value(); }

int CatalogueRecord::Int(int index, int low, int high) const {
    auto value = XmlValue::ParseInt(At(index).value(), low, high);
    if (!value) Fail(index, fmt::format("\"{}\" is not a whole number from {} to {}", At(index).value(), low, high));
    return *value;
}

float CatalogueRecord::Float(int index, float low) const {
    std::string_view text = At(index).value();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    // from_chars stops at the first character it cannot use: for "1,5" it reads 1 and leaves end
    // at the comma, so the test on end below rejects the text. It also accepts "inf" and "nan",
    // hence the isfinite test.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low)
        Fail(index, fmt::format("\"{}\" is not a number of at least {} written with \".\"", At(index).value(), low));
    return value;
}

std::vector<int> CatalogueRecord::Ints(int low, int high) const {
    std::vector<int> values;
    for (int i = 0; i < Count(); ++i) values.push_back(Int(i, low, high));
    return values;
}

void CatalogueRecord::Fail(int index, const std::string& problem) const {
    throw platform::DataError(file_, XmlValue::PathOf(node_), AttributeName(index), problem);
}

void CatalogueRecord::FailElement(const std::string& problem) const {
    throw platform::DataError(file_, XmlValue::PathOf(node_), "", problem);
}

pugi::xml_attribute CatalogueRecord::At(int index) const {
    if (index >= Count()) Fail(index, "is missing (the record needs at least " + std::to_string(index + 1) + " attributes)");
    return attributes_[static_cast<size_t>(index)];
}

std::string CatalogueRecord::AttributeName(int index) const {
    // Checks the count itself instead of calling At, which would come back here through Fail for a
    // missing attribute and never end.
    if (index < Count()) return attributes_[static_cast<size_t>(index)].name();
    return "attribute " + std::to_string(index + 1);
}

std::vector<pugi::xml_node> CatalogueRecord::Children(const std::string& file, pugi::xml_node node, size_t atLeast, const char* what) {
    auto children = XmlValue::ChildElements(node);
    if (children.size() < atLeast)
        throw platform::DataError(
            file, XmlValue::PathOf(node), "",
            "holds " + std::to_string(children.size()) + " elements; it needs " + std::to_string(atLeast) + " (" + what + ")");
    return children;
}

std::vector<pugi::xml_node> CatalogueRecord::Exactly(const std::string& file, pugi::xml_node node, size_t count, const char* what) {
    // Children has already refused too few, so only a surplus is left to test.
    auto children = Children(file, node, count, what);
    if (children.size() != count)
        throw platform::DataError(
            file, XmlValue::PathOf(node), "",
            "holds " + std::to_string(children.size()) + " elements; it needs exactly " + std::to_string(count) + " (" + what + ")");
    return children;
}

CatalogueRecord::Introduce CatalogueRecord::ReadIntroduce(const std::string& path, int mission) {
    Introduce result{ReadXML(path, -1), {}, {}};
    pugi::xml_node found;
    for (auto element : XmlValue::ChildElements(result.file.DocumentElement())) {
        CatalogueRecord fields(path, element);
        // There is no break, so a later match replaces an earlier one, and every root child must
        // start with a number from 1 to 100, even after a match.
        if (fields.Int(0, 1, 100) == mission) found = element;
    }
    // A mission without an entry is no error: it gives empty nodes and lines.
    if (!found) return result;
    result.nodes = XmlValue::ChildElements(found);
    for (auto line : result.nodes) result.lines.push_back(CatalogueRecord(path, line).Text(0));
    return result;
}
