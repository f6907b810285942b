/*
 * Registers the town's state under text names, so that scripts can read it and in a few places
 * write it. Fields of the shared townState are declared directly, while values that live in
 * components (timers, the wheel, the town map) go through closures that look the component up at
 * each read and answer "none" or no value when it is absent. ExposeTownValues is the entry: it
 * declares the scene fields itself and leaves timers, lottery and village to the helpers above it.
 * The names are plain strings, so renaming a member in the code does not change what scripts use.
 */
#include "town/TownValues.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/ProcessValues.hpp"
#include "common/SceneNames.hpp"
#include "platform/Node.hpp"
#include "platform/ValueRegistry.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/LotteryController.hpp"
#include "town/PanelHouseController.hpp"
#include "town/TimerController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownsController.hpp"
#include "town/VillageResearchController.hpp"

using platform::ValueRegistry;
constexpr auto Settable = ProcessValues::Access::Settable;
// The next paid spin's price, in diamonds: it rises by one a spin, and a play has few.
constexpr int kMostSpinPrice = 1'000;
// No research runs longer than the longest play (999 days of 24 seconds).
constexpr ProcessValues::Within<float> kResearchSeconds{0, 24.0f * 999};

using Scenes = TownState::Scenes;
using Village = TownState::Village;
using Survey = TownState::Survey;
using Lottery = TownState::Lottery;

namespace {
// Puts the separator before each value but the first: {3} gives "3", {3, 1} gives "3;1", and an
// empty list gives an empty text. The test on text works because a written number is never empty.
std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ';';
        text += std::to_string(value);
    }
    return text;
}

// Gives one kind of timer its five names, such as kind + ".timeLeft". The closures hold kind by
// value because the registry calls them after this function has returned, when a reference to the
// parameter would dangle.
void ExposeTimer(const std::string& kind) {
    auto field = [kind](const std::string& name, auto get) {
        // The timer is looked up at each read and never stored, since a research can start or end
        // between two reads.
        ValueRegistry::Expose(kind + "." + name, [kind, get]() -> std::string {
            TimerController* timer = TimerController::Running(kind);
            return timer ? ValueRegistry::Format(get(*timer)) : "none";
        });
    };
    // The getter ignores its timer: that one was found at all is the answer, and without one the
    // reader gives "none" like the other fields.
    field("running", [](TimerController&) { return true; });
    field("time", [](TimerController& t) { return t.time; });
    field("timeLeft", [](TimerController& t) { return t.timeLeft; });
    field("isEfect", [](TimerController& t) { return t.isEffect; });
    // Settable, so that a script can bring a long research to its end.
    ValueRegistry::Expose(
        kind + ".timeCount",
        [kind]() -> std::string {
            TimerController* timer = TimerController::Running(kind);
            return timer ? ValueRegistry::Format(timer->timeCount) : "none";
        },
        [kind](const std::string& text) {
            TimerController* timer = TimerController::Running(kind);
            // With no timer running the write yields false before timeCount is touched. Otherwise
            // SetWithin gets the text together with the bounds, 0 to 24 * 999 = 23976 seconds.
            return timer && ProcessValues::SetWithin(text, timer->timeCount, kResearchSeconds);
        },
        kResearchSeconds.Text());
}

void ExposeLottery() {
    // The bounds are given here because countSpin serves directly as the price of a spin.
    ProcessValues::DeclareField("LotteryController.countSpin", townState.lottery, &Lottery::countSpin,
                                ProcessValues::Within<int>{0, kMostSpinPrice});
    ProcessValues::DeclareField("LotteryController.isSpinning", townState.lottery, &Lottery::isSpinning);
    ProcessValues::DeclareField("LotteryController.isCompleteSpin", townState.lottery, &Lottery::isCompleteSpin);
    // Finds the wheel through its popup's node name, so renaming the node "PopupLottery" would
    // turn the three readers below into "none". The closure captures nothing, so each reader can
    // keep its own copy.
    auto lottery = []() -> LotteryController* {
        platform::Node* node = platform::Node::FindByName("PopupLottery");
        return node ? node->GetComponent<LotteryController>() : nullptr;
    };
    // The price is not stored apart: a countSpin of 3 reads as a price of "3" here.
    ValueRegistry::Expose("LotteryController.price", [] { return std::to_string(townState.lottery.countSpin); });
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

// The values come from two parts of townState. isCreate and nameScreenPre belong to village, the
// others to survey, so VillageResearchController::ResetVillage, which replaces survey alone,
// leaves those two as they are.
void ExposeVillage() {
    ProcessValues::DeclareField("VilageResearchController.isCreate", townState.village, &Village::isCreate);
    ProcessValues::DeclareField("VilageResearchController.iDtalKing", townState.survey, &Survey::iDtalKing);
    ProcessValues::DeclareField("VilageResearchController.nameScreenPre", townState.village, &Village::nameScreenPre);
    // The survey's lists: declared for their reset, read by scripts joined ("3;1;4").
    ProcessValues::DeclareField("VilageResearchController.listIDHouseSelected", townState.survey, &Survey::listIDHouseSelected);
    ProcessValues::DeclareField("VilageResearchController.listDenyClick", townState.survey, &Survey::listDenyClick);
    ProcessValues::DeclareField("VilageResearchController.iDFinishTalk", townState.survey, &Survey::iDFinishTalk);
    ProcessValues::DeclareField("VilageResearchController.iDProductResearch", townState.survey, &Survey::iDProductResearch);
    // The readers build the text from the live lists at each call, so a script sees the queue
    // shrink as houses finish their talk.
    ValueRegistry::Expose("VilageResearchController.listIDHouseSelected", [] { return Joined(townState.survey.listIDHouseSelected); });
    ValueRegistry::Expose("VilageResearchController.listDenyClick", [] { return Joined(townState.survey.listDenyClick); });
    // Entry n here belongs with entry n of iDProductResearch: the village clock appends to both
    // lists in the same step.
    ValueRegistry::Expose("VilageResearchController.iDFinishTalk", [] { return Joined(townState.survey.iDFinishTalk); });
    ValueRegistry::Expose("VilageResearchController.iDProductResearch", [] { return Joined(townState.survey.iDProductResearch); });
    ValueRegistry::ExposeIndexed("Village.house", [](int house) -> std::optional<std::string> {
        // An index outside the village has no value at all, which a script can tell apart from a
        // house with an empty state.
        if (house < 0 || house >= TownState::kVillageHouses) return std::nullopt;
        return PanelHouseController::HouseState(house);
    });
}
}  // namespace

void ExposeTownValues() {
    // One assignment puts all of townState back to its defaults, including any member that has no
    // declaration of its own below.
    ProcessValues::ResetOnly("TownState", [] { townState = {}; });
    ProcessValues::DeclareField("TownScenesController.isCreat", townState.scenes, &Scenes::isCreated);
    // TownTutorial::Runs returns this flag, so a script that writes it switches the tutorial's
    // control over house taps on or off.
    ProcessValues::DeclareField("TownScenesController.isHelp", townState.scenes, &Scenes::isHelp, Settable);
    ProcessValues::DeclareField("TownScenesController.townsBusy", townState.scenes, &Scenes::townsBusy);
    ProcessValues::DeclareField("TownScenesController.ListLevelIntroduce", townState.scenes, &Scenes::ListLevelIntroduce);
    ProcessValues::DeclareField("TownScenesController.ListTextIntroduce", townState.scenes, &Scenes::ListTextIntroduce);
    ProcessValues::DeclareField("TownScenesController.ListMutilmediaInfomation", townState.scenes, &Scenes::ListMultimediaInformation);
    ProcessValues::DeclareField("TownScenesController.MaketResearchInforType", townState.scenes, &Scenes::MarketResearchInfoType);
    ProcessValues::DeclareField("TownScenesController.MaketResearchInforTypeEN", townState.scenes, &Scenes::MarketResearchInfoTypeEN);
    ProcessValues::DeclareField("TownScenesController.MaketResearchInforTypeVI", townState.scenes, &Scenes::MarketResearchInfoTypeVI);
    ProcessValues::DeclareField("TownScenesController.ListMaketResearchItem", townState.scenes, &Scenes::ListMarketResearchItem);
    ProcessValues::DeclareField("TownScenesController.ListTechnogyData", townState.scenes, &Scenes::ListTechnologyData);
    ProcessValues::DeclareField("TownScenesController.queuePopup", townState.scenes, &Scenes::queuePopup);
    ProcessValues::DeclareField("TownScenesController.languageTowns", townState.scenes, &Scenes::languageTowns);
    ProcessValues::DeclareField("TownScenesController.languageTownsEN", townState.scenes, &Scenes::languageTownsEN);
    ProcessValues::DeclareField("TownScenesController.languageTownsVI", townState.scenes, &Scenes::languageTownsVI);
    ProcessValues::DeclareField("TownScenesController.languageShown", townState.scenes, &Scenes::languageShown);
    // TownsController::Tap raises this flag when it opens a house's popup.
    ProcessValues::DeclareField("CreatTownScenesController.isDenyContinue", townState, &TownState::isDenyContinue);
    ProcessValues::DeclareField("TownsController.arrayTexttureTown", townState, &TownState::arrayTextureTown);
    ValueRegistry::Expose("TownScenesController.queuePopup.size", [] { return std::to_string(townState.scenes.queuePopup.size()); });
    ValueRegistry::ExposeIndexed("Town.house", [](int house) -> std::optional<std::string> {
        TownsController* town = TownsController::Instance();
        // No value when the town map is not there or the index is out of range. The index is
        // checked here too because HouseState would answer a bad one with an empty text instead of
        // no value.
        if (!town || house < 0 || house >= TownState::kHouses) return std::nullopt;
        return town->HouseState(house);
    });
    // Each kind is the prefix of its value names and also the key that finds the running timer, so
    // the two cannot drift apart.
    for (const auto& kind : {TimerController::kTechnology, TimerController::kMarketResearch, TimerController::kMultimedia})
        ExposeTimer(kind);
    ExposeLottery();
    ExposeVillage();
}
