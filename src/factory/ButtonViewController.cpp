/*
 * Fills, lays out and closes the popup of buttons shown over an empty position or a machine. Awake
 * registers the node as factoryState.buttonViewShown and collects its buttons. ShowMachines or
 * ShowProducts then fills them and sets count, and Arrange must come after that, because it shows
 * and places the buttons by count. While the popup is open, Update handles the sell button, and it
 * destroys the view once another scene is loaded. Collapse only triggers the animation;
 * EndCollapse removes the nodes.
 */
#include "factory/ButtonViewController.hpp"

#include <cmath>

#include "common/SceneNames.hpp"
#include "factory/ButtonInPopupController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/MachineController.hpp"
#include "factory/PanelConfirmController.hpp"
#include "level/CameraController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
// The popup's geometry, in floor pixels from the owner's centre.
constexpr float kArcRadius = 136;
constexpr float kArcStepDegrees = 46;
constexpr float kSellDegrees = -40;
constexpr float kRowSpacing = 108;
constexpr float kButtonHalf = 46;
struct Layout {
    float arcCentre;  // above the owner
    float rowY;       // below the owner (and, for a machine, below its queue)
    float holdPanel;  // a hold panel over the owner
};
constexpr Layout kOnMachine{100, -205, 60};
constexpr Layout kOnCell{40, -122, 40};
// The arc may reach this high on the screen; the level frame's top bar starts just above.
constexpr float kTopLimit = 262;
}  // namespace

void ButtonViewController::Collapse() {
    if (Node* node = factoryState.buttonViewShown.Get())
        if (auto* animation = node->GetComponent<platform::Animator>()) animation->SetTrigger("Collape");
}

bool ButtonViewController::MaterialTest(const ProductInformation& product, bool previous) {
    auto enough = [&](int i) { return HasMaterial(levelState, product.Material(i), product.Quantity(i)); };
    switch (product.MaterialCount()) {
        case 1: return enough(0);
        case 2: return enough(0) && enough(1);
        default: return previous;
    }
}

void ButtonViewController::Awake() {
    factoryState.buttonViewShown = &GetNode();
    // Buttons are collected up to the first missing number, so a popup with Button0, Button1 and
    // Button3 would use two of them.
    for (int i = 0;; ++i) {
        Node* button = GetNode().Find("Button" + std::to_string(i));
        if (!button) break;
        listButtonView.emplace_back(button);
    }
    buttonSell = GetNode().Find("Sell");
    ShowSellButton(false);
}

void ButtonViewController::ShowMachines() {
    const auto& entries = missionState.records.factoryDataMission.machinedatas;
    count = 0;
    for (size_t i = 0; i < entries.size() && count < static_cast<int>(listButtonView.size()); ++i) {
        Node* node = listButtonView[static_cast<size_t>(count)].Get();
        auto* button = node ? node->GetComponent<ButtonInPopupController>() : nullptr;
        if (!button) continue;
        int type = entries[i].iDMachine;
        // The level in factoryState.ListQueue, read by entry index, goes before the mission's
        // currentLevel, which serves only entries beyond the end of that list.
        int level = i < factoryState.ListQueue.size() ? factoryState.ListQueue[i] : entries[i].currentLevel;
        costMachine = FactoryScenesController::MachinePrice(type);
        button->ShowMachine(type, level, static_cast<int>(i), FactoryScenesController::MachineName(type), costMachine);
        ++count;
    }
    ShowSellButton(false);
}

void ButtonViewController::ShowProducts(MachineController& machine) {
    machineSelected = &machine.GetNode();
    idMachineTypeForReadProduct = machine.idMachineType;
    listSprite = FactorySprites::List("Factory/Button/Images/Product");
    factoryState.listSpriteBlackWhite = FactorySprites::List("Factory/Button/Images/ProductBlackWhite");
    const auto& allowed = factoryState.ListProductAllowedOfMachine[static_cast<size_t>(idMachineTypeForReadProduct)];
    count = 0;
    // The type's list runs from the highest unlock level down: read backwards, lowest first.
    for (int i = static_cast<int>(allowed.size()) - 1; i >= 0 && count < static_cast<int>(listButtonView.size()); --i) {
        Node* node = listButtonView[static_cast<size_t>(count)].Get();
        auto* button = node ? node->GetComponent<ButtonInPopupController>() : nullptr;
        const ProductInformation* product = FactoryScenesController::Product(allowed[static_cast<size_t>(i)].iDType);
        // count does not advance for a missing product, so the next one takes the same button and
        // no gap is left in the layout.
        if (!button || !product) continue;
        isEnoughMaterial = MaterialTest(*product, isEnoughMaterial);
        // Colour needs both the level and the materials: a machine at level 1 shows a product
        // unlocked at level 2 in grey, however full the stock is.
        bool colour = machine.levelMachine >= product->levelMachineUnlock && isEnoughMaterial;
        button->ShowProduct(*product, allowed[static_cast<size_t>(i)].indexInList, machine, colour);
        ++count;
    }
    // ButtonInPopupController::RemoveHoldPanel tests the same mission limit when it brings the
    // button back, so the two conditions must change together.
    ShowSellButton(profileState.player.mission >= kSellFromMission);
}

void ButtonViewController::ShowSellButton(bool shown) {
    if (Node* sell = buttonSell.Get()) sell->SetActive(shown);
}

void ButtonViewController::Update() {
    if (platform::SceneManager::LoadedSceneName() != SceneName::Factory) {
        GetNode().Destroy();
        return;
    }
    HandleSell();
    SellPointers();
}

void ButtonViewController::HandleSell() {
    Node* sell = buttonSell.Get();
    if (!sell || !sell->ActiveInHierarchy()) {
        // Forgets the press when the button is hidden, for instance by a material panel, so that a
        // later release does not start a sale.
        sellPressed_ = false;
        return;
    }
    if (FactoryPointer::PressedOn(*sell)) {
        // While the tutorial runs the sell button answers only at its step.
        if (FactoryTutorial::Runs() && !FactoryTutorial::At(4, 2)) return;
        sellPressed_ = true;
        // The step moves on at the press, not at the release: SellPointers stops drawing from here
        // on, and SellReleased removes the pointers still there.
        if (FactoryTutorial::Runs()) FactoryTutorial::SetStep(3);
        return;
    }
    if (sellPressed_ && FactoryPointer::ReleasedThisFrame()) {
        sellPressed_ = false;
        SellReleased();
    }
}

void ButtonViewController::SellReleased() {
    Node* node = machineSelected.Get();
    auto* machine = node ? node->GetComponent<MachineController>() : nullptr;
    if (!machine || machine->isFail || !FactoryPointer::Answers()) return;
    if (FactoryTutorial::Runs()) FactoryTutorial::RemovePointers(*buttonSell.Get());
    // The popup closes only if the confirm panel was shown; otherwise it stays open.
    if (!PanelConfirmController::Show(*machine)) return;
    FactoryPopups::CollapseAll();
}

void ButtonViewController::SellPointers() {
    Node* sell = buttonSell.Get();
    if (!sell || !FactoryTutorial::Runs(4)) return;
    if (!FactoryTutorial::At(4, 2)) return;
    FactoryTutorial::ShowPointer(*sell, FactoryTutorial::kCircle, 0.3f);
    FactoryTutorial::ShowPointer(*sell, FactoryTutorial::kHand, -1);
}

void ButtonViewController::EndCollapse() {
    Node* parent = GetNode().Parent();
    // A position's view stands on its ring; a machine's ring stands beside its view.
    if (parent && parent->name == "Cicle")
        parent->Destroy();
    else if (Node* ring = parent ? parent->Find("Cicle") : nullptr)
        ring->Destroy();
    GetNode().Destroy();
}

void ButtonViewController::Arrange(int position, bool onMachine) {
    const Layout& layout = onMachine ? kOnMachine : kOnCell;
    // A position's view stands on its ring on the cell; a machine's on the machine. Cells and
    // machines stand at their floor coordinates.
    Node* owner = GetNode().Parent();
    if (owner && owner->name == "Cicle") owner = owner->Parent();
    float ownerY = owner ? owner->position.y : 0;
    // The camera glides to the position's view: judge the arc where it will be seen.
    float screenTop = ownerY - CameraController::PresetView(position).y + layout.arcCentre + kArcRadius + kButtonHalf;
    // The top of a machine's arc lies 100 + 136 + 46 = 282 above its owner. An owner level with
    // the camera's view gives 282 > 262, so the buttons go in a row below; one standing 50 lower
    // gives 232 and keeps the arc.
    bool below = screenTop > kTopLimit;
    float base = below ? layout.rowY : layout.arcCentre;
    GetNode().position = {0, base, GetNode().position.z};
    int shown = count;
    for (int i = 0; i < static_cast<int>(listButtonView.size()); ++i) {
        Node* button = listButtonView[static_cast<size_t>(i)].Get();
        if (!button) continue;
        button->SetActive(i < shown);
        if (below) {
            // Centres the row on the owner: three buttons stand at x = -108, 0 and 108, two at -54
            // and 54.
            button->position = {(static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * kRowSpacing, 0, 0};
        } else {
            // Spreads the arc evenly to both sides of straight up, from left to right: three
            // buttons stand at 136, 90 and 44 degrees, a single one at 90.
            float degrees = 90 - (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * kArcStepDegrees;
            float radians = degrees * 3.14159265f / 180;
            button->position = {kArcRadius * std::cos(radians), kArcRadius * std::sin(radians), 0};
        }
    }
    if (Node* sell = buttonSell.Get()) {
        float radians = kSellDegrees * 3.14159265f / 180;
        // In a row the sell button takes the next place on the right, x = 216 after three buttons.
        // On an arc its place is fixed at -40 degrees, about 104 to the right of the arc's centre
        // and 87 below it.
        sell->position = below ? platform::Vec3{(static_cast<float>(shown) - static_cast<float>(shown - 1) / 2) * kRowSpacing, 0, 0}
                               : platform::Vec3{kArcRadius * std::cos(radians), kArcRadius * std::sin(radians), 0};
    }
    // A hold panel is spawned under this view, so the view's own offset is taken off again: for a
    // machine with a row, 60 - (-205) = 265 puts the panel 60 above the machine.
    holdPanel_ = {0, layout.holdPanel - base, -1};
}
