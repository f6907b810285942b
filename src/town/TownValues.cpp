#include "town/TownValues.hpp"

#include <optional>
#include <string>
#include <vector>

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
            return timer && ValueRegistry::Parse(text, timer->timeCount);
        });
}

void ExposeLottery() {
    ValueRegistry::ExposeVariable("LotteryController.countSpin", LotteryController::countSpin, true);
    ValueRegistry::ExposeVariable("LotteryController.isSpinning", LotteryController::isSpinning);
    auto lottery = []() -> LotteryController* {
        platform::Node* node = platform::Node::FindByName("PopupLottery");
        return node ? node->GetComponent<LotteryController>() : nullptr;
    };
    ValueRegistry::Expose("LotteryController.price", [] {
        return std::to_string(LotteryController::countSpin);
    });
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
    ValueRegistry::ExposeVariable("VilageResearchController.isCreate", V::isCreate);
    ValueRegistry::Expose("VilageResearchController.listIDHouseSelected", [] { return Joined(V::listIDHouseSelected); });
    ValueRegistry::Expose("VilageResearchController.listDenyClick", [] { return Joined(V::listDenyClick); });
    ValueRegistry::Expose("VilageResearchController.iDFinishTalk", [] { return Joined(V::iDFinishTalk); });
    ValueRegistry::Expose("VilageResearchController.iDProductResearch", [] { return Joined(V::iDProductResearch); });
    ValueRegistry::ExposeVariable("VilageResearchController.nameScreenPre", V::nameScreenPre);
    ValueRegistry::ExposeIndexed("Village.house", [](int house) -> std::optional<std::string> {
        if (house < 0 || house >= V::kHouses) return std::nullopt;
        return PanelHouseController::HouseState(house);
    });
}
}  // namespace

void ExposeTownValues() {
    using T = TownScenesController;
    ValueRegistry::ExposeVariable("TownScenesController.isCreat", T::isCreat);
    ValueRegistry::ExposeVariable("TownScenesController.isHelp", T::isHelp, true);
    ValueRegistry::Expose("TownScenesController.queuePopup.size", [] { return std::to_string(T::queuePopup.size()); });
    ValueRegistry::ExposeIndexed("TownScenesController.townsBusy", [](int house) -> std::optional<std::string> {
        if (house < 0 || house >= T::kHouses) return std::nullopt;
        return ValueRegistry::Format(T::townsBusy[static_cast<size_t>(house)]);
    });
    ValueRegistry::ExposeVariable("CreatTownScenesController.isDenyContinue", CreatTownScenesController::isDenyContinue);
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
