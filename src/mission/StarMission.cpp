/*
 * Reads the star thresholds and the dash-separated diamond rewards, keeping the present values
 * where an attribute is missing.
 */
#include "mission/StarMission.hpp"

#include "mission/XmlValue.hpp"

void StarMission::Readxml(pugi::xml_node node) {
    twoStar = XmlValue::Int32(node, "twoStar", static_cast<int>(twoStar));
    threeStar = XmlValue::Int32(node, "threeStar", static_cast<int>(threeStar));
    auto text = node.attribute("reward");
    if (!text) return;
    // "5-10-15" gives 5, 10 and 15. The dash is the separator, so a negative value as in "-5-1-2"
    // starts with an empty piece and fails in ListPiece.
    auto pieces = XmlValue::SplitAtDash(text.value());
    if (pieces.size() < reward.size()) {
        XmlValue::Fail(node, "reward", "\"" + std::string(text.value()) + "\" needs three values separated by \"-\"");
    }
    // Only the first three pieces are diamonds; anything after them is not read.
    for (std::size_t star = 0; star < reward.size(); ++star) {
        reward[star] = XmlValue::ListPiece(pieces[star], text.value(), XmlValue::kInt32Min, XmlValue::kInt32Max, node, "reward");
    }
}
