/*
 * Shows one staff kind at a time and hires or trains it through the store's GameCalls. Open and
 * staff_Click settle index, ShowKind fills the shared value fields for that kind, and
 * ShowAttributes prints them; Act later pays and sends those same fields, so the player gets the
 * numbers on show. hireAction, set by ShowKind, tells both the labels and Act which of the two
 * actions is meant. During the tutorials FollowTutorial points at the button, and
 * HireOrTrain_Click accepts it at the awaited step alone.
 */
#include "town/StaffHouseControlScript.hpp"

#include <algorithm>
#include <cctype>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/GameCalls.hpp"
#include "common/SoundNames.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
std::string IconPath(int kind) { return "Main/List/Staff" + std::to_string(kind); }

// Returns a pointer into the mission's own list, to be used at once and not kept; null means that
// the mission does not offer the kind.
const StaffData* Record(int kind) {
    for (const auto& staff : missionState.records.townDataMission.staffsData)
        if (staff.idStaff == kind) return &staff;
    return nullptr;
}

// The portrait of kind at level: the store's figure of that kind, named after it.
std::string Portrait(int kind, int level) { return "Town/fullavatarStaff/" + GameCalls::StaffName(kind) + std::to_string(level); }
}  // namespace

bool StaffHouseControlScript::Offered(int kind) { return Record(kind) != nullptr; }

// A kind without a record gets 0, which no level is below, so it can't be trained.
int StaffHouseControlScript::MaxLevel(int kind) {
    const StaffData* record = Record(kind);
    return record ? record->maxLevel : 0;
}

// The higher of the two recorded levels counts: current 1 and start 2 give 2. Without a record the
// level is 1.
int StaffHouseControlScript::MissionLevel(int kind) {
    const StaffData* record = Record(kind);
    return record ? std::max(record->currentLevel, record->startLevel) : 1;
}

int StaffHouseControlScript::FirstOffered() {
    for (int kind = 1; kind <= kKinds; ++kind)
        if (Offered(kind)) return kind;
    return 0;
}

void StaffHouseControlScript::Open() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::StaffTitle));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionSpeed", TownScenesController::Text(TownTextKey::StaffFocus));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionHealth", TownScenesController::Text(TownTextKey::StaffHealth));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionMental", TownScenesController::Text(TownTextKey::StaffMental));
    TownUi::SetActive(GetNode(), "Main/TextShow", false);
    for (int kind = 1; kind <= kKinds; ++kind)
        if (Node* icon = GetNode().Find(IconPath(kind))) {
            TownUi::SetSelected(*icon, false);
            TownUi::SetLocked(*icon, !Offered(kind));
        }
    // A kind chosen at an earlier opening is kept; 0 means none yet, and it stays 0 when the
    // mission offers nobody, in which case no kind is shown.
    if (index == 0) index = FirstOffered();
    if (index != 0) staff_Click(-1);
}

// Kinds 1 to 4 come from the player's taps, -1 from Open. The latter redraws the current index
// without a sound and passes the help check, so the popup has its content during a tutorial
// although taps on the list are refused then.
void StaffHouseControlScript::staff_Click(int kind) {
    if (kind != -1) {
        if (townState.scenes.isHelp || Closing()) return;
        AudioControl::DPlaySound(SoundName::Click1);
        oldIndex = index;
        index = kind;
    }
    if (index < 1 || index > kKinds) return;
    // Tapping the same kind twice leaves oldIndex equal to index, and its mark is not taken away.
    // A kind left behind gets its lock look back.
    if (Node* old = GetNode().Find(IconPath(oldIndex)); old && oldIndex != index) {
        TownUi::SetSelected(*old, false);
        TownUi::SetLocked(*old, !Offered(oldIndex));
    }
    if (Node* icon = GetNode().Find(IconPath(index))) TownUi::SetSelected(*icon, true);
    ShowKind();
}

// Reads everything about the kind anew, so it has to run after each change of index, each hire and
// each end of a training. It overwrites the value fields and hireAction.
void StaffHouseControlScript::ShowKind() {
    bool offered = Offered(index);
    TownUi::SetActive(GetNode(), "Main/Details", offered);
    TownUi::SetActive(GetNode(), "Main/Locked", !offered);
    if (Node* portrait = GetNode().Find("Main/Portrait")) TownUi::SetLocked(*portrait, !offered);
    // A kind not on offer shows its level 1 portrait and the unlock text, and returns before the
    // value fields are touched. HireOrTrain_Click tests Offered itself, so those older fields are
    // not acted on.
    if (!offered) {
        TownUi::SetImage(GetNode(), "Main/Portrait", Portrait(index, 1));
        TownUi::SetLabel(GetNode(), "Main/Locked", TownScenesController::Text(TownTextKey::StaffUnlock) + (index == 3 ? "4!" : "29!"));
        return;
    }
    // An empty answer means that nobody of this kind is employed, which turns the button into a
    // hire.
    std::optional<GameCalls::StaffValues> hired = GameCalls::StaffOfKind(index);
    hireAction = !hired;
    if (hireAction) {
        level = MissionLevel(index);
        percent = GameCalls::StaffValue(index, "percent", level);
        speed = GameCalls::StaffValue(index, "speed", level);
        health = GameCalls::StaffValue(index, "health", level);
        mental = GameCalls::StaffValue(index, "mental", level);
        cost = GameCalls::StaffValue(index, "cost", level);
        // A hire has no gains; this clears those of a kind shown before.
        speedTrain = healthTrain = mentalTrain = 0;
        EnableButton(true);
    } else {
        level = hired->level;
        speed = hired->speed;
        health = hired->health;
        mental = hired->mental;
        percent = hired->percent;
        // These are the conditions Act tests again before it takes money; a change to one place
        // has to be made in both.
        bool trainable = level < kTopLevel && level < MaxLevel(index) && !GameCalls::StaffTrainingRuns();
        if (level < kTopLevel) {
            // The price of a training is the cost of the next level's step alone.
            cost = GameCalls::StaffValue(index, "trainingCost", level);
            GetBonusTraining();
        }
        EnableButton(trainable);
    }
    ShowAttributes();
}

void StaffHouseControlScript::GetBonusTraining() {
    // The course adds its own step to the staff member's values: the next level's total, drawn
    // anew, could fall below what this member was hired with.
    speedTrain = GameCalls::StaffValue(index, "trainingSpeed", level);
    healthTrain = GameCalls::StaffValue(index, "trainingHealth", level);
    mentalTrain = GameCalls::StaffValue(index, "trainingMental", level);
    // Unlike the three steps above, this is the next level's full value, asked for at level + 1.
    // Act therefore passes it on as it is and adds only the others.
    percentTrain = GameCalls::StaffValue(index, "percent", level + 1);
}

void StaffHouseControlScript::ShowAttributes() {
    std::string name = GameCalls::StaffName(index);
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    TownUi::SetLabel(GetNode(), "Main/Details/Name", TownScenesController::Text(TownTextKey::StaffName) + name);
    TownUi::SetLabel(GetNode(), "Main/Details/Level", TownScenesController::Text(TownTextKey::StaffLevel) + std::to_string(level));
    const std::pair<const char*, std::pair<int, int>> rows[] = {
        {"Speed", {speed, speedTrain}}, {"Health", {health, healthTrain}}, {"Mental", {mental, mentalTrain}}};
    for (const auto& [row, values] : rows) {
        std::string path = std::string("Main/Details/") + row;
        TownUi::SetLabel(GetNode(), path + "/Value", std::to_string(values.first) + "/100");
        // The gain is blank for a hire and for a step of 0; a step of 5 reads "+5".
        TownUi::SetLabel(GetNode(), path + "/Gain", hireAction || values.second == 0 ? "" : "+" + std::to_string(values.second));
        // The bar stops at full while the label shows the true number: 120 reads "120/100" with
        // the bar at 1. A missing bar is passed over.
        if (Node* bar = GetNode().Find(path + "/Bar"))
            if (auto* progress = bar->GetComponent<platform::ProgressBar>())
                progress->value = std::clamp(static_cast<float>(values.first) / 100.0f, 0.0f, 1.0f);
    }
    TownUi::SetLabel(GetNode(), "Main/Details/Cost",
                     TownScenesController::Text(TownTextKey::StaffCost) + " " + CommonObjectScript::MoneyText(cost));
    TownUi::SetLabel(GetNode(), "Main/Details/Action/Label",
                     hireAction ? TownScenesController::Text(TownTextKey::StaffHire) : TownScenesController::Text(TownTextKey::StaffTrain));
    // Held to 1 through kTopLevel, so the picture name stays within that range whatever level the
    // store reports.
    TownUi::SetImage(GetNode(), "Main/Portrait", Portrait(index, std::clamp(level, 1, kTopLevel)));
}

void StaffHouseControlScript::EnableButton(bool clickable) {
    Node* action = GetNode().Find("Main/Details/Action");
    if (!action) return;
    if (auto* button = action->GetComponent<platform::Button>()) button->isEnabled = clickable;
    TownUi::SetLocked(*action, !clickable);
}

void StaffHouseControlScript::ShowText(const char* key) {
    Node* text = GetNode().Find("Main/TextShow");
    // A text still on screen is left to finish, and a new one is dropped, until TextShown hides
    // the node.
    if (!text || text->ActiveSelf()) return;
    TownUi::SetLabel(*text, "Label", TownScenesController::Text(key));
    text->SetActive(true);
    TownUi::Play(*text, "Show");
}

// Wraps Act in the tutorial's rules: it decides whether the press is allowed, moves the step and,
// after a hire in the tutorial, leaves for the store.
void StaffHouseControlScript::HireOrTrain_Click() {
    if (Closing() || index < 1 || !Offered(index)) return;
    bool handOver = false;
    if (TownTutorial::Runs()) {
        // The tutorials wait for this button at one step only.
        if (!TownTutorial::At(kHireMission, kHireStep) && !TownTutorial::At(kTrainMission, kTrainStep)) return;
        if (Node* action = GetNode().Find(kActionPath)) TutorialPointer::RemoveAll(*action);
        // Noted before Act, since the step could have changed by the time the hire is done.
        handOver = TownTutorial::At(kHireMission, kHireStep);
        if (!handOver) CreateAndControlPanelHelp::SetStep(kTrainStep + 1);
    }
    AudioControl::DPlaySound(SoundName::Click1);
    // Act returns nothing, so success is read from the head count: 0 before and 1 after means that
    // the hire went through.
    int hiredBefore = GameCalls::StaffHiredCount.Answered() ? GameCalls::StaffHiredCount() : 0;
    Act();
    // Mission 2's tutorial goes on in the store once the staff member is hired; a hire the money
    // did not cover leaves the step as it was, to be tried again.
    if (handOver && GameCalls::StaffHiredCount() > hiredBefore) TownTutorial::LeaveForTheStore();
}

// All refusals come before the payment, so a full staff, a missing course or a running training
// costs nothing. The level and training tests repeat those of ShowKind because the state may have
// changed since the button was drawn.
void StaffHouseControlScript::Act() {
    if (hireAction) {
        if (GameCalls::StaffHiredCount() >= kMaxStaff) {
            ShowText(TownTextKey::StaffHireFull);
            return;
        }
    } else {
        if (level >= MaxLevel(index) || level >= kTopLevel) {
            ShowText(TownTextKey::StaffNoCourse);
            return;
        }
        if (GameCalls::StaffTrainingRuns()) {
            ShowText(TownTextKey::StaffTrainFull);
            return;
        }
    }
    // Unpaid, the action stops here. The callback closes the popup through Exit_Click, which does
    // nothing while help runs.
    if (!CommonObjectScript::Pay(cost, [this] { Exit_Click(); })) return;
    if (hireAction) {
        GameCalls::StaffHire(index, {level, speed, health, mental, percent});
    } else {
        // Sends the finished result of the course: level 2 with speed 40 and a step of 5 goes out
        // as level 3 with speed 45.
        GameCalls::StaffTrain(index, {level + 1, speed + speedTrain, health + healthTrain, mental + mentalTrain, percentTrain});
    }
    // Shows the store's new state; after a hire the same button now offers training.
    ShowKind();
}

void StaffHouseControlScript::FollowTutorial() {
    Node* action = GetNode().Find(kActionPath);
    // One step before the awaited one the pointers appear and the step moves on: in mission 2 from
    // 4 to 5, in mission 26 from 3 to 4. At the awaited step they are shown again each frame, so
    // they come back after a hire that was not paid.
    bool arrives = TownTutorial::At(kHireMission, kHireStep - 1) || TownTutorial::At(kTrainMission, kTrainStep - 1);
    bool waits = TownTutorial::At(kHireMission, kHireStep) || TownTutorial::At(kTrainMission, kTrainStep);
    // Without the button node the step doesn't move either, so the tutorial can't run ahead of
    // what is on screen.
    if (!action || !(arrives || waits)) return;
    TutorialPointer::Show(*action, TutorialPointer::kCircle, kRingOnButton);
    TutorialPointer::Show(*action, TutorialPointer::kHand, kHandOnButton);
    if (arrives) CreateAndControlPanelHelp::SetStep(CreateAndControlPanelHelp::Step() + 1);
}

void StaffHouseControlScript::UpdateDialog() {
    if (TownTutorial::Runs()) FollowTutorial();
    // The countdown itself is the store's training timer ("Main/Training"); when a training ends
    // the details show the new level. Asked each frame: until the store answers, once a frame
    // would only fill the log.
    bool training = GameCalls::StaffTrainingRuns.Answered() && GameCalls::StaffTrainingRuns();
    // training_ holds the answer of the frame before; only the change from running to not running
    // redraws, not every idle frame.
    if (training_ && !training && index != 0) ShowKind();
    training_ = training;
}

void StaffHouseControlScript::Exit_Click() {
    // The popup stays open during a tutorial, whose next step needs its button.
    if (!townState.scenes.isHelp) Close();
}

// Hiding the node is also what lets ShowText accept the next message.
void StaffHouseControlScript::TextShown() { TownUi::SetActive(GetNode(), "Main/TextShow", false); }
