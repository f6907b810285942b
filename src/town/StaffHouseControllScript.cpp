/*
 * Runs a staff popup in two languages: it shows one kind's values and hires or trains that kind
 * for money. A tap sets index, ShowKind loads the fields from the store or from the mission's
 * level, and ShowAttributes prints them. HireOrTrain_Click uses the fields as they were loaded,
 * then calls ShowKind again to show the outcome. UpdateDialog watches the store's training and
 * refreshes the details when it ends.
 */
#include "town/StaffHouseControllScript.hpp"

#include <algorithm>
#include <cctype>

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "profile/AudioControl.hpp"
#include "profile/VariableSystem.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
std::string IconPath(int kind) { return "Main/List/Staff" + std::to_string(kind); }

// The search takes the first record of the kind. The pointer leads into the mission's list and is
// good only while that list is unchanged.
const StaffData* Record(int kind) {
    for (const auto& staff : MissionData::townDataMission.staffsData)
        if (staff.idStaff == kind) return &staff;
    return nullptr;
}

// The portrait of kind at level: the store's figure of that kind, named after it.
std::string Portrait(int kind, int level) { return "Town/fullavatarStaff/" + GameCalls::StaffName(kind) + std::to_string(level); }
}  // namespace

bool StaffHouseControllScript::Offered(int kind) { return Record(kind) != nullptr; }

// With 0 for a kind that has no record, the test level >= MaxLevel refuses any training.
int StaffHouseControllScript::MaxLevel(int kind) {
    const StaffData* record = Record(kind);
    return record ? record->maxLevel : 0;
}

// A start level of 3 beats a current level of 1, so a new member is hired at 3; with no record it
// is 1.
int StaffHouseControllScript::MissionLevel(int kind) {
    const StaffData* record = Record(kind);
    return record ? std::max(record->currentLevel, record->startLevel) : 1;
}

// Kinds count from 1, which leaves 0 free to mean that none is offered.
int StaffHouseControllScript::FirstOffered() {
    for (int kind = 1; kind <= kKinds; ++kind)
        if (Offered(kind)) return kind;
    return 0;
}

// Both wordings are passed in and the language is read at each call, so labels follow a language
// change when they are next written.
std::string StaffHouseControllScript::Say(const std::string& english, const std::string& vietnamese) {
    return LanguageTables::IsVietnamese(VariableSystem::language) ? vietnamese : english;
}

void StaffHouseControllScript::Open() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", Say("STAFF", "NHÂN VIÊN"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionSpeed", Say("Focus", "Tập trung"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionHealth", Say("Health", "Thể lực"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionMental", Say("Mental", "Tinh thần"));
    TownUi::SetActive(GetNode(), "Main/TextShow", false);
    // All marks are cleared first, because the list may still show the selection of the last
    // opening; staff_Click then marks the current kind.
    for (int kind = 1; kind <= kKinds; ++kind)
        if (Node* icon = GetNode().Find(IconPath(kind))) {
            TownUi::SetSelected(*icon, false);
            TownUi::SetLocked(*icon, !Offered(kind));
        }
    if (index == 0) index = FirstOffered();
    // The value -1 asks for a redraw of index without the sound and checks of a real tap. With no
    // kind on offer it is skipped.
    if (index != 0) staff_Click(-1);
}

void StaffHouseControllScript::staff_Click(int kind) {
    if (kind != -1) {
        if (TownScenesController::isHelp || Closing()) return;
        AudioControl::DPlaySound(SoundName::Click1);
        oldIndex = index;
        index = kind;
    }
    // Keeps index within the icons of the list before paths and records are looked up with it.
    if (index < 1 || index > kKinds) return;
    // Only a real change of kind unmarks the old icon, whose lock look is then restored from the
    // mission's records.
    if (Node* old = GetNode().Find(IconPath(oldIndex)); old && oldIndex != index) {
        TownUi::SetSelected(*old, false);
        TownUi::SetLocked(*old, !Offered(oldIndex));
    }
    if (Node* icon = GetNode().Find(IconPath(index))) TownUi::SetSelected(*icon, true);
    ShowKind();
}

// Decides between three looks: not offered, to be hired, or employed. It has to be called whenever
// index or the store's staff changes, since the fields it fills are what a press of the button
// will use.
void StaffHouseControllScript::ShowKind() {
    bool offered = Offered(index);
    TownUi::SetActive(GetNode(), "Main/Details", offered);
    TownUi::SetActive(GetNode(), "Main/Locked", !offered);
    if (Node* portrait = GetNode().Find("Main/Portrait")) TownUi::SetLocked(*portrait, !offered);
    if (!offered) {
        TownUi::SetImage(GetNode(), "Main/Portrait", Portrait(index, 1));
        // Kind 3 names level 4, the other kinds level 29.
        TownUi::SetLabel(GetNode(), "Main/Locked", Say(" Unlock in level ", "Mở khóa ở màn ") + (index == 3 ? "4!" : "29!"));
        return;
    }
    std::optional<GameCalls::StaffValues> hired = GameCalls::StaffOfKind(index);
    // No values from the store means that the kind is not employed yet. The flag also steers the
    // labels and the branch taken on a press.
    hireAction = !hired;
    if (hireAction) {
        // A hire starts at the mission's level, and its attributes and price are all asked for
        // that level. Keeping them in fields means that the member hired is the one shown.
        level = MissionLevel(index);
        percent = GameCalls::StaffValue(index, "percent", level);
        speed = GameCalls::StaffValue(index, "speed", level);
        health = GameCalls::StaffValue(index, "health", level);
        mental = GameCalls::StaffValue(index, "mental", level);
        cost = GameCalls::StaffValue(index, "cost", level);
        speedTrain = healthTrain = mentalTrain = 0;
        EnableButton(true);
    } else {
        level = hired->level;
        speed = hired->speed;
        health = hired->health;
        mental = hired->mental;
        percent = hired->percent;
        // Greys the button when there is no higher level to reach or a training already runs. With
        // a mission maximum of 3, a member at level 3 can't be trained although kTopLevel is
        // higher.
        bool trainable = level < kTopLevel && level < MaxLevel(index) && !GameCalls::StaffTrainingRuns();
        if (level < kTopLevel) {
            // The price of a training is the cost of the next level's step alone.
            cost = GameCalls::StaffValue(index, "trainingCost", level);
            getBonusTraining();
        }
        EnableButton(trainable);
    }
    ShowAttributes();
}

void StaffHouseControllScript::getBonusTraining() {
    // The course adds its own step to the staff member's values: the next level's total, drawn
    // anew, could fall below what this member was hired with.
    speedTrain = GameCalls::StaffValue(index, "trainingSpeed", level);
    healthTrain = GameCalls::StaffValue(index, "trainingHealth", level);
    mentalTrain = GameCalls::StaffValue(index, "trainingMental", level);
    // This one is a total, not a step: for a member at level 2 it is the value of level 3. It
    // replaces percent, while the other three are added to the present values.
    percentTrain = GameCalls::StaffValue(index, "percent", level + 1);
}

void StaffHouseControllScript::ShowAttributes() {
    std::string name = GameCalls::StaffName(index);
    // An empty name has no first character to change, hence the test; the cast keeps toupper
    // within its defined range.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    TownUi::SetLabel(GetNode(), "Main/Details/Name", Say("Name ", "Tên ") + name);
    TownUi::SetLabel(GetNode(), "Main/Details/Level", Say("Level ", "Cấp độ ") + std::to_string(level));
    const std::pair<const char*, std::pair<int, int>> rows[] = {
        {"Speed", {speed, speedTrain}}, {"Health", {health, healthTrain}}, {"Mental", {mental, mentalTrain}}};
    for (const auto& [row, values] : rows) {
        std::string path = std::string("Main/Details/") + row;
        TownUi::SetLabel(GetNode(), path + "/Value", std::to_string(values.first) + "/100");
        // Gains belong to training alone, so a hire shows none, and neither does a step of 0.
        TownUi::SetLabel(GetNode(), path + "/Gain", hireAction || values.second == 0 ? "" : "+" + std::to_string(values.second));
        // The fraction is limited to 0 through 1: 45 fills the bar to 0.45, and anything above 100
        // just fills it.
        if (Node* bar = GetNode().Find(path + "/Bar"))
            if (auto* progress = bar->GetComponent<platform::ProgressBar>())
                progress->value = std::clamp(static_cast<float>(values.first) / 100.0f, 0.0f, 1.0f);
    }
    TownUi::SetLabel(GetNode(), "Main/Details/Cost", Say("Cost:", "Giá:") + " " + CommonObjectScript::MoneyText(cost));
    TownUi::SetLabel(GetNode(), "Main/Details/Action/Label", hireAction ? Say("Hire", "Thuê") : Say("Train", "Đào tạo"));
    // The limits keep the picture's number between 1 and kTopLevel.
    TownUi::SetImage(GetNode(), "Main/Portrait", Portrait(index, std::clamp(level, 1, kTopLevel)));
}

void StaffHouseControllScript::EnableButton(bool clickable) {
    Node* action = GetNode().Find("Main/Details/Action");
    // A layout without the button is accepted, and nothing is changed.
    if (!action) return;
    if (auto* button = action->GetComponent<platform::Button>()) button->isEnabled = clickable;
    TownUi::SetLocked(*action, !clickable);
}

void StaffHouseControllScript::ShowText(const std::string& english, const std::string& vietnamese) {
    Node* text = GetNode().Find("Main/TextShow");
    // One message at a time: while the node is active, further presses don't restart its animation
    // or replace its text.
    if (!text || text->ActiveSelf()) return;
    TownUi::SetLabel(*text, "Label", Say(english, vietnamese));
    text->SetActive(true);
    TownUi::Play(*text, "Show");
}

// Tests first, then payment, then the order to the store. That order matters, because a refusal
// after Pay would have cost the player money for nothing.
void StaffHouseControllScript::HireOrTrain_Click() {
    if (Closing() || index < 1 || !Offered(index)) return;
    AudioControl::DPlaySound(SoundName::Click1);
    if (hireAction) {
        // The limit counts the staff of all kinds together, so even a kind not yet employed is
        // refused once kMaxStaff are hired.
        if (GameCalls::StaffHiredCount() >= kMaxStaff) {
            ShowText("Unable to hire more staff!", "Không thể thuê thêm nhân viên!");
            return;
        }
    } else {
        // Asked again here although ShowKind disables the button in these cases, so the rule does
        // not rest on the button's state alone.
        if (level >= MaxLevel(index) || level >= kTopLevel) {
            ShowText("No training course!", "Chưa có khóa đào tạo!");
            return;
        }
        if (GameCalls::StaffTrainingRuns()) {
            ShowText("Unable to train more staff!", "Không thể đào tạo thêm nhân viên!");
            return;
        }
    }
    // When the payment fails, no order is sent and the details stay as they are; the callback
    // gives Pay a way to close this popup.
    if (!CommonObjectScript::Pay(cost, [this] { Exit_Click(); })) return;
    if (hireAction) {
        GameCalls::StaffHire(index, {level, speed, health, mental, percent});
    } else {
        // The store receives end values, not gains: health 30 with a step of 4 is sent as 34,
        // together with the next level.
        GameCalls::StaffTrain(index, {level + 1, speed + speedTrain, health + healthTrain, mental + mentalTrain, percentTrain});
    }
    // Reloads from the store, so after a hire the button changes to training and the price to that
    // of the course.
    ShowKind();
}

void StaffHouseControllScript::UpdateDialog() {
    // The countdown itself is the store's training timer ("Main/Training"); when a training ends
    // the details show the new level. Asked each frame: until the store answers, once a frame
    // would only fill the log.
    bool training = GameCalls::StaffTrainingRuns.Answered() && GameCalls::StaffTrainingRuns();
    // Acts on the one frame where a running training has stopped, and only if a kind is selected;
    // ShowKind then reads the new level from the store.
    if (training_ && !training && index != 0) ShowKind();
    training_ = training;
}

void StaffHouseControllScript::Exit_Click() {
    // Closing is refused while help runs, including when Pay's callback asks for it.
    if (!TownScenesController::isHelp) Close();
}

// Until this has run, ShowText drops new messages.
void StaffHouseControllScript::TextShown() { TownUi::SetActive(GetNode(), "Main/TextShow", false); }
