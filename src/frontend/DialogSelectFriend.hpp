#pragma once

#include <string>
#include <vector>

#include "common/DialogAbs.hpp"
#include "frontend/SocialService.hpp"

class ItemSelectFriend;

/// The friend list of the map in one of three modes: inviting friends, sending them hearts, or
/// asking them for hearts. The rows come from the social network each time it opens; the send
/// button hands the ticked friends to it.
class DialogSelectFriend final : public DialogAbs {
public:
    /// The most friends one list shows.
    static constexpr std::size_t kMostFriendsListed = 200;

    void Awake() override;
    void ShowDialogInviteFriend();
    void ShowDialogHelpFriend();
    void ShowDialogAskFriend();
    void AddItemSelectFriendAPI(const std::string& userId, const std::string& userName);
    void SelectAllButton();
    void SendInviteFriend();
    void SendHelpButton();
    void SendAskFriendButton();
    void CloseButton();
    void RemoveAllItem();
    void HideDialog(Callback callBackHideDialog = {}) override;

    /// The ids of the ticked rows, in list order.
    std::vector<std::string> SelectedIds() const;

    /// True once a row has been cleared after a select-all.
    bool unselectFriend = false;

private:
    void Open(SocialSend mode);
    void ShowMode(SocialSend mode);
    void RowChanged();
    void SendTo(SocialSend what);
    std::vector<ItemSelectFriend*> Rows() const;
};
