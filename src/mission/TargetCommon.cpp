#include "mission/TargetCommon.hpp"

#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void TargetCommon::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    startMoney = attributes.RequiredInt32("startMoney");
    currentNumber = startMoney;
    targetMoney = attributes.Int32("targetMoney", targetMoney);
    // The days are what ends a play: a mission without them would never end.
    maxTime = attributes.RequiredInt32("timeMission");
    if (maxTime <= 0) XmlValue::Fail(node, "timeMission", std::to_string(maxTime) + " days: a mission lasts at least one day");
    targetCustomerRate = attributes.Int32("targetCustomerRate", targetCustomerRate);
    maxCustomer = attributes.Int32("maxCustomer", maxCustomer);
    if (const char* item = attributes.Find("item")) getListItem(item);
    startScene = attributes.Int32("startScreen", startScene);
}

void TargetCommon::getListItem(const std::string& text) {
    XmlValue::ForEachDashPiece(text, [&](std::string_view piece) {
        itemsInShop.push_back(XmlValue::ListPiece(piece, text, XmlValue::kInt16Min, XmlValue::kInt16Max, "Target", "item"));
    });
}
