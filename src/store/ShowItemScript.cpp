/*
 * Keeps the shelf pictures in step with levelState.arrayProducts by comparing, on each update,
 * every slot's stock with the last one shown. Awake finds or builds one node per slot and must run
 * before Update, which uses those nodes and the cleared places. placeOf_ is the only record of who
 * stands where: a place is free when no slot holds its number, so giving up or changing a place
 * needs no second table.
 */
#include "store/ShowItemScript.hpp"

#include <algorithm>

#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "store/StoreLayout.hpp"

using platform::Node;

static_assert(std::size(StoreLayout::kShelfPlaces) == ShowItemScript::kSlots, "every product has a shelf place");

// Slot 0 has 6 pictures, so a stock of 9 gives "Shop/Product/item0_6"; a stock of 0 or less still
// names picture 1.
std::string ShowItemScript::Picture(int slot, int stock) {
    int pieces = std::clamp(stock, 1, kPictureCounts[static_cast<size_t>(slot)]);
    return "Shop/Product/item" + std::to_string(slot) + "_" + std::to_string(pieces);
}

void ShowItemScript::Awake() {
    // Zero is a real place, so the zero-initialised array would otherwise have every slot holding
    // place 0.
    placeOf_.fill(kNoPlace);
    for (int slot = 0; slot < kSlots; ++slot) {
        Node* item = GetNode().Find("Item" + std::to_string(slot));
        if (!item) {
            item = GetNode().CreateChild("Item" + std::to_string(slot));
            auto* picture = item->AddComponent<platform::Sprite>();
            picture->width = 112;
            picture->height = 74;
            picture->depth = 1;
            Node* count = item->CreateChild("Count");
            count->position = {38, -18, 0};  // on the picture's lower corner, above the shelf board
            auto* label = count->AddComponent<platform::Label>();
            label->style.font = "Baloo2-ExtraBold";
            label->style.size = 24;
            label->style.outline = 3;
            label->style.outlineColor = {0.36f, 0.2f, 0.08f, 1};
            label->depth = 2;
        }
        // Matches the zeros in shownStock_: Update skips a slot whose stock is still 0 and would
        // not hide it.
        item->SetActive(false);
        items_[static_cast<size_t>(slot)] = item;
    }
}

void ShowItemScript::Update() {
    bool freed = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        auto i = static_cast<size_t>(slot);
        int stock = levelState.arrayProducts[i];
        if (stock == shownStock_[i]) continue;
        shownStock_[i] = stock;
        if (stock <= 0) {
            freed = freed || placeOf_[i] != kNoPlace;
            placeOf_[i] = kNoPlace;
        } else if (placeOf_[i] == kNoPlace) {
            TakePlace(slot, FirstFreePlace());
        }
        ShowStock(slot, stock);
    }
    // Runs after the loop, so products newly stocked in this pass have taken their places before
    // anything is moved.
    if (freed) BringIntoView();
}

void ShowItemScript::ShowStock(int slot, int stock) {
    Node* item = items_[static_cast<size_t>(slot)].Get();
    if (!item) return;
    item->SetActive(stock > 0);
    if (stock <= 0) return;
    // SetImage keeps the picture when it is the same one.
    if (auto* sprite = item->GetComponent<platform::Sprite>()) sprite->SetImage(Picture(slot, stock));
    if (Node* count = item->Find("Count"))
        if (auto* label = count->GetComponent<platform::Label>()) label->SetText(std::to_string(stock));
}

void ShowItemScript::TakePlace(int slot, int place) {
    placeOf_[static_cast<size_t>(slot)] = place;
    const platform::Vec2 at = StoreLayout::kShelfPlaces[static_cast<size_t>(place)];
    if (Node* item = items_[static_cast<size_t>(slot)].Get()) item->position = {at.x, at.y, 0};
}

int ShowItemScript::FirstFreePlace() const {
    for (int place = 0; place < kSlots; ++place)
        if (std::find(placeOf_.begin(), placeOf_.end(), place) == placeOf_.end()) return place;
    return kSlots - 1;  // not reached: there are as many places as products
}

void ShowItemScript::BringIntoView() {
    for (int slot = 0; slot < kSlots; ++slot) {
        int free = FirstFreePlace();
        if (free >= StoreLayout::kShelfPlacesInView) return;
        // Taking the new place overwrites the old number, which frees the old place; the next
        // round then searches afresh.
        if (placeOf_[static_cast<size_t>(slot)] >= StoreLayout::kShelfPlacesInView) TakePlace(slot, free);
    }
}
