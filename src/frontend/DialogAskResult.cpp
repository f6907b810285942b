/*
 * Asks whether to end the mission early for a money bonus. ShowDialog marks the question as asked
 * in the level state, fills in the days left and the bonus, and stops the clock through its
 * callback; HideDialog undoes the mark and starts the clock again. ButtonOk goes through
 * HideDialog too, and pays and opens the result only in the closing callback.
 */
#include "frontend/DialogAskResult.hpp"

#include <fmt/format.h>

#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

DialogAskResult* DialogAskResult::Find() {
    Node* node = Node::FindByName("DialogAskResult");
    return node ? node->GetComponent<DialogAskResult>() : nullptr;
}

// Three days left give 3 * 200 = 600.
int DialogAskResult::Bonus() { return static_cast<int>(levelState.maxTimeOfMission * kBonusPerDay); }

void DialogAskResult::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
}

void DialogAskResult::ShowDialog(Callback callBackShowDialog) {
    // A second call while the dialog is open does nothing, and its callback is dropped.
    if (Show) return;
    // Paired with the reset in HideDialog, which each way of closing must go through, or the level
    // state would keep the mark.
    SetEarlyFinishAsked(levelState, true);
    Node& root = GetNode();
    DialogMotion::SetText(root, "Main/Logo/Title", LanguageTables::Text(TextKey::COMPLETE));
    DialogMotion::SetText(root, "Main/Cancel/LabelCancel", LanguageTables::Text(TextKey::Cancel));
    DialogMotion::SetText(root, "Main/Ok/LabelOK", LanguageTables::Text(TextKey::Ok));
    DialogMotion::SetText(root, "Main/TextShow", LanguageTables::Text(TextKey::Quest_finish_detail));
    DialogMotion::SetText(
        root, "Main/TextShow1",
        fmt::format("{} {} = ", levelState.maxTimeOfMission,
                    LanguageTables::Text(levelState.maxTimeOfMission == 1 ? TextKey::day_reamain_equal_one : TextKey::day_reamain_equal)));
    DialogMotion::SetText(root, "Main/TextShow2", DString::ConvertString(Bonus()));
    if (DialogTask* list = DialogTask::Find()) list->HideButton();
    DialogMotion::Show(root, "Black", true);
    DialogAbs::ShowDialog([callBackShowDialog] {
        // The clock waits while the player decides.
        platform::Time::SetScale(0);
        if (callBackShowDialog) callBackShowDialog();
    });
    LoadingScene::HideLoadingScene();
}

void DialogAskResult::HideDialog(Callback callBackHideDialog) {
    SetEarlyFinishAsked(levelState, false);
    DialogAbs::HideDialog([this, callBackHideDialog] {
        // The clock is restored before the caller's callback, so whatever that callback opens
        // starts with time running.
        platform::Time::SetScale(1);
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        if (callBackHideDialog) callBackHideDialog();
    });
}

void DialogAskResult::ButtonOk() {
    // Presses before the dialog is shown or while it is closing are ignored; a second press would
    // otherwise pay the bonus twice.
    if (!Show || Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    // The sum is fixed at the press and captured by value, so it matches the amount shown even if
    // the days left change before the callback.
    int bonus = Bonus();
    // The result comes once the question has gone, so that closing it leaves the result's state alone.
    HideDialog([bonus] {
        CommonObjectScript::AddDollarStatic(bonus);
        DialogResult::ShowResult();
    });
}
