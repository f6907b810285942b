/*
 * Fills a mission's common values from the attributes of one XML element. A missing required
 * attribute throws, while an optional one passes the member's present value as its fallback and so
 * leaves it unchanged. A number outside its bounds throws too, after the earlier members have been
 * set.
 */
#include "mission/TargetCommon.hpp"

#include "mission/MissionLimits.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void TargetCommon::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    startMoney = attributes.RequiredInt("startMoney", 0, MissionLimits::kMaxMoney);
    currentNumber = startMoney;
    targetMoney = attributes.Int("targetMoney", targetMoney, 0, MissionLimits::kMaxMoney);
    // The days are what ends a play: a mission without them would never end.
    maxTime = attributes.RequiredInt("timeMission", 1, MissionLimits::kMaxDays);
    targetCustomerRate = attributes.Int("targetCustomerRate", targetCustomerRate, 0, MissionLimits::kMaxCustomers);
    maxCustomer = attributes.Int("maxCustomer", maxCustomer, 0, MissionLimits::kMaxCustomers);
    if (const char* item = attributes.Find("item")) GetListItem(item);
    startScene = attributes.Int("startScreen", startScene, MissionLimits::kFirstPlace, MissionLimits::kLastPlace);
}

void TargetCommon::GetListItem(const std::string& text) {
    // "3-12" appends 3, then 12. As the dash separates, a negative number cannot be written, and
    // the empty piece in "3--12" throws.
    XmlValue::ForEachDashPiece(text, [&](std::string_view piece) {
        itemsInShop.push_back(XmlValue::ListPiece(piece, text, XmlValue::kInt16Min, XmlValue::kInt16Max, "Target", "item"));
    });
}
