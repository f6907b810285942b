/*
 * Drives the mission map scene: the header with hearts and diamonds, the scrolling map, and the
 * buttons that open the dialogs under "Dialog". Awake fetches the labels and restores bought
 * items, Start fills the map and the social buttons, and Update then refreshes the header each
 * frame from the profile. A retry crosses the scene change as a flag in frontendState, which
 * Update picks up to reopen the mission dialog. OnDestroy saves the profile and the achievements.
 */
#include "frontend/MissionControl.hpp"

#include <utility>

#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/ProcessValues.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/BoughtItems.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogLogin.hpp"
#include "frontend/DialogMessage.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogSelectFriend.hpp"
#include "frontend/DialogShare.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FriendMilestones.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/SocialService.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionData.hpp"
#include "platform/DataError.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/HeartRefill.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// The map now alive, or null. Awake sets it and OnDestroy clears it; Instance hands it out, so
// callers must allow for null.
MissionControl* current = nullptr;

// Gives null if the node or its Label is missing. The header labels are tested before each use, so
// a scene without one of them still runs.
platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

void MissionControl::ShowTryAgain() {
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    // The flag is kept in frontendState because this component does not outlive the scene change.
    // ReopenAfterTryAgain consumes it.
    frontendState.missionControl.showDialogTryAgain = true;
}

void MissionControl::ResetAllItem() { BoughtItems::Clear(); }

void MissionControl::Awake() {
    current = this;
    // The stored values are brought into range before anything in this scene shows or spends them.
    VariableSystem::KeepWithinRange();
    lbLife_ = LabelAt(GetNode(), "Button/Life/Icon/Count");
    lbDiamond_ = LabelAt(GetNode(), "Button/Diamond/Count");
    lbTimeLife_ = LabelAt(GetNode(), "Button/Life/Time");
    // Back from a level: its controller and music end here.
    if (Node* level = Node::FindByName("CommonObject")) {
        // The level's music is stopped here before its node goes, ahead of the menu music that
        // Start begins.
        AudioControl::StopMusic("Nhac nen 2");
        AudioControl::StopMusic("Nhac nen 1");
        level->Destroy();
    }
    // The flags are made anew from what is stored, before this visit's gifts can grant more: what
    // was paid for (or granted) and not played yet stays owned, even across a quit.
    BoughtItems::Restore();
    LanguageTables::EnsureGeneral();
    // A first text for the countdown label. The first Update replaces it if hearts are still being
    // refilled.
    ShowHeartsFull();
}

void MissionControl::ShowHeartsFull() {
    // With all hearts the countdown has nothing to count: it says so until a heart is used.
    if (lbTimeLife_) lbTimeLife_->SetText(LanguageTables::Text(TextKey::Heart_full_short));
}

void MissionControl::Start() {
    AudioControl::DPlayMusicInstance(SoundName::NhacMenu, true, true, 1.0f);
    // The stars and the current mission are drawn in Start, after Awake has restored the items and
    // loaded the language tables.
    if (Node* builder = GetNode().FindRequired("ScrollPanel/MapBuilder")) {
        if (auto* map = builder->GetComponent<DataMissionControlNew>()) {
            map->ShowStarMission();
            map->ShowCurrentMission();
        }
    }
    ShowSocialButtons();
    DialogShare::ShowWhenDue();
}

void MissionControl::RefillHearts() {
    // Apply returns the seconds left until the next heart, or nothing if there is no countdown. It
    // runs each frame, so the label ticks down while the map is open.
    const auto countdown = HeartRefill::Apply(DString::GetTimeNow());
    if (!countdown) {
        ShowHeartsFull();
        return;
    }
    if (lbTimeLife_) lbTimeLife_->SetText(DString::ConvertSecondsToMinute(static_cast<float>(*countdown)));
}

// The arrow keys move along the map as the wheel does, a notch a press (held, it keeps moving).
void MissionControl::ScrollByArrowKeys() {
    // Each key is paired with its wheel step: "Left" sends {-1, 0} and "Up" sends {0, 1}. Two keys
    // pressed in the same frame both count, as the loop does not stop at the first.
    constexpr std::pair<const char*, platform::Vec2> kArrows[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};
    Node* panel = GetNode().Find("ScrollPanel");
    auto* map = panel ? panel->GetComponent<platform::ScrollView>() : nullptr;
    if (!map) return;
    for (const auto& [key, notches] : kArrows)
        if (platform::Input::GetKeyDown(key)) map->Wheel(notches);
}

void MissionControl::Update() {
    if (platform::Input::BackPressed()) {
        // The click sounds even when a pop-up is open; just the move to the menu depends on none
        // being there.
        AudioControl::DPlaySound(SoundName::Click1);
        // A confirmation or another pop-up closes itself on the back key.
        if (!DialogAbs::state.isViewPoppup) LoadingScene::ShowLoadingScene(SceneName::Menu, true);
    }
    if (!DialogAbs::state.isViewPoppup) ScrollByArrowKeys();
    // Hearts are refilled and the values held in range before the labels are written, so the
    // header shows this frame's numbers and not the last one's.
    RefillHearts();
    VariableSystem::KeepWithinRange();
    if (lbLife_) lbLife_->SetText(std::to_string(profileState.player.heart));
    if (lbDiamond_) lbDiamond_->SetText(std::to_string(profileState.player.diamond));
    ReopenAfterTryAgain();
    // The header's words follow a switch of language made in the settings.
    if (languageSeen_ != LanguageTables::state.version) {
        languageSeen_ = LanguageTables::state.version;
        DialogMotion::SetText(GetNode(), "Button/ButtonLogin/Label", LanguageTables::Text(TextKey::LOGIN));
    }
}

void MissionControl::HomeButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    LoadingScene::ShowLoadingScene(SceneName::Menu, true);
}

void MissionControl::OnDestroy() {
    // The test matters if a new map has already run its Awake: clearing without it would wipe the
    // pointer to the new one.
    if (current == this) current = nullptr;
    // The transaction lives until the end of the function and so spans both saves. Declaring it
    // after them would leave their writes outside it.
    platform::Preferences::Transaction save;
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
}

MissionControl* MissionControl::Instance() { return current; }

// Looks just below this scene's "Dialog" node, and gives null if the dialog is absent or has no
// DialogAbs component. Callers skip the opening in that case.
DialogAbs* MissionControl::DialogNamed(const char* name) const {
    Node* node = GetNode().Find(std::string("Dialog/") + name);
    return node ? node->GetComponent<DialogAbs>() : nullptr;
}

void MissionControl::ReopenAfterTryAgain() {
    if (!frontendState.missionControl.showDialogTryAgain) return;
    // Cleared before the mission is read, so a mission that fails to load is tried once and not
    // again in each frame.
    frontendState.missionControl.showDialogTryAgain = false;
    // The rows of the earlier attempt go before the mission data is read again, so that old
    // targets do not stay in the list.
    if (DialogTask* list = DialogTask::Find()) list->RemoveAllItem();
    try {
        MissionData::READ_XML(profileState.player.mission);
    } catch (const platform::DataError& error) {
        // Bad mission data ends the retry here with a log entry: the map stays usable, no dialog
        // opens and no achievement progress is added.
        platform::Log::Error("mission {} cannot be played again: {}", profileState.player.mission, error.what());
        return;
    }
    if (auto* dialog = dynamic_cast<DialogMission*>(DialogNamed("DialogMission"))) dialog->ShowDialogMission(profileState.player.mission);
    // Reached whenever the mission was read, even if the dialog could not be found.
    DialogAchievement::AddDataAchievement(3, 1);
}

void MissionControl::AddHeartButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    // With 4 hearts the refill dialog opens; with 5 the player gets a notice that the hearts are
    // full.
    if (profileState.player.heart < 5) {
        if (DialogAbs* refill = DialogNamed("DialogRefill")) refill->ShowDialog();
        return;
    }
    if (DialogConfirm* notice = DialogConfirm::Create())
        notice->ShowDialogHideCancel(LanguageTables::Text(TextKey::REFILL), LanguageTables::Text(TextKey::Heart_full), {}, {});
}

void MissionControl::AddDiamondButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    DiamondStoreLink::OpenStore();
}

void MissionControl::SettingButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* setting = DialogNamed("DialogSetting")) setting->ShowDialog();
}

void MissionControl::ButtonAchievement() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* achievements = DialogNamed("DialogAchievement")) achievements->ShowDialog();
}

void MissionControl::ButtonDailyGift() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* gift = DialogNamed("DialogDailyGift")) gift->ShowDialog();
}

void MissionControl::ButtonSpecialGift() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* gift = DialogNamed("DialogSpecialGift")) gift->ShowDialog();
}

void MissionControl::LoginButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    ShowConfirm();
}

// The login button leads to this notice about the network, which has no cancel button and no
// action attached. ShowLoginDialog is the way to the login box itself.
void MissionControl::ShowConfirm() {
    if (DialogConfirm* notice = DialogConfirm::Create())
        notice->ShowDialogHideCancel(LanguageTables::Text(TextKey::Login), LanguageTables::Text(TextKey::Check_Network), {}, {});
}

// Sets the header for one of two states. Logged out, it hands over to LogoutButton and leaves the
// friend count alone; logged in, it swaps the login button for the three friend buttons and brings
// the message badge up to date.
void MissionControl::ShowSocialButtons() {
    const SocialService& social = SocialService::Current();
    if (!social.LoggedIn()) {
        LogoutButton();
        return;
    }
    DialogMotion::Show(GetNode(), "Button/ButtonLogin", false);
    for (const char* button : {"Button/ButtonShowMessage", "Button/ButtonInviteFriend", "Button/ButtonHelpFriend"})
        DialogMotion::Show(GetNode(), button, true);
    const std::size_t unread = social.Inbox().size();
    // The badge is hidden at zero, though its number is still written, so it is right when the
    // badge is next shown.
    DialogMotion::Show(GetNode(), "Button/ButtonShowMessage/Texture", unread > 0);
    DialogMotion::SetText(GetNode(), "Button/ButtonShowMessage/Texture/CountMessage", std::to_string(unread));
    // The network's friend count decides the friends event's milestones.
    platform::Preferences::SetInt(FriendMilestones::key_data_total_friend, social.FriendCount());
    // Set after the friend count is stored, so that whoever reacts to the flag finds the new
    // number.
    frontendState.friendEventChanged = true;
}

// The mirror image of the logged-in state: a button added to one list has to be added to the
// other, or it stays visible after the switch.
void MissionControl::LogoutButton() {
    DialogMotion::Show(GetNode(), "Button/ButtonLogin", true);
    for (const char* button : {"Button/ButtonShowMessage", "Button/ButtonInviteFriend", "Button/ButtonHelpFriend"})
        DialogMotion::Show(GetNode(), button, false);
}

// Despite its name it counts nothing: it hides the badge of unread messages, which
// ShowMessageDialogButton does as the inbox is opened.
void MissionControl::CountMessage() { DialogMotion::Show(GetNode(), "Button/ButtonShowMessage/Texture", false); }

void MissionControl::ButtonEvent() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* event = DialogNamed("DialogEventFriend")) event->ShowDialog();
}

void MissionControl::ShowMessageDialogButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    CountMessage();
    if (DialogAbs* inbox = DialogNamed("DialogMessage")) inbox->ShowDialog();
}

// The invite, help and ask lists are one dialog opened in three ways, so the caller passes the
// member function to run. A missing dialog, or one of another type, makes this do nothing.
void MissionControl::OpenFriendList(void (DialogSelectFriend::*open)()) {
    if (auto* list = dynamic_cast<DialogSelectFriend*>(DialogNamed("DialogSelectFriend"))) (list->*open)();
}

void MissionControl::ShowInviteFriends() {
    AudioControl::DPlaySound(SoundName::Click1);
    OpenFriendList(&DialogSelectFriend::ShowDialogInviteFriend);
}

void MissionControl::ShowHelpFriends() {
    AudioControl::DPlaySound(SoundName::Click1);
    OpenFriendList(&DialogSelectFriend::ShowDialogHelpFriend);
}

// Asked from the refill dialog, whose button has already clicked.
void MissionControl::ShowAskForFriend() { OpenFriendList(&DialogSelectFriend::ShowDialogAskFriend); }

void MissionControl::ShowLoginDialog() {
    AudioControl::DPlaySound(SoundName::Click1);
    // The counter starts again from zero whenever the login box is asked for, even if the dialog
    // turns out to be missing.
    frontendState.missionControl.countShowDialogLogin = 0;
    if (DialogAbs* login = DialogNamed("DialogLogin")) login->ShowDialog();
}

void MissionControl::HideLoginDialog() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (DialogAbs* login = DialogNamed("DialogLogin")) login->HideDialog();
}
