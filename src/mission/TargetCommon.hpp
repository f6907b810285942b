#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

// The mission's common values and its money and rating targets (element "Target"). During the level
// currentNumber mirrors the money held and currentLevel counts the rating stars earned.
class TargetCommon final : public ItemAbstract {
public:
    int startMoney = 0;
    int targetMoney = 0;
    int maxTime = 0;  // mission length in in-game days (the reader requires 1 or more)
    int maxCustomer = 100;
    int targetCustomerRate = 0;
    std::vector<int> itemsInShop;
    int startScene = 1;  // 1 farm, 2 factory, 3 store

    void Readxml(pugi::xml_node node);
    // Appends every "-"-separated piece of text, as a 16-bit integer, to itemsInShop.
    void GetListItem(const std::string& text);

    int GetTarget() const override { return typeShow != 0 ? targetMoney : targetCustomerRate; }
    int GetType() const override { return 0; }
};
