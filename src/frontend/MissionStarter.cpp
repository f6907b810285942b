#include "frontend/MissionStarter.hpp"

#include "frontend/LoadingScene.hpp"
#include "mission/MissionData.hpp"
#include "platform/DataError.hpp"
#include "profile/AudioControl.hpp"
#include "profile/VariableSystem.hpp"

std::string MissionStarter::StartScene() {
    switch (MissionData::targetCommon.startScene) {
        case 1: return "Farm";
        case 2: return "Factory";
        default: return "Store";
    }
}

std::string MissionStarter::ReadAndStart(int level) {
    if (level < 1 || level > 100)
        throw platform::DataError("Mission/DataMission" + std::to_string(level), "", "", "missions are numbered 1 to 100");
    MissionData::READ_XML(level);
    VariableSystem::mission = level;
    std::string scene = StartScene();
    LoadingScene::ShowLoadingScene(scene, true);
    AudioControl::StopMusic("Nhac menu");
    return scene;
}
