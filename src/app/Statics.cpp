#include "app/Statics.hpp"

#include "factory/FactoryScenesController.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogAchievement.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MissionControl.hpp"
#include "level/CommonObjectScript.hpp"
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
    CommonObjectScript::ResetStatics();
}
