#include "frontend/MissionStarter.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/LoadingScene.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "mission/StartScene.hpp"
#include "platform/DataError.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/TownComponents.hpp"

std::string MissionStarter::StartScene() { return StartSceneName(missionState.records.targetCommon.startScene); }

void MissionStarter::EndRunningPlay() {
    // A play started from inside another (the automation's `mission N`) ends the old one first,
    // as the map does: its controllers would otherwise carry on with the new mission's data.
    for (const char* holder : {"CommonObject", "FactoryScenesController", "FarmObject", "DialogResult"}) {
        if (platform::Node* node = platform::Node::FindByName(holder)) {
            node->name += " (ended)";
            node->Destroy();
        }
    }
    AudioControl::StopMusic("Nhac nen 1");
    AudioControl::StopMusic("Nhac nen 2");
}

std::string MissionStarter::ReadAndStart(int level) {
    if (level < 1 || level > 100)
        throw platform::DataError("Mission/DataMission" + std::to_string(level), "", "", "missions are numbered 1 to 100");
    MissionData::READ_XML(level);
    VariableSystem::SetMission(level);
    DialogTask::FillFromMission();
    return StartReadMission();
}

std::string MissionStarter::StartReadMission(std::function<void()> onFailed, std::function<void()> onLoaded) {
    EndRunningPlay();
    // The places build their state afresh on their first visit of the new play.
    factoryState.RebuildOnNextVisit();
    ForgetTownOfPlay();
    CreateAndControlPanelHelp::Restart();
    std::string scene = StartScene();
    LoadingScene::ShowLoadingSceneOrElse(scene, true, std::move(onFailed), std::move(onLoaded));
    AudioControl::StopMusic("Nhac menu");
    return scene;
}
