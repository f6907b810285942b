#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/Math.hpp"

namespace platform {

/// What a component needs while it reads its settings from a scene or template file: typed
/// attribute reads that fail with a DataError naming the file, the line, the element and the attribute.
class LoadContext final {
public:
    LoadContext(std::string resource, const std::string* source) : resource_(std::move(resource)), source_(source) {}

    const std::string& Resource() const { return resource_; }

    [[noreturn]] void Fail(const pugi::xml_node& element, const std::string& attribute, const std::string& problem) const;

    std::string Text(const pugi::xml_node& element, const char* name, const std::string& fallback = "") const;
    std::string RequireText(const pugi::xml_node& element, const char* name) const;
    float Float(const pugi::xml_node& element, const char* name, float fallback) const;
    int Int(const pugi::xml_node& element, const char* name, int fallback) const;
    bool Bool(const pugi::xml_node& element, const char* name, bool fallback) const;
    /// "#rrggbb" or "#rrggbbaa".
    Color ColorValue(const pugi::xml_node& element, const char* name, Color fallback) const;

    /// Every attribute a component takes is named once, where it reads it: the typed reads above
    /// mark it known. Accept marks one the component only looks at without a typed read.
    void Accept(const pugi::xml_node& element, const char* name) const;
    /// The attributes of an element that nothing has read.
    std::vector<std::string> Unread(const pugi::xml_node& element) const;
    /// A DataError for the first attribute of the element that nothing has read (a misspelt
    /// "widht"), naming the file, the element and the attribute; owner says whose it would be.
    void RefuseUnread(const pugi::xml_node& element, const std::string& owner) const;

    /// The line of an element in the source text (1-based), 0 when unknown.
    int Line(const pugi::xml_node& element) const;

private:
    std::string resource_;
    const std::string* source_;
    mutable std::set<std::pair<const void*, std::string>> read_;
};

}  // namespace platform
