#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/UpCall.hpp"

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
/// The throw-away confirmation box with OK and Cancel. Front end.
inline UpCall<void(const std::string& title, const std::string& text, Action ok, Action cancel)> AskConfirm{
    "DialogConfirm.ShowDialog"};

/// Ends the play and shows its result (time-out, early finish). Front end.
inline UpCall<void()> ShowResult{"DialogResult.ShowResult"};
/// Slides in the target list of the play. Front end.
inline UpCall<void()> ShowTask{"DialogTask.Show"};
/// Opens the help book over the screen (the pause panel's Help). Front end.
inline UpCall<void()> ShowHelp{"DialogHelp.ShowDialog"};
/// Opens the settings over the screen (the pause panel's Setting). Front end.
inline UpCall<void()> ShowSetting{"DialogSetting.ShowDialogSetting"};

/// Folds the factory's open popups (the exchange offer takes the screen). Factory.
inline UpCall<void()> CollapseFactoryPopups{"FactoryPopups.CollapseAll"};
/// True while the factory's tutorial points at fixed places of its floor. Factory.
inline UpCall<bool()> FactoryGuideShowing{"FactoryScenesController.isHelp"};
/// Some open cell of the farm holds a ripe or sick crop: leaving the farm blinks its button. Farm.
inline UpCall<bool()> FarmNeedsWarning{"FarmCenterScript.isNeedWarning"};
/// The farm, at level start, gives the factory its list of owned machines that can still be
/// upgraded (one machine type per machine given by the mission). Factory.
inline UpCall<void(std::vector<int> machineTypes)> SetListMachineHaved{"FactoryScenesController.ListMachineHaved"};
}  // namespace GameCalls
