#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/UpCall.hpp"

namespace platform {
class Node;
}

/// Every call that runs up the layers, one name each, with the layer that owns the operation.
/// The game answers them all at start-up (GameComponents::AnswerGameCalls); see docs/ARCHITECTURE.md.
namespace GameCalls {
using Action = std::function<void()>;

/// The profile's language ("English" or "Vietnamese"), which picks the text tables. Profile.
inline UpCall<std::string()> ProfileLanguage{"VariableSystem.language"};

/// Changes scene through the loading overlay. Front end.
inline UpCall<void(const std::string& scene, bool inGame)> ShowLoadingScene{"LoadingScene.ShowLoadingScene"};
/// The one-play power-ups and shop items are cleared. Front end.
inline UpCall<void()> ResetAllItem{"MissionControl.ResetAllItem"};
/// The play is given up and the mission dialog opens again on the map. Front end.
inline UpCall<void()> ShowTryAgain{"MissionControl.ShowTryAgain"};
/// The throw-away confirmation box with OK and Cancel, about the running play: the end of the play
/// or the early-finish question answer it with Cancel. Front end.
inline UpCall<void(const std::string& title, const std::string& text, Action ok, Action cancel)> AskConfirm{"DialogConfirm.ShowDialog"};

/// Ends the play and shows its result (time-out, early finish). Front end.
inline UpCall<void()> ShowResult{"DialogResult.ShowResult"};
/// The mission the player has just opened goes to the score server (fire-and-forget). Online.
inline UpCall<void(int mission)> PostMeCurrentMission{"DHS.PostMeCurrentMission"};
/// The mail to the help address with the player's id; empty when this copy has no help address. Online.
inline UpCall<std::string(int userId)> HelpMail{"LTools.ContactUs"};
/// The address of the game's store page; empty when this copy has none. Online.
inline UpCall<std::string()> StorePage{"DialogShare.storePage"};
/// Slides in the target list of the play. Front end.
inline UpCall<void()> ShowTask{"DialogTask.Show"};
/// Opens the help book over the screen (the pause panel's Help). Front end.
inline UpCall<void()> ShowHelp{"DialogHelp.ShowDialog"};
/// Opens the settings over the screen (the pause panel's Setting). Front end.
inline UpCall<void()> ShowSetting{"DialogSetting.ShowDialogSetting"};
/// Opens the diamond store over the screen. Purchase.
inline UpCall<void()> ShowInapp{"DialogInapp.ShowInapp"};

/// Folds the factory's open popups (the exchange offer takes the screen). Factory.
inline UpCall<void()> CollapseFactoryPopups{"FactoryPopups.CollapseAll"};
/// True while the factory's tutorial points at fixed places of its floor. Factory.
inline UpCall<bool()> FactoryGuideShowing{"FactoryScenesController.isHelp"};

/// A staff member's level and attributes, as the staff house shows and hands them to the store.
struct StaffValues {
    int level = 0;
    int speed = 0;
    int health = 0;
    int mental = 0;
    int percent = 0;
};

/// The highest mission open on the map, at least 1 (the farm's scenery follows the same). App.
inline UpCall<int()> HighestMission{"FarmUpgradeImageScript.HighestMissionReached"};
/// The level reached a game Sunday: the lottery's next paid spin becomes free. Town.
inline UpCall<void()> LotterySunday{"LotteryController.countSpin"};
/// The player moves to scene: the village survey returns there when it is left. Town.
inline UpCall<void(const std::string& scene)> VillageReturnScene{"PanelHouseController.nameScreenPre"};

/// The factory mission's machine entry (by list position) reached level through research: the
/// factory's level list takes it when the factory is set up this play, the floor on its next showing. Factory.
inline UpCall<void(int entry, int level)> FactoryMachineLevelRaised{"FactoryScenesController.isChangeLevel"};
/// The machine type of every machine owned this play, one entry per machine (empty before the first factory visit). Factory.
inline UpCall<std::vector<int>()> FactoryMachinesOwned{"FactoryScenesController.ListMachineHaved"};
/// The market price of every product by id - 7, from the level's catalogue or else its file. Factory.
inline UpCall<std::vector<int>()> ProductMarketPrices{"FactoryScenesController.productionCostMarket"};

/// Advertising: maxCustomer * percent / 100 bonus customers join the store at once (GetBonusResearch). Store.
inline UpCall<void(int percent)> StoreBonusResearch{"ShopCenterScript.getBonueResearch"};
/// GetValue of the staff data for kind (1-4) at level: "speed", "health", "mental", "percent", "cost" (hire price) or "trainingCost" (the
/// cost of step level alone). Store.
inline UpCall<int(int kind, const std::string& attribute, int level)> StaffValue{"ShopCenterScript.getValue"};
/// The name of staff kind (1-4) as the store draws it: "sakura", "peter", "sarah" or "nam". Store.
inline UpCall<std::string(int kind)> StaffName{"Staff.getName"};
/// The hired staff member of kind (1-4), or nothing. Store.
inline UpCall<std::optional<StaffValues>(int kind)> StaffOfKind{"ShopCenterScript.staffOfKind"};
/// How many staff members are hired. Store.
inline UpCall<int()> StaffHiredCount{"ShopCenterScript.listStaff"};
/// Hires a staff member of kind with the values shown (AddStaff). Store.
inline UpCall<void(int kind, const StaffValues& values)> StaffHire{"ShopCenterScript.AddStaff"};
/// Sends kind to its 48 s training, which ends with values (Training) and starts the training timer. Store.
inline UpCall<void(int kind, const StaffValues& values)> StaffTrain{"ShopCenterScript.Training"};
/// A staff training runs. Store.
inline UpCall<bool()> StaffTrainingRuns{"StaffTimerScript.isRunning"};
/// Some open cell of the farm holds a ripe or sick crop: leaving the farm blinks its button. Farm.
inline UpCall<bool()> FarmNeedsWarning{"FarmCenterScript.isNeedWarning"};
/// The farm's cell panel folds as if its background were clicked (the camera glides back). Farm.
inline UpCall<void()> CloseFarmPlots{"PlantControlScript.BG_Click"};
/// The staff house's training timer nearest to the pressed button finishes for one diamond. Store.
inline UpCall<void(platform::Node& button)> StaffTrainingFaster{"StaffTimerScript.BtnFaster_Click"};
/// The farm, at level start, gives the factory its list of owned machines that can still be
/// upgraded (one machine type per machine given by the mission). Factory.
inline UpCall<void(std::vector<int> machineTypes)> SetMachinesOwned{"FactoryScenesController.ListMachineHaved"};
}  // namespace GameCalls
