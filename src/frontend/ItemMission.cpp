/*
 * Drives one node of the mission map, from its locked look to the tap that opens the mission
 * dialog. Awake takes the mission number from the node's name and locks the node; SetData opens it
 * from a saved record, and SetCurrentMission then recolours it with the stars that SetData stored.
 * A tap on an open node reads the mission before the dialog is shown, while a tap on a locked one
 * gives only a toast. Player avatars are kept apart from this, as children of the "Grid" node.
 */
#include "frontend/ItemMission.hpp"

#include <charconv>

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/Avatar.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/MissionControl.hpp"
#include "mission/MissionData.hpp"
#include "platform/Application.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/MissionDataSave.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

void ItemMission::Awake() {
    const std::string& name = GetNode().name;
    int parsed = 0;
    // The whole name has to be a number: "12" gives 12, while "12a" stops before its end and an
    // empty name gives an error. Both are logged and leave Level at the value it had.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    if (error == std::errc() && end == name.data() + name.size())
        Level = parsed;
    else
        platform::Log::Error("map node \"{}\" is not named with a mission number", GetNode().Path());
    if (Node* label = GetNode().FindRequired("Button/Level"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText(std::to_string(Level));
    gridAvatar_ = GetNode().FindRequired("Grid");
    Show("Button/BgBlue", false);
    Show("Button/BgRed", false);
    Show("Button/BgCurrent", false);
    ShowStars(0);
    IsOpen = false;
    SetButtonEnabled(false);
}

void ItemMission::Show(const char* path, bool visible) {
    if (Node* node = GetNode().FindRequired(path)) node->SetActive(visible);
}

// At most one of the three nodes is on, each being the picture for its own count; 0 or a number
// outside 1..3 hides them all.
void ItemMission::ShowStars(int stars) {
    Show("Star1", stars == 1);
    Show("Star2", stars == 2);
    Show("Star3", stars == 3);
}

void ItemMission::SetButtonEnabled(bool clickable) {
    // A locked node still takes a tap, to say what opens it; only an open one gives under the finger.
    if (Node* button = GetNode().FindRequired("Button"))
        if (auto* b = button->GetComponent<platform::Button>()) b->pressScaleEnabled = clickable;
}

// Clears IsCurrentLevel and the red look, so for the current mission SetCurrentMission has to be
// called after this, not before.
void ItemMission::SetData(const MissionDataSave& record) {
    ShowStars(0);
    IsOpen = true;
    IsCurrentLevel = false;
    score = record.Score;
    Star = record.Star;
    Level = record.Mission;
    Show("Button/BgBlue", true);
    Show("Button/BgRed", false);
    Show("Button/BgCurrent", false);
    SetButtonEnabled(true);
    ShowStars(Star);
}

void ItemMission::SetCurrentMission() {
    IsCurrentLevel = true;
    ShowStars(Star);
    Show("Button/BgBlue", false);
    Show("Button/BgRed", true);
    Show("Button/BgCurrent", true);
}

void ItemMission::AddAvatar(const std::string& avatarTemplate, const std::string& userId) {
    Node* grid = gridAvatar_.Get();
    if (!grid) return;
    grid->SetActive(true);
    Node* marker = platform::SceneLoader::Instantiate(avatarTemplate, grid);
    marker->name = userId;
    if (auto* avatar = marker->GetComponent<Avatar>()) avatar->SetData(userId);
    // Counted after the marker was added, so each avatar gets its own pair of depths: a count of 1
    // gives picture 3 and border 4, a count of 2 gives 5 and 6.
    int count = static_cast<int>(grid->Children().size());
    if (auto* picture = marker->GetComponent<platform::Sprite>()) picture->depth = 2 * count + 1;
    if (Node* border = marker->Find("Border"))
        if (auto* frame = border->GetComponent<platform::Sprite>()) frame->depth = 2 * count + 2;
    marker->scale = {0.8f, 0.8f};
    if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
}

void ItemMission::RemoveAllAvatar() {
    Node* grid = gridAvatar_.Get();
    if (!grid) return;
    for (const auto& child : grid->Children()) child->Destroy();
}

void ItemMission::AvatarMissionButton() {
    Node* grid = gridAvatar_.Get();
    auto* layout = grid ? grid->GetComponent<platform::Grid>() : nullptr;
    if (!layout) return;
    // Switches the rows between 15 and 64 apart; a height that is neither becomes 15 first.
    layout->cellHeight = layout->cellHeight == 15 ? 64 : 15;
    layout->Reposition();
}

void ItemMission::ItemMissionButton() {
    if (!IsOpen) {
        AudioControl::DPlaySound(SoundName::Click1);
        // The toast names the mission before this one: a locked node 5 asks for a win in mission
        // 4.
        platform::Application::ShowToast(LanguageTables::TextWithNumber(LanguageTables::IsVietnamese(profileState.player.language),
                                                                        TextKey::Win_mission_first, std::to_string(Level - 1)),
                                         false);
        return;
    }
    auto* map = MissionControl::Instance();
    auto* dialog = map ? dynamic_cast<DialogMission*>(map->DialogNamed("DialogMission")) : nullptr;
    // A tap while the dialog is already up stops here, before the target list is emptied and the
    // mission data read again beneath it.
    if (!dialog || dialog->Show) return;
    frontendState.taskList.complete = false;
    AudioControl::DPlaySound(SoundName::Click1);
    // Each ItemRequireMission line adds a row to this list, so rows of the mission opened before
    // have to go first.
    if (DialogTask* list = DialogTask::Find()) list->RemoveAllItem();
    try {
        MissionData::READ_XML(Level);
    } catch (const platform::DataError& error) {
        // A mission that does not read cannot be played; the map stays as it is.
        platform::Log::Error("mission {} cannot be opened: {}", Level, error.what());
        return;
    }
    dialog->ShowDialogMission(Level);
}
