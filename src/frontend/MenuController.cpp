/*
 * Runs the title screen from its set-up until another scene is asked for. Configure reads the node
 * and picture paths that Awake uses, so it has to come first. Awake leaves the title button
 * locked, and either the end of the background move or the timer in Update unlocks it through
 * EnableTitle. The login box takes and gives back its hold on the screen through DialogAbs, with
 * the address of dialogLogin_ as the key both times. Scene changes go through LoadingScene.
 */
#include "frontend/MenuController.hpp"

#include <sstream>

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MobilePlugin.hpp"
#include "platform/Animator.hpp"
#include "platform/Input.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Random.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileReset.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
constexpr float kTitleUnlockSeconds = 5.0f;
constexpr float kPigLegSeconds = 5.0f;

// Cuts text at commas into a fixed number of slots, without trimming spaces. With two slots,
// "a,b,c" gives "a" and "b" and drops "c", while "a" alone fills the first slot and leaves the
// second as it was.
template <size_t kN>
void SplitList(const std::string& text, std::array<std::string, kN>& out) {
    std::istringstream in(text);
    std::string piece;
    for (size_t i = 0; i < kN && std::getline(in, piece, ','); ++i) out[i] = piece;
}
}  // namespace

void MenuController::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    dialogConfirm_ = context.Text(element, "dialogConfirm", dialogConfirm_);
    // The four pictures come in pairs, one pair for each path in textureBt, with the Vietnamese
    // picture first in the pair. Awake relies on this order.
    SplitList(context.RequireText(element, "textureButtons"), textureButtons_);
    SplitList(context.RequireText(element, "textureBt"), textureBtPaths_);
    pigTurnX_ = context.Float(element, "pigTurnX", pigTurnX_);
}

void MenuController::Awake() {
    time = 0;
    exitScene = false;
    pig_ = GetNode().FindRequired("BackgroundMenu/back1/heo");
    StartPigWalk();
    AudioControl::LoadSwitches();
    isShowLogin = false;
    // The login box is a sibling of this node, not a child, and may be absent; ShowLoginDialog
    // then does nothing.
    if (Node* parent = GetNode().Parent()) dialogLogin_ = parent->Find("DialogLogin");
    LanguageTables::EnsureGeneral();
    LanguageTables::EnsureFactory();
    title_ = GetNode().FindRequired("Title");
    if (Node* button = title_.Get()) {
        // The button stays disabled and its label hidden until EnableTitle undoes both, so a tap
        // during the opening animation does not start the game.
        if (auto* b = button->GetComponent<platform::Button>()) b->isEnabled = false;
        if (Node* label = button->FindRequired("Label")) {
            lbTouchStart_ = label->GetComponent<platform::Label>();
            if (lbTouchStart_) lbTouchStart_->SetText(LanguageTables::Text(TextKey::TOUCH_START));
            label->SetActive(false);
        }
    }
    if (Node* login = GetNode().Find("Login/Label"))
        if (auto* label = login->GetComponent<platform::Label>()) label->SetText(LanguageTables::Text(TextKey::LOGIN));
    bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    for (size_t i = 0; i < textureBt_.size(); ++i) {
        Node* holder = GetNode().FindRequired(textureBtPaths_[i]);
        textureBt_[i] = holder ? holder->GetComponent<platform::Sprite>() : nullptr;
        // The second holder (i = 1) takes picture 2 in Vietnamese and picture 3 in any other
        // language.
        if (textureBt_[i]) textureBt_[i]->SetImage(textureButtons_[i * 2 + (vietnamese ? 0 : 1)]);
    }
}

void MenuController::Start() { AudioControl::DPlayMusicInstance(SoundName::NhacMenu, true, true, 1.0f); }

// The title may go with its login box open: the box holds the screen no more.
void MenuController::OnDestroy() { DialogAbs::Release(&dialogLogin_); }

void MenuController::StartPigWalk() {
    Node* walker = pig_.Get();
    if (!walker) return;
    // Just x travels: y and z are read once here, so the pig keeps the height and depth it had
    // when the walk began.
    platform::Tween::MoveLocal(*walker, {pigTurnX_, walker->position.y, walker->position.z}, kPigLegSeconds)
        .SetLoop(platform::TweenLoop::PingPong)
        .OnStepComplete([this] { PigLegEnded(); });
}

void MenuController::PigLegEnded() {
    Node* walker = pig_.Get();
    if (!walker) return;
    // Mirroring x turns the pig round for the way back: a scale of 1 becomes -1, and the next
    // leg's end makes it 1 again.
    walker->scale.x = -walker->scale.x;
    // The turn happens at the end of every leg, but the "nhay" trigger fires just when the draw is
    // 1.
    if (platform::Random::Range(0, 2) != 1) return;
    if (Node* body = walker->Find("lon"))
        if (auto* animator = body->GetComponent<platform::Animator>()) animator->SetTrigger("nhay");
}

// May be called repeatedly: both the background callback and the timer end up here, and a second
// call finds the button enabled and changes nothing.
void MenuController::EnableTitle() {
    Node* button = title_.Get();
    if (!button) return;
    auto* b = button->GetComponent<platform::Button>();
    if (b && !b->isEnabled) b->isEnabled = true;
    if (Node* label = button->Find("Label")) label->SetActive(true);
}

void MenuController::Update() {
    time += platform::Time::state.deltaTime;
    if (time > kTitleUnlockSeconds) {
        // The timer starts over rather than stopping, so the unlock is repeated about every five
        // seconds, which EnableTitle tolerates.
        time = 0;
        EnableTitle();
    }
    if (platform::Input::BackPressed()) {
        if (!DialogAbs::state.isViewPoppup) {
            MobilePlugin::GetInstance().ShowExitConfirm(LanguageTables::Text(TextKey::Quit), LanguageTables::Text(TextKey::Quit_detail),
                                                        LanguageTables::Text(TextKey::Ok), LanguageTables::Text(TextKey::Cancel));
        } else {
            // With a pop-up open, the back key puts the login box away and gives up its hold
            // instead of asking about leaving the game.
            if (dialogLogin_) dialogLogin_->SetActive(false);
            DialogAbs::Release(&dialogLogin_);
        }
    }
    if (platform::Input::GetKeyDown("x") && !DialogAbs::state.isViewPoppup) AskReset();
}

void MenuController::AskReset() {
    // A stray key on a desktop keyboard must not wipe the player's progress: ask first.
    ::DialogConfirm* dialog = ::DialogConfirm::Create();
    if (dialog)
        dialog->ShowDialog(LanguageTables::Text(TextKey::Reset_progress), LanguageTables::Text(TextKey::Reset_progress_detail),
                           ResetProgress, {});
}

void MenuController::ResetProgress() {
    // The reset has to come first, because the language selected next is read from the profile it
    // has just rewritten.
    ProfileReset::StartOver();
    // The title opens again as a new player sees it: in English, with sound and music on.
    LanguageTables::Select(profileState.player.language);
    LoadingScene::ShowLoadingScene(SceneName::Menu, true);
}

void MenuController::PlayButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    exitScene = true;
}

void MenuController::Btn_Moregame_Click() {
    PlayButton();
    platform::Log::Info("moregame");
}

void MenuController::Btn_Feedback_Click() { platform::Log::Info("feedback"); }

void MenuController::LoginButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    ShowCofirm();
}

void MenuController::ShowCofirm() {
    if (::DialogConfirm* dialog = ::DialogConfirm::Create())
        dialog->ShowDialogHideCancel(LanguageTables::Text(TextKey::Login), LanguageTables::Text(TextKey::Check_Network), {}, {});
}

void MenuController::ShowLoginDialog() {
    if (!dialogLogin_) return;
    dialogLogin_->SetActive(true);
    isShowLogin = true;
    // The hold is keyed by the address of dialogLogin_, so the back key, HideLoginDialog and
    // OnDestroy must release with that same address.
    DialogAbs::Hold(&dialogLogin_);
}

// Closing the box this way also moves on to the mission map; the back key in Update closes it and
// stays on the title.
void MenuController::HideLoginDialog() {
    if (dialogLogin_) dialogLogin_->SetActive(false);
    isShowLogin = false;
    DialogAbs::Release(&dialogLogin_);
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    exitScene = true;
}

void MenuController::NothankButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    HideLoginDialog();
}

void MenuController::BackgroundMoveFinish() { EnableTitle(); }

void MenuController::CallbackLogoScaleFinish() {
    if (Node* rays = GetNode().FindRequired("BackgroundMenu/back1/Xoay")) rays->SetActive(true);
}
