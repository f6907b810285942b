#pragma once

#include <vector>

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"
#include "mission/ProductData.hpp"

// The store's products and targets (element "Shop"). currentNumber counts all sales, currentLevel the
// sales made with the matching weather gift.
class ShopDataMission final : public ItemAbstract {
public:
    int targetSells = 0;
    std::vector<ProductData> listProducts;
    bool isUsingItem = false;  // the weather gift is in use in this mission
    int targetItem = 0;
    int countIndex = 0;  // running index while reading

    // Replaces the whole record: "targetSells" on the element; each "Product" child is a product, and
    // any other child switches the weather gift ("startNumber", boolean) with its target "targetItem".
    void GetDataFromXML(pugi::xml_node nodeShop);

    int GetTarget() const override { return typeShow != 0 ? targetSells : targetItem; }
    int GetType() const override { return 0; }
};
