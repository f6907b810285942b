/*
 * Turns one XML text resource into a key-to-text map and answers lookups from it. Load fills a
 * fresh table entry by entry and hands it out as const only once every entry has passed, so a
 * caller gets a complete table or an exception.
 */
#include "common/LanguageTable.hpp"

#include <pugixml.hpp>

#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/XmlText.hpp"

namespace {
// All text inside an element, markup removed.
void Flatten(const pugi::xml_node& node, std::string& out) {
    for (auto child : node.children()) {
        // Pieces join in document order with nothing added between them: "Buy " followed by a
        // nested element holding "now" gives "Buy now".
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            Flatten(child, out);
    }
}
}  // namespace

std::shared_ptr<const LanguageTable> LanguageTable::Load(const std::string& resourcePath) {
    std::string text = platform::Resources::RequireText(resourcePath);
    pugi::xml_document document;
    platform::XmlText::Parse(document, resourcePath, text);
    auto table = std::make_shared<LanguageTable>();
    table->resource_ = resourcePath;
    for (auto entry : document.document_element().children()) {
        if (entry.type() == pugi::node_comment) continue;
        if (entry.type() != pugi::node_element)
            throw platform::DataError(resourcePath, document.document_element().name(), "", "only elements may stand in a language table");
        std::string value;
        Flatten(entry, value);
        if (!table->texts_.emplace(entry.name(), std::move(value)).second)
            throw platform::DataError(resourcePath, entry.name(), "", "the key appears twice");
    }
    return table;
}

const std::string& LanguageTable::operator[](const std::string& key) const {
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    platform::Log::Error("text key \"{}\" is missing from \"{}\"", key, resource_);
    // The returned reference needs storage that outlives the call; the next miss on the same
    // thread overwrites it, so copy the text to keep it.
    static thread_local std::string fallback;
    fallback = key;
    return fallback;
}
