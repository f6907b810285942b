#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// One parsed XML text resource with a working list of nodes. The mission loader and the farm, store,
// staff-house and tutorial readers use it for their data files. Copies share the parsed document.
class ReadXML final {
public:
    /// An empty reader: every lookup finds nothing.
    ReadXML() = default;
    /// Loads and parses the text resource at path. The working list holds the element children of the
    /// document element, or, when childNode is not -1, the element children of the childNode-th of
    /// those. A missing or malformed resource, or a childNode with no such node, is a DataError.
    ReadXML(const std::string& path, int childNode);
    /// The same for the text of the resource at path, already in memory (path names it in errors).
    ReadXML(const std::string& path, std::string_view text, int childNode);

    /// Reads another text into this reader, as the constructor above does. The document and the
    /// working list are reused when no copy of this reader shares them (the mission loader reads
    /// mission after mission this way); a copy keeps the document it shares. On a DataError the
    /// reader is left empty.
    void Reread(const std::string& path, std::string_view text, int childNode);

    /// The first child named name of the top-level "Missions" element; ignores the working list.
    pugi::xml_node GetDataByName(std::string_view name) const;
    /// The index-th node of the working list; nothing when index is outside it.
    pugi::xml_node GetDataByIndex(int index) const;
    /// The first node of the working list whose attribute has exactly this value (case-sensitive);
    /// nodes that lack the attribute do not match.
    pugi::xml_node GetDataByValue(std::string_view attribute, std::string_view value) const;

    /// The working list itself.
    const std::vector<pugi::xml_node>& Nodes() const { return nodes_; }

    /// The document element; nothing for an empty reader.
    pugi::xml_node DocumentElement() const { return document_ ? document_->document_element() : pugi::xml_node(); }
    /// The resource path this reader was made from ("" for an empty reader).
    const std::string& Path() const { return path_; }

private:
    /// Fills the working list from text parsed into document.
    void Parse(pugi::xml_document& document, const std::string& path, std::string_view text, int childNode);

    std::string path_;
    std::shared_ptr<pugi::xml_document> document_;
    std::vector<pugi::xml_node> nodes_;
};
