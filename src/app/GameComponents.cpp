#include "app/GameComponents.hpp"

#include "frontend/AudioMenuScript.hpp"
#include "frontend/BackgroundMission.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogLoading.hpp"
#include "frontend/ItemMission.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MenuControll.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/ToastView.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "profile/AudioControl.hpp"

using platform::ComponentRegistry;

void GameComponents::RegisterAll() {
    platform::Engine::RegisterPlatformComponents();

    ComponentRegistry::Register<AudioControl>("AudioControl");
    ComponentRegistry::Register<AudioMenuScript>("AudioMenuScript");
    ComponentRegistry::Register<LoadingScene>("LoadingScene");
    ComponentRegistry::Register<LoadingStartMenu>("LoadingStartMenu");
    ComponentRegistry::Register<ToastView>("ToastView");
    ComponentRegistry::Register<DialogLoading>("DialogLoading");

    ComponentRegistry::Register<DialogConfirm>("DialogConfirm");
    ComponentRegistry::RegisterHandler<DialogConfirm>("DialogConfirm", "ButtonOk", &DialogConfirm::ButtonOk);
    ComponentRegistry::RegisterHandler<DialogConfirm>("DialogConfirm", "ButtonCancel", &DialogConfirm::ButtonCancel);

    ComponentRegistry::Register<MenuControll>("MenuControll");
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "PlayButton", &MenuControll::PlayButton);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "Btn_Moregame_Click", &MenuControll::Btn_Moregame_Click);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "Btn_Feedback_Click", &MenuControll::Btn_Feedback_Click);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "LoginButton", &MenuControll::LoginButton);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "NothankButton", &MenuControll::NothankButton);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "BackgroundMoveFinish", &MenuControll::BackgroundMoveFinish);
    ComponentRegistry::RegisterHandler<MenuControll>("MenuControll", "CallbackLogoScaleFinish", &MenuControll::CallbackLogoScaleFinish);

    ComponentRegistry::Register<MissionControl>("MissionControl");
    ComponentRegistry::RegisterHandler<MissionControl>("MissionControl", "HomeButton", &MissionControl::HomeButton);
    ComponentRegistry::Register<DataMissionControlNew>("DataMissionControlNew");
    ComponentRegistry::Register<BackgroundMission>("BackgroundMission");
    ComponentRegistry::Register<ItemMission>("ItemMission");
    ComponentRegistry::RegisterHandler<ItemMission>("ItemMission", "ItemMissionButton", &ItemMission::ItemMissionButton);
    ComponentRegistry::RegisterHandler<ItemMission>("ItemMission", "AvatarMissionButton", &ItemMission::AvatarMissionButton);
}
