/*
 * Rebuilds the store record from its element, sorting the children into products and weather gift
 * settings.
 */
#include "mission/ShopDataMission.hpp"

#include <string_view>

#include "mission/ResetRecord.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void ShopDataMission::GetDataFromXML(pugi::xml_node nodeShop) {
    // This also returns countIndex to 0, so each read numbers its products from the start.
    ResetRecord(*this, &ShopDataMission::listProducts);
    targetSells = XmlAttributes(nodeShop).Count("targetSells", targetSells);
    XmlValue::MakeRoomForElements(listProducts, nodeShop);
    for (auto child : XmlValue::Elements(nodeShop)) {
        if (std::string_view(child.name()) != "Product") {
            XmlAttributes attributes(child);
            isUsingItem = attributes.RequiredBool("startNumber");
            targetItem = attributes.Count("targetItem", targetItem);
            continue;
        }
        // Only products advance the index: Product, gift, Product gives positions 0 and 1.
        ProductData product(0, countIndex++);
        product.Readxml(child);
        listProducts.push_back(product);
    }
}
