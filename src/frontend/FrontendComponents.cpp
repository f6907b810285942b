/*
 * Binds component types and their handler methods to text names in the ComponentRegistry. Each
 * Register call ties one class to a name, and the chained Handler calls add the methods that can
 * be reached by name on that class. The last two calls do the same for the meta dialogs and the
 * social components, so this one function covers them as well.
 */
#include "frontend/FrontendComponents.hpp"

#include "frontend/AudioMenuScript.hpp"
#include "frontend/BackgroundMission.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogLoading.hpp"
#include "frontend/DialogLoadingFB.hpp"
#include "frontend/ItemMission.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/LoadingStartMenu.hpp"
#include "frontend/MenuController.hpp"
#include "frontend/MetaDialogComponents.hpp"
#include "frontend/MissionControl.hpp"
#include "frontend/SocialComponents.hpp"
#include "frontend/ToastView.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

void RegisterFrontendComponents() {
    // The names are plain strings that the compiler cannot check against the classes. Renaming a
    // class leaves its string as it is, and whatever looks the component up by text must use
    // exactly that string.
    ComponentRegistry::Register<AudioMenuScript>("AudioMenuScript");
    ComponentRegistry::Register<LoadingScene>("LoadingScene");
    ComponentRegistry::Register<LoadingStartMenu>("LoadingStartMenu");
    ComponentRegistry::Register<ToastView>("ToastView");
    ComponentRegistry::Register<DialogLoading>("DialogLoading");
    ComponentRegistry::Register<DialogLoadingFB>("DialogLoadingFB");
    ComponentRegistry::Register<DialogConfirm>("DialogConfirm")
        .Handler("ButtonOk", &DialogConfirm::ButtonOk)
        .Handler("ButtonCancel", &DialogConfirm::ButtonCancel);
    // The registered name is spelled differently from the class, so a lookup by the class's own
    // spelling does not find this entry.
    ComponentRegistry::Register<MenuController>("MenuControll")
        .Handler("PlayButton", &MenuController::PlayButton)
        .Handler("Btn_Moregame_Click", &MenuController::Btn_Moregame_Click)
        .Handler("Btn_Feedback_Click", &MenuController::Btn_Feedback_Click)
        .Handler("LoginButton", &MenuController::LoginButton)
        .Handler("NothankButton", &MenuController::NothankButton)
        .Handler("BackgroundMoveFinish", &MenuController::BackgroundMoveFinish)
        .Handler("CallbackLogoScaleFinish", &MenuController::CallbackLogoScaleFinish);
    // LoginButton is a handler name on MenuController too. The two do not clash, because each
    // chain adds to the component registered at its head.
    ComponentRegistry::Register<MissionControl>("MissionControl")
        .Handler("HomeButton", &MissionControl::HomeButton)
        .Handler("AddHeartButton", &MissionControl::AddHeartButton)
        .Handler("AddDiamondButton", &MissionControl::AddDiamondButton)
        .Handler("SettingButton", &MissionControl::SettingButton)
        .Handler("ButtonAchievement", &MissionControl::ButtonAchievement)
        .Handler("ButtonDailyGift", &MissionControl::ButtonDailyGift)
        .Handler("ButtonSpecialGift", &MissionControl::ButtonSpecialGift)
        .Handler("LoginButton", &MissionControl::LoginButton)
        .Handler("ButtonEvent", &MissionControl::ButtonEvent)
        .Handler("ShowMessageDialogButton", &MissionControl::ShowMessageDialogButton)
        .Handler("ShowInviteFriends", &MissionControl::ShowInviteFriends)
        .Handler("ShowHelpFriends", &MissionControl::ShowHelpFriends)
        .Handler("ShowAskForFriend", &MissionControl::ShowAskForFriend)
        .Handler("ShowLoginDialog", &MissionControl::ShowLoginDialog)
        .Handler("HideLoginDialog", &MissionControl::HideLoginDialog)
        .Handler("LogoutButton", &MissionControl::LogoutButton)
        .Handler("CountMessage", &MissionControl::CountMessage);
    ComponentRegistry::Register<DataMissionControlNew>("DataMissionControlNew");
    ComponentRegistry::Register<BackgroundMission>("BackgroundMission");
    // Two separate handlers, so that a press on the item and a press on the avatar can lead to
    // different methods of the same row.
    ComponentRegistry::Register<ItemMission>("ItemMission")
        .Handler("ItemMissionButton", &ItemMission::ItemMissionButton)
        .Handler("AvatarMissionButton", &ItemMission::AvatarMissionButton);
    RegisterMetaDialogComponents();
    RegisterSocialComponents();
}
