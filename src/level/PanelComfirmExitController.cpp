#include "level/PanelComfirmExitController.hpp"

#include "common/LanguageTables.hpp"
#include "common/GameCalls.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Animator.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"

using platform::Node;

namespace {
constexpr const char* kLabelPaths[] = {"Main/Logo/Title", "Main/TextShow", "Main/Cancel/Label", "Main/Ok/Label"};
constexpr const char* kLabelKeys[] = {"EXIT", "COMFIREXIT", "CANCEL", "AGREE"};
}  // namespace

void PanelComfirmExitController::Awake() {
    Node& root = GetNode();
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (Node* node = root.FindRequired(kLabelPaths[i])) arrayLabel[i] = node->GetComponent<platform::Label>();
    if (Node* main = root.FindRequired("Main")) animator_ = main->GetComponent<platform::Animator>();
}

void PanelComfirmExitController::OnEnable() {
    closing_ = false;
    CommonObjectScript::isViewPoppup = true;
    LanguageTables::EnsureFactory();
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (arrayLabel[i]) arrayLabel[i]->SetText(LanguageTables::FactoryText(kLabelKeys[i]));
    if (animator_) animator_->Play("Visible");
}

void PanelComfirmExitController::Update() {
    if (closing_) return;
    if (platform::Input::BackPressed() || CommonObjectScript::isEndGame || CommonObjectScript::isViewComplete) Cancel_Click();
}

void PanelComfirmExitController::OnApplicationPause(bool paused) {
    if (!paused && !closing_) Cancel_Click();
}

void PanelComfirmExitController::Cancel_Click() {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound("Click 1");
    platform::Time::timeScale = 1;
    if (animator_) animator_->Play("InVisible");
    else EndHide();
}

void PanelComfirmExitController::Ok_Click() {
    if (closing_) return;
    closing_ = true;
    // Leaving ends the play without a result: the power-ups and items bought for it are gone,
    // and the heart paid to start it stays spent.
    GameCalls::ResetAllItem();
    AudioControl::DPlaySound("Click 1");
    platform::Time::timeScale = 1;
    GameCalls::ShowLoadingScene("Mission", true);
    CommonObjectScript::isViewPoppup = false;
    // The way out is taken before the save, so a save that fails cannot hold the player here.
    DataCache::SaveAchievementCache(false);
    GetNode().Destroy();
}

void PanelComfirmExitController::EndShow() { platform::Time::timeScale = 0; }

void PanelComfirmExitController::EndHide() {
    if (animator_) animator_->Play("Nomal");
    // Back to the pause panel beside this one in the level frame.
    if (Node* parent = GetNode().Parent())
        if (Node* pause = parent->FindRequired("PanelPause")) pause->SetActive(true);
    GetNode().SetActive(false);
    CommonObjectScript::isViewPoppup = false;
}
