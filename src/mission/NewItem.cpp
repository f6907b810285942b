/*
 * Fills one unlock entry from its element, with type and id required.
 */
#include "mission/NewItem.hpp"

#include "mission/XmlAttributes.hpp"

void NewItem::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    type = attributes.RequiredText("type");
    id = attributes.RequiredInt16("id");
    level = attributes.Level("level", level);
}
