/*
 * Lets the player choose an advertising type, pay for it and start its campaign. Open resets the
 * popup and taps type 0; TapType keeps the chosen type in idType, which Apply_Click reads when it
 * takes the money, marks the house busy and starts the timer. From then on isApply blocks a second
 * purchase, and UpdateDialog closes the popup after a short delay.
 */
#include "town/MutilmediaController.hpp"

#include <algorithm>
#include <string>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
std::string TypeButton(int type) { return "Main/Types/Type" + std::to_string(type); }
}  // namespace

// A type is open when the mission lists it and the loaded table has a row for it. The second test
// keeps SetData and Apply_Click from indexing past the end of that table.
bool MutilmediaController::Locked(int type) const {
    const auto& open = MissionData::townDataMission.typesMedia;
    return std::find(open.begin(), open.end(), type) == open.end() ||
           type >= static_cast<int>(TownScenesController::ListMutilmediaInfomation.size());
}

std::string MutilmediaController::DurationText(int seconds) {
    // The division drops the remainder: 71 seconds are 2 days, and the plural word starts at 48.
    return std::to_string(seconds / 24) + " " + LanguageTables::FactoryText(seconds < 48 ? "DAY" : "DAYS");
}

void MutilmediaController::Open() {
    isApply = false;
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text("MULTIMEDIA"));
    TownUi::SetLabel(GetNode(), "Main/Details/Apply/Label", TownScenesController::Text("Apply"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionCustomers", TownScenesController::Text("IncreaseCustomer"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionTime", TownScenesController::Text("Time"));
    TownUi::SetLabel(GetNode(), "Main/Details/CaptionCost", TownScenesController::Text("Cost"));
    const auto& types = TownScenesController::ListMutilmediaInfomation;
    for (int type = 0; type < kTypes; ++type) {
        Node* button = GetNode().Find(TypeButton(type));
        if (!button) continue;
        TownUi::SetSelected(*button, false);
        TownUi::SetLocked(*button, Locked(type));
        if (type < static_cast<int>(types.size()))
            TownUi::SetLabel(*button, "Label", TownScenesController::Text(types[static_cast<size_t>(type)].engName));
    }
    // Set before the tap because a locked type 0 leaves idType alone, and the choice of an earlier
    // opening would then survive.
    idType = 0;
    TapType(0);
}

void MutilmediaController::SetData(int type) {
    const auto& m = TownScenesController::ListMutilmediaInfomation[static_cast<size_t>(type)];
    TownUi::SetLabel(GetNode(), "Main/Details/Name", TownScenesController::Text("TextTypeMul") + TownScenesController::Text(m.engName));
    TownUi::SetLabel(GetNode(), "Main/Details/Customers", std::to_string(m.minRation) + "-" + std::to_string(m.maxRation) + "%");
    TownUi::SetLabel(GetNode(), "Main/Details/Time", DurationText(m.time));
    TownUi::SetLabel(GetNode(), "Main/Details/Cost", CommonObjectScript::MoneyText(m.cost));
}

void MutilmediaController::TapType(int type) {
    if (Closing()) return;
    AudioControl::DPlaySound(SoundName::Click1);
    bool locked = Locked(type);
    TownUi::SetActive(GetNode(), "Main/LockNote", locked);
    TownUi::SetActive(GetNode(), "Main/Details", !locked);
    // The type chosen before loses its mark even when the tapped one turns out to be locked; its
    // lock look is set again from the mission's list.
    if (Node* previous = GetNode().Find(TypeButton(idType))) {
        TownUi::SetSelected(*previous, false);
        TownUi::SetLocked(*previous, Locked(idType));
    }
    // A locked type gets its unlock note instead of details, and idType goes on naming the type
    // chosen before.
    if (locked) {
        TownUi::SetLabel(GetNode(), "Main/LockNote",
                         TownScenesController::Text("Unlock") + std::to_string(kUnlockMission[static_cast<size_t>(type)]));
        return;
    }
    idType = type;
    SetData(type);
    if (Node* button = GetNode().Find(TypeButton(type))) TownUi::SetSelected(*button, true);
}

void MutilmediaController::Apply_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (isApply || Closing() || Locked(idType)) return;
    const auto& m = TownScenesController::ListMutilmediaInfomation[static_cast<size_t>(idType)];
    // A refused payment ends here, before the house is marked busy or a timer starts.
    if (!CommonObjectScript::Pay(m.cost, [this] { Close_Click(); })) return;
    timeDelay = kCloseDelay;
    timeCount = 0;
    TownScenesController::townsBusy[TownScenesController::kMultimedia] = true;
    isApply = true;
    TimerController::Begin(TimerController::kMultimedia, static_cast<float>(m.time), m.minRation, m.maxRation);
}

void MutilmediaController::UpdateDialog() {
    // The delay runs only after a paid campaign, and not once the popup is already closing.
    if (!isApply || Closing()) return;
    timeCount += platform::Time::deltaTime;
    if (timeCount >= timeDelay) Close();
}
