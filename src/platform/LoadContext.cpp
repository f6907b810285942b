/*
 * Reads typed attributes from XML elements and records each name asked for, so that leftovers can
 * be told from known ones. A typed read marks the name first, then returns the fallback when the
 * attribute is absent, or converts the text and goes to Fail when it is malformed. Fail throws, so
 * a bad value never reaches the caller. RefuseUnread belongs after all reads of an element, since
 * a name not yet asked for counts as unknown.
 */
#include "platform/LoadContext.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/DataError.hpp"

namespace platform {

// The key pairs the element's own pointer with the name, so reading "width" on one element does
// not excuse it on another. Marking twice changes nothing.
void LoadContext::Accept(const pugi::xml_node& element, const char* name) const { read_.emplace(element.internal_object(), name); }

std::vector<std::string> LoadContext::Unread(const pugi::xml_node& element) const {
    std::vector<std::string> unread;
    for (auto attribute : element.attributes())
        if (!read_.count({element.internal_object(), attribute.name()})) unread.emplace_back(attribute.name());
    return unread;
}

// Fail throws, so the loop ends at the first leftover attribute.
void LoadContext::RefuseUnread(const pugi::xml_node& element, const std::string& owner) const {
    for (const std::string& attribute : Unread(element))
        Fail(element, attribute, fmt::format("unknown attribute \"{}\" for {}", attribute, owner));
}

int LoadContext::Line(const pugi::xml_node& element) const {
    if (!source_) return 0;
    auto offset = static_cast<size_t>(std::max<ptrdiff_t>(0, element.offset_debug()));
    offset = std::min(offset, source_->size());
    return 1 + static_cast<int>(std::count(source_->begin(), source_->begin() + static_cast<ptrdiff_t>(offset), '\n'));
}

void LoadContext::Fail(const pugi::xml_node& element, const std::string& attribute, const std::string& problem) const {
    std::string where = element.name();
    if (int line = Line(element)) where += " (line " + std::to_string(line) + ")";
    throw DataError(resource_, where, attribute, problem);
}

// The fallback stands in for an absent attribute only; one written as "" comes back empty.
std::string LoadContext::Text(const pugi::xml_node& element, const char* name, const std::string& fallback) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    return attribute ? std::string(attribute.value()) : fallback;
}

std::string LoadContext::RequireText(const pugi::xml_node& element, const char* name) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    if (!attribute) Fail(element, name, "the attribute is missing");
    return attribute.value();
}

float LoadContext::Float(const pugi::xml_node& element, const char* name, float fallback) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" converts to 12 but ends
    // early and is refused. Empty text is refused through the error code.
    if (error != std::errc() || end != text.data() + text.size()) Fail(element, name, "\"" + std::string(text) + "\" is not a number");
    // A position, scale or time that is not finite spreads into every sum it meets.
    if (!std::isfinite(value)) Fail(element, name, "\"" + std::string(text) + "\" is not a finite number");
    return value;
}

int LoadContext::Int(const pugi::xml_node& element, const char* name, int fallback) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2.5" stops at the point and is refused, as is a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(element, name, "\"" + std::string(text) + "\" is not a whole number");
    return value;
}

bool LoadContext::Bool(const pugi::xml_node& element, const char* name, bool fallback) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    Fail(element, name, fmt::format("\"{}\" is not true or false", text));
}

Color LoadContext::ColorValue(const pugi::xml_node& element, const char* name, Color fallback) const {
    Accept(element, name);
    auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    if (text.size() != 7 && text.size() != 9) Fail(element, name, "a colour is written #rrggbb or #rrggbbaa");
    if (text.front() != '#') Fail(element, name, "a colour is written #rrggbb or #rrggbbaa");
    // Alpha starts at 255, so "#rrggbb" comes out opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and nine give four. "#ff8000" yields 255, 128, 0 and the
    // preset alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto piece = text.substr(1 + i * 2, 2);
        auto [end, error] = std::from_chars(piece.data(), piece.data() + 2, channels[i], 16);
        // Both digits must be used: "8g" reads as 8 but stops after one character.
        if (error != std::errc() || end != piece.data() + 2) Fail(element, name, fmt::format("\"{}\" is not a colour", text));
    }
    // Two hex digits each: 0 to 255, exact in a float.
    auto unit = [](unsigned channel) { return static_cast<float>(channel) / 255.0f; };
    return {unit(channels[0]), unit(channels[1]), unit(channels[2]), unit(channels[3])};
}

}  // namespace platform
