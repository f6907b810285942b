/*
 * Loads XML text and then checks its nesting, reporting either failure as a DataError whose line
 * is found by counting newlines up to a byte offset.
 */
#include "platform/XmlText.hpp"

#include <algorithm>

#include "platform/DataError.hpp"

namespace platform {

void XmlText::Parse(pugi::xml_document& document, const std::string& resource, std::string_view text) {
    auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw DataError(resource, "", "",
                        "malformed XML at line " + std::to_string(LineOf(text, result.offset)) + ": " + result.description());
    }
    RefuseDeepNesting(document, resource, text);
}

int XmlText::LineOf(std::string_view text, std::ptrdiff_t offset) {
    auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// A walk without recursion, for the same reason as the bound: the document may be arbitrarily deep.
void XmlText::RefuseDeepNesting(const pugi::xml_document& document, const std::string& resource, std::string_view text) {
    // Top-level nodes are level 1, so level 64 passes and 65 throws. Text inside an element is a
    // node too and counts as a level.
    int depth = 1;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            if (++depth > kMaxDepth) {
                throw DataError(resource, "line " + std::to_string(LineOf(text, node.offset_debug())), "",
                                "elements nest deeper than " + std::to_string(kMaxDepth) + " levels");
            }
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling, giving back one level per step. The
        // test against the document ends the climb; the document has neither sibling nor parent.
        while (node != document && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == document ? pugi::xml_node() : node.next_sibling();
    }
}

}  // namespace platform
