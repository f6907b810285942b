/*
 * Passes time in the store by looking around at short intervals: each look taps every counter
 * whose staff member has a problem, then sets the weather gift if it does not fit the day.
 */
#include "StoreHand.hpp"

#include "level/CommonObjectScript.hpp"
#include "store/ShopCenterScript.hpp"

#include "BotHands.hpp"

namespace balance {

namespace {
constexpr float kLookSeconds = 0.5f;
constexpr float kPopupSeconds = 0.5f;
}  // namespace

std::string StoreHand::GiftFor(const std::string& weather) {
    if (weather == "nang") return "Kem";
    if (weather == "mua") return "O";
    if (weather == "tuyet") return "Gangtay";
    return "";
}

void StoreHand::Round(float seconds) {
    // Looks repeat every half second, so a problem that appears during the stay is noticed soon
    // after; a stop request ends the stay early.
    for (float waited = 0; waited < seconds && !hands_.Stopped(); waited += kLookSeconds) {
        CareForStaff();
        MatchWeatherGift();
        hands_.Wait(kLookSeconds);
    }
}

void StoreHand::CareForStaff() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) return;
    for (int counter = 0; counter < ShopCenterScript::kCounters; ++counter)
        if (shop->staffDatas[static_cast<size_t>(counter)].HasProblem()) hands_.Tap("UI Root/Employee/Counter" + std::to_string(counter));
}

void StoreHand::MatchWeatherGift() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    CommonObjectScript* level = CommonObjectScript::Instance();
    // With no staff at any counter the gift is not touched.
    if (!shop || !level || !shop->isUsingItemWeather || shop->numberOfStaff < 1) return;
    std::string gift = GiftFor(level->weatherDay);
    // Unknown weather gives an empty gift and changes nothing, and a gift already chosen is not
    // chosen again.
    if (gift.empty() || level->itemSelected == gift) return;
    hands_.Tap("UI Root/Employee/GiftBox");
    hands_.Wait(kPopupSeconds);
    hands_.Tap("UI Root/Employee/GiftBox/Chooser/Main/" + gift);
    hands_.Wait(kPopupSeconds);
}

}  // namespace balance
