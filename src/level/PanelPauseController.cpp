/*
 * Stops and restarts game time around the level's pause panel and routes its buttons. OnEnable
 * writes texts and switch icons and starts the opening; EndShow then sets the time scale to 0. A
 * button that closes the panel goes through Close, which notes the button and lets time run again,
 * and EndHide reads that note to decide what follows: the exit confirmation, a halted game behind
 * the replay question, or plain play. Help and settings open on top and leave the panel in place.
 */
#include "level/PanelPauseController.hpp"

#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/LevelState.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
template <typename T>
T* ComponentAt(const Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

void PanelPauseController::Awake() {
    Node& root = GetNode();
    animator_ = ComponentAt<platform::Animator>(root, "Main");
    future_ = ComponentAt<platform::Sprite>(root, "Main/PanelLeft/Future");
    label = ComponentAt<platform::Label>(root, "Main/PanelLeft/Mission");
    btn_Sound = ComponentAt<platform::Sprite>(root, "Main/PanelRight/Sound");
    btn_Mussic = ComponentAt<platform::Sprite>(root, "Main/PanelRight/Music");
    title_ = ComponentAt<platform::Label>(root, "Main/Title/Label");
}

void PanelPauseController::OnEnable() {
    LanguageTables::EnsureGeneral();
    if (future_) future_->SetImage(textureFuture[static_cast<size_t>(platform::Random::Range(0, 999) % 2)]);
    ShowSwitches();
    WriteTexts();
    if (!Show) ShowDialog();
}

// Without an animator EndShow is called directly, so game time still stops.
void PanelPauseController::PlayOpening() {
    if (animator_)
        animator_->Play("Visible");
    else
        EndShow();
}

void PanelPauseController::PlayClosing() {
    if (animator_)
        animator_->Play("Invisible");
    else
        EndHide();
}

// Remembers the language version it wrote for, which lets UpdateDialog rewrite the texts only
// after a change.
void PanelPauseController::WriteTexts() {
    languageSeen_ = LanguageTables::state.version;
    if (title_) title_->SetText(LanguageTables::Text(TextKey::PAUSED));
    if (label) label->SetText(LanguageTables::Text(TextKey::MISSION) + " " + std::to_string(profileState.player.mission));
}

void PanelPauseController::UpdateDialog() {
    // The settings opened over the panel may switch the language, the sound or the music.
    if (languageSeen_ != LanguageTables::state.version) WriteTexts();
    if (soundSeen_ != profileState.audio.soundEnable || musicSeen_ != profileState.audio.musicEnable) ShowSwitches();
}

bool PanelPauseController::TakesBackKey() const {
    // A book or the settings opened over the panel take the back key first.
    return DialogAbs::OpenPanels() <= 1;
}

// Stores the flags it draws, so UpdateDialog can see when they differ. With sound off and music
// on, the buttons show texture[1] and texture[2].
void PanelPauseController::ShowSwitches() {
    soundSeen_ = profileState.audio.soundEnable;
    musicSeen_ = profileState.audio.musicEnable;
    if (btn_Sound) btn_Sound->SetImage(texture[profileState.audio.soundEnable ? 0 : 1]);
    if (btn_Mussic) btn_Mussic->SetImage(texture[profileState.audio.musicEnable ? 2 : 3]);
}

bool PanelPauseController::ClosesNow() const { return levelState.isEndGame || levelState.isViewComplete; }

// The button must be stored before the closing ends, as EndHide acts on it.
void PanelPauseController::Close(int button) {
    IDButtonInPause = button;
    platform::Time::SetScale(1);
    HideDialog();
}

void PanelPauseController::Play_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::DongLai);
    Close(Play);
}

void PanelPauseController::Menu_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    Close(Menu);
}

void PanelPauseController::Help_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // The book opens over the panel; the panel stays, so closing the book goes back to it.
    GameCalls::ShowHelp();
}

void PanelPauseController::Replay_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    Close(Play);
    AskReplay();
    // Close has stored Play; this overwrites it so that EndHide, run when the closing animation
    // ends, stops time again for the question.
    IDButtonInPause = Replay;
}

void PanelPauseController::AskReplay() {
    // The answer may come after the panel has gone, so the callback holds a NodeRef and checks it
    // instead of capturing this.
    platform::NodeRef panel(&GetNode());
    GameCalls::AskConfirm(
        LanguageTables::Text(TextKey::Try_Again), LanguageTables::Text(TextKey::try_again_detail),
        [panel] {
            GameCalls::ShowTryAgain();
            if (Node* node = panel.Get()) node->Destroy();
            platform::Time::SetScale(1);
        },
        [] { platform::Time::SetScale(1); });
    platform::Time::SetScale(1);
}

void PanelPauseController::Sound_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (profileState.audio.soundEnable)
        AudioControl::StopAllSound();
    else
        AudioControl::ResumeAllSound();
    // Read back after the switch, so the icons follow the profile flags rather than an assumed new
    // state.
    ShowSwitches();
}

void PanelPauseController::Music_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (profileState.audio.musicEnable)
        AudioControl::StopAllMusic();
    else
        AudioControl::ResumeAllMusic();
    ShowSwitches();
}

void PanelPauseController::Setting_Click() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    GameCalls::ShowSetting();
}

void PanelPauseController::EndShow() {
    platform::Time::SetScale(0);
    FinishShow();
}

// Hides the node first, then acts on the button that closed the panel. For Play nothing more is
// needed, as Close has already set the time scale to 1.
void PanelPauseController::EndHide() {
    GetNode().SetActive(false);
    switch (IDButtonInPause) {
        // Time runs on here until the confirmation's own EndShow stops it; the panel found is kept
        // for the next time.
        case Menu:
            // The exit confirmation stands beside the panel in the level frame.
            if (!PanelConfirmExitMenu && GetNode().Parent()) PanelConfirmExitMenu = GetNode().Parent()->FindRequired("PanelComfirmExit");
            if (Node* exit = PanelConfirmExitMenu.Get()) exit->SetActive(true);
            break;
        case Help:
        case Replay:
            // The help or the replay question is open over the level: the game waits for it.
            platform::Time::SetScale(0);
            break;
        default: break;
    }
    FinishHide();
}
