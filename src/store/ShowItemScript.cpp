#include "store/ShowItemScript.hpp"

#include <algorithm>

#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
// Two shelf boards of eight places across the back wall.
constexpr float kFirstX = -525;
constexpr float kStepX = 128;
constexpr float kRowY[2] = {212, 112};
}  // namespace

std::string ShowItemScript::Picture(int slot, int stock) {
    int pieces = std::clamp(stock, 1, kPictureCounts[static_cast<size_t>(slot)]);
    return "Shop/Product/item" + std::to_string(slot) + "_" + std::to_string(pieces);
}

void ShowItemScript::Awake() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Node* item = GetNode().Find("Item" + std::to_string(slot));
        if (!item) {
            item = GetNode().CreateChild("Item" + std::to_string(slot));
            item->position = {kFirstX + kStepX * static_cast<float>(slot % 8), kRowY[slot / 8], 0};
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
        item->SetActive(false);
        items_[static_cast<size_t>(slot)] = item;
    }
}

void ShowItemScript::Update() {
    for (int slot = 0; slot < kSlots; ++slot) {
        auto i = static_cast<size_t>(slot);
        Node* item = items_[i].Get();
        if (!item) continue;
        int stock = levelState.arrayProducts[i];
        if (stock == shownStock_[i]) continue;
        shownStock_[i] = stock;
        item->SetActive(stock > 0);
        if (stock <= 0) continue;
        // SetImage keeps the picture when it is the same one.
        if (auto* sprite = item->GetComponent<platform::Sprite>()) sprite->SetImage(Picture(slot, stock));
        if (Node* count = item->Find("Count"))
            if (auto* label = count->GetComponent<platform::Label>()) label->SetText(std::to_string(stock));
    }
}
