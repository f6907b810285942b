/*
 * Fills the numbered slots of a falling node with material pictures and negative amounts in Show,
 * while Start drops the node, fades it and destroys it.
 */
#include "factory/FontTextMaterialFall.hpp"

#include <fmt/format.h>

#include "factory/FactorySprites.hpp"
#include "factory/ProductInformation.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
constexpr float kDrop = 110;
}

void FontTextMaterialFall::Show(const ProductInformation& product) {
    for (int i = 0; i < product.MaterialCount(); ++i) {
        Node* slot = GetNode().Find("Material" + std::to_string(i));
        // Slots count up from Material0, so the first one missing ends the loop.
        if (!slot) break;
        if (Node* icon = slot->Find("Icon"))
            if (auto* sprite = icon->GetComponent<platform::Sprite>()) sprite->SetImage(FactorySprites::Material(product.Material(i)));
        if (Node* count = slot->Find("Count"))
            if (auto* label = count->GetComponent<platform::Label>()) label->SetText(fmt::format("-{}", product.Quantity(i)));
    }
}

void FontTextMaterialFall::Start() {
    platform::Vec3 down = GetNode().position;
    down.y -= kDrop;
    platform::Tween::MoveLocal(GetNode(), down, kFallSeconds).SetEase(platform::Ease::InQuart);
    // The fade fills the last 0.35 seconds: with a fall of 1.1 it begins at 0.75 and ends just as
    // the node goes.
    platform::Tween::FadeTo(GetNode(), 0, 0.35f).SetDelay(kFallSeconds - 0.35f);
    platform::Tween::DelayedCall(GetNode(), kFallSeconds, [this] { GetNode().Destroy(); });
}
