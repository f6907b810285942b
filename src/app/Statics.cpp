#include "app/Statics.hpp"

#include "app/ExposedValues.hpp"
#include "common/ProcessValues.hpp"

#include "factory/FactoryComponents.hpp"
#include "town/TownScenesController.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "profile/DialogAchievement.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionControl.hpp"
#include "mission/DialogShop.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/CameraController.hpp"
#include "level/IconWeatherController.hpp"
#include "level/WarningTextView.hpp"
#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/NotYetBuilt.hpp"
#include "level/StorageController.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionPowerUp.hpp"
#include "platform/Application.hpp"
#include "platform/Time.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

void Statics::ResetAll() {
    ExposedValues::RegisterAll();
    platform::Time::ResetStatics();
    platform::Application::ResetStatics();
    VariableSystem::ResetStatics();
    DataCache::ResetStatics();
    DialogAchievement::ResetStatics();
    AudioControl::ResetStatics();
    LoadingStartMenu::ResetStatics();
    MissionControl::ResetStatics();
    DataMissionControlNew::ResetStatics();
    ResetFactoryStatics();
    TownScenesController::ResetStatics();
    CommonObjectScript::ResetStatics();
    IconWeatherController::ResetStatics();
    StorageController::ResetStatics();
    NotYetBuilt::ResetStatics();
    LanguageTables::ResetStatics();
    DialogAbs::ResetStatics();
    WarningTextView::ResetStatics();
    CameraController::ResetStatics();
    MissionData::ResetStatics();
    MissionPowerUp::ResetStatics();
    DialogShop::ResetStatics();
    // The declared values (src/app/ExposedValues.cpp and each place's list) have the last word:
    // the resets above are for what is not a plain value (instances, caches, tables).
    ProcessValues::ResetAll();
}
