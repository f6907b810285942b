/*
 * Parses an XML text and keeps a list of element nodes for lookups by position or attribute value.
 * Both loading constructors end in Reread, which lets Parse fill the list and takes over the
 * document and path only once that has succeeded. The nodes are handles into the document, so they
 * can be used only while a reader keeps it alive.
 */
#include "mission/ReadXML.hpp"

#include <algorithm>

#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "platform/XmlText.hpp"

ReadXML::ReadXML(const std::string& path, int childNode) : ReadXML(path, platform::Resources::RequireText(path), childNode) {}

ReadXML::ReadXML(const std::string& path, std::string_view text, int childNode) { Reread(path, text, childNode); }

void ReadXML::Reread(const std::string& path, std::string_view text, int childNode) {
    // A count of 1 means no copy shares the document, so it can be parsed into again; at 0 (an
    // empty reader) or at 2 and more a new one is made.
    auto document = document_.use_count() == 1 ? std::move(document_) : std::make_shared<pugi::xml_document>();
    document_.reset();
    path_.clear();
    try {
        Parse(*document, path, text, childNode);
    } catch (...) {
        // Parse may already have filled the list, as when childNode is out of range, and those
        // nodes must not outlast the document dropped here.
        nodes_.clear();
        throw;
    }
    path_ = path;
    document_ = std::move(document);
}

void ReadXML::Parse(pugi::xml_document& document, const std::string& path, std::string_view text, int childNode) {
    platform::XmlText::Parse(document, path, text);
    auto root = document.document_element();
    if (!root) throw platform::DataError(path, "", "", "the document has no element");
    XmlValue::CollectElements(root, nodes_);
    if (childNode != -1) {
        if (childNode < 0 || childNode >= static_cast<int>(nodes_.size())) {
            throw platform::DataError(path, root.name(), "",
                                      "has no child node " + std::to_string(childNode) + " (it has " + std::to_string(nodes_.size()) + ")");
        }
        XmlValue::CollectElements(nodes_[static_cast<size_t>(childNode)], nodes_);
    }
}

pugi::xml_node ReadXML::GetDataByName(std::string_view name) const {
    if (!document_) return {};
    auto missions = document_->child("Missions");
    if (!missions) return {};
    for (auto child : XmlValue::Elements(missions)) {
        if (name == child.name()) return child;
    }
    return {};
}

pugi::xml_node ReadXML::GetDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(nodes_.size())) return {};
    return nodes_[static_cast<size_t>(index)];
}

pugi::xml_node ReadXML::GetDataByValue(std::string_view attribute, std::string_view value) const {
    // pugixml needs a null-terminated name, which a string_view does not promise.
    std::string name(attribute);
    auto match = std::find_if(nodes_.begin(), nodes_.end(), [&](pugi::xml_node node) {
        auto found = node.attribute(name.c_str());
        return found && value == found.value();
    });
    return match == nodes_.end() ? pugi::xml_node() : *match;
}
