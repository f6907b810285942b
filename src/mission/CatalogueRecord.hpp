#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "mission/ReadXML.hpp"

/// One record element of a catalogue file whose fields are its attributes taken by position, so
/// element and attribute names are free. Every failure is a DataError naming the file, the element
/// and the attribute.
class CatalogueRecord final {
public:
    CatalogueRecord(const std::string& file, pugi::xml_node node);

    int Count() const { return static_cast<int>(attributes_.size()); }
    /// A non-empty text.
    std::string Text(int index) const;
    /// A text that may be empty (a missing attribute is still an error).
    std::string OptionalText(int index) const;
    int Int(int index, int low, int high) const;
    float Float(int index, float low) const;
    std::vector<int> Ints(int low, int high) const;
    [[noreturn]] void Fail(int index, const std::string& problem) const;
    [[noreturn]] void FailElement(const std::string& problem) const;

    /// The element children of node; fewer than atLeast is a DataError ("what" says what they are).
    static std::vector<pugi::xml_node> Children(const std::string& file, pugi::xml_node node, size_t atLeast, const char* what);
    static std::vector<pugi::xml_node> Exactly(const std::string& file, pugi::xml_node node, size_t count, const char* what);

    /// The tutorial lines of one mission from an introduce file: the last root child whose first
    /// attribute is the mission number holds one element per line, its first attribute the text.
    struct Introduce {
        ReadXML file;                       // keeps the lines' document alive
        std::vector<pugi::xml_node> nodes;  // the line elements of the mission
        std::vector<std::string> lines;     // their texts, in order
    };
    static Introduce ReadIntroduce(const std::string& path, int mission);

private:
    pugi::xml_attribute At(int index) const;
    std::string AttributeName(int index) const;

    const std::string& file_;
    pugi::xml_node node_;
    std::vector<pugi::xml_attribute> attributes_;
};
