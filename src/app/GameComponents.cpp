/*
 * Connects the subsystems at start-up. RegisterAll registers the platform's components first, then
 * those of each game subsystem, and last fills the slots of GameCalls, through which lower layers
 * reach operations of the layers above without including them. GameHost::Boot runs it once per
 * process, before the first scene is loaded. The answers that are lambdas read the shared state
 * objects when they are called, not when they are set, so they follow later changes and resets.
 */
#include "app/GameComponents.hpp"

#include "common/GameCalls.hpp"
#include "factory/FactoryCatalogue.hpp"
#include "factory/FactoryComponents.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryState.hpp"
#include "farm/FarmComponents.hpp"
#include "farm/FarmState.hpp"
#include "farm/FarmUpgradeImageScript.hpp"
#include "farm/PlantControlScript.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogHelp.hpp"
#include "frontend/DialogResult.hpp"
#include "frontend/DialogSetting.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendComponents.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionControl.hpp"
#include "level/LevelComponents.hpp"
#include "online/DHS.hpp"
#include "online/GameServerSettings.hpp"
#include "online/OnlineComponents.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "profile/ProfileComponents.hpp"
#include "profile/ProfileState.hpp"
#include "purchase/DialogInapp.hpp"
#include "purchase/PurchaseComponents.hpp"
#include "store/StoreComponents.hpp"
#include "town/TownComponents.hpp"
#include "tutorial/GuideScript.hpp"
#include "tutorial/TutorialComponents.hpp"

void GameComponents::RegisterAll() {
    platform::Engine::RegisterPlatformComponents();
    RegisterProfileComponents();
    RegisterLevelComponents();
    RegisterFactoryComponents();
    RegisterTownComponents();
    RegisterFarmComponents();
    RegisterStoreComponents();
    RegisterTutorialComponents();
    RegisterFrontendComponents();
    RegisterPurchaseComponents();
    RegisterOnlineComponents();
    AnswerGameCalls();
}

void GameComponents::AnswerGameCalls() {
    GameCalls::ProfileLanguage.SetAnswer([] { return profileState.player.language; });
    GameCalls::ShowLoadingScene.SetAnswer(&LoadingScene::ShowLoadingScene);
    GameCalls::ResetAllItem.SetAnswer(&MissionControl::ResetAllItem);
    GameCalls::ShowTryAgain.SetAnswer(&MissionControl::ShowTryAgain);
    GameCalls::CollapseFactoryPopups.SetAnswer(&FactoryPopups::CollapseAll);
    GameCalls::ShowResult.SetAnswer(&DialogResult::ShowResult);
    // Looked up again on every call, because the task list may not exist at that moment; the call
    // then does nothing.
    GameCalls::ShowTask.SetAnswer([] {
        if (DialogTask* list = DialogTask::Find()) list->Show();
    });
    GameCalls::ShowHelp.SetAnswer([] { DialogHelp::OpenAnywhere(); });
    GameCalls::PostMeCurrentMission.SetAnswer(&DHS::StartPostMeCurrentMission);
    GameCalls::StorePage.SetAnswer([] { return GameServerSettings::LoadDeployed().storePage; });
    // The settings are loaded when help is asked for, and the player's id is passed along to build
    // the contact.
    GameCalls::HelpMail.SetAnswer(
        [](int userId) { return GameServerSettings::ContactUs(GameServerSettings::LoadDeployed().helpMail, userId); });
    GameCalls::ShowSetting.SetAnswer(&DialogSetting::OpenAnywhere);
    GameCalls::ShowInapp.SetAnswer(&DialogInapp::ShowInapp);
    GameCalls::FactoryGuideShowing.SetAnswer([] { return factoryState.isHelp; });
    GameCalls::GuideTakes.SetAnswer(&GuideScript::Takes);
    AnswerTownCalls();
    AnswerStoreCalls();
    GameCalls::HighestMission.SetAnswer(&FarmUpgradeImageScript::HighestMissionReached);
    GameCalls::FactoryMachineLevelRaised.SetAnswer([](int entry, int level) { factoryState.RaiseMachineLevel(entry, level); });
    // The lambda returns by value, so the caller holds a copy; changing it leaves the factory as
    // it is. SetMachinesOwned below is the way to replace the list.
    GameCalls::FactoryMachinesOwned.SetAnswer([] { return factoryState.ListMachinesOwned; });
    GameCalls::ProductMarketPrices.SetAnswer([] {
        // Before the factory has been created its state holds no usable product list, so the
        // catalogue is read instead. Prices keep the order of the products: market costs of 10, 20
        // and 30 give {10, 20, 30}, and a price is found by its product's position.
        auto products = factoryState.isCreated ? factoryState.listProductInformation
                                               : FactoryCatalogue::ReadProductInformation(FactoryCatalogue::kProducts, false);
        std::vector<int> prices;
        for (const auto& product : products) prices.push_back(product.productionCostMarket);
        return prices;
    });
    GameCalls::FarmNeedsWarning.SetAnswer([] { return farmState.isNeedWarning; });
    GameCalls::CloseFarmPlots.SetAnswer([] {
        // Both lookups can come back empty, for instance in a scene without the farm's panel;
        // there is then nothing to close.
        if (platform::Node* plots = platform::Node::FindByName("PanelPlant"))
            if (auto* view = plots->GetComponent<PlantControlScript>()) view->BG_Click();
    });
    GameCalls::SetMachinesOwned.SetAnswer([](std::vector<int> types) { factoryState.SetMachinesOwned(std::move(types)); });
    GameCalls::AskConfirm.SetAnswer([](const std::string& title, const std::string& text, GameCalls::Action ok, GameCalls::Action cancel) {
        // If no dialog can be created, neither ok nor cancel runs, so a caller cannot count on
        // getting an answer.
        if (DialogConfirm* dialog = DialogConfirm::Create()) dialog->ShowDialogInPlay(title, text, std::move(ok), std::move(cancel));
    });
}
