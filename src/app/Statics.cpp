#include "app/Statics.hpp"

#include "factory/ButtonInPopupController.hpp"
#include "factory/ButtonPayController.hpp"
#include "factory/ButtonViewController.hpp"
#include "factory/ClickBackGround.hpp"
#include "factory/FactoryPointer.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/MachineController.hpp"
#include "factory/ProductQueueController.hpp"
#include "tutorial/CreatAndControlPanelHelp.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogAchievement.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/DialogShop.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/CameraController.hpp"
#include "level/IconWeatherController.hpp"
#include "level/WarningTextView.hpp"
#include "level/NotYetBuilt.hpp"
#include "level/StorageController.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionPowerUp.hpp"
#include "platform/Application.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

void Statics::ResetAll() {
    platform::Time::ResetStatics();
    platform::Application::ResetStatics();
    VariableSystem::ResetStatics();
    DataCache::ResetStatics();
    DialogAchievement::ResetStatics();
    AudioControl::ResetStatics();
    LoadingStartMenu::ResetStatics();
    MissionControl::ResetStatics();
    DataMissionControlNew::ResetStatics();
    FactoryScenesController::ResetStatics();
    MachineController::ResetStatics();
    ButtonViewController::ResetStatics();
    ButtonInPopupController::ResetStatics();
    ButtonPayController::ResetStatics();
    ProductQueueController::ResetStatics();
    ClickBackGround::ResetStatics();
    FactoryPointer::ResetStatics();
    FactoryPopups::ResetStatics();
    FactorySprites::ResetStatics();
    CreatAndControlPanelHelp::ResetStatics();
    CommonObjectScript::ResetStatics();
    IconWeatherController::ResetStatics();
    StorageController::ResetStatics();
    NotYetBuilt::ResetStatics();
    WarningTextView::ResetStatics();
    CameraController::ResetStatics();
    MissionData::ResetStatics();
    MissionPowerUp::ResetStatics();
    DialogShop::ResetStatics();
}
