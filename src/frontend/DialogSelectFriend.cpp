/*
 * Fills a dialog with one tickable row per friend and hands the ids of the ticked rows to the
 * social service. The three public show methods differ only in the mode they pass to Open(), which
 * rebuilds the rows, writes the texts and lets ShowMode() pick the title and send button. The rows
 * in the grid are the record of the selection: Rows() gathers them afresh each time it is asked.
 * Closing empties the grid, so the next opening starts from a new list.
 */
#include "frontend/DialogSelectFriend.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/ItemSelectFriend.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Toggle.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

namespace {
constexpr const char* kGrid = "Main/ScrollView/Grid";
constexpr const char* kSelectAll = "Main/CheckboxSelectAll";

// Null when the node or its Toggle is absent, so callers test the result before using it.
platform::Toggle* SelectAllBox(Node& root) {
    Node* box = root.FindRequired(kSelectAll);
    return box ? box->GetComponent<platform::Toggle>() : nullptr;
}
}  // namespace

void DialogSelectFriend::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogSelectFriend::ShowDialogInviteFriend() { Open(SocialSend::Invite); }

void DialogSelectFriend::ShowDialogHelpFriend() { Open(SocialSend::Life); }

void DialogSelectFriend::ShowDialogAskFriend() { Open(SocialSend::AskLife); }

// The old rows go first because new ones are numbered by counting live rows, and ShowMode()
// follows the filling because it asks whether a row exists. A call while the dialog is open does
// nothing, so the mode and ticks of the open list stay.
void DialogSelectFriend::Open(SocialSend mode) {
    if (Show) return;
    Node& root = GetNode();
    RemoveAllItem();
    std::vector<SocialFriend> friends = SocialService::Current().Friends();
    // Friends beyond the limit are dropped from the end: of 250, the first 200 get rows.
    if (friends.size() > kMostFriendsListed) friends.resize(kMostFriendsListed);
    for (const SocialFriend& friendOf : friends) AddItemSelectFriendAPI(friendOf.id, friendOf.name);
    DialogMotion::SetText(root, "Main/Logo/name", LanguageTables::Text(TextKey::Friend_list));
    DialogMotion::SetText(root, "Main/CheckboxSelectAll/Label", LanguageTables::Text(TextKey::Select_all));
    if (platform::Toggle* all = SelectAllBox(root)) all->SetValue(false, false);
    unselectFriend = false;
    ShowMode(mode);
    DialogMotion::ResetScroll(root, "Main/ScrollView");
    DialogMotion::Show(root, "BgBlack", true);
    DialogAbs::ShowDialog();
}

// Without friends there is nobody to tick or send to: the list says so instead.
void DialogSelectFriend::ShowMode(SocialSend mode) {
    Node& root = GetNode();
    const bool empty = Rows().empty();
    DialogMotion::Show(root, "Main/Empty", empty);
    DialogMotion::SetText(root, "Main/Empty", LanguageTables::Text(TextKey::Friend_list_empty));
    DialogMotion::Show(root, kSelectAll, !empty);
    DialogMotion::Show(root, "Main/SendInvite", !empty && mode == SocialSend::Invite);
    DialogMotion::Show(root, "Main/SendLife", !empty && mode == SocialSend::Life);
    DialogMotion::Show(root, "Main/SendAskLife", !empty && mode == SocialSend::AskLife);
    const char* title = mode == SocialSend::Invite ? TextKey::Invite_friend_detail
                        : mode == SocialSend::Life ? TextKey::Help_friend_detail
                                                   : TextKey::Ask_friend_detail;
    DialogMotion::SetText(root, "Main/Title", LanguageTables::Text(title));
    for (const char* button : {"Main/SendInvite/Label", "Main/SendLife/Label", "Main/SendAskLife/Label"})
        DialogMotion::SetText(root, button, LanguageTables::Text(TextKey::Send));
}

// A row is named by the number of live rows before it plus one, so the fourth friend becomes Row4.
// The callback holds a plain pointer to this dialog, so a row must not outlive it; the row hangs
// in the dialog's own grid.
void DialogSelectFriend::AddItemSelectFriendAPI(const std::string& userId, const std::string& userName) {
    Node* grid = GetNode().FindRequired(kGrid);
    if (!grid) return;
    const std::string name = "Row" + std::to_string(Rows().size() + 1);
    Node* row = platform::SceneLoader::Instantiate(ItemSelectFriend::kTemplate, grid);
    row->name = name;
    if (auto* item = row->GetComponent<ItemSelectFriend>()) item->SetData(userId, userName, [this] { RowChanged(); });
    if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
}

// Rows already destroyed are skipped, because they would otherwise be counted and asked for ticks
// beside the new ones when the list is refilled right after RemoveAllItem().
std::vector<ItemSelectFriend*> DialogSelectFriend::Rows() const {
    std::vector<ItemSelectFriend*> rows;
    if (Node* grid = GetNode().Find(kGrid))
        for (const auto& row : grid->Children())
            if (!row->IsDestroyed())
                if (auto* item = row->GetComponent<ItemSelectFriend>()) rows.push_back(item);
    return rows;
}

// The box is read once before the loop, so the rows all get the same answer even if the box is
// rewritten on the way. A missing box counts as unticked.
void DialogSelectFriend::SelectAllButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    platform::Toggle* all = SelectAllBox(GetNode());
    const bool selected = all && all->Value();
    for (ItemSelectFriend* row : Rows()) row->Select(selected);
    unselectFriend = false;
}

void DialogSelectFriend::RowChanged() {
    const auto rows = Rows();
    // The empty test is needed because all_of is true for no rows at all.
    const bool everyone =
        !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const ItemSelectFriend* row) { return row->Selected(); });
    platform::Toggle* all = SelectAllBox(GetNode());
    // The box's old value has to be read before SetValue() below: with three ticked rows and the
    // box on, clearing one sets unselectFriend and then turns the box off.
    if (all && all->Value() && !everyone) unselectFriend = true;
    if (all) all->SetValue(everyone, false);
}

std::vector<std::string> DialogSelectFriend::SelectedIds() const {
    std::vector<std::string> ids;
    for (const ItemSelectFriend* row : Rows())
        if (row->Selected()) ids.push_back(row->UserId);
    return ids;
}

void DialogSelectFriend::SendInviteFriend() { SendTo(SocialSend::Invite); }

void DialogSelectFriend::SendHelpButton() { SendTo(SocialSend::Life); }

void DialogSelectFriend::SendAskFriendButton() { SendTo(SocialSend::AskLife); }

void DialogSelectFriend::SendTo(SocialSend what) {
    AudioControl::DPlaySound(SoundName::Click1);
    const std::string ids = SocialService::JoinFriendIds(SelectedIds());
    // Nobody ticked: the list stays open for the player to choose.
    if (ids.empty()) return;
    SocialService::Current().Send(what, ids);
    HideDialog();
}

void DialogSelectFriend::CloseButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    HideDialog();
}

// The rows are removed before the caller's callback runs, so ticked ids have to be taken earlier,
// as SendTo() does.
void DialogSelectFriend::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        RemoveAllItem();
        if (callBackHideDialog) callBackHideDialog();
    });
}

void DialogSelectFriend::RemoveAllItem() {
    if (Node* grid = GetNode().FindRequired(kGrid))
        for (const auto& row : grid->Children()) row->Destroy();
}
