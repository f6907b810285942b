#include "frontend/DialogAskResult.hpp"

#include <fmt/format.h>

#include "frontend/DialogMotion.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogTask.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

DialogAskResult* DialogAskResult::Find() {
    Node* node = Node::FindByName("DialogAskResult");
    return node ? node->GetComponent<DialogAskResult>() : nullptr;
}

int DialogAskResult::Bonus() { return static_cast<int>(CommonObjectScript::maxTimeOfMission * kBonusPerDay); }

void DialogAskResult::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
}

void DialogAskResult::Update() {
    if (Show && platform::Input::BackPressed()) HideDialog();
}

void DialogAskResult::OnApplicationPause(bool paused) {
    if (!paused && Show) HideDialog();
}

void DialogAskResult::ShowDialog(Callback callBackShowDialog) {
    Show = true;
    CommonObjectScript::isViewComplete = true;
    Node& root = GetNode();
    DialogMotion::SetText(root, "Main/Logo/Title", LanguageTables::Text("COMPLETE"));
    DialogMotion::SetText(root, "Main/Cancel/LabelCancel", LanguageTables::Text("Cancel"));
    DialogMotion::SetText(root, "Main/Ok/LabelOK", LanguageTables::Text("Ok"));
    DialogMotion::SetText(root, "Main/TextShow", LanguageTables::Text("Quest_finish_detail"));
    DialogMotion::SetText(root, "Main/TextShow1",
                          fmt::format("{} {} = ", CommonObjectScript::maxTimeOfMission, LanguageTables::Text("day_reamain_equal")));
    DialogMotion::SetText(root, "Main/TextShow2", std::to_string(Bonus()));
    CommonObjectScript::isViewPoppup = true;
    if (DialogTask* list = DialogTask::Find()) list->HideButton();
    DialogMotion::Show(root, "Black", true);
    if (Node* main = root.FindRequired("Main"))
        DialogMotion::PopIn(*main, 0.4f, [callBackShowDialog] {
            // The clock waits while the player decides.
            platform::Time::timeScale = 0;
            if (callBackShowDialog) callBackShowDialog();
        });
    LoadingScene::HideLoadingScene();
}

void DialogAskResult::HideDialog(Callback callBackHideDialog) {
    if (!Show) return;
    CommonObjectScript::isViewComplete = false;
    Node* main = GetNode().FindRequired("Main");
    platform::NodeRef self(&GetNode());
    auto done = [this, self, callBackHideDialog] {
        if (!self.Get()) return;
        CommonObjectScript::isViewPoppup = false;
        platform::Time::timeScale = 1;
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        Show = false;
        if (callBackHideDialog) callBackHideDialog();
    };
    if (main) DialogMotion::PopOut(*main, 0.4f, done);
    else done();
}

void DialogAskResult::ButtonOk() {
    AudioControl::DPlaySound("Click 1");
    int bonus = Bonus();
    // The result comes once the question has gone, so that closing it leaves the result's state alone.
    HideDialog([bonus] {
        CommonObjectScript::AddDollarStatic(bonus);
        DialogResult::ShowResult();
    });
}
