/*
 * Runs the town map: it sets up the houses' pictures, locks and names, then answers taps with a
 * popup, an unlock note or nothing. Start needs the town data created first, since texts and
 * pictures are taken from it. From then on Update polls shared state each frame, covering the
 * language, the busy flags in townState and the tutorial step, so other code only has to change
 * that state. A house is known everywhere by its number from 0 to 5.
 */
#include "town/TownsController.hpp"

#include <algorithm>

#include "common/GameCalls.hpp"
#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"

using platform::Node;

namespace {
constexpr const char* kPath = "UI Root/Town";
constexpr float kNoteSeconds = 2.5f;
// The spot order of PictureLevel: staff, lottery, marketResearch, technology, multimedia, superMarket.
constexpr std::array<int, TownsController::kHouses> kSpotOfHouse{0, 5, 4, 2, 1, 3};
// Indexed by house number, like kFolders and kUnlockMission, so the arrays must keep the same
// order: 4 is "PopupLottery", "lottery/" and mission 7.
constexpr std::array<const char*, TownsController::kHouses> kPopups{"PopupStaffHouse",     "PopupSupermarket", "PopupMultimedia",
                                                                    "PopupMarketResearch", "PopupLottery",     "PopupTechnology"};

}  // namespace

TownsController* TownsController::Instance() {
    Node* town = platform::SceneManager::FindPath(kPath);
    return town ? town->GetComponent<TownsController>() : nullptr;
}

// PictureLevel counts by spot, not by house, hence the mapping. House 1 asks for spot 5, and a
// level of 2 gives "Town/Deco/superMarket/2".
void TownsController::SetImageTown(int highestMission) {
    for (int house = 0; house < kHouses; ++house)
        townState.arrayTextureTown[static_cast<size_t>(house)] =
            std::string("Town/Deco/") + kFolders[static_cast<size_t>(house)] +
            std::to_string(TownScenesController::PictureLevel(highestMission, kSpotOfHouse[static_cast<size_t>(house)]));
}

Node* TownsController::House(int house) const { return GetNode().Find("Houses/House" + std::to_string(house)); }
Node* TownsController::Popup(int house) const { return GetNode().Find(std::string("Popups/") + kPopups[static_cast<size_t>(house)]); }

void TownsController::Start() {
    // The level's town data first: the map's texts come from them.
    CreateTownScenesController::CreateTownController();
    // Fills arrayTextureTown, which the loop below reads.
    SetImageTown(GameCalls::HighestMission());
    // Everything is locked first, then the listed houses are opened; ids outside 0 to 5 are passed
    // over.
    locked_.fill(true);
    for (int id : missionState.records.townDataMission.buildingsOpen)
        if (id >= 0 && id < kHouses) locked_[static_cast<size_t>(id)] = false;
    for (int house = 0; house < kHouses; ++house) {
        Node* node = House(house);
        if (!node) continue;
        TownUi::SetImage(*node, "Picture", townState.arrayTextureTown[static_cast<size_t>(house)]);
        TownUi::SetLocked(*node, Locked(house));
        // SetLocked tints just the node it is given, so the picture needs its own call.
        if (Node* picture = node->Find("Picture")) TownUi::SetLocked(*picture, Locked(house));
    }
    WriteHouseNames();
}

void TownsController::WriteHouseNames() {
    // Remembered so that Update rewrites the names only when the language differs from this one.
    namesLanguage_ = profileState.player.language;
    for (int house = 0; house < kHouses; ++house)
        if (Node* node = House(house))
            TownUi::SetLabel(*node, "Name/Label", TownScenesController::Text(TownTextKey::HouseNames[static_cast<size_t>(house)]));
}

std::string TownsController::HouseState(int house) const {
    // Must come before Locked, which indexes its array without a check.
    if (house < 0 || house >= kHouses) return "";
    // Locked wins over busy, so a locked house never shows the busy mark in Update.
    if (Locked(house)) return "locked";
    if (townState.scenes.townsBusy[static_cast<size_t>(house)]) return "busy";
    return "open";
}

void TownsController::Update() {
    // The settings can switch the language while the town is shown.
    if (namesLanguage_ != profileState.player.language) WriteHouseNames();
    if (Node* note = GetNode().Find("Note"); note && note->ActiveSelf()) {
        noteTime_ += platform::Time::state.deltaTime;
        // The time must exceed the limit: with frames of 0.5 s the fifth reaches 2.5 and the note
        // stays, the sixth hides it.
        if (noteTime_ > kNoteSeconds) NoteHidden();
    }
    for (int house = 0; house < kHouses; ++house)
        if (Node* node = House(house))
            if (Node* busy = node->Find("Busy")) busy->SetActive(HouseState(house) == "busy");
    if (Node* houses = GetNode().Find("Houses")) TownTutorial::FollowMap(*houses);
}

void TownsController::Tap(int house) {
    if (levelState.isPlayOver) return;
    // TakeHouseTap moves the tutorial on when it accepts a tap, so Runs has to be asked first;
    // otherwise an ordinary tap could change the step.
    if (TownTutorial::Runs() && !TownTutorial::TakeHouseTap(house)) return;
    AudioControl::DPlaySound(SoundName::Click1);
    if (Locked(house)) {
        CreateNote(house, kUnlockMission[static_cast<size_t>(house)]);
        return;
    }
    if (townState.scenes.townsBusy[static_cast<size_t>(house)]) return;
    if (Node* popup = Popup(house)) {
        popup->SetActive(true);
        townState.isDenyContinue = true;
    }
}

void TownsController::CreateNote(int house, int mission) {
    Node* note = GetNode().Find("Note");
    // A note already on show is left alone, so further taps neither move it nor prolong it.
    if (!note || note->ActiveSelf()) return;
    TownUi::SetLabel(*note, "Label", TownScenesController::Text(TownTextKey::Unlock) + std::to_string(mission));
    if (Node* node = House(house)) note->position = {node->position.x, node->position.y + 110, 0};
    // Without this the time left over from the last note would hide the new one at the next
    // Update.
    noteTime_ = 0;
    note->SetActive(true);
    TownUi::Play(*note, "Active");
}

void TownsController::NoteHidden() {
    if (Node* note = GetNode().Find("Note")) note->SetActive(false);
}
