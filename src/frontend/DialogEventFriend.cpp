/*
 * Shows a row for each friend milestone reached, pays its diamonds through Buy, and keeps the
 * badge on the map's event button in step. The stored keys carry the state:
 * FriendMilestones::CheckEvent and Claim work on them, ShowRows reads them, and ShowBadge asks
 * BadgeShown. CheckEvent runs on Awake and again when frontendState.friendEventChanged is raised,
 * whether or not the dialog is open. Anything that changes a milestone must therefore be followed
 * by ShowBadge, and by ShowRows while the rows are visible.
 */
#include "frontend/DialogEventFriend.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FriendMilestones.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/MissionControl.hpp"
#include "level/DiamondEffect.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneLoader.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;
using platform::Preferences;

namespace {
// Rows are numbered from 1 in the scene, so index 0 is "Main/Button1".
std::string RowPath(std::size_t index) { return "Main/Button" + std::to_string(index + 1); }
}  // namespace

void DialogEventFriend::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
    CheckEvent();
}

void DialogEventFriend::UpdateDialog() {
    // A network that stores a new friend count says so; the milestones follow on the next frame.
    if (!frontendState.friendEventChanged) return;
    // Lowered before the check, so a change raised while the check runs is still seen on the next
    // frame.
    frontendState.friendEventChanged = false;
    CheckEvent();
    if (Show) ShowRows();
}

void DialogEventFriend::CheckEvent() {
    FriendMilestones::CheckEvent();
    ShowBadge();
}

void DialogEventFriend::ShowBadge() {
    MissionControl* map = MissionControl::Instance();
    // Without a map, or without the badge node on it, there is nothing to switch.
    if (Node* badge = map ? map->GetNode().Find("Button/ButtonEvent/Count") : nullptr) badge->SetActive(FriendMilestones::BadgeShown());
}

void DialogEventFriend::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    DialogMotion::SetText(GetNode(), "Main/Logo/name", LanguageTables::Text(TextKey::FRIEND_EVENT));
    DialogMotion::SetText(GetNode(), "Main/Empty/Label", LanguageTables::Text(TextKey::Friend_event_empty));
    ShowRows();
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
}

void DialogEventFriend::ShowRows() {
    Node& root = GetNode();
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    bool any = false;
    for (std::size_t i = 0; i < FriendMilestones::kMilestones.size(); ++i) {
        const FriendMilestones::Milestone& milestone = FriendMilestones::kMilestones[i];
        const std::string row = RowPath(i);
        // The key holds three states: absent means not reached, 1 means claimed, and any other
        // value means reached with the reward still waiting. That is why presence is tested apart
        // from the value.
        const bool reached = Preferences::HasKey(milestone.key);
        DialogMotion::Show(root, row.c_str(), reached);
        if (!reached) continue;
        any = true;
        const bool claimed = Preferences::GetInt(milestone.key, 0) == 1;
        DialogMotion::Show(root, (row + "/Complete").c_str(), claimed);
        DialogMotion::Show(root, (row + "/Get").c_str(), !claimed);
        DialogMotion::SetText(root, (row + "/Get/Label").c_str(), LanguageTables::Text(TextKey::Get));
        // A milestone is passed by having more friends than its "above" value, so the goal shown
        // is one higher: above 9 reads as 10.
        DialogMotion::SetText(root, (row + "/Goal").c_str(),
                              LanguageTables::TextWithNumber(vietnamese, TextKey::Friend_event_goal, std::to_string(milestone.above + 1)));
        DialogMotion::SetText(root, (row + "/Reward").c_str(), std::to_string(milestone.reward));
    }
    DialogMotion::Show(root, "Main/Empty", !any);
}

// Takes the button's number from 1 to 5 and turns it into an index from 0. The reward is paid
// inside the callback given to Claim; when Claim returns false, there is no sound and nothing is
// redrawn.
void DialogEventFriend::Buy(int milestone) {
    const auto index = static_cast<std::size_t>(milestone - 1);
    Node* get = GetNode().Find(RowPath(index) + "/Get");
    // The diamonds effect credits the reward, in the same stored change as the claimed key.
    const bool paid = FriendMilestones::Claim(index, [&](int reward) {
        // The effect is placed beside the Get button, under the same parent, so that the copied
        // local position matches. Without that button it goes under the dialog itself.
        Node* effect = platform::SceneLoader::Instantiate(DiamondEffect::kTemplate, get ? get->Parent() : &GetNode());
        if (get) effect->position = get->position;
        if (auto* diamonds = effect->GetComponent<DiamondEffect>())
            diamonds->SetData(reward, true);
        else
            VariableSystem::AddDiamond(reward);
    });
    if (!paid) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // Claim has changed the key by now, so the row swaps Get for Complete and the badge is worked
    // out again.
    ShowRows();
    ShowBadge();
}

void DialogEventFriend::HideDialog(Callback callBackHideDialog) {
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}
