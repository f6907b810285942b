#include "town/TownComponents.hpp"

#include "common/GameCalls.hpp"
#include "platform/ComponentRegistry.hpp"
#include "town/ContainerItemProductController.hpp"
#include "town/CreatTownScenesController.hpp"
#include "town/ItemTechnogyController.hpp"
#include "town/LotteryController.hpp"
#include "town/MaketController.hpp"
#include "town/MaketResearchController.hpp"
#include "town/MaketResearchResultController.hpp"
#include "town/MultimediaResultController.hpp"
#include "town/MutilmediaController.hpp"
#include "town/OnClickHouse.hpp"
#include "town/PanelHouseController.hpp"
#include "town/ProductEfectController.hpp"
#include "town/StaffHouseControllScript.hpp"
#include "town/TechnogyController.hpp"
#include "town/TechnogyResultController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownsController.hpp"
#include "town/VilageResearchController.hpp"

using platform::ComponentRegistry;

namespace {
template <typename T>
void RegisterWithHandlers(const std::string& type, std::initializer_list<std::pair<const char*, void (T::*)()>> handlers) {
    ComponentRegistry::Register<T>(type);
    for (const auto& [name, method] : handlers) ComponentRegistry::RegisterHandler<T>(type, name, method);
}
}  // namespace

void RegisterTownComponents() {
    ComponentRegistry::Register<TownScenesController>("TownScenesController");
    ComponentRegistry::Register<CreatTownScenesController>("CreatTownScenesController");
    RegisterWithHandlers<TownsController>(
        "TownsController", {{"StaffHouse_Click", &TownsController::StaffHouse_Click},
                            {"SupperMarket_Click", &TownsController::SupperMarket_Click},
                            {"Mutilmedia_Click", &TownsController::Mutilmedia_Click},
                            {"MaketResearch_Click", &TownsController::MaketResearch_Click},
                            {"Lottery_Click", &TownsController::Lottery_Click},
                            {"Technology_Click", &TownsController::Technology_Click},
                            {"NoteHidden", &TownsController::NoteHidden}});
    RegisterWithHandlers<TimerController>("TimerController", {{"UseDiamond", &TimerController::UseDiamond}});
    RegisterWithHandlers<TechnogyController>("TechnogyController", {{"Upgrade_Click", &TechnogyController::Upgrade_Click},
                                                                    {"Close_Click", &TechnogyController::Close_Click},
                                                                    {"Ivisible", &TechnogyController::Ivisible}});
    RegisterWithHandlers<ItemTechnogyController>("ItemTechnogyController", {{"BtnItem_Click", &ItemTechnogyController::BtnItem_Click}});
    RegisterWithHandlers<TechnogyResultController>("TechnogyResultController",
                                                   {{"Close_Click", &TechnogyResultController::Close_Click},
                                                    {"Destroy", &TechnogyResultController::Destroy}});
    using M = MaketResearchController;
    RegisterWithHandlers<M>("MaketResearchController",
                            {{"Specialist_Click", &M::Specialist_Click}, {"City_Click", &M::City_Click},
                             {"ParticalTrip_Click", &M::ParticalTrip_Click}, {"Testing_Click", &M::Testing_Click},
                             {"Item1_Click", &M::Item1_Click}, {"Item2_Click", &M::Item2_Click}, {"Item3_Click", &M::Item3_Click},
                             {"Item4_Click", &M::Item4_Click}, {"Item5_Click", &M::Item5_Click}, {"Apply_Click", &M::Apply_Click},
                             {"Colse_Click", &M::Colse_Click}, {"EndEvenAnimation", &M::EndEvenAnimation},
                             {"CloseTesting_Click", &M::CloseTesting_Click}});
    RegisterWithHandlers<MaketResearchResultController>("MaketResearchResultController",
                                                        {{"Close_Click", &MaketResearchResultController::Close_Click},
                                                         {"Destroy", &MaketResearchResultController::Destroy}});
    using U = MutilmediaController;
    RegisterWithHandlers<U>("MutilmediaController",
                            {{"Flyer_Click", &U::Flyer_Click}, {"Magazine_Click", &U::Magazine_Click},
                             {"Internet_Click", &U::Internet_Click}, {"Radio_Click", &U::Radio_Click}, {"Tivi_Click", &U::Tivi_Click},
                             {"Apply_Click", &U::Apply_Click}, {"Close_Click", &U::Close_Click}, {"DestroyObj", &U::DestroyObj}});
    RegisterWithHandlers<MultimediaResultController>("MultimediaResultController",
                                                     {{"Close_Click", &MultimediaResultController::Close_Click},
                                                      {"Destroy", &MultimediaResultController::Destroy}});
    RegisterWithHandlers<LotteryController>("LotteryController", {{"SpinWheelLuck", &LotteryController::SpinWheelLuck},
                                                                  {"ItemAward_Click", &LotteryController::ItemAward_Click},
                                                                  {"BtnClose_Click", &LotteryController::BtnClose_Click},
                                                                  {"InVisible", &LotteryController::InVisible}});
    RegisterWithHandlers<MaketController>("MaketController", {{"ButtonCloseClick", &MaketController::ButtonCloseClick},
                                                              {"Invisible", &MaketController::Invisible}});
    RegisterWithHandlers<ContainerItemProductController>("ContainerItemProductController",
                                                         {{"OnClick", &ContainerItemProductController::OnClick}});
    ComponentRegistry::Register<ProductEfectController>("ProductEfectController");
    using S = StaffHouseControllScript;
    RegisterWithHandlers<S>("StaffHouseControllScript",
                            {{"Staff1_Click", &S::Staff1_Click}, {"Staff2_Click", &S::Staff2_Click}, {"Staff3_Click", &S::Staff3_Click},
                             {"Staff4_Click", &S::Staff4_Click}, {"HireOrTrain_Click", &S::HireOrTrain_Click},
                             {"Exit_Click", &S::Exit_Click}, {"Destroy", &S::Destroy}, {"TextShown", &S::TextShown}});
    ComponentRegistry::Register<VilageResearchController>("VilageResearchController");
    RegisterWithHandlers<PanelHouseController>("PanelHouseController", {{"Close_Click", &PanelHouseController::Close_Click}});
    RegisterWithHandlers<OnClickHouse>("OnClickHouse", {{"OnClick", &OnClickHouse::OnClick}});
}

void AnswerTownCalls() {
    GameCalls::LotterySunday.SetAnswer([] { LotteryController::countSpin = 0; });
    GameCalls::VillageReturnScene.SetAnswer([](const std::string& scene) { VilageResearchController::nameScreenPre = scene; });
}

void ResetTownStatics() {
    TownScenesController::ResetStatics();
    CreatTownScenesController::ResetStatics();
    TownsController::ResetStatics();
    LotteryController::ResetStatics();
    VilageResearchController::ResetStatics();
}

void ForgetTownOfPlay() {
    TownScenesController::isCreat = false;
    TownScenesController::isHelp = false;
    LotteryController::countSpin = 1;
}
