/*
 * Sells advertising campaigns in the multimedia popup: a tap picks a type and shows its customer
 * gain, duration and price, and Apply pays for it. A paid campaign marks the house busy and hands
 * its duration and percentage range to TimerController. The popup then stays up for a short delay,
 * counted in UpdateDialog, before it closes. idType holds the selected type, and isApply blocks
 * further orders until the popup opens again.
 */
#include "town/MultimediaController.hpp"

#include <algorithm>
#include <string>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
std::string TypeButton(int type) { return "Main/Types/Type" + std::to_string(type); }
}  // namespace

// A type needs both a place in the mission's list and a row in the table; the second test keeps
// the indexes in SetData and Apply_Click in range.
bool MultimediaController::Locked(int type) const {
    const auto& open = missionState.records.townDataMission.typesMedia;
    return std::find(open.begin(), open.end(), type) == open.end() ||
           type >= static_cast<int>(townState.scenes.ListMultimediaInformation.size());
}

// Counts 24 seconds as one day and drops the rest: 47 seconds read as 1 with DAY, 48 as 2 with
// DAYS.
std::string MultimediaController::DurationText(int seconds) {
    return std::to_string(seconds / 24) + " " + LanguageTables::FactoryText(seconds < 48 ? "DAY" : "DAYS");
}

void MultimediaController::Open() {
    isApply = false;
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::MULTIMEDIA));
    TownUi::SetLabel(GetNode(), "Main/Details/Apply/Label", TownScenesController::Text(TownTextKey::Apply));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionCustomers", TownScenesController::Text(TownTextKey::IncreaseCustomer));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionTime", TownScenesController::Text(TownTextKey::Time));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionCost", TownScenesController::Text(TownTextKey::Cost));
    const auto& types = townState.scenes.ListMultimediaInformation;
    for (int type = 0; type < kTypes; ++type) {
        Node* button = GetNode().Find(TypeButton(type));
        if (!button) continue;
        TownUi::SetSelected(*button, false);
        TownUi::SetLocked(*button, Locked(type));
        if (type < static_cast<int>(types.size()))
            TownUi::SetLabel(*button, "Label", TownScenesController::Text(types[static_cast<size_t>(type)].engName));
    }
    // TapType restores the look of the type in idType first, so this must be a valid type before
    // the call. If type 0 is locked, the popup opens on the lock note.
    idType = 0;
    TapType(0);
}

// The row is read without a range check, so callers must pass only a type that Locked has let
// through.
void MultimediaController::SetData(int type) {
    const auto& m = townState.scenes.ListMultimediaInformation[static_cast<size_t>(type)];
    TownUi::SetLabel(GetNode(), "Main/Details/Name",
                     TownScenesController::Text(TownTextKey::TextTypeMul) + TownScenesController::Text(m.engName));
    TownUi::SetLabel(GetNode(), "Main/Details/Customers", std::to_string(m.minRation) + "-" + std::to_string(m.maxRation) + "%");
    TownUi::SetLabel(GetNode(), "Main/Details/Time", DurationText(m.time));
    TownUi::SetLabel(GetNode(), "Main/Details/Cost", CommonObjectScript::MoneyText(m.cost));
}

// A locked type swaps the details, with their Apply button, for a note naming the mission that
// unlocks it. idType keeps the earlier type, so Apply_Click tests the lock again.
void MultimediaController::TapType(int type) {
    if (Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    bool locked = Locked(type);
    TownUi::SetActive(GetNode(), "Main/LockNote", locked);
    TownUi::SetActive(GetNode(), "Main/Details", !locked);
    if (Node* previous = GetNode().Find(TypeButton(idType))) {
        TownUi::SetSelected(*previous, false);
        TownUi::SetLocked(*previous, Locked(idType));
    }
    if (locked) {
        TownUi::SetLabel(GetNode(), "Main/LockNote",
                         TownScenesController::Text(TownTextKey::Unlock) + std::to_string(kUnlockMission[static_cast<size_t>(type)]));
        return;
    }
    idType = type;
    SetData(type);
    if (Node* button = GetNode().Find(TypeButton(type))) TownUi::SetSelected(*button, true);
}

void MultimediaController::Apply_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    // isApply stays set during the closing delay, so a second tap in that time cannot pay twice.
    if (isApply || Closing() || Locked(idType)) return;
    const auto& m = townState.scenes.ListMultimediaInformation[static_cast<size_t>(idType)];
    // When Pay refuses, nothing below runs: the house stays free and no timer starts.
    if (!CommonObjectScript::Pay(m.cost, [this] { Close_Click(); })) return;
    timeDelay = kCloseDelay;
    timeCount = 0;
    townState.scenes.townsBusy[TownScenesController::kMultimedia] = true;
    isApply = true;
    TimerController::Begin(TimerController::kMultimedia, static_cast<float>(m.time), m.minRation, m.maxRation);
}

// Adds up frame time only after a paid order. The Closing test keeps Close from being called again
// while the popup is already closing.
void MultimediaController::UpdateDialog() {
    if (!isApply || Closing()) return;
    timeCount += platform::Time::state.deltaTime;
    if (timeCount >= timeDelay) Close();
}
