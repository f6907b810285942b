#include "mission/StarMission.hpp"

#include "mission/XmlAttributes.hpp"
#include "mission/XmlValue.hpp"

void StarMission::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    twoStar = attributes.Int32("twoStar", static_cast<int>(twoStar));
    threeStar = attributes.Int32("threeStar", static_cast<int>(threeStar));
    const char* text = attributes.Find("reward");
    if (!text) return;
    auto pieces = XmlValue::SplitAtDash(text);
    if (pieces.size() < reward.size()) XmlValue::Fail(node, "reward", XmlValue::Quoted(text) + " needs three values separated by \"-\"");
    // Only the first three pieces are diamonds; anything after them is not read.
    for (std::size_t star = 0; star < reward.size(); ++star) {
        reward[star] = XmlValue::ListPiece(pieces[star], text, XmlValue::kInt32Min, XmlValue::kInt32Max, node, "reward");
    }
}
