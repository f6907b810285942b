#include "level/PanelConfirmExitController.hpp"

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Application.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"

using platform::Node;

namespace {
constexpr const char* kLabelPaths[] = {"Main/Logo/Title", "Main/TextShow", "Main/Cancel/Label", "Main/Ok/Label"};
constexpr const char* kLabelKeys[] = {FactoryTextKey::EXIT, FactoryTextKey::COMFIREXIT, FactoryTextKey::CANCEL, FactoryTextKey::AGREE};
}  // namespace

void PanelConfirmExitController::Awake() {
    Node& root = GetNode();
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (Node* node = root.FindRequired(kLabelPaths[i])) arrayLabel[i] = node->GetComponent<platform::Label>();
    if (Node* main = root.FindRequired("Main")) animator_ = main->GetComponent<platform::Animator>();
}

void PanelConfirmExitController::OnEnable() {
    LanguageTables::EnsureFactory();
    for (size_t i = 0; i < arrayLabel.size(); ++i)
        if (arrayLabel[i]) arrayLabel[i]->SetText(LanguageTables::FactoryText(kLabelKeys[i]));
    if (!Show) ShowDialog();
}

void PanelConfirmExitController::PlayOpening() {
    if (animator_)
        animator_->Play("Visible");
    else
        FinishShow();
}

void PanelConfirmExitController::PlayClosing() {
    if (animator_)
        animator_->Play("InVisible");
    else
        EndHide();
}

bool PanelConfirmExitController::ClosesNow() const { return levelState.isEndGame || levelState.isViewComplete; }

void PanelConfirmExitController::Cancel_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    platform::Time::SetScale(1);
    HideDialog();
}

void PanelConfirmExitController::Ok_Click() {
    if (!BeginClosing()) return;
    platform::Preferences::Transaction leave;
    // Leaving ends the play without a result: the power-ups and items bought for it are gone,
    // and the heart paid to start it stays spent.
    GameCalls::ResetAllItem();
    AudioControl::DPlaySound(SoundName::Click1);
    platform::Time::SetScale(1);
    GameCalls::ShowLoadingScene(SceneName::Mission, true);
    FinishHide();
    // The way out is taken before the save, so a save that fails cannot hold the player here.
    DataCache::SaveAchievementCache(false);
    if (quitWhenAgreed_) platform::Application::Quit();
    GetNode().Destroy();
}

void PanelConfirmExitController::EndShow() {
    platform::Time::SetScale(0);
    FinishShow();
}

void PanelConfirmExitController::EndHide() {
    quitWhenAgreed_ = false;
    if (animator_) animator_->Play("Nomal");
    // Back to the pause panel beside this one in the level frame.
    if (Node* parent = GetNode().Parent())
        if (Node* pause = parent->FindRequired("PanelPause")) pause->SetActive(true);
    GetNode().SetActive(false);
    FinishHide();
}
