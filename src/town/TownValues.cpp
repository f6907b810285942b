#include "town/TownValues.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/ProcessValues.hpp"
#include "common/SceneNames.hpp"
#include "platform/Node.hpp"
#include "platform/ValueRegistry.hpp"
#include "town/CreatTownScenesController.hpp"
#include "town/LotteryController.hpp"
#include "town/PanelHouseController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownsController.hpp"
#include "town/VilageResearchController.hpp"

using platform::ValueRegistry;
constexpr auto Settable = ProcessValues::Access::Settable;
// The next paid spin's price, in diamonds: it rises by one a spin, and a play has few.
constexpr int kMostSpinPrice = 1'000;
// No research runs longer than the longest play (999 days of 24 seconds).
constexpr ProcessValues::Within<float> kResearchSeconds{0, 24.0f * 999};

namespace {
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ';';
        text += std::to_string(value);
    }
    return text;
}

void ExposeTimer(const std::string& kind) {
    auto field = [kind](const std::string& name, auto get) {
        ValueRegistry::Expose(kind + "." + name, [kind, get]() -> std::string {
            TimerController* timer = TimerController::Running(kind);
            return timer ? ValueRegistry::Format(get(*timer)) : "none";
        });
    };
    field("running", [](TimerController&) { return true; });
    field("time", [](TimerController& t) { return t.time; });
    field("timeLeft", [](TimerController& t) { return t.timeLeft; });
    field("isEfect", [](TimerController& t) { return t.isEfect; });
    // Settable, so that a script can bring a long research to its end.
    ValueRegistry::Expose(
        kind + ".timeCount",
        [kind]() -> std::string {
            TimerController* timer = TimerController::Running(kind);
            return timer ? ValueRegistry::Format(timer->timeCount) : "none";
        },
        [kind](const std::string& text) {
            TimerController* timer = TimerController::Running(kind);
            return timer && ProcessValues::SetWithin(text, timer->timeCount, kResearchSeconds);
        },
        kResearchSeconds.Text());
}

void ExposeLottery() {
    ProcessValues::Declare("LotteryController.countSpin", LotteryController::countSpin, 1, ProcessValues::Within<int>{0, kMostSpinPrice});
    ProcessValues::Declare("LotteryController.isSpinning", LotteryController::isSpinning, false);
    ProcessValues::Declare("LotteryController.isCompleteSpin", LotteryController::isCompleteSpin, false);
    auto lottery = []() -> LotteryController* {
        platform::Node* node = platform::Node::FindByName("PopupLottery");
        return node ? node->GetComponent<LotteryController>() : nullptr;
    };
    ValueRegistry::Expose("LotteryController.price", [] { return std::to_string(LotteryController::countSpin); });
    ValueRegistry::Expose("LotteryController.iDItemAward", [lottery] {
        LotteryController* wheel = lottery();
        return wheel ? std::to_string(wheel->iDItemAward) : std::string("none");
    });
    ValueRegistry::Expose("LotteryController.countAward", [lottery] {
        LotteryController* wheel = lottery();
        return wheel ? std::to_string(wheel->countAward) : std::string("none");
    });
    ValueRegistry::Expose("LotteryController.isAgain", [lottery] {
        LotteryController* wheel = lottery();
        return wheel ? ValueRegistry::Format(wheel->isAgain) : std::string("none");
    });
}

void ExposeVillage() {
    using V = VilageResearchController;
    ProcessValues::Declare("VilageResearchController.isCreate", V::isCreate, false);
    ProcessValues::Declare("VilageResearchController.iDtalKing", V::iDtalKing, -1);
    ProcessValues::Declare("VilageResearchController.nameScreenPre", V::nameScreenPre, SceneName::Town);
    // The survey's lists: declared for their reset, read by scripts joined ("3;1;4").
    ProcessValues::Declare("VilageResearchController.listIDHouseSelected", V::listIDHouseSelected, {});
    ProcessValues::Declare("VilageResearchController.listDenyClick", V::listDenyClick, {});
    ProcessValues::Declare("VilageResearchController.iDFinishTalk", V::iDFinishTalk, {});
    ProcessValues::Declare("VilageResearchController.iDProductResearch", V::iDProductResearch, {});
    ValueRegistry::Expose("VilageResearchController.listIDHouseSelected", [] { return Joined(V::listIDHouseSelected); });
    ValueRegistry::Expose("VilageResearchController.listDenyClick", [] { return Joined(V::listDenyClick); });
    ValueRegistry::Expose("VilageResearchController.iDFinishTalk", [] { return Joined(V::iDFinishTalk); });
    ValueRegistry::Expose("VilageResearchController.iDProductResearch", [] { return Joined(V::iDProductResearch); });
    ValueRegistry::ExposeIndexed("Village.house", [](int house) -> std::optional<std::string> {
        if (house < 0 || house >= V::kHouses) return std::nullopt;
        return PanelHouseController::HouseState(house);
    });
}
}  // namespace

void ExposeTownValues() {
    using T = TownScenesController;
    ProcessValues::Declare("TownScenesController.isCreat", T::isCreat, false);
    ProcessValues::Declare("TownScenesController.isHelp", T::isHelp, false, Settable);
    ProcessValues::Declare("TownScenesController.townsBusy", T::townsBusy, {});
    ProcessValues::Declare("TownScenesController.ListLevelIntroduce", T::ListLevelIntroduce, {});
    ProcessValues::Declare("TownScenesController.ListTextIntroduce", T::ListTextIntroduce, {});
    ProcessValues::Declare("TownScenesController.ListMutilmediaInfomation", T::ListMutilmediaInfomation, {});
    ProcessValues::Declare("TownScenesController.MaketResearchInforType", T::MaketResearchInforType, {});
    ProcessValues::Declare("TownScenesController.MaketResearchInforTypeEN", T::MaketResearchInforTypeEN, {});
    ProcessValues::Declare("TownScenesController.MaketResearchInforTypeVI", T::MaketResearchInforTypeVI, {});
    ProcessValues::Declare("TownScenesController.ListMaketResearchItem", T::ListMaketResearchItem, {});
    ProcessValues::Declare("TownScenesController.ListTechnogyData", T::ListTechnogyData, {});
    ProcessValues::Declare("TownScenesController.queuePopup", T::queuePopup, {});
    ProcessValues::Declare("TownScenesController.languageTowns", T::languageTowns, {});
    ProcessValues::Declare("TownScenesController.languageTownsEN", T::languageTownsEN, {});
    ProcessValues::Declare("TownScenesController.languageTownsVI", T::languageTownsVI, {});
    ProcessValues::Declare("TownScenesController.languageShown", T::languageShown, {});
    ProcessValues::Declare("CreatTownScenesController.isDenyContinue", CreatTownScenesController::isDenyContinue, false);
    ProcessValues::Declare("TownsController.arrayTexttureTown", TownsController::arrayTexttureTown, {});
    ValueRegistry::Expose("TownScenesController.queuePopup.size", [] { return std::to_string(T::queuePopup.size()); });
    ValueRegistry::ExposeIndexed("Town.house", [](int house) -> std::optional<std::string> {
        TownsController* town = TownsController::Instance();
        if (!town || house < 0 || house >= T::kHouses) return std::nullopt;
        return town->HouseState(house);
    });
    for (const auto& kind : {TimerController::kTechnology, TimerController::kMarketResearch, TimerController::kMultimedia})
        ExposeTimer(kind);
    ExposeLottery();
    ExposeVillage();
}
