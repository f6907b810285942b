/*
 * Reads the mission's common targets: starting money and length must be present, the rest fall
 * back to the values already held. The item list goes through getListItem, which adds to what is
 * there.
 */
#include "mission/TargetCommon.hpp"

#include "mission/XmlValue.hpp"

void TargetCommon::Readxml(pugi::xml_node node) {
    startMoney = XmlValue::RequiredInt32(node, "startMoney");
    // Money progress begins at the starting sum, not at zero.
    currentNumber = startMoney;
    targetMoney = XmlValue::Int32(node, "targetMoney", targetMoney);
    // The days are what ends a play: a mission without them would never end.
    maxTime = XmlValue::RequiredInt32(node, "timeMission");
    if (maxTime <= 0) XmlValue::Fail(node, "timeMission", std::to_string(maxTime) + " days: a mission lasts at least one day");
    targetCustomerRate = XmlValue::Int32(node, "targetCustomerRate", targetCustomerRate);
    maxCustomer = XmlValue::Int32(node, "maxCustomer", maxCustomer);
    if (auto item = node.attribute("item")) getListItem(item.value());
    startScene = XmlValue::Int32(node, "startScreen", startScene);
}

void TargetCommon::getListItem(const std::string& text) {
    auto pieces = XmlValue::SplitAtDash(text);
    itemsInShop.reserve(itemsInShop.size() + pieces.size());
    // Every piece must be a number: "7-9" adds 7 and 9, while "7-" adds 7 and then throws on the
    // empty piece.
    for (auto piece : pieces) {
        itemsInShop.push_back(XmlValue::ListPiece(piece, text, XmlValue::kInt16Min, XmlValue::kInt16Max, "Target", "item"));
    }
}
