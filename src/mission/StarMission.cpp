/*
 * Reads the star thresholds and splits the dash-separated reward text into one diamond amount per
 * star.
 */
#include "mission/StarMission.hpp"

#include <array>
#include <string_view>
#include <tuple>

#include "mission/MissionLimits.hpp"
#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void StarMission::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    twoStar = attributes.Int("twoStar", static_cast<int>(twoStar), 0, MissionLimits::kMaxMoney);
    threeStar = attributes.Int("threeStar", static_cast<int>(threeStar), 0, MissionLimits::kMaxMoney);
    const char* text = attributes.Find("reward");
    // Without the attribute, reward keeps the values it had.
    if (!text) return;
    // Only the first three pieces are diamonds; anything after them is not read.
    std::array<std::string_view, std::tuple_size_v<decltype(reward)>> pieces;
    std::size_t count = 0;
    XmlValue::ForEachDashPiece(text, [&](std::string_view piece) {
        // Counting goes on past the array's end while storing stops: "5-10-15-20" counts 4 and
        // keeps 5, 10 and 15, whereas "5-10" counts 2 and fails below.
        if (count < pieces.size()) pieces[count] = piece;
        ++count;
    });
    if (count < reward.size()) XmlValue::Fail(node, "reward", XmlValue::Quoted(text) + " needs three values separated by \"-\"");
    for (std::size_t star = 0; star < reward.size(); ++star) {
        reward[star] = XmlValue::ListPiece(pieces[star], text, 0, MissionLimits::kMaxDiamondReward, node, "reward");
    }
}
