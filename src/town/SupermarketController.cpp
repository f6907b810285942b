/*
 * Stocks a shelf of up to eight slots from the mission's product list and sells from it. Open runs
 * Fill until a fill has put something on the shelf, and Fill hands each slot's button its product
 * id and the price to charge. Buy takes the money, stores the unit and starts a picture flying
 * from the given point.
 */
#include "town/SupermarketController.hpp"

#include <string>

#include "common/GameCalls.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "profile/AudioControl.hpp"
#include "town/ContainerItemProductController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownUi.hpp"

using platform::Node;

// Multiplying comes before dividing, and the division drops the fraction: 30 gives 2550 / 100 =
// 25.
int SupermarketController::PriceOf(int marketPrice, bool fifteenOff) {
    // In whole numbers, so that 100 costs exactly 85.
    return fifteenOff ? marketPrice * 85 / 100 : marketPrice;
}

void SupermarketController::Open() {
    if (!filled_) Fill();
}

void SupermarketController::Fill() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::SUPERMARKET));
    std::vector<int> prices = GameCalls::ProductMarketPrices();
    bool discount = DialogShop::IsBought(ShopItem::FifteenOff);
    count = 0;
    for (int id : missionState.records.townDataMission.itemsInShop) {
        // Product ids start at 7, so id 9 reads prices[2]. An id below 7 wraps to a huge size_t
        // and is skipped by the same bounds check as one past the end.
        size_t entry = static_cast<size_t>(id - 7);
        if (count >= kSlots || entry >= prices.size()) continue;
        Node* slot = GetNode().Find("Main/Shelf/Slot" + std::to_string(count));
        if (!slot) break;
        slot->SetActive(true);
        TownUi::SetImage(*slot, "Picture", "Goods/product/" + std::to_string(id));
        TownUi::SetLabel(*slot, "Price", CommonObjectScript::MoneyText(prices[entry]));
        if (auto* button = slot->GetComponent<ContainerItemProductController>()) {
            button->IDProduct = id;
            button->costProduct = PriceOf(prices[entry], discount);
        }
        ++count;
    }
    for (int empty = count; empty < kSlots; ++empty) TownUi::SetActive(GetNode(), "Main/Shelf/Slot" + std::to_string(empty), false);
    // An empty shelf leaves this false, so the next Open tries again.
    filled_ = count > 0;
}

bool SupermarketController::Buy(int productId, int price, platform::Vec2 from) {
    if (Closing() || productId < 7 || productId > 22) return false;
    AudioControl::DPlaySound(SoundName::ChonSp);
    // Paying follows the range check and precedes AddProduct, so a refused id costs nothing and an
    // unpaid unit is not stored.
    if (!CommonObjectScript::Pay(price, [this] { Close(); })) return false;
    AddProduct(levelState, productId, 1);
    // The unit is already stored; the flight is only a picture, and the purchase stands without
    // it.
    if (Node* flight = platform::SceneLoader::Instantiate("Town/PrefabsProduct/ProductEfectItem", &GetNode())) {
        flight->name = "product";
        flight->position = {from.x, from.y, 0};
        TownUi::SetImage(*flight, "Picture", "Goods/product/" + std::to_string(productId));
    }
    return true;
}
