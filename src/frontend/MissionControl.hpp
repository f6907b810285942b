#pragma once

#include <string>

#include "common/LanguageTables.hpp"

class DialogAbs;
class DialogSelectFriend;
#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
}

/// The mission map's controller: the header with hearts, the refill countdown and diamonds,
/// the timed heart refill, the back key, and the process-wide general text tables.
class MissionControl final : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The controller of the map being shown, or nullptr.
    static MissionControl* Instance();

    void HomeButton();
    void AddHeartButton();
    void AddDiamondButton();
    void SettingButton();
    void ButtonAchievement();
    void ButtonDailyGift();
    void ButtonSpecialGift();
    void LoginButton();
    /// The notice of the login buttons: no social network could be reached.
    static void ShowConfirm();

    // The friends' layer (a social network's seam: SocialService).
    void ButtonEvent();
    void ShowMessageDialogButton();
    void ShowInviteFriends();
    void ShowHelpFriends();
    void ShowAskForFriend();
    void ShowLoginDialog();
    void HideLoginDialog();
    /// The map as it stands without a logged-in player: Log in, and no inbox or friend buttons.
    void LogoutButton();
    /// Hides the count of unread requests.
    void CountMessage();
    /// The dialog under "Dialog" of this map with the given name, or nullptr.
    DialogAbs* DialogNamed(const char* name) const;
    /// Adds the hearts whose time has come and writes the countdown (every frame of the map).
    void RefillHearts();

    /// Back to the map, which reopens the dialog of the same mission (try again).
    static void ShowTryAgain();
    /// Clears every power-up and bought item of the mission that ends or is left, in memory and store.
    static void ResetAllItem();

private:
    void ShowHeartsFull();
    /// The social buttons of the player logged in (or not), and the friend count the network knows.
    void ShowSocialButtons();
    void OpenFriendList(void (DialogSelectFriend::*open)());
    void ReopenAfterTryAgain();
    void ScrollByArrowKeys();

    platform::Label* lbDiamond_ = nullptr;
    platform::Label* lbLife_ = nullptr;
    platform::Label* lbTimeLife_ = nullptr;
    int languageSeen_ = -1;
};
