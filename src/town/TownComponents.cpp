/*
 * Ties the town and village code to the rest of the game. It registers component classes and their
 * handlers under string names, installs the answers to two game calls, and resets the parts of
 * townState that must not pass from one play to the next. The strings are the keys and often
 * differ from the C++ names, so a class or method can be renamed freely while its string has to
 * stay as it is. The answers and the reset work on the same townState that the town's scenes,
 * popups and results use.
 */
#include "town/TownComponents.hpp"

#include "common/GameCalls.hpp"
#include "platform/ComponentRegistry.hpp"
#include "town/ContainerItemProductController.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/ItemTechnologyController.hpp"
#include "town/LotteryController.hpp"
#include "town/MarketResearchController.hpp"
#include "town/MarketResearchResultController.hpp"
#include "town/MultimediaController.hpp"
#include "town/MultimediaResultController.hpp"
#include "town/OnClickHouse.hpp"
#include "town/PanelHouseController.hpp"
#include "town/ProductEffectController.hpp"
#include "town/StaffHouseControlScript.hpp"
#include "town/SupermarketController.hpp"
#include "town/TechnologyController.hpp"
#include "town/TechnologyResultController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownsController.hpp"
#include "town/VillageResearchController.hpp"

using platform::ComponentRegistry;

// Each Register call gives back an object on which Handler calls are chained, one pair of string
// and member function at a time. Components that need no handler are registered by name alone. The
// short aliases only keep the longer chains readable.
void RegisterTownComponents() {
    ComponentRegistry::Register<TownScenesController>("TownScenesController");
    // The key has no "e" after "Creat", unlike the class name.
    ComponentRegistry::Register<CreateTownScenesController>("CreatTownScenesController");
    using T = TownsController;
    // Three of these keys, "SupperMarket_Click", "Mutilmedia_Click" and "MaketResearch_Click", are
    // spelled differently from the methods they lead to.
    ComponentRegistry::Register<T>("TownsController")
        .Handler("StaffHouse_Click", &T::StaffHouse_Click)
        .Handler("SupperMarket_Click", &T::Supermarket_Click)
        .Handler("Mutilmedia_Click", &T::Multimedia_Click)
        .Handler("MaketResearch_Click", &T::MarketResearch_Click)
        .Handler("Lottery_Click", &T::Lottery_Click)
        .Handler("Technology_Click", &T::Technology_Click)
        .Handler("NoteHidden", &T::NoteHidden);
    ComponentRegistry::Register<TimerController>("TimerController").Handler("UseDiamond", &TimerController::UseDiamond);
    // The technology house's three components share the spelling "Technogy" in their keys, while
    // the classes say Technology.
    ComponentRegistry::Register<TechnologyController>("TechnogyController")
        .Handler("Upgrade_Click", &TechnologyController::Upgrade_Click)
        .Handler("Close_Click", &TechnologyController::Close_Click);
    ComponentRegistry::Register<ItemTechnologyController>("ItemTechnogyController")
        .Handler("BtnItem_Click", &ItemTechnologyController::BtnItem_Click);
    ComponentRegistry::Register<TechnologyResultController>("TechnogyResultController")
        .Handler("Close_Click", &TechnologyResultController::Close_Click);
    using M = MarketResearchController;
    // Four handlers for the research forms and five for the offers match kResearchForms and
    // kOffersPerForm in TownCatalogue, so a change of those counts concerns this list too. The key
    // "Colse_Click" leads to Close_Click.
    ComponentRegistry::Register<M>("MaketResearchController")
        .Handler("Specialist_Click", &M::Specialist_Click)
        .Handler("City_Click", &M::City_Click)
        .Handler("ParticalTrip_Click", &M::ParticalTrip_Click)
        .Handler("Testing_Click", &M::Testing_Click)
        .Handler("Item1_Click", &M::Item1_Click)
        .Handler("Item2_Click", &M::Item2_Click)
        .Handler("Item3_Click", &M::Item3_Click)
        .Handler("Item4_Click", &M::Item4_Click)
        .Handler("Item5_Click", &M::Item5_Click)
        .Handler("Apply_Click", &M::Apply_Click)
        .Handler("Colse_Click", &M::Close_Click)
        .Handler("CloseTesting_Click", &M::CloseTesting_Click);
    ComponentRegistry::Register<MarketResearchResultController>("MaketResearchResultController")
        .Handler("Close_Click", &MarketResearchResultController::Close_Click);
    using U = MultimediaController;
    // One handler per advertising type, five as in TownCatalogue::kMediaTypes, then the two that
    // apply and close.
    ComponentRegistry::Register<U>("MutilmediaController")
        .Handler("Flyer_Click", &U::Flyer_Click)
        .Handler("Magazine_Click", &U::Magazine_Click)
        .Handler("Internet_Click", &U::Internet_Click)
        .Handler("Radio_Click", &U::Radio_Click)
        .Handler("Tivi_Click", &U::Tivi_Click)
        .Handler("Apply_Click", &U::Apply_Click)
        .Handler("Close_Click", &U::Close_Click);
    // This key is spelled like its class, while the key of the house's own popup above starts with
    // "Mutilmedia".
    ComponentRegistry::Register<MultimediaResultController>("MultimediaResultController")
        .Handler("Close_Click", &MultimediaResultController::Close_Click);
    ComponentRegistry::Register<LotteryController>("LotteryController")
        .Handler("SpinWheelLuck", &LotteryController::SpinWheelLuck)
        .Handler("ItemAward_Click", &LotteryController::ItemAward_Click)
        .Handler("BtnClose_Click", &LotteryController::BtnClose_Click);
    // The supermarket's key is "MaketController"; it has nothing to do with the "MaketResearch"
    // keys above, which belong to market research.
    ComponentRegistry::Register<SupermarketController>("MaketController")
        .Handler("ButtonCloseClick", &SupermarketController::ButtonCloseClick);
    ComponentRegistry::Register<ContainerItemProductController>("ContainerItemProductController")
        .Handler("OnClick", &ContainerItemProductController::OnClick);
    ComponentRegistry::Register<ProductEffectController>("ProductEfectController");
    using S = StaffHouseControlScript;
    // The key has a double "l" in "Controll", which the class name lacks.
    ComponentRegistry::Register<S>("StaffHouseControllScript")
        .Handler("Staff1_Click", &S::Staff1_Click)
        .Handler("Staff2_Click", &S::Staff2_Click)
        .Handler("Staff3_Click", &S::Staff3_Click)
        .Handler("Staff4_Click", &S::Staff4_Click)
        .Handler("HireOrTrain_Click", &S::HireOrTrain_Click)
        .Handler("Exit_Click", &S::Exit_Click)
        .Handler("TextShown", &S::TextShown);
    ComponentRegistry::Register<VillageResearchController>("VilageResearchController");
    ComponentRegistry::Register<PanelHouseController>("PanelHouseController").Handler("Close_Click", &PanelHouseController::Close_Click);
    ComponentRegistry::Register<OnClickHouse>("OnClickHouse").Handler("OnClick", &OnClickHouse::OnClick);
}

// The lambdas capture nothing and reach the global townState when they are called, so they stay
// valid after a scene is gone and act on the values of that moment.
void AnswerTownCalls() {
    // countSpin is the price of the next spin in diamonds, so 0 makes that spin free.
    GameCalls::LotterySunday.SetAnswer([] { townState.lottery.countSpin = 0; });
    GameCalls::VillageReturnScene.SetAnswer([](const std::string& scene) { townState.village.nameScreenPre = scene; });
}

// Resets flags and the spin price but leaves the catalogue lists, the result queue and the busy
// flags alone; TownScenesController::SetUpLevel replaces those when it next succeeds. The text
// tables also stay, since they are loaded once per process.
void ForgetTownOfPlay() {
    townState.scenes.isCreated = false;
    // Needed because SetUpLevel keeps an isHelp that is already true: a leftover flag would turn
    // the tutorial on in a mission that has none.
    townState.scenes.isHelp = false;
    // The lottery of the play before: its price, and a spin its popup never finished (a play left
    // while the wheel turned), which would keep the new popup from closing.
    townState.lottery.countSpin = 1;
    townState.lottery.isSpinning = false;
    townState.lottery.isCompleteSpin = false;
}
