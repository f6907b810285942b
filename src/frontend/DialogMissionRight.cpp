#include "frontend/DialogMissionRight.hpp"

#include "common/DiamondStoreLink.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemPowerUp.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DialogMissionRight::ShowDialog(Callback callBackShowDialog) {
    DialogMotion::SetText(GetNode(), "Logo/name", LanguageTables::Text(TextKey::POWER_UP));
    shown_ = kNothingShown;
    if (Node* table = GetNode().FindRequired("Table"))
        for (const auto& child : table->Children())
            if (auto* item = child->GetComponent<ItemPowerUp>()) item->CheckItemBuy();
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogMissionRight::PlayOpening() {
    DialogMotion::PopIn(
        GetNode(), 0.2f, [this] { FinishShow(); }, 0.3f);
}

void DialogMissionRight::PlayClosing() {
    DialogMotion::PopOut(GetNode(), 0.1f, [this] { FinishHide(); });
}

void DialogMissionRight::UpdateDialog() {
    if (!Show) return;
    bool offered = IdItem >= 1 && IdItem <= ItemPowerUp::kCount;
    const int shown = offered && ItemPowerUp::Flag(IdItem) ? -IdItem : IdItem;
    // The texts change only with the selection or a purchase.
    if (shown == shown_) return;
    shown_ = shown;
    price = offered ? ItemPowerUp::kPrices[static_cast<std::size_t>(IdItem - 1)] : 0;
    DialogMotion::SetText(GetNode(), "Description",
                          LanguageTables::Text(offered ? ItemPowerUp::DescriptionKey(IdItem) : TextKey::Description));
    DialogMotion::Show(GetNode(), "Buy", offered && !ItemPowerUp::Flag(IdItem));
    DialogMotion::SetText(GetNode(), "Buy/Price", std::to_string(price));
}

void DialogMissionRight::BuyButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (price == 0 || VariableSystem::diamond < price) {
        DiamondStoreLink::Open();
        return;
    }
    VariableSystem::AddDiamond(-price);
    if (Node* table = GetNode().FindRequired("Table"))
        if (Node* node = table->Find("Item" + std::to_string(IdItem)))
            if (auto* item = node->GetComponent<ItemPowerUp>()) {
                item->Price = price;
                item->SetBuy();
            }
    IdItem = 0;
}
