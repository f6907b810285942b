/*
 * Runs the shop around one shared number, frontendState.shopPanelItem, which holds the selected
 * item's id. UpdateDialog() notices when it changes and refreshes the texts and the price, and
 * BuyButton() charges that price and marks the item as owned. Ids start at 1 while the shop's
 * tables and boughtItem start at 0, so each table access subtracts one. The grid tiles are made
 * once in Awake() and only re-marked on later openings.
 */
#include "frontend/DialogShopPanel.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoughtItems.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemShop.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Grid.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DialogShopPanel::Awake() {
    frontendState.shopPanelItem = 1;
    if (Node* grid = GetNode().FindRequired("Main/Scroll View/Grid")) {
        for (int id = 1; id <= DialogShop::kItemCount; ++id) {
            Node* tile = platform::SceneLoader::Instantiate(kItemShop, grid);
            // The id doubles as the node name, and BuyButton() finds the tile of a bought item by
            // it.
            tile->name = std::to_string(id);
            if (auto* item = tile->GetComponent<::ItemShop>()) item->SetId(id, false);
        }
        if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    }
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogShopPanel::ShowDialog(Callback callBackShowDialog) {
    DialogMotion::Show(GetNode(), "BgBlack", true);
    vietnamese_ = LanguageTables::IsVietnamese(profileState.player.language);
    // Zero is no item's id, so the next UpdateDialog() writes the texts and price again even if
    // item 1 was also the last one shown.
    shown_ = 0;
    DialogMotion::SetText(GetNode(), "Main/Description", LanguageTables::Text(TextKey::Description));
    DialogMotion::SetText(GetNode(), "Main/BgLeft/Logo/Label", LanguageTables::Text(TextKey::ITEM));
    // The scroll view is switched on only in the callback given to the base class; HideDialog()
    // switches it off again for the next opening.
    DialogAbs::ShowDialog([this, callBackShowDialog] {
        DialogMotion::Show(GetNode(), "Main/Scroll View", true);
        if (callBackShowDialog) callBackShowDialog();
    });
    // The selection goes back to the first item before AddIconItem() runs, because the large
    // picture is made from this number.
    frontendState.shopPanelItem = 1;
    AddIconItem();
    if (Node* grid = GetNode().FindRequired("Main/Scroll View/Grid"))
        for (const auto& child : grid->Children())
            if (auto* item = child->GetComponent<::ItemShop>(); item && DialogShop::IsBought(static_cast<ShopItem>(item->Id)))
                item->SetBuy();
    // Ticking the owned tiles hides the buy button; it stays for a selected item not owned yet.
    DialogMotion::Show(GetNode(), "Main/Buy", !DialogShop::IsBought(static_cast<ShopItem>(frontendState.shopPanelItem)));
}

// Ids outside the table are ignored, which leaves the previous texts and price standing.
void DialogShopPanel::UpdateDialog() {
    if (!Show || frontendState.shopPanelItem < 1 || frontendState.shopPanelItem > DialogShop::kItemCount ||
        frontendState.shopPanelItem == shown_)
        return;
    // The texts change only with the selection.
    shown_ = frontendState.shopPanelItem;
    // Item 3, for example, reads entry 2 of the detail, price and name tables.
    const auto index = static_cast<std::size_t>(frontendState.shopPanelItem - 1);
    DialogMotion::SetText(GetNode(), "Main/Description", LanguageTables::TextIn(vietnamese_, DialogShop::detailKeys[index]));
    // BuyButton() charges this stored price, so it has to change together with the selection.
    price = DialogShop::kPrices[index];
    DialogMotion::SetText(GetNode(), "Main/Buy/Price", std::to_string(price));
    DialogMotion::SetText(GetNode(), "Main/BgRight/Name", std::string(DialogShop::en_name[index]));
}

// A purchase needs a price above zero, enough diamonds, a valid id and an item not owned yet. With
// 100 diamonds and a price of 120, nothing is bought and the diamond store opens instead.
void DialogShopPanel::BuyButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (price == 0 || price > profileState.player.diamond || frontendState.shopPanelItem < 1 ||
        frontendState.shopPanelItem > DialogShop::kItemCount || DialogShop::IsBought(static_cast<ShopItem>(frontendState.shopPanelItem))) {
        // Only a refusal over the price leads to the store; an item that is affordable but already
        // owned just returns.
        if (price == 0 || price > profileState.player.diamond) DiamondStoreLink::OpenStore();
        return;
    }
    {
        // The diamonds and the item they buy are stored together.
        platform::Preferences::Transaction purchase;
        VariableSystem::AddDiamond(-price);
        // The flag is set before Store() is called, so that the stored list includes the new item.
        missionState.boughtItem[static_cast<std::size_t>(frontendState.shopPanelItem - 1)] = true;
        BoughtItems::Store();
    }
    if (Node* tile = GetNode().Find("Main/Scroll View/Grid/" + std::to_string(frontendState.shopPanelItem)))
        if (auto* item = tile->GetComponent<::ItemShop>()) {
            item->Price = price;
            item->SetBuy();
        }
    if (Node* button = GetNode().FindRequired("Main/Buy")) {
        // The price label is made beside the button, not under it, so hiding the button does not
        // hide the label.
        Node* cost = platform::SceneLoader::Instantiate(kSubDiamond, button->Parent());
        cost->position = button->position;
        DialogMotion::SetText(*cost, "Count", "-" + std::to_string(price));
        // The tween ends half a second later, when the label may already be gone with its dialog,
        // so the callback goes through a NodeRef and checks it instead of keeping the raw pointer.
        platform::NodeRef ref(cost);
        platform::Tween::MoveLocal(*cost, {cost->position.x, cost->position.y - 300, 0}, 0.5f)
            .SetEase(platform::Ease::OutSine)
            .Unscaled()
            .OnComplete([ref] {
                if (Node* node = ref.Get()) node->Destroy();
            });
    }
}

void DialogShopPanel::AddIconItem() {
    Node* holder = GetNode().FindRequired("Main/BgRight/Icon");
    if (!holder) return;
    if (Node* old = holder->Find("IconItem")) {
        // The rename takes the old picture out of reach of the name lookup at once, so a later
        // call finds the new one even if the old node has not been removed yet.
        old->name = "IconItem (old)";
        old->Destroy();
    }
    Node* icon = platform::SceneLoader::Instantiate(kItemShop, holder);
    icon->name = "IconItem";
    icon->position = {};
    icon->scale = {1.6f, 1.6f};
    if (auto* item = icon->GetComponent<::ItemShop>()) item->SetId(frontendState.shopPanelItem, true);
}

void DialogShopPanel::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Main/Scroll View", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}
