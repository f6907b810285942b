#include "frontend/DialogInfo.hpp"

#include "frontend/DialogMotion.hpp"
#include "common/LanguageTables.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
constexpr float kSideShownY = -130;
constexpr float kLeftHiddenY = -645;
constexpr float kRightHiddenY = -650;

void SlideTo(Node& root, const char* path, float y) {
    if (Node* side = root.FindRequired(path))
        platform::Tween::MoveLocal(*side, {side->position.x, y, 0}, 0.4f).SetEase(platform::Ease::OutBack).Unscaled();
}
}  // namespace

void DialogInfo::OpenAnywhere() {
    if (auto* dialog = DialogMotion::FindOrMake("DialogInfo", kTemplate)->GetComponent<DialogInfo>()) dialog->ShowDialog();
}

void DialogInfo::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
    DialogMotion::Show(GetNode(), "Panel", false);
}

void DialogInfo::Update() {
    if (Show && platform::Input::BackPressed()) HideDialog();
}

void DialogInfo::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    // Over the level's pause panel the pop-up flag is already up; closing hands it back as it was.
    popupBefore_ = CommonObjectScript::isViewPoppup;
    CommonObjectScript::isViewPoppup = true;
    DialogMotion::SetText(GetNode(), "Main/Panel/Logo/Title", LanguageTables::Text("INFO"));
    const bool vietnamese = LanguageTables::IsVietnamese(VariableSystem::language);
    DialogMotion::Show(GetNode(), "Main/En", !vietnamese);
    DialogMotion::Show(GetNode(), "Main/Vi", vietnamese);
    Show = true;
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogMotion::Show(GetNode(), "Panel", true);
    if (Node* main = GetNode().FindRequired("Main")) DialogMotion::PopIn(*main, 0.4f, std::move(callBackShowDialog));
    SlideTo(GetNode(), "Panel/Left", kSideShownY);
    SlideTo(GetNode(), "Panel/Right", kSideShownY);
}

void DialogInfo::HideDialog(Callback callBackHideDialog) {
    if (!Show) return;
    SlideTo(GetNode(), "Panel/Left", kLeftHiddenY);
    SlideTo(GetNode(), "Panel/Right", kRightHiddenY);
    Node* main = GetNode().FindRequired("Main");
    platform::NodeRef self(&GetNode());
    auto done = [this, self, callBackHideDialog] {
        if (!self.Get()) return;
        Show = false;
        DialogMotion::Show(GetNode(), "BgBlack", false);
        DialogMotion::Show(GetNode(), "Panel", false);
        CommonObjectScript::isViewPoppup = popupBefore_;
        DialogMotion::Show(GetNode(), "Main", false);
        if (callBackHideDialog) callBackHideDialog();
    };
    if (main) DialogMotion::PopOut(*main, 0.3f, done);
    else done();
}
