/*
 * Plays one mission from its start to the result dialog and reports how it went. Play starts the
 * mission, then repeats rounds through the scenes until the hands stop or the Mission scene is
 * loaded, and reads the result last. Watch is handed to the hands as a callback, so the end of the
 * game, the day the targets were met and the early-finish question are handled in the middle of
 * whatever a round is doing. Start has to come before the rounds, since it sets the day count and
 * the frame limit that Watch relies on.
 */
#include "GoodPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/DialogResult.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreState.hpp"
#include "support/StartScene.hpp"

#include "BotHands.hpp"
#include "FactoryHand.hpp"
#include "FarmHand.hpp"
#include "SimpleRules.hpp"
#include "StoreHand.hpp"
#include "TownHand.hpp"

namespace balance {

namespace {
constexpr float kEarlyBonusPerDay = 200;
// What a customer still to come brings on average: a price of 70 to 83, less the farm's share,
// and not every one is served (measured over the last days of the first twenty missions).
constexpr float kIncomePerCustomer = 45;
// A customer served from what is already on the shelves pays the whole price: it is made.
constexpr float kPriceFromStock = 75;
constexpr int kFramesPerSecond = 60;
const std::string kAskOk = "AudioControl/DialogAskResult/Main/Ok";
const std::string kAskCancel = "AudioControl/DialogAskResult/Main/Cancel";
}  // namespace

// The values follow the field order of PlayStyle, and fields left out keep their defaults. This
// player never looks away and spends 3 seconds in the store each round.
PlayStyle GoodPlayer::Good() { return {"good", 0, 3}; }
PlayStyle GoodPlayer::Careless() { return {"careless", 60, 0}; }
PlayStyle GoodPlayer::Idle() { return {"idle", 0, 0, false, false}; }
PlayStyle GoodPlayer::Simple() { return {"simple", 0, 0, true, true, true, false}; }

PlayStyle GoodPlayer::PlayingToTheEnd(PlayStyle style) {
    style.name += "-to-the-end";
    style.takesEarlyFinish = false;
    return style;
}

float GoodPlayer::CustomersStillToComeShare(float playLeft) {
    struct Phase {
        float from, to, share;
    };
    // The ranges join without gaps from 1.0 down to 0.05 and the shares add up to 1, so a full
    // play gives the whole crowd.
    constexpr Phase kPhases[] = {{0.8f, 1.0f, 0.15f}, {0.6f, 0.8f, 0.2f}, {0.4f, 0.6f, 0.3f}, {0.05f, 0.4f, 0.35f}};
    float share = 0;
    for (const Phase& phase : kPhases) {
        // The clamp gives a phase still ahead its full width, a finished one 0 and the running one
        // its remainder. With 0.7 of the play left the second phase is half over: 0.1 + 0.3 + 0.35
        // = 0.75.
        float overlap = std::clamp(playLeft, phase.from, phase.to) - phase.from;
        share += phase.share * overlap / (phase.to - phase.from);
    }
    return share;
}

// A tie goes to the early finish. With 3 days left, 10 customers to come and 4 products in stock,
// the bonus is 600 against 4 * 75 + 6 * 45 = 570, so finishing pays.
bool GoodPlayer::EarlyFinishPays(int daysLeft, float customersToCome, int productsInStock) {
    // Stock beyond the number of customers adds nothing, as nobody would be left to buy it.
    float fromStock = std::min(customersToCome, static_cast<float>(std::max(0, productsInStock)));
    float playingOn = fromStock * kPriceFromStock + (customersToCome - fromStock) * kIncomePerCustomer;
    return static_cast<float>(daysLeft) * kEarlyBonusPerDay >= playingOn;
}

PlayResult GoodPlayer::Play(int mission) {
    result_ = PlayResult{};
    result_.mission = mission;
    // Day 1 is the first day of play, so starting from 0 makes the first day traced as well.
    tracedDay_ = 0;
    BotHands hands(driver_, [this] { return Watch(); });
    if (!Start(mission, hands)) return result_;
    while (!hands.Stopped()) {
        if (style_.acts)
            Round(hands);
        else
            hands.Wait(CommonObjectScript::kSecondsPerDay);
        if (style_.idleSeconds > 0) hands.Wait(style_.idleSeconds);
        if (platform::SceneManager::LoadedSceneName() == "Mission") break;
    }
    ReadResult();
    return result_;
}

bool GoodPlayer::Start(int mission, BotHands& hands) {
    std::string answer = driver_.Execute("mission " + std::to_string(mission));
    if (answer.rfind("error", 0) == 0) return false;
    result_.days = missionState.records.targetCommon.maxTime;
    // An absolute frame number, because the frame count runs on from earlier plays. It allows
    // three days more than the mission has: 23 days' worth of frames for a mission of 20.
    frameLimit_ =
        platform::Time::state.frameCount + (result_.days + 3) * static_cast<int>(CommonObjectScript::kSecondsPerDay) * kFramesPerSecond;
    std::string first = testsupport::MissionStartScene();
    // Gives loading at most 600 frames, ten seconds. Should the scene not have come up by then,
    // the final check returns false and Play hands back a result that never ended.
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        if (platform::SceneManager::LoadedSceneName() == first && hands.Get("LoadingScene.show") == "false") break;
        driver_.Step(1);
    }
    hands.Wait(0.5f);
    const std::string newItems = "CommonObject/NewItemsPopup/Main/Ok";
    if (hands.Exists(newItems)) {
        hands.Tap(newItems);
        hands.Wait(0.5f);
    }
    return platform::SceneManager::LoadedSceneName() == first;
}

void GoodPlayer::Round(BotHands& hands) {
    if (style_.simpleRules) {
        SimpleRules(hands).Round();
        return;
    }
    TownHand town(hands);
    if (platform::SceneManager::LoadedSceneName() == "Town") town.CloseResults();
    // The factory first: its first visit sets up the machines and the recipes the plan reads.
    if (hands.GoTo("Factory")) FactoryHand(hands).Round();
    if (hands.GoTo("Farm")) FarmHand(hands).Round();
    // The second visit can queue products from materials the harvest has just brought in.
    if (hands.GoTo("Factory")) FactoryHand(hands).Round();
    if (town.HasErrand() && hands.GoTo("Town")) town.Round();
    if (style_.storeSeconds > 0 && hands.GoTo("Store")) StoreHand(hands).Round(style_.storeSeconds);
}

// Counts up from the days left: in a mission of 20 days, 20 left is day 1 and 1 left is day 20.
int GoodPlayer::DayOfPlay() const { return result_.days - static_cast<int>(levelState.maxTimeOfMission) + 1; }

bool GoodPlayer::Watch() {
    if (levelState.isEndGame) return true;
    // The test for a negative value keeps the first day, even if the list is completed again
    // later.
    if (frontendState.taskList.complete && result_.dayMet < 0) result_.dayMet = DayOfPlay();
    if (trace_ && DayOfPlay() != tracedDay_) TraceDay();
    if (levelState.isViewComplete && driver_.Exists(kAskOk)) AnswerEarlyFinish();
    // The end flag is read a second time because the answer to the early-finish question may just
    // have ended the game.
    return levelState.isEndGame || platform::Time::state.frameCount > frameLimit_;
}

// Steps the driver directly and not through the hands, whose steps call Watch and would lead back
// here.
void GoodPlayer::AnswerEarlyFinish() {
    driver_.StepSeconds(0.6f);  // the question pops in
    int daysLeft = static_cast<int>(levelState.maxTimeOfMission);
    // Bonus customers count in full, regular ones by the share still to come. With 2 bonus
    // customers, 40 regular ones and 0.4 of the play left, that is 2 + 40 * 0.35 = 16.
    float toCome = static_cast<float>(storeState.arrivals.bonusCustomer);
    if (ShopCenterScript* shop = ShopCenterScript::Instance())
        toCome += static_cast<float>(storeState.arrivals.maxCustomer) * CustomersStillToComeShare(shop->valpercent);
    int stock = 0;
    for (int count : levelState.arrayProducts) stock += count;
    bool finish = style_.takesEarlyFinish && (!style_.weighsEarlyFinish || EarlyFinishPays(daysLeft, toCome, stock));
    driver_.Tap(finish ? kAskOk : kAskCancel);
    driver_.StepSeconds(0.6f);
    // The tap alone is not enough: the flag is set only if the game really ended after it.
    result_.finishedEarly = finish && levelState.isEndGame;
}

// A play stopped by the frame limit leaves the defaults in place, so ended stays false and no
// target rows are read.
void GoodPlayer::ReadResult() {
    if (!levelState.isEndGame) return;
    driver_.StepSeconds(1.5f);
    DialogResult* dialog = DialogResult::Find();
    result_.ended = dialog != nullptr;
    result_.targetsMet = frontendState.taskList.complete;
    result_.money = levelState.dollar;
    result_.stars = dialog ? dialog->star : 0;
    ReadTargetRows();
}

void GoodPlayer::TraceDay() {
    tracedDay_ = DayOfPlay();
    std::string line = "day " + std::to_string(tracedDay_) + ": " + std::to_string(levelState.dollar) + " $, materials";
    for (int count : levelState.arrayMaterials) line += " " + std::to_string(count);
    line += ", products";
    for (int count : levelState.arrayProducts) line += " " + std::to_string(count);
    // This reader gets an empty callback, since TraceDay itself runs inside Watch.
    BotHands reader(driver_, {});
    int rows = std::atoi(reader.Get("DialogTask.rows").c_str());
    for (int row = 0; row < rows; ++row) line += " | " + reader.Get("DialogTask.row[" + std::to_string(row) + "]");
    trace_(line);
}

void GoodPlayer::ReadTargetRows() {
    // A row reads "text|current/target|ticked" (or "open").
    BotHands reader(driver_, {});
    int rows = std::atoi(reader.Get("DialogTask.rows").c_str());
    for (int row = 0; row < rows; ++row) {
        std::string text = reader.Get("DialogTask.row[" + std::to_string(row) + "]");
        auto first = text.find('|'), last = text.rfind('|');
        // A row needs two separate bars. "Sell bread|3/5|open" adds "Sell bread" to the targets
        // and "Sell bread 3/5" to the unmet ones.
        if (first == std::string::npos || last == first) continue;
        result_.targets += (result_.targets.empty() ? "" : "; ") + text.substr(0, first);
        if (text.substr(last + 1) == "ticked") continue;
        result_.unmet += (result_.unmet.empty() ? "" : "; ") + text.substr(0, first) + " " + text.substr(first + 1, last - first - 1);
    }
}

}  // namespace balance
