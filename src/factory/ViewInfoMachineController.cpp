/*
 * Fills a panel with a machine type's name, level and product icons. Awake collects the labels and
 * icon sprites once and Show reuses them on each call, so Show has something to fill only after
 * Awake has run. Icons beyond the type's product count are switched off, and products beyond the
 * icon count are not shown.
 */
#include "factory/ViewInfoMachineController.hpp"

#include <algorithm>

#include "common/TextKeys.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
constexpr platform::Color kLevelColour{71 / 255.0f, 56 / 255.0f, 34 / 255.0f, 1};

platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

void ViewInfoMachineController::Awake() {
    nameLabel = LabelAt(GetNode(), "Name");
    levelLabel = LabelAt(GetNode(), "Level");
    // The icons are numbered from 0 without gaps: the first missing number ends the search, so the
    // panel itself decides how many there are.
    for (int i = 0;; ++i) {
        Node* icon = GetNode().Find("Products/Icon" + std::to_string(i));
        if (!icon) break;
        productIcons.push_back(icon->GetComponent<platform::Sprite>());
    }
}

void ViewInfoMachineController::Show(int machineType, int level) {
    const MachineInformation* machine = FactoryScenesController::Machine(machineType);
    if (!machine) return;
    if (nameLabel) nameLabel->SetText(FactoryScenesController::MachineName(machineType));
    if (levelLabel) {
        levelLabel->SetText(FactoryScenesController::Text(FactoryTextKey::Level) + std::to_string(level));
        levelLabel->color = kLevelColour;
    }
    const auto& products = machine->listProductOfMachine;
    int shown = static_cast<int>(std::min(products.size(), productIcons.size()));
    // The icons stand in one centred row, however many the type makes.
    float left = -kIconSpacing * static_cast<float>(shown - 1) / 2;
    for (int i = 0; i < static_cast<int>(productIcons.size()); ++i) {
        platform::Sprite* icon = productIcons[static_cast<size_t>(i)];
        if (!icon) continue;
        bool used = i < shown;
        icon->GetNode().SetActive(used);
        if (!used) continue;
        int id = products[static_cast<size_t>(i)];
        const ProductInformation* product = FactoryScenesController::Product(id);
        // The unlock level is inclusive: a product with levelMachineUnlock 2 is grey at level 1
        // and coloured from level 2. An id without a record is drawn grey.
        bool makes = product && level >= product->levelMachineUnlock;
        icon->SetImage(makes ? FactorySprites::Product(id) : FactorySprites::ProductGrey(id));
        // Three icons stand at -60, 0 and 60, two at -30 and 30.
        icon->GetNode().position.x = left + kIconSpacing * static_cast<float>(i);
    }
}
