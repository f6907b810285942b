/*
 * Maps an awaited guide action to the scene path of the control that performs it. PathOf picks a
 * path by the action and adds the event's index or item where several controls share a pattern.
 * Nothing here checks that a node exists at the path, so the strings must match the scene's node
 * names.
 */
#include "tutorial/GuideTargets.hpp"

#include <array>

namespace {
// The level frame's place buttons by their number (Farm 0, Factory 1, Shop 2, City 3).
constexpr std::array<const char*, 4> kPlaceButtons{"CommonObject/Btn_Farm", "CommonObject/Btn_Factory", "CommonObject/Btn_Shop",
                                                   "CommonObject/Btn_City"};
const std::string kPlants = "UI Root/Farm/PanelPlant/";
const std::string kEmployees = "UI Root/Employee/";
}  // namespace

std::string GuideTargets::PathOf(const GuideEvent& event) {
    const std::string index = std::to_string(event.index);
    switch (event.action) {
        // GuideScript::TargetPath builds the path of the panel's next button itself, since that
        // panel is made at run time.
        case GuideAction::PanelTap: return "";
        case GuideAction::Cell: return kPlants + "Cell" + index;
        case GuideAction::FrameItem: return kPlants + "KhungItem/Item" + index;
        case GuideAction::SpeedUp: return kPlants + "FrameTimer/Faster";
        case GuideAction::UnlockOk: return "UI Root/PopupConfirmFarm/Main/Ok";
        case GuideAction::UnlockCancel: return "UI Root/PopupConfirmFarm/Main/Cancel";
        case GuideAction::PlaceButton:
            // This index reads an array, so its range is checked first; elsewhere it is only
            // pasted into the text.
            return event.index >= 0 && event.index < static_cast<int>(kPlaceButtons.size())
                       ? kPlaceButtons[static_cast<size_t>(event.index)]
                       : "";
        case GuideAction::TaskButton: return "CommonObject/Btn_Task";
        case GuideAction::TaskClosed: return "AudioControl/DialogTask/Main/Close";
        case GuideAction::StorageButton: return "CommonObject/Btn_Storage";
        case GuideAction::StorageClosed: return "CommonObject/PanelStorage/Close";
        case GuideAction::Counter: return kEmployees + "Counter" + index;
        // Index 1 gives "UI Root/Employee/Frame1/Main/Btn_Fire".
        case GuideAction::FireButton: return kEmployees + "Frame" + index + "/Main/Btn_Fire";
        case GuideAction::FireOk: return "AudioControl/DialogConfirm/Main/Ok";
        case GuideAction::FireCancel: return "AudioControl/DialogConfirm/Main/Cancel";
        case GuideAction::GiftBox: return kEmployees + "GiftBox";
        case GuideAction::WeatherItem: return kEmployees + "GiftBox/Chooser/Main/" + event.item;
    }
    return "";
}
