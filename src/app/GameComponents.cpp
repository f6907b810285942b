#include "app/GameComponents.hpp"

#include "common/GameCalls.hpp"

#include "factory/FactoryComponents.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "town/TownComponents.hpp"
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
#include "level/CommonObjectScript.hpp"
#include "level/CameraComponents.hpp"
#include "level/IconWeatherController.hpp"
#include "level/LevelPanelComponents.hpp"
#include "level/StorageController.hpp"
#include "profile/AudioControl.hpp"
#include "profile/VariableSystem.hpp"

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

    RegisterLevel();
    RegisterLevelPanelComponents();
    RegisterCameraComponents();
    RegisterFactoryComponents();
    RegisterTownComponents();
    AnswerGameCalls();
}

void GameComponents::AnswerGameCalls() {
    GameCalls::ProfileLanguage.SetAnswer([] { return VariableSystem::language; });
    GameCalls::ShowLoadingScene.SetAnswer(&LoadingScene::ShowLoadingScene);
    GameCalls::ResetAllItem.SetAnswer(&MissionControl::ResetAllItem);
    GameCalls::ShowTryAgain.SetAnswer(&MissionControl::ShowTryAgain);
    GameCalls::CollapseFactoryPopups.SetAnswer(&FactoryPopups::CollapseAll);
    GameCalls::FactoryGuideShowing.SetAnswer([] { return FactoryScenesController::isHelp; });
    AnswerTownCalls();
    GameCalls::HighestMission.SetAnswer([] { return MissionControl::max_mission; });
    GameCalls::FactoryMachineLevelRaised.SetAnswer([](int entry, int level) {
        auto& levels = FactoryScenesController::ListQueue;
        if (entry < 0 || entry >= static_cast<int>(levels.size())) return;  // the factory is not set up this play
        levels[static_cast<size_t>(entry)] = level;
        FactoryScenesController::isChangeLevel = true;
    });
    GameCalls::FactoryMachinesOwned.SetAnswer([] { return FactoryScenesController::ListMachineHaved; });
    GameCalls::ProductMarketPrices.SetAnswer([] {
        auto products = FactoryScenesController::isCreat
                            ? FactoryScenesController::listProductInformation
                            : FactoryCatalogue::ReadProductInfomation("Factory/XMLFile/ProductInfomation", false);
        std::vector<int> prices;
        for (const auto& product : products) prices.push_back(product.productionCostMarket);
        return prices;
    });
    GameCalls::AskConfirm.SetAnswer([](const std::string& title, const std::string& text, GameCalls::Action ok, GameCalls::Action cancel) {
        if (DialogConfirm* dialog = DialogConfirm::Create()) dialog->ShowDialog(title, text, std::move(ok), std::move(cancel));
    });
}

void GameComponents::RegisterLevel() {
    using C = CommonObjectScript;
    ComponentRegistry::Register<C>("CommonObjectScript");
    for (auto [name, method] : {std::pair{"Farm_Click", &C::Farm_Click}, std::pair{"Shop_Click", &C::Shop_Click},
                                std::pair{"Factory_Click", &C::Factory_Click}, std::pair{"City_Click", &C::City_Click},
                                std::pair{"Task_Click", &C::Task_Click}, std::pair{"Storage_Click", &C::Storage_Click},
                                std::pair{"Result_Click", &C::Result_Click}, std::pair{"MoreDiamond_Click", &C::MoreDiamond_Click},
                                std::pair{"Pause_Click", &C::Pause_Click}})
        ComponentRegistry::RegisterHandler<C>("CommonObjectScript", name, method);
    ComponentRegistry::Register<IconWeatherController>("IconWeatherController");
    ComponentRegistry::Register<StorageController>("StorageController");
    for (auto [name, method] : {std::pair{"Material_Click", &StorageController::Material_Click},
                                std::pair{"Product_Click", &StorageController::Product_Click},
                                std::pair{"Close_Click", &StorageController::Close_Click},
                                std::pair{"DeActive", &StorageController::DeActive}})
        ComponentRegistry::RegisterHandler<StorageController>("StorageController", name, method);
}
