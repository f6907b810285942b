/*
 * Runs the dialog that sells a machine. Show finds the panel in the scene, activates it and hands
 * the machine to Open, which keeps a reference to its node and writes the texts and the refund.
 * Agreeing passes the machine to Sell, which pays the refund, frees the floor position and
 * destroys the machine; agreeing and cancelling both finish through Close. The closing ends in
 * EndHide, which drops the reference and deactivates the node until the next Show. While a
 * tutorial runs, the player cannot cancel.
 */
#include "factory/PanelConfirmController.hpp"

#include <fmt/format.h>

#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/ButtonBackGroundController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryTutorial.hpp"
#include "factory/MachineController.hpp"
#include "level/AddValueScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

namespace {
constexpr const char* kPath = "UI Root/PanelComfirm";
constexpr platform::Vec3 kRefundOffset{0, 200, 0};

platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

// EndHide leaves the node inactive, so it has to be activated again here for each opening.
bool PanelConfirmController::Show(MachineController& machine) {
    Node* node = platform::SceneManager::FindPath(kPath);
    auto* panel = node ? node->GetComponent<PanelConfirmController>() : nullptr;
    if (!panel) return false;
    node->SetActive(true);
    panel->Open(machine);
    return true;
}

void PanelConfirmController::Awake() {
    if (Node* main = GetNode().FindRequired("Main")) animator = main->GetComponent<platform::Animator>();
    // The order must match the keys in Open, which pairs labels and texts by index.
    confirmLabels = {LabelAt(GetNode(), "Main/Logo/Title"), LabelAt(GetNode(), "Main/Ok/Label"), LabelAt(GetNode(), "Main/Cancel/Label"),
                     LabelAt(GetNode(), "Main/TextShow")};
    labelCoin = LabelAt(GetNode(), "Main/Coin/Label");
    if (Node* coin = GetNode().Find("Main/Coin")) localPositionCoin = coin->position;
}

void PanelConfirmController::Open(MachineController& sold) {
    audioControl = AudioControl::Instance();
    // Kept as a node reference and resolved again in Agree_Click, so nothing is sold if the
    // machine is gone by then.
    machine = &sold.GetNode();
    const char* keys[] = {FactoryTextKey::SELLMACHINE, FactoryTextKey::AGREE, FactoryTextKey::CANCEL, FactoryTextKey::COMFIRMSELLMACHINE};
    for (size_t i = 0; i < confirmLabels.size(); ++i)
        if (confirmLabels[i]) confirmLabels[i]->SetText(FactoryScenesController::Text(keys[i]));
    // Refund drops the fraction: a cost of 255 gives 76.5, shown and paid as 76.
    if (labelCoin) labelCoin->SetText(CommonObjectScript::MoneyText(Refund(sold.costMachine)));
    ShowDialog();
}

// Without an animator there is no animation to wait for, so the opening is finished at once.
void PanelConfirmController::PlayOpening() {
    if (animator)
        animator->Play("Visible");
    else
        FinishShow();
}

void PanelConfirmController::UpdateDialog() {
    if (Closing()) return;
    // Checked on every update while the panel is not closing, so the pointers also appear when the
    // tutorial reaches this step with the panel already open.
    if (FactoryTutorial::At(4, 3))
        if (Node* ok = GetNode().Find("Main/Ok")) {
            FactoryTutorial::ShowPointer(*ok, FactoryTutorial::kCircle, FactoryTutorial::kRingOnPanelButton);
            FactoryTutorial::ShowPointer(*ok, FactoryTutorial::kHand, 1);
        }
}

// The answer also decides whether a return from a pause cancels the dialog, through
// CancelsOnResume.
bool PanelConfirmController::TakesBackKey() const { return !FactoryTutorial::Runs(); }

bool PanelConfirmController::ClosesNow() const { return levelState.isEndGame || levelState.isPlayOver || levelState.isViewComplete; }

void PanelConfirmController::Agree_Click() {
    // A second click during the closing must not sell again.
    if (Closing()) return;
    if (audioControl) audioControl->PlaySound(SoundName::Click1);
    Node* node = machine.Get();
    if (auto* sold = node ? node->GetComponent<MachineController>() : nullptr) Sell(*sold);
    if (FactoryTutorial::Runs(4)) {
        if (Node* ok = GetNode().Find("Main/Ok")) FactoryTutorial::RemovePointers(*ok);
        FactoryScenesController::EndTutorial(true);
    }
    Close();
}

void PanelConfirmController::Cancel_Click() {
    // The tutorial's sale cannot be called off.
    if (Closing() || FactoryTutorial::Runs()) return;
    if (audioControl) audioControl->PlaySound(SoundName::DongLai);
    Close();
}

// Everything needed from the machine is read before it is destroyed, and the order of the last
// steps matters. The refund effect hangs on the machine's parent, not on the machine, so it
// outlives the sale.
void PanelConfirmController::Sell(MachineController& sold) {
    int refund = Refund(sold.costMachine);
    int type = sold.MachineType();
    int position = sold.idMachinePosition;
    Node* holder = sold.GetNode().Parent();
    platform::Vec3 at = sold.GetNode().position + kRefundOffset;
    if (Node* value = FactoryPopups::Effect(AddValueScript::kTemplate, holder, at)) {
        value->name = "vang";
        if (auto* script = value->GetComponent<AddValueScript>()) script->SetValue(fmt::format("+{}", refund), true);
    }
    FactoryPopups::Optional(TemplateName::HarvestPlant, holder);
    // The factory's record of the machine, kept by position and type, goes first; then the floor
    // cell with the same position number is set to unlocked.
    FactoryScenesController::ForgetMachine(position, type);
    if (Node* cell = platform::SceneManager::FindPath(FactoryScenesController::kFloorPath + "/ButtonBG/" + std::to_string(position)))
        if (auto* click = cell->GetComponent<ClickBackGround>()) click->SetUnLock(true);
    if (CommonObjectScript* level = CommonObjectScript::Instance()) level->AddDollar(refund);
    // A diamond paid for the product in work: it is delivered, not lost with the machine.
    sold.CompletePaidProduct();
    // The popup is removed through the machine, so this has to come before the machine's own node
    // is destroyed.
    sold.DestroyPopup();
    sold.GetNode().Destroy();
}

void PanelConfirmController::Close() { HideDialog(); }

// The animated way relies on EndHide being called when the animation ends; without an animator it
// is called directly.
void PanelConfirmController::PlayClosing() {
    if (animator)
        animator->Play("Invisible");
    else
        EndHide();
}

void PanelConfirmController::EndHide() {
    machine = {};
    GetNode().SetActive(false);
    FinishHide();
}
