/*
 * Runs one shop tile, or the icon copy that only shows a picture. A press writes the shared
 * frontendState.shopPanelItem, and each tile's Update compares it with its own Id to show or hide
 * its frame. The buy button and the item's details belong to the DialogShopPanel found above the
 * tile.
 */
#include "frontend/ItemShop.hpp"

#include "common/SoundNames.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogShopPanel.hpp"
#include "frontend/FrontendState.hpp"
#include "mission/DialogShop.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

namespace {
// Searches upwards from the parent, so the tile's own node is not looked at; null when no ancestor
// holds a panel.
DialogShopPanel* ShopOf(Node& tile) {
    for (Node* node = tile.Parent(); node; node = node->Parent())
        if (auto* shop = node->GetComponent<DialogShopPanel>()) return shop;
    return nullptr;
}
}  // namespace

void ItemShop::SetId(int id, bool icon) {
    Id = id;
    isIcon = icon;
    if (Node* picture = GetNode().FindRequired("Icon"))
        if (auto* sprite = picture->GetComponent<platform::Sprite>())
            sprite->SetImage(std::string(DialogShop::kPictures[static_cast<std::size_t>(id - 1)]));
    if (auto* button = GetNode().GetComponent<platform::Button>()) button->isEnabled = !icon;
    DialogMotion::Show(GetNode(), "Select", !icon && id == frontendState.shopPanelItem);
    DialogMotion::Show(GetNode(), "Bought", false);
}

void ItemShop::Update() {
    if (!isIcon) DialogMotion::Show(GetNode(), "Select", frontendState.shopPanelItem == Id);
}

void ItemShop::ButtonSelect() {
    if (isIcon) return;
    AudioControl::DPlaySound(SoundName::Click1);
    DialogShopPanel* shop = ShopOf(GetNode());
    if (shop) DialogMotion::Show(shop->GetNode(), "Main/Buy", !isBought);
    // Written before AddItemInfo, so that the panel code it calls already finds the new selection.
    frontendState.shopPanelItem = Id;
    AddItemInfo();
}

void ItemShop::AddItemInfo() {
    if (DialogShopPanel* shop = ShopOf(GetNode())) shop->AddIconItem();
}

// Price is not looked at here: the item is granted at once, so the caller has to settle the
// payment. Id must match the ShopItem value.
void ItemShop::SetBuy() {
    if (DialogShopPanel* shop = ShopOf(GetNode())) DialogMotion::Show(shop->GetNode(), "Main/Buy", false);
    DialogMotion::Show(GetNode(), "Bought", true);
    isBought = true;
    DialogShop::Grant(static_cast<ShopItem>(Id));
}
