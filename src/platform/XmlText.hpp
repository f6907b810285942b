#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform {

/// The one way the game parses an XML data file: text that is not XML, or whose elements nest
/// deeper than kMaxDepth, is refused with a DataError naming the file and the line. The readers
/// walk elements recursively (scenes, templates, the language tables' text), so a bound on the
/// nesting is what keeps a damaged or hostile file from exhausting the stack.
class XmlText final {
public:
    /// The deepest shipped file nests 9 levels; a template adds its own levels under the <Instance>
    /// that places it, and those nest at most 32 templates deep, so the node trees stay shallow.
    static constexpr int kMaxDepth = 64;

    static void Parse(pugi::xml_document& document, const std::string& resource, std::string_view text);
    /// The line (1-based) of a byte offset into text; offsets past either end are clamped.
    static int LineOf(std::string_view text, std::ptrdiff_t offset);

private:
    static void RefuseDeepNesting(const pugi::xml_document& document, const std::string& resource, std::string_view text);
};

}  // namespace platform
