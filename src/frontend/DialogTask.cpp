/*
 * Keeps the panel of mission targets in step with the mission and slides it in and out.
 * FillFromMission builds the rows, and Update then refreshes them every frame and derives
 * frontendState.taskList.complete, which the stars, the Finish button and the early-finish
 * question all read. checkShowAskResult records that the question has had its turn, and adding a
 * row clears it. Show and HideButton work as a pair: one takes the DialogAbs hold and slides the
 * panel to x 0, the other releases it and slides the panel back to kHiddenX.
 */
#include "frontend/DialogTask.hpp"

#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogAskResult.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/MissionTargets.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/LotteryController.hpp"
#include "town/TownState.hpp"

using platform::Node;

DialogTask* DialogTask::Find() {
    Node* node = Node::FindByName("DialogTask");
    return node ? node->GetComponent<DialogTask>() : nullptr;
}

void DialogTask::FillFromMission() {
    DialogTask* list = Find();
    if (!list) {
        platform::Log::Warning("the target list is not there to take the mission's targets");
        return;
    }
    list->RemoveAllItem();
    // The rows below are written in the current language, so noting its version here spares them a
    // needless Relabel in the next Update.
    list->languageSeen_ = LanguageTables::state.version;
    for (const auto& line : MissionTargets::Lines()) {
        line.record->typeShow = line.typeShow;
        list->AddItemTask(line.text, line.record);
    }
}

void DialogTask::Awake() {
    GetNode().tag = "Task";
    // One list for the run: a copy that another scene brings goes.
    for (Node* other : Node::FindAllWithTag("Task"))
        if (other != &GetNode() && other->GetComponent<DialogTask>()) {
            // Update checks this flag, because a duplicate's empty list would otherwise write
            // complete = false over the state of the real list.
            duplicate_ = true;
            GetNode().Destroy();
            return;
        }
    main_ = GetNode().FindRequired("Main");
    grid_ = GetNode().FindRequired("Main/Grid");
    if (Node* panel = main_.Get()) panel->position.x = kHiddenX;
    DialogMotion::Show(GetNode(), "BgColider", false);
    DialogMotion::Show(GetNode(), "Spriterblack", false);
}

// A list destroyed while it slides or stands open holds the screen no more.
void DialogTask::OnDestroy() { DialogAbs::Release(this); }

// Destroyed children can still be listed under the grid, so they are filtered out; the rest come
// back in child order, which Relabel relies on.
std::vector<ItemTask*> DialogTask::Rows() const {
    std::vector<ItemTask*> rows;
    if (Node* list = grid_.Get())
        for (const auto& child : list->Children())
            if (!child->IsDestroyed())
                if (auto* row = child->GetComponent<ItemTask>()) rows.push_back(row);
    return rows;
}

void DialogTask::AddItemTask(const std::string& content, ItemAbstract* itemAbstract) {
    Node* list = grid_.Get();
    // Counted before the new node joins the grid: with three live rows the new one becomes Row3.
    if (!list) return;
    // Rows are named from Row0, in the order of DialogTask.row[i].
    const std::size_t index = Rows().size();
    Node* node = platform::SceneLoader::Instantiate(kRowTemplate, list);
    node->name = "Row" + std::to_string(index);
    if (auto* row = node->GetComponent<ItemTask>()) row->SetData(content, itemAbstract);
    if (auto* layout = list->GetComponent<platform::Grid>()) layout->Reposition();
    // A new row means a new set of targets, so the question may be asked again. Update works out
    // complete from the rows on its next pass.
    checkShowAskResult = false;
    frontendState.taskList.complete = false;
}

void DialogTask::RemoveAllItem() {
    if (Node* list = grid_.Get())
        for (const auto& child : list->Children()) child->Destroy();
    frontendState.taskList.complete = false;
}

// The version is stored before anything can return, so a list that does not match the mission's
// lines is tried once per language change and not every frame.
void DialogTask::Relabel() {
    languageSeen_ = LanguageTables::state.version;
    auto rows = Rows();
    auto lines = MissionTargets::Lines();
    // The rows were made from these lines, in this order, unless a script changed them since.
    if (lines.size() != rows.size()) return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->item == lines[i].record) rows[i]->SetContent(lines[i].text);
}

void DialogTask::Update() {
    if (duplicate_) return;
    if (languageSeen_ != LanguageTables::state.version) Relabel();
    // Both flags are needed: with no rows, all stays true, and only any keeps an empty list from
    // counting as complete.
    bool any = false;
    bool all = true;
    if (Node* list = grid_.Get())
        for (const auto& child : list->Children()) {
            auto* row = child->IsDestroyed() ? nullptr : child->GetComponent<ItemTask>();
            if (!row) continue;
            row->Refresh();
            any = true;
            all = all && row->finish;
        }
    // After the end of the game the last result stays frozen, whatever the records do later.
    if (!levelState.isEndGame) frontendState.taskList.complete = any && all;
    if (isShow) {
        StarPreview();
        ShowFinishButton();
    }
    // A lucky wheel still turning (or its prize not yet taken) finishes first; then the question comes.
    if (frontendState.taskList.complete && !checkShowAskResult && !townState.lottery.isSpinning) AskEarlyFinish();
    if (isShow && platform::Input::BackPressed()) HideButton();
}

// Acts on the return to the game, not on leaving it: the player comes back to a closed list.
void DialogTask::OnApplicationPause(bool paused) {
    if (!paused) HideButton();
}

void DialogTask::AskEarlyFinish() {
    // Set before the checks below, so a guide level or the Mission scene uses up the automatic
    // question too, and Update does not call this again each frame.
    checkShowAskResult = true;
    if (levelState.isGuide || platform::SceneManager::LoadedSceneName() == SceneName::Mission) return;
    if (DialogAskResult* question = DialogAskResult::Find()) question->ShowDialog();
    HideButton();
}

void DialogTask::ShowFinishButton() {
    // A tutorial ends its play itself: the early finish waits for it.
    const bool offer =
        frontendState.taskList.complete && checkShowAskResult && !levelState.isEndGame && !levelState.isViewComplete && !levelState.isGuide;
    Node* button = GetNode().FindRequired("Main/Finish");
    if (!button) return;
    // Switched both ways, since the button must also vanish when a target is no longer met or the
    // level ends.
    button->SetActive(offer);
    if (!offer) return;
    // Written while shown, so that a language switched in the settings follows.
    DialogMotion::SetText(*button, "Label", LanguageTables::Text(TextKey::Finish_now));
    // The button takes the tip's place: with every target met, the tip has done its work.
    DialogMotion::Show(GetNode(), "Main/Tip", false);
}

void DialogTask::FinishButton() {
    // HideButton clears isShow at once, so a second press while the panel slides out does nothing.
    if (!isShow) return;
    AudioControl::DPlaySound(SoundName::Click1);
    HideButton();
    if (DialogAskResult* question = DialogAskResult::Find()) question->ShowDialog();
}

void DialogTask::SetStarsVisible(bool one, bool two, bool three) {
    DialogMotion::Show(GetNode(), "Main/Stars/Star1", one);
    DialogMotion::Show(GetNode(), "Main/Stars/Star2", two);
    DialogMotion::Show(GetNode(), "Main/Stars/Star3", three);
}

// Without all targets met the count is 0, however much money there is. With goals of 2000 and 3000
// and every target met, 1500 gives 1 star, 2500 gives 2 and 3000 gives 3.
void DialogTask::StarPreview() {
    frontendState.taskList.countStar = 0;
    const auto money = static_cast<std::int64_t>(levelState.dollar);
    if (frontendState.taskList.complete) {
        frontendState.taskList.countStar = 1;
        if (money >= missionState.records.starMission.twoStar) {
            frontendState.taskList.countStar = 2;
            if (money >= missionState.records.starMission.threeStar) frontendState.taskList.countStar = 3;
        }
    }
    SetStarsVisible(frontendState.taskList.countStar >= 1, frontendState.taskList.countStar >= 2, frontendState.taskList.countStar >= 3);
    // Written every frame while shown: the money moves as customers pay, and the language may switch.
    DialogMotion::SetText(GetNode(), "Main/Stars/Money",
                          MoneyAgainstStars(LanguageTables::IsVietnamese(profileState.player.language), money));
}

// Only the nearest goal not yet reached is named. With goals of 2000 and 3000, 2600 passes the
// first test and reports 400 more for three stars; exactly 3000 falls through to the last line.
// Whether the targets are met plays no part here.
std::string DialogTask::MoneyAgainstStars(bool vietnamese, std::int64_t money) {
    const auto& stars = missionState.records.starMission;
    std::string line = LanguageTables::TextWithNumber(vietnamese, TextKey::Money_you_have, DString::ConvertString(money)) + ": ";
    if (money < stars.twoStar)
        return line +
               LanguageTables::TextWithNumber(vietnamese, TextKey::Money_more_for_two, DString::ConvertString(stars.twoStar - money));
    if (money < stars.threeStar)
        return line +
               LanguageTables::TextWithNumber(vietnamese, TextKey::Money_more_for_three, DString::ConvertString(stars.threeStar - money));
    return line + LanguageTables::TextIn(vietnamese, TextKey::Money_enough_for_three);
}

void DialogTask::ShowTip() {
    platform::Label* tip = DialogMotion::LabelAt(GetNode(), "Main/Tip");
    if (!tip) return;
    bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    // The English text decides for both languages whether there is a tip at all.
    if (missionState.records.tip_en.empty()) {
        tip->GetNode().SetActive(false);
        return;
    }
    tip->GetNode().SetActive(true);
    tip->SetText(LanguageTables::TextIn(vietnamese, TextKey::Tip_prefix) + " " +
                 (vietnamese ? missionState.records.tip_vi : missionState.records.tip_en));
}

void DialogTask::Show() {
    Node* panel = main_.Get();
    if (!panel) return;
    // Taken only once the panel is known to exist, so a failed Show leaves no hold behind.
    DialogAbs::Hold(this);
    isShow = true;
    // isShow drops as soon as hiding starts, while isEnable stays true until the slide out has
    // ended.
    isEnable = true;
    DialogMotion::Show(GetNode(), "BgColider", true);
    DialogMotion::Show(GetNode(), "Spriterblack", true);
    // Filled before the slide starts, so the panel does not come in with the stars and money of
    // its last showing.
    StarPreview();
    ShowTip();
    DialogMotion::SetText(GetNode(), "Main/Title", LanguageTables::Text(TextKey::Require));
    DialogMotion::SetText(GetNode(), "Main/Stars/LbStar1", LanguageTables::Text(TextKey::All_target));
    DialogMotion::SetText(GetNode(), "Main/Stars/LbStar2", DString::ConvertString(missionState.records.starMission.twoStar));
    DialogMotion::SetText(GetNode(), "Main/Stars/LbStar3", DString::ConvertString(missionState.records.starMission.threeStar));
    // A slide out may still be running, and two tweens would pull the same position in opposite
    // directions. The panel then starts again from the hidden edge.
    platform::Tween::KillAll(*panel, platform::Tween::Property::Position);
    panel->position.x = kHiddenX;
    platform::Tween::MoveLocal(*panel, {0, panel->position.y, 0}, kSlideSeconds).SetEase(platform::Ease::OutQuart).Unscaled();
}

void DialogTask::HideButton() {
    // Back, a resume, the question and the Finish button can all lead here; this check lets the
    // release and the guide event happen once per showing.
    if (!isShow) return;
    isShow = false;
    DialogAbs::Release(this);
    GameCalls::GuideTakes(GuideEvent{GuideAction::TaskClosed, -1, {}});
    Node* panel = main_.Get();
    if (!panel) return;
    platform::Tween::KillAll(*panel, platform::Tween::Property::Position);
    // The callback runs kSlideSeconds later and uses this, so it first asks the reference whether
    // the list's node still exists.
    platform::NodeRef self(&GetNode());
    platform::Tween::MoveLocal(*panel, {kHiddenX, panel->position.y, 0}, kSlideSeconds)
        .SetEase(platform::Ease::InQuart)
        .Unscaled()
        .OnComplete([this, self] {
            if (!self.Get()) return;
            // The backdrop and its collider stay until the panel is out, which is why they are
            // hidden here and not when the slide begins.
            DialogMotion::Show(GetNode(), "BgColider", false);
            DialogMotion::Show(GetNode(), "Spriterblack", false);
            SetStarsVisible(false, false, false);
            isEnable = false;
        });
}
