/*
 * Rebuilds the store record from its XML element, sorting the children into products and the
 * weather gift's settings.
 */
#include "mission/ShopDataMission.hpp"

#include <string_view>

#include "mission/XmlValue.hpp"

void ShopDataMission::getDataFromXML(pugi::xml_node nodeShop) {
    *this = ShopDataMission();
    targetSells = XmlValue::Int16(nodeShop, "targetSells", targetSells);
    listProducts.reserve(XmlValue::CountElements(nodeShop));
    for (auto child : XmlValue::Elements(nodeShop)) {
        if (std::string_view(child.name()) != "Product") {
            isUsingItem = XmlValue::RequiredBool(child, "startNumber");
            targetItem = XmlValue::Int16(child, "targetItem", targetItem);
            continue;
        }
        // Only products advance the index, so it matches the position in listProducts even when
        // another child stands between them.
        ProductData product(0, countIndex++);
        product.Readxml(child);
        listProducts.push_back(product);
    }
}
