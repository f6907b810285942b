/*
 * Runs the dialog that stands between the map and a level: three panels that open and close as
 * one, and the start of the chosen mission. ShowDialogMission stores the mission and fills the
 * panels, while PlayOpening and PlayClosing animate them. StartButton closes the dialog first and
 * only then calls StartLevel, which checks the hearts and hands over to MissionStarter. The panels
 * are looked up once in Awake, and the dialog does not open unless all three were found.
 */
#include "frontend/DialogMission.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/FactoryState.hpp"
#include "frontend/DialogMissionLeft.hpp"
#include "frontend/DialogMissionMid.hpp"
#include "frontend/DialogMissionRight.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogShopPanel.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/MissionStarter.hpp"
#include "platform/Application.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// Gives null both when the node is missing and when it lacks the component; ShowDialogMission
// checks for that.
template <typename T>
T* PanelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

void DialogMission::Awake() {
    dialogLeft_ = PanelAt<DialogMissionLeft>(GetNode(), "DialogLeft");
    dialogMid_ = PanelAt<DialogMissionMid>(GetNode(), "DialogMid");
    dialogRight_ = PanelAt<DialogMissionRight>(GetNode(), "DialogRight");
    // The panels start at scale zero, so nothing of them is seen before the opening animation.
    for (const char* panel : {"DialogLeft", "DialogMid", "DialogRight"})
        if (Node* node = GetNode().FindRequired(panel)) node->scale = {0, 0};
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogMission::ShowDialogMission(int mission, Callback shown) {
    // The later methods use the three panels without checking them. They may do so because the
    // dialog cannot be shown when one is missing.
    if (Show || !dialogMid_ || !dialogRight_ || !dialogLeft_) return;
    level = mission;
    VariableSystem::SetMission(mission);
    dialogLeft_->Hide();
    callLogin = false;
    DialogMotion::Show(GetNode(), "BgBlack", true);
    dialogLeft_->SetData(mission);
    DialogAbs::ShowDialog(std::move(shown));
    dialogMid_->SetData(mission);
}

// All three panels start together, but only the right one reports back: its callback marks the
// opening as finished.
void DialogMission::PlayOpening() {
    DialogMotion::PopIn(dialogLeft_->GetNode(), 0.2f, {}, 0.3f);
    dialogRight_->ShowDialog([this] { FinishShow(); });
    dialogMid_->ShowDialog();
}

// Here the middle panel's callback ends the closing, so the closed callbacks wait for that panel.
void DialogMission::PlayClosing() {
    DialogMotion::PopOut(dialogLeft_->GetNode(), 0.1f);
    dialogRight_->HideDialog();
    dialogMid_->HideDialog([this] { FinishHide(); });
}

// Ignored while the dialog is hidden or already closing, and the callback passed in is then
// dropped. A second tap on Start thus cannot start the level twice.
void DialogMission::Close(Callback closed) {
    if (!Show || Closing()) return;
    dialogLeft_->Hide();
    dialogMid_->Hide();
    HideDialog([this, closed] {
        DialogMotion::Show(GetNode(), "BgBlack", false);
        if (closed) closed();
    });
}

void DialogMission::HideDialogMission() { Close({}); }

// While the shop lies over this dialog the back key is not taken here, so it does not close the
// dialog beneath the shop. No shop beside the dialog counts as not shown.
bool DialogMission::TakesBackKey() const {
    Node* parent = GetNode().Parent();
    Node* shopNode = parent ? parent->Find("DialogShop") : nullptr;
    auto* shop = shopNode ? shopNode->GetComponent<DialogShopPanel>() : nullptr;
    return !(shop && shop->Show);
}

void DialogMission::StartButton() {
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    factoryState.RebuildOnNextVisit();
    CreateAndControlPanelHelp::Restart();
    Close([this] { StartLevel(); });
}

void DialogMission::StartLevel() {
    // Both counters go up before the heart check, so an attempt without a heart counts as well.
    ++frontendState.missionControl.countShowDialogLogin;
    ++frontendState.missionControl.countShowRate;
    // Without a heart the level is not started; the map's way to get hearts opens instead, if
    // there is a map.
    if (profileState.player.heart < 1) {
        if (auto* map = MissionControl::Instance()) map->AddHeartButton();
        return;
    }
    // The heart is paid once the level has been built: a level that cannot open costs nothing,
    // and neither does a program ended while the level loads (a heart taken at the tap and given
    // back on a failure would be lost to an end in between).
    MissionStarter::StartReadMission(&DialogMission::ReportFailedStart, [] { AudioControl::AddHeart(-1); });
}

void DialogMission::ReportFailedStart() {
    // The level never opened: the player keeps the heart, and hears why.
    platform::Application::ShowToast(LanguageTables::Text(TextKey::Level_not_loaded), true);
    AudioControl::DPlayMusicInstance(SoundName::NhacMenu, true, true, 1.0f);
}

void DialogMission::ShopButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    Node* parent = GetNode().Parent();
    Node* shopNode = parent ? parent->FindRequired("DialogShop") : nullptr;
    auto* shop = shopNode ? shopNode->GetComponent<DialogShopPanel>() : nullptr;
    if (!shop) return;
    // The shop opens over the dialog, which stays open beneath it.
    shop->ShowDialog();
}

void DialogMission::LoginButton() {
    if (auto* map = MissionControl::Instance()) map->LoginButton();
    // Remembers that login was asked for from this dialog; the next ShowDialogMission clears it.
    callLogin = true;
}
