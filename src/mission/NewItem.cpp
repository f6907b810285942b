/*
 * Reads one unlock entry; type and id are required, level is optional.
 */
#include "mission/NewItem.hpp"

#include "mission/XmlValue.hpp"

void NewItem::Readxml(pugi::xml_node node) {
    type = XmlValue::RequiredText(node, "type");
    id = XmlValue::RequiredInt16(node, "id");
    level = XmlValue::Int16(node, "level", level);
}
