/*
 * Runs the dialog that opens a locked floor position for one diamond. Show activates the scene's
 * panel and passes the cell to Open, which keeps a reference to it and sets the texts. Agree_Click
 * checks the payment and the cell, unlocks and charges, then closes the panel whether or not the
 * unlock took place. The closing ends in EndHide, which clears the reference and deactivates the
 * node. During a tutorial the cancel button and the back key are ignored.
 */
#include "factory/PanelConfirmUnlockController.hpp"

#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/DiamondController.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryTutorial.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
constexpr const char* kPath = "UI Root/PanelComfirmUnlock";
constexpr platform::Vec3 kDiamondOffset{70, 90, 0};

platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

bool PanelConfirmUnlockController::Show(ClickBackGround& cell) {
    Node* node = platform::SceneManager::FindPath(kPath);
    auto* panel = node ? node->GetComponent<PanelConfirmUnlockController>() : nullptr;
    if (!panel) return false;
    node->SetActive(true);
    panel->Open(cell);
    return true;
}

void PanelConfirmUnlockController::Awake() {
    if (Node* main = GetNode().FindRequired("Main")) animator = main->GetComponent<platform::Animator>();
    // The order must match the keys in Open, which pairs labels and texts by index.
    arrayLabel = {LabelAt(GetNode(), "Main/Logo/Title"), LabelAt(GetNode(), "Main/TextShow"), LabelAt(GetNode(), "Main/Ok/Label"),
                  LabelAt(GetNode(), "Main/Cancel/Label")};
}

void PanelConfirmUnlockController::Open(ClickBackGround& cell) {
    audioControl = AudioControl::Instance();
    // Agree_Click resolves this reference again, so a cell that has gone meanwhile is neither
    // unlocked nor charged.
    tempClick = &cell.GetNode();
    const char* keys[] = {FactoryTextKey::UNLOCKPOSITION, FactoryTextKey::COMFIRUNLOCKPOSITION, FactoryTextKey::AGREE,
                          FactoryTextKey::CANCEL};
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (arrayLabel[i]) arrayLabel[i]->SetText(FactoryScenesController::Text(keys[i]));
    ShowDialog();
}

// With no animator to play the opening, the dialog is reported as shown at once.
void PanelConfirmUnlockController::PlayOpening() {
    if (animator)
        animator->Play("Visible");
    else
        FinishShow();
}

void PanelConfirmUnlockController::UpdateDialog() {
    if (Closing()) return;
    // Polled while the panel is open, so the ring and the hand appear as soon as the tutorial is
    // at this step.
    if (FactoryTutorial::At(8, 2))
        if (Node* ok = GetNode().Find("Main/Ok")) {
            FactoryTutorial::ShowPointer(*ok, FactoryTutorial::kCircle, FactoryTutorial::kRingOnPanelButton);
            FactoryTutorial::ShowPointer(*ok, FactoryTutorial::kHand, 1);
        }
}

bool PanelConfirmUnlockController::TakesBackKey() const { return !FactoryTutorial::Runs(); }

bool PanelConfirmUnlockController::ClosesNow() const { return levelState.isEndGame || levelState.isPlayOver || levelState.isViewComplete; }

void PanelConfirmUnlockController::Agree_Click() {
    // Clicks during the closing are ignored, so one opening cannot charge twice.
    if (Closing()) return;
    Node* node = tempClick.Get();
    auto* cell = node ? node->GetComponent<ClickBackGround>() : nullptr;
    // The sound is chosen from the balance before the charge. A player with exactly 1 diamond
    // hears the purchase sound; after the charge the balance would be 0 and would pick the other
    // one.
    if (audioControl) audioControl->PlaySound(profileState.player.diamond < 1 ? "Loi" : "Mua hang");
    // The unlock needs both the diamond and a cell that is still locked, so a position already
    // open is not paid for again.
    if (DiamondStoreLink::HoldsOrOpensStore(1) && cell && !cell->isUnLock) {
        cell->UnlockByPlayer();
        // Just one of the two branches takes the diamond: the level object when there is one,
        // otherwise the stored balance directly.
        if (CommonObjectScript* level = CommonObjectScript::Instance())
            level->AddDiamond(-1);
        else
            VariableSystem::AddDiamond(-1);
        FactoryPopups::Effect(DiamondController::kTemplate, node, kDiamondOffset);
        // The tutorial moves on only after a real unlock, as this stands inside the paid branch.
        if (FactoryTutorial::At(8, 2)) FactoryTutorial::SetStep(3);
    }
    // The pointers hang on the Ok button and would still be there at the next opening, so they are
    // removed on either outcome.
    if (Node* ok = GetNode().Find("Main/Ok")) FactoryTutorial::RemovePointers(*ok);
    Close();
}

void PanelConfirmUnlockController::Cancel_Click() {
    if (Closing() || FactoryTutorial::Runs()) return;
    if (audioControl) audioControl->PlaySound(SoundName::DongLai);
    Close();
}

void PanelConfirmUnlockController::Close() { HideDialog(); }

void PanelConfirmUnlockController::PlayClosing() {
    if (animator)
        animator->Play("Invisible");
    else
        EndHide();
}

// Drops the cell before the node goes inactive; Show sets both up again.
void PanelConfirmUnlockController::EndHide() {
    tempClick = {};
    GetNode().SetActive(false);
    FinishHide();
}
