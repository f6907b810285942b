/*
 * Handles one popup button, from being filled to the purchase or queued product it leads to.
 * ShowMachine or ShowProduct sets kind_, and until then Update ignores the button. Update turns
 * pointer input into Press, Hold and Release: a short press ends in BuyMachine or QueueProduct, a
 * long one only shows and removes a panel. Buying works on factoryState.IDBackGroundButton and the
 * mission's machine entries, queueing on the machine kept in machineSelected and the materials in
 * levelState. In mission 1 the tutorial step decides which of these answer.
 */
#include "factory/ButtonInPopupController.hpp"

#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TemplateNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/CountController.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/FontTextMaterialFall.hpp"
#include "factory/MachineController.hpp"
#include "factory/MaterialFrameController.hpp"
#include "factory/ProductQueueController.hpp"
#include "factory/ViewInfoMachineController.hpp"
#include "level/CoinsFallController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;
using platform::Vec3;

namespace {
// Where things go, in floor pixels: the price under a machine button, the hold panels in the
// middle of the popup, and the effects above the machine.
constexpr Vec3 kPriceOffset{0, -60, 0};
constexpr Vec3 kCoinsOffset{0, 240, 0};
constexpr Vec3 kMaterialFallOffset{0, 250, 0};
// A machine's picture is tall (smoke rises above it): it stands in its button a little higher.
constexpr platform::Vec2 kMachineIcon{92, 119};
constexpr float kMachineIconY = 16;
}  // namespace

void ButtonInPopupController::Awake() {
    if (Node* icon = GetNode().FindRequired("Icon")) icon_ = icon->GetComponent<platform::Sprite>();
}

// The component is looked up on each call, because the machine's node can be destroyed while the
// button still refers to it; callers must accept null.
MachineController* ButtonInPopupController::Machine() const {
    Node* node = machineSelected.Get();
    return node && !node->IsDestroyed() ? node->GetComponent<MachineController>() : nullptr;
}

Node* ButtonInPopupController::View() const { return GetNode().Parent(); }

// Here indexInList is the index of the mission's machine entry, which BuyMachine uses again; for a
// product button the same field holds the store index passed to Enqueue.
void ButtonInPopupController::ShowMachine(int machineType, int level, int entryIndex, const std::string& name, int cost) {
    kind_ = Kind::Machine;
    IDbutton = machineType;
    levelMachine = level;
    indexInList = entryIndex;
    nameMachine = name;
    costMachine = cost;
    if (icon_) {
        icon_->SetImage(FactorySprites::Machine(machineType, level));
        icon_->width = kMachineIcon.x;
        icon_->height = kMachineIcon.y;
        icon_->GetNode().position.y = kMachineIconY;
    }
    if (Node* price = FactoryPopups::Effect(TemplateName::PriceCount, &GetNode(), kPriceOffset))
        if (auto* label = price->GetComponent<CountController>()) label->SetCost(cost);
}

void ButtonInPopupController::ShowProduct(const ProductInformation& product, int indexInStore, MachineController& machine, bool colour) {
    kind_ = Kind::Product;
    IDbutton = product.IDProduct;
    indexInList = indexInStore;
    levelMachine = machine.levelMachine;
    machineSelected = &machine.GetNode();
    // Remembers whether the product was shown in colour when the popup opened. The tap tests the
    // materials again, since the stock may have changed by then.
    isAllowCreateProduct = colour;
    if (icon_) icon_->SetImage(colour ? FactorySprites::Product(product.IDProduct) : FactorySprites::ProductGrey(product.IDProduct));
}

void ButtonInPopupController::Update() {
    if (kind_ == Kind::None) return;
    if (FactoryPointer::PressedOn(GetNode())) {
        Press();
    } else if (isClickButton) {
        // Every frame after the press counts, the release frame too: the hold is the time from
        // the press to the release.
        timeClick += platform::Time::state.unscaledDeltaTime;
        // The release is tested before the hold, so a press that crosses 0.15 s only in its
        // release frame opens no panel.
        if (FactoryPointer::ReleasedThisFrame())
            Release();
        else if (timeClick > kHoldSeconds && !held_)
            Hold();
    }
    TutorialPointers();
}

// In the first mission's tutorial the popup buttons answer only at their steps; in the other
// tutorial missions they work as usual.
bool ButtonInPopupController::TutorialAllowsPress() const {
    if (!FactoryTutorial::Runs(1)) return true;
    if (GetNode().name != "Button0") return false;
    int step = FactoryTutorial::Step();
    // Steps 4 and 11 are for holding, 6 and 15 for tapping. The press is accepted at both, and
    // Release then refuses a tap made at the holding step.
    return kind_ == Kind::Machine ? step == 4 || step == 6 : step == 11 || step == 15;
}

void ButtonInPopupController::Press() {
    if (!TutorialAllowsPress()) return;
    isClickButton = true;
    timeClick = 0;
    held_ = false;
    if (kind_ == Kind::Product) factoryState.buttonProductSelect = &GetNode();
}

void ButtonInPopupController::Hold() {
    bool guided = FactoryTutorial::Runs(1);
    if (guided && !FactoryTutorial::At(1, kind_ == Kind::Machine ? 4 : 11)) return;
    held_ = true;
    Node* view = View();
    if (!view) return;
    auto* popup = view->GetComponent<ButtonViewController>();
    Vec3 panelPlace = popup ? popup->HoldPanelPlace() : Vec3{};
    if (kind_ == Kind::Machine) {
        Node* panel = FactoryPopups::Spawn("Factory/Machine/MachineInfor", view, "MachineInfor", panelPlace);
        if (auto* info = panel->GetComponent<ViewInfoMachineController>()) info->Show(IDbutton, levelMachine);
        holdPanel_ = panel;
    } else {
        MachineController* machine = Machine();
        const ProductInformation* product = FactoryScenesController::Product(IDbutton);
        if (!machine || !product) return;
        // A product above the machine's level gets a note naming the level it needs instead of a
        // material panel: levelMachine 1 against levelMachineUnlock 2 shows the note.
        if (machine->levelMachine < product->levelMachineUnlock) {
            ShowUnlockNote(*machine, *product);
        } else {
            // The panel is chosen by the number of materials, at least 1: a product with two
            // materials loads Material02, one with none loads Material01.
            int materials = std::max(1, product->MaterialCount());
            Node* panel = FactoryPopups::Spawn("Factory/Material/Material0" + std::to_string(materials), view, "Material", panelPlace);
            if (auto* frame = panel->GetComponent<MaterialFrameController>()) frame->Show(*product);
            holdPanel_ = panel;
            // The sell button stays hidden while the panel is up; RemoveHoldPanel restores it.
            if (popup) popup->ShowSellButton(false);
        }
    }
    if (guided) {
        FactoryTutorial::RemovePointers(GetNode());
        // Hold moves the guided step from 4 to 5 or from 11 to 12, and Release moves it once more
        // only if a panel was up.
        FactoryTutorial::SetStep(FactoryTutorial::Step() + 1);
    }
}

void ButtonInPopupController::RemoveHoldPanel() {
    if (Node* panel = holdPanel_.Get()) panel->Destroy();
    // Cleared so that the next Release does not take an old panel for one that this press has
    // shown.
    holdPanel_ = {};
    if (kind_ != Kind::Product) return;
    if (Node* view = View())
        if (auto* popup = view->GetComponent<ButtonViewController>())
            popup->ShowSellButton(platform::SceneManager::LoadedSceneName() == SceneName::Factory &&
                                  profileState.player.mission >= ButtonViewController::kSellFromMission);
}

void ButtonInPopupController::Release() {
    isClickButton = false;
    // timeClick is tested as well as held_, because a long press can end without Hold having
    // accepted it. With a single frame of 0.2 s between press and release, held_ is false but the
    // press still counts as a hold and buys nothing.
    bool wasHeld = held_ || timeClick > kHoldSeconds;
    held_ = false;
    timeClick = 0;
    bool guided = FactoryTutorial::Runs(1);
    if (wasHeld) {
        // Read before RemoveHoldPanel clears the reference.
        bool shown = static_cast<bool>(holdPanel_);
        RemoveHoldPanel();
        if (guided && shown && FactoryTutorial::At(1, kind_ == Kind::Machine ? 5 : 12))
            FactoryTutorial::SetStep(FactoryTutorial::Step() + 1);
        return;
    }
    // A press that outlived the play buys and queues nothing.
    if (!FactoryPointer::Answers()) return;
    if (guided && !FactoryTutorial::At(1, kind_ == Kind::Machine ? 6 : 15)) return;
    if (guided) FactoryTutorial::RemovePointers(GetNode());
    if (kind_ == Kind::Machine)
        BuyMachine();
    else
        QueueProduct();
}

void ButtonInPopupController::BuyMachine() {
    CommonObjectScript* level = CommonObjectScript::Instance();
    FactoryScenesController* factory = FactoryScenesController::Instance();
    if (!level || !factory) {
        // The factory did not set up (its data error is in the log): the press buys nothing.
        platform::Log::Warning("a machine cannot be bought: no factory runs in this play");
        return;
    }
    int price = costMachine;
    int position = factoryState.IDBackGroundButton;
    // Tested before Pay, so a position that is already taken costs nothing.
    if (FactoryScenesController::HasMachine(position)) return;
    // The exchange offer folds the open popups itself.
    if (!CommonObjectScript::Pay(price)) return;
    // Type, entry index, level and price are those stored by ShowMachine, and the position comes
    // from the shared state, so the machine placed matches what the popup offered.
    MachineController* machine = factory->PlaceMachine(IDbutton, indexInList, position, levelMachine, price, false);
    if (!machine) {
        CommonObjectScript::AddDollarStatic(price);  // nothing stands there: the money goes back
        return;
    }
    AudioControl::DPlaySound(SoundName::MuaHang);
    auto& entries = missionState.records.factoryDataMission.machinedatas;
    if (indexInList >= 0 && indexInList < static_cast<int>(entries.size())) {
        MachineInData& entry = entries[static_cast<size_t>(indexInList)];
        entry.currentNumber += 1;
        // A type joins the list only if its entry starts below its top level: startLevel 1 with
        // maxLevel 3 is added, 3 with 3 is not.
        if (entry.startLevel < entry.maxLevel) factoryState.ListMachinesOwned.push_back(IDbutton);
    }
    if (Node* coins = FactoryPopups::Effect(CoinsFallController::kTemplate, &machine->GetNode(), kCoinsOffset))
        if (auto* fall = coins->GetComponent<CoinsFallController>()) fall->value = price;
    // The pad goes at once (the machine stands on its own base); the popup and its ring shrink
    // away with it.
    if (Node* cell = platform::SceneManager::FindPath(FactoryScenesController::kFloorPath + "/ButtonBG/" + std::to_string(position)))
        if (Node* pad = cell->Find("Lock")) pad->Destroy();
    // Collapse only sets the animation trigger; the popup's nodes are destroyed in
    // ButtonViewController::EndCollapse.
    ButtonViewController::Collapse();
    if (FactoryTutorial::Runs(1)) FactoryTutorial::SetStep(7);
}

void ButtonInPopupController::ShowUnlockNote(MachineController& machine, const ProductInformation& product) {
    FactoryPopups::ShowNote(machine.GetNode(),
                            FactoryScenesController::Text(FactoryTextKey::UNLOCKPRODUCT) + std::to_string(product.levelMachineUnlock),
                            note_, FactoryPopups::kNoteOverMachine);
}

void ButtonInPopupController::QueueProduct() {
    AudioControl::DPlaySound(SoundName::ChonSp);
    MachineController* machine = Machine();
    const ProductInformation* product = FactoryScenesController::Product(IDbutton);
    if (!machine || !product) return;
    // A full queue is tested before anything is taken from the stock: with a QueueLimit of 3 and 3
    // products queued, the tap ends with a note.
    if (static_cast<int>(machine->IDProductQueue.size()) >= machine->QueueLimit()) {
        FactoryPopups::ShowNote(machine->GetNode(), FactoryScenesController::Text(FactoryTextKey::FULLQUEU), note_,
                                FactoryPopups::kNoteOverMachine);
        return;
    }
    if (machine->isFail) {
        // A broken machine takes nothing.
    } else if (machine->levelMachine < product->levelMachineUnlock) {
        // Judged by the machine's own level at this moment, not by the levelMachine copied in
        // ShowProduct.
        ShowUnlockNote(*machine, *product);
    } else {
        // The materials are tested together before the loop below takes the first of them, so a
        // product with two materials that lacks the second uses up none of the first.
        isAllowCreateProduct = ButtonViewController::MaterialTest(*product, isAllowCreateProduct);
        if (isAllowCreateProduct) {
            for (int i = 0; i < product->MaterialCount(); ++i) TakeMaterial(levelState, product->Material(i), product->Quantity(i));
            machine->Enqueue(*product, indexInList);
            int materials = product->MaterialCount();
            if (Node* fall = FactoryPopups::Effect(TemplateName::MaterialFallPrefix + std::to_string(materials), &machine->GetNode(),
                                                   kMaterialFallOffset))
                if (auto* text = fall->GetComponent<FontTextMaterialFall>()) text->Show(*product);
            if (FactoryTutorial::Runs(1)) FactoryTutorial::SetStep(16);
        } else {
            // The button may still show its coloured picture from when the popup opened, so it
            // turns grey now.
            if (icon_) icon_->SetImage(FactorySprites::ProductGrey(IDbutton));
            FactoryPopups::ShowNote(machine->GetNode(), FactoryScenesController::Text(FactoryTextKey::LACKOFMATERIAL), note_,
                                    FactoryPopups::kNoteOverMachine);
        }
    }
    // Reached after a success, a broken machine, a level too low and missing materials alike; only
    // the early returns above skip this call.
    if (Node* queue = machine->GetNode().Find("ProductQueue"))
        if (auto* display = queue->GetComponent<ProductQueueController>()) display->CreateProductInQueue();
}

void ButtonInPopupController::TutorialPointers() {
    if (!FactoryTutorial::Runs(1) || GetNode().name != "Button0") return;
    int step = FactoryTutorial::Step();
    // The tap-hand goes with the holding step (4 or 11), the circle and hand with the tapping step
    // (6 or 15). Outside their step they are removed, and only Button0 carries them, the one
    // button TutorialAllowsPress accepts.
    bool tapHand = kind_ == Kind::Machine ? step == 4 : step == 11;
    bool circle = kind_ == Kind::Machine ? step == 6 : step == 15;
    if (tapHand)
        FactoryTutorial::ShowPointer(GetNode(), FactoryTutorial::kTapHand, 1);
    else
        FactoryTutorial::RemovePointer(GetNode(), FactoryTutorial::kTapHand);
    if (circle) {
        FactoryTutorial::ShowPointer(GetNode(), FactoryTutorial::kCircle, 0.3f);
        FactoryTutorial::ShowPointer(GetNode(), FactoryTutorial::kHand, 1);
    } else {
        FactoryTutorial::RemovePointer(GetNode(), FactoryTutorial::kCircle);
        FactoryTutorial::RemovePointer(GetNode(), FactoryTutorial::kHand);
    }
}
