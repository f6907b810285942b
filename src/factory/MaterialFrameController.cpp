/*
 * Fills a material panel from a product's recipe. Awake collects the widgets of the numbered slots
 * below the node into three parallel lists, so one index addresses a slot's icon, need and stock
 * labels. Show then writes a product's values into them, reading the stock at the moment of the
 * call, so a later stock change needs another call.
 */
#include "factory/MaterialFrameController.hpp"

#include <algorithm>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
constexpr platform::Color kShort{0.86f, 0.12f, 0.1f, 1};
constexpr platform::Color kEnough{0.2f, 0.42f, 0.16f, 1};

template <typename T>
T* At(Node& root, const std::string& path) {
    Node* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

void MaterialFrameController::Awake() {
    nameLabel = At<platform::Label>(GetNode(), "Name");
    // Slots count up from Material0 and the first missing number ends the scan. A missing widget
    // is stored as null, which keeps the three lists aligned.
    for (int i = 0;; ++i) {
        std::string slot = "Material" + std::to_string(i);
        if (!GetNode().Find(slot)) break;
        materialIcons.push_back(At<platform::Sprite>(GetNode(), slot + "/Icon"));
        needLabels.push_back(At<platform::Label>(GetNode(), slot + "/Need"));
        stockLabels.push_back(At<platform::Label>(GetNode(), slot + "/Stock"));
    }
}

void MaterialFrameController::Show(const ProductInformation& product) {
    if (nameLabel) nameLabel->SetText(FactoryScenesController::Text(product.productionName));
    // Limits the loop to the slots present; slots beyond the recipe keep what they showed before.
    int materials = std::min(product.MaterialCount(), static_cast<int>(materialIcons.size()));
    for (int i = 0; i < materials; ++i) {
        int material = product.Material(i);
        int need = product.Quantity(i);
        int stock = MaterialCount(levelState, material);
        if (auto* icon = materialIcons[static_cast<size_t>(i)]) icon->SetImage(FactorySprites::Material(material));
        if (auto* label = needLabels[static_cast<size_t>(i)]) label->SetText(std::to_string(need) + "/");
        if (auto* label = stockLabels[static_cast<size_t>(i)]) {
            label->SetText(std::to_string(stock));
            // With a need of 3, a stock of 2 is short and a stock of 3 is enough.
            label->color = stock < need ? kShort : kEnough;
        }
    }
}
