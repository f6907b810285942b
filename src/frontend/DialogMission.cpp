#include "frontend/DialogMission.hpp"

#include "factory/FactoryScenesController.hpp"
#include "frontend/DialogMissionLeft.hpp"
#include "frontend/DialogMissionMid.hpp"
#include "frontend/DialogMissionRight.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogShopPanel.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/MissionStarter.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "profile/VariableSystem.hpp"
#include "common/CreatAndControlPanelHelp.hpp"

using platform::Node;

namespace {
template <typename T>
T* PanelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

void DialogMission::Awake() {
    dialogLeft = PanelAt<DialogMissionLeft>(GetNode(), "DialogLeft");
    dialogMid = PanelAt<DialogMissionMid>(GetNode(), "DialogMid");
    dialogRight = PanelAt<DialogMissionRight>(GetNode(), "DialogRight");
    for (const char* panel : {"DialogLeft", "DialogMid", "DialogRight"})
        if (Node* node = GetNode().FindRequired(panel)) node->scale = {0, 0};
    DialogMotion::Show(GetNode(), "BgBlack", false);
}

void DialogMission::ShowDialogMision(int mission, Callback shown) {
    if (Show || !dialogMid || !dialogRight || !dialogLeft) return;
    starting_ = false;
    level = mission;
    VariableSystem::mission = mission;
    dialogLeft->Hide();
    callLogin = false;
    GetNode().SetActive(true);
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogMotion::PopIn(dialogLeft->GetNode(), 0.2f, {}, 0.3f);
    platform::NodeRef self(&GetNode());
    dialogRight->ShowDialog([this, self, shown] {
        if (!self.Get()) return;
        Show = true;
        if (shown) shown();
    });
    dialogLeft->SetData(mission);
    dialogMid->ShowDialog();
    dialogMid->setData(mission);
}

void DialogMission::ClosePanels(Callback midClosed) {
    if (!dialogMid || !dialogRight || !dialogLeft) return;
    dialogLeft->Hide();
    dialogMid->Hide();
    dialogMid->HideDialog(std::move(midClosed));
    DialogMotion::PopOut(dialogLeft->GetNode(), 0.1f);
    dialogRight->HideDialog();
}

void DialogMission::HideDialogMission() {
    if (!Show || starting_) return;
    platform::NodeRef self(&GetNode());
    ClosePanels([this, self] {
        if (!self.Get()) return;
        Show = false;
        DialogMotion::Show(GetNode(), "BgBlack", false);
    });
}

void DialogMission::StartButton() {
    if (!Show || starting_) return;
    starting_ = true;
    AudioControl::DPlaySound("Click 1");
    FactoryScenesController::isCreat = false;
    CreatAndControlPanelHelp::countClickHelpPanel = 0;
    platform::NodeRef self(&GetNode());
    ClosePanels([this, self] {
        if (self.Get()) StartLevel();
    });
}

void DialogMission::StartLevel() {
    ++MissionControl::countShowDialogLogin;
    ++MissionControl::countShowRate;
    Show = false;
    starting_ = false;
    DialogMotion::Show(GetNode(), "BgBlack", false);
    if (VariableSystem::heart < 1) {
        if (auto* map = MissionControl::Instance()) map->AddHeartButton();
        return;
    }
    AudioControl::AddHeart(-1);
    MissionStarter::StartReadMission();
}

void DialogMission::ShopButton() {
    AudioControl::DPlaySound("Click 1");
    Node* parent = GetNode().Parent();
    Node* shopNode = parent ? parent->FindRequired("DialogShop") : nullptr;
    auto* shop = shopNode ? shopNode->GetComponent<DialogShopPanel>() : nullptr;
    if (!shop) return;
    GetNode().SetActive(false);
    shopNode->SetActive(true);
    shop->ShowDialog();
}

void DialogMission::LoginButton() {
    if (auto* map = MissionControl::Instance()) map->LoginButton();
    callLogin = true;
}
