/*
 * Runs the power-up panel around one shared number, frontendState.missionRightPowerUp, where 1 to
 * ItemPowerUp::kCount is a selection and other values mean none. UpdateDialog notices a change of
 * that number or of the bought flag and rewrites the description, price and buy button. BuyButton
 * charges the amount UpdateDialog left in price, sets the flag and clears the selection, which the
 * next update then shows.
 */
#include "frontend/DialogMissionRight.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoughtItems.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DialogMissionRight::ShowDialog(Callback callBackShowDialog) {
    DialogMotion::SetText(GetNode(), "Logo/name", LanguageTables::Text(TextKey::POWER_UP));
    // A value outside the normal selections makes the next UpdateDialog write the texts, even if
    // the selection is the same as at the last opening.
    shown_ = kNothingShown;
    if (Node* table = GetNode().FindRequired("Table"))
        for (const auto& child : table->Children())
            if (auto* item = child->GetComponent<ItemPowerUp>()) item->CheckItemBuy();
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogMissionRight::PlayOpening() {
    // Starts 0.3 seconds late, the length of the centre panel's own pop, so panels opened together
    // appear one after the other.
    DialogMotion::PopIn(
        GetNode(), 0.2f, [this] { FinishShow(); }, 0.3f);
}

void DialogMissionRight::PlayClosing() {
    DialogMotion::PopOut(GetNode(), 0.1f, [this] { FinishHide(); });
}

void DialogMissionRight::UpdateDialog() {
    if (!Show) return;
    bool offered = frontendState.missionRightPowerUp >= 1 && frontendState.missionRightPowerUp <= ItemPowerUp::kCount;
    // A bought power-up counts as its negative number: item 3 gives 3 before the purchase and -3
    // after it, so the bought flag alone is enough to refresh the texts and hide the button.
    const int shown = offered && ItemPowerUp::Flag(frontendState.missionRightPowerUp) ? -frontendState.missionRightPowerUp
                                                                                      : frontendState.missionRightPowerUp;
    // The texts change only with the selection or a purchase.
    if (shown == shown_) return;
    shown_ = shown;
    price = offered ? ItemPowerUp::kPrices[static_cast<std::size_t>(frontendState.missionRightPowerUp - 1)] : 0;
    DialogMotion::SetText(
        GetNode(), "Description",
        LanguageTables::Text(offered ? ItemPowerUp::DescriptionKey(frontendState.missionRightPowerUp) : TextKey::Description));
    DialogMotion::Show(GetNode(), "Buy", offered && !ItemPowerUp::Flag(frontendState.missionRightPowerUp));
    DialogMotion::SetText(GetNode(), "Buy/Price", std::to_string(price));
}

void DialogMissionRight::BuyButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    // The price is 0 while nothing is selected, so the press ends here.
    if (price == 0 || !DiamondStoreLink::HoldsOrOpensStore(price)) return;
    // The diamonds and the power-up they buy are stored together.
    platform::Preferences::Transaction purchase;
    VariableSystem::AddDiamond(-price);
    ItemPowerUp::Flag(frontendState.missionRightPowerUp) = true;
    BoughtItems::Store();
    if (Node* table = GetNode().FindRequired("Table"))
        if (Node* node = table->Find("Item" + std::to_string(frontendState.missionRightPowerUp)))
            if (auto* item = node->GetComponent<ItemPowerUp>()) {
                item->Price = price;
                item->SetBuy();
            }
    frontendState.missionRightPowerUp = 0;
}
