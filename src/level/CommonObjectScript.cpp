/*
 * Runs the level frame that stays over the changing scenes of one play: the day clock, money,
 * stars, place buttons and the end of the play. Awake claims the single kept frame and resets the
 * shared levelState; Start then finds the widgets and settles days, money and star target before
 * the power-ups build on them. Update redraws what changed, runs the clock and the icon pulses,
 * and handles the back key. Money lives in levelState.dollar with a copy in
 * targetCommon.currentNumber, and code that cannot reach the frame raises isChangedDollar so the
 * next Update redraws it. When the days reach 0 the clock leads through TimeOut to EndPlay.
 */
#include "level/CommonObjectScript.hpp"

#include <cmath>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "common/KeptOnce.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TemplateNames.hpp"
#include "common/TextKeys.hpp"
#include "level/IconWeatherController.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/PanelConfirmExitController.hpp"
#include "level/StorageController.hpp"
#include "level/WarningTextView.hpp"
#include "mission/MissionState.hpp"
#include "mission/StartScene.hpp"
#include "platform/Animator.hpp"
#include "platform/Application.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/DataError.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// The frame of the running play. Static methods reach it through Instance and have to allow for
// null, since no frame is held before Awake claims one or after OnDestroy releases it.
KeptOnce<CommonObjectScript> kept;

// Command buttons in the order the controller enables them.
constexpr const char* kCommandButtons[] = {"Btn_City",  "Btn_Shop",    "Btn_Factory", "Btn_Farm",
                                           "Btn_Pause", "Btn_Diamond", "Btn_Task",    "Btn_Storage"};
// Place buttons by their Button number.
constexpr const char* kPlaceButtons[] = {"Btn_Farm", "Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Storage", "Btn_Result"};

constexpr platform::Color kEnabledTint{1, 1, 1, 1};
constexpr platform::Color kDisabledTint{0.45f, 0.45f, 0.45f, 1};

bool Vietnamese() { return LanguageTables::IsVietnamese(profileState.player.language); }
std::string Text(const char* key) { return LanguageTables::TextIn(Vietnamese(), key); }

// Only the weather itself counts, not its "sap " forecast: "mua" gives true, "sap mua" and "may"
// give false.
bool BigWeather(const std::string& weather) { return weather == "nang" || weather == "mua" || weather == "tuyet"; }

// The first-play diamonds of the guided missions.
int GuideDiamonds(int mission) {
    switch (mission) {
        case 1: return 2;
        case 3: return 1;
        case 8: return 2;
        case 11: return 3;
        case 15: return 1;
        default: return 0;
    }
}
}  // namespace

void CommonObjectScript::ResetHidden() { kept.Reset(); }

CommonObjectScript* CommonObjectScript::Instance() { return kept.Get(); }

bool CommonObjectScript::FirstPlay() const { return levelState.isGuide; }

void CommonObjectScript::Awake() {
    GetNode().tag = "CommonObject";
    // A newly loaded place brings its own frame; the one holding the running play stays.
    if (!kept.Claim(*this)) {
        // Start, Update and OnApplicationPause return early on this flag. Otherwise a second frame
        // would set money, days and stars back to their starting values in the middle of a play.
        duplicate_ = true;
        return;
    }
    // The handler captures this, so OnDestroy has to clear it before the frame is gone.
    platform::Application::SetCloseHandler([this] { return AskBeforeClosing(); });
    // The ticker's queue outlives scene changes, but not a play: a new play starts without old warnings.
    levelState.warnings = {};
    for (const char* name : kCommandButtons) buttonsCommon_.emplace_back(GetNode().FindRequired(name));
    for (size_t i = 0; i < arrayButton_.size(); ++i) arrayButton_[i] = GetNode().FindRequired(kPlaceButtons[i]);
    levelState.isEndGame = false;
    levelState.isPlayOver = false;
    levelState.indexGuide = 1;
    int mission = profileState.player.mission;
    auto& guided = profileState.player.guidedLevels;
    // A list shorter than the mission number means the mission has no entry yet, so its tutorial
    // is on. With 3 entries and mission 5 the list grows to 5, and entries 3 and 4 start as false.
    if (static_cast<int>(guided.size()) < mission) {
        guided.resize(static_cast<size_t>(mission), false);
        levelState.isGuide = true;
    } else {
        levelState.isGuide = mission >= 1 && !guided[static_cast<size_t>(mission - 1)];
    }
    // A play that does not start in scene 1 counts as having left the farm, so Update makes its
    // farm check as soon as another scene is loaded.
    levelState.isLeavedFarm = missionState.records.targetCommon.startScene != 1;
    weatherDay = mission == 9 ? "nang" : "may";
    levelState.arrayMaterials.fill(0);
    levelState.arrayProducts.fill(0);
    StorageController::ResetMemory();
    levelState.rewardCustomerRate = 0;
    if (int start = missionState.records.targetCommon.startScene; start != 1) GameCalls::VillageReturnScene(StartSceneName(start));
}

void CommonObjectScript::FindFrame() {
    std::vector<platform::Label*> labels;
    std::vector<Node*> stack;
    if (Node* frame = GetNode().FindRequired("FrameObject")) stack.push_back(frame);
    // The frame's labels in tree order: weekday, days left, money, diamonds.
    while (!stack.empty() && labels.size() < labelsInCommon_.size()) {
        Node* node = stack.back();
        stack.pop_back();
        if (auto* label = node->GetComponent<platform::Label>()) labels.push_back(label);
        // Children go onto the stack in reverse, so the first child is popped first and the walk
        // follows the tree from top to bottom. SetLabel's fixed indexes 0 to 3 depend on this
        // order; moving a label in the frame's tree changes which text it receives.
        for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) stack.push_back(it->get());
    }
    for (size_t i = 0; i < labels.size(); ++i) labelsInCommon_[i] = labels[i];
    // A missing node or component leaves a null pointer here. The code that uses these sprites and
    // bars checks for null, so the level still runs without that picture.
    auto sprite = [this](const char* path) {
        Node* node = GetNode().FindRequired(path);
        return node ? node->GetComponent<platform::Sprite>() : nullptr;
    };
    auto bar = [this](const char* path) {
        Node* node = GetNode().FindRequired(path);
        return node ? node->GetComponent<platform::ProgressBar>() : nullptr;
    };
    btnStorage_ = sprite("Btn_Storage");
    starIcon_ = sprite("FrameObject/Fr_star/icon_star");
    starBar_ = bar("FrameObject/Fr_star/thanh_star");
    coinIcon_ = sprite("FrameObject/Fr_dollar/icon_dollar");
    clockBar_ = bar("FrameObject/Fr_days/thanh_clock");
    iconWeather_ = GetNode().FindRequired("FrameObject/Fr_weather/icon_weather");
    panelPause_ = GetNode().FindRequired("PanelPause");
    panelChangeDolar_ = GetNode().FindRequired("PanelChangeDolar");
    panelStorage_ = GetNode().FindRequired("PanelStorage");
    playOver_ = GetNode().FindRequired("PlayOver");
}

void CommonObjectScript::ShowWeather() {
    Node* icon = iconWeather_.Get();
    if (!icon) return;
    if (auto* picture = icon->GetComponent<platform::Sprite>()) picture->SetImage(IconWeatherController::Picture(weatherDay));
    IconWeatherController::SetScale(BigWeather(weatherDay));
}

void CommonObjectScript::Start() {
    if (duplicate_) return;
    languageSeen_ = LanguageTables::state.version;
    FindFrame();
    ShowWeather();
    int mission = profileState.player.mission;
    // The first play of mission 7 opens on weekday 7; its first Nextday counts to 8, which wraps
    // to 1.
    levelState.idDay = FirstPlay() && mission == 7 ? 7 : 1;
    int days = missionState.records.targetCommon.maxTime;
    levelState.maxTimeOfMission = static_cast<float>(days);
    if (missionState.powerUps.MoreTime) levelState.maxTimeOfMission = DaysWithMoreTime(days);
    targetStar = missionState.records.targetCommon.targetCustomerRate;
    SetLabel(0, GetNameDay(levelState.idDay));
    SetLabel(1, DaysLeftText(levelState.maxTimeOfMission));
    currentStar = 0;
    if (starBar_) starBar_->value = 0;
    levelState.dollar = missionState.records.targetCommon.startMoney;
    missionState.records.targetCommon.currentNumber = levelState.dollar;
    // A popup that was built sets isOpennew, which keeps RunClock from being called, so no day
    // passes behind it while the flag is set.
    if (!missionState.records.itemsInNew.empty()) CallNewItem();
    SetLabel(2, MoneyText(levelState.dollar));
    SetLabel(3, MoneyText(profileState.player.diamond));
    // The star target is settled before the power-ups: "Fill Rate Meter" fills 40 % of the meter
    // the player sees, also when the mission has no rating target of its own.
    if (targetStar == 0) targetStar = 4 * missionState.records.targetCommon.maxCustomer;
    // Has to come after the money, the star count, the star target and the widgets are set,
    // because it adds shares of those values and draws them. With no target and 20 customers the
    // target becomes 80, and the meter power-up adds 32 stars.
    CheckItemPowerUp();
    StartBackgroundMusic();
    isPlayHetGio = false;
}

void CommonObjectScript::StartBackgroundMusic() {
    // Every music track is levelled to one loudness, so the level's music plays at the menu's
    // volume: going into a level does not drop the music by half its loudness or more.
    constexpr float kVolume = 1.0f;
    // The remainder plus 1 gives a track number from 1 to kLevelMusicTracks, matching file names
    // that count from 1.
    int track = platform::Random::Range(0, 1249) % SoundName::kLevelMusicTracks + 1;
    AudioControl::DPlayMusicInstance(SoundName::LevelMusicPrefix + std::to_string(track), true, true, kVolume);
}

void CommonObjectScript::CheckItemPowerUp() {
    // Half of the starting money in whole numbers: 501 adds 250. It goes through AddDollar so that
    // the record and the label follow.
    if (missionState.powerUps.MoreMoney) AddDollar(levelState.dollar / 2);
    // The cast drops any fraction: a target of 52 gives 20.8 and adds 20. AddStar also counts
    // these stars in the mission record and the achievement, just like earned ones.
    if (missionState.powerUps.FillRateMeter) AddStar(static_cast<int>(targetStar * 0.4));
    const int mission = profileState.player.mission;
    if (FirstPlay() && !VariableSystem::GuideBonusPaid(mission)) {
        // The first play's bonus and the mark that it was given are one change, so it is paid once,
        // also when the player leaves the tutorial and plays it again from its start.
        platform::Preferences::Transaction firstPlay;
        // The mark is set even when GuideDiamonds gives 0, so such a mission also passes this
        // branch once.
        VariableSystem::MarkGuideBonusPaid(mission);
        if (int diamonds = GuideDiamonds(mission)) {
            VariableSystem::AddDiamond(diamonds);
            // Diamonds the player did not act for would otherwise rise unexplained.
            platform::Application::ShowToast(
                LanguageTables::TextWithNumber(Vietnamese(), TextKey::First_play_diamonds, std::to_string(diamonds)), true);
        }
    }
}

void CommonObjectScript::Update() {
    if (duplicate_) return;
    // Set by AddDollarStatic and Pay. Several changes in one frame cost a single redraw.
    if (levelState.isChangedDollar) {
        SetLabel(2, MoneyText(levelState.dollar));
        levelState.isChangedDollar = false;
    }
    if (VariableSystem::TakeDiamondChange()) SetLabel(3, MoneyText(profileState.player.diamond));
    if (languageSeen_ != LanguageTables::state.version) {
        // The settings of the pause panel switched the language.
        languageSeen_ = LanguageTables::state.version;
        SetLabel(0, GetNameDay(levelState.idDay));
        // At 0 the label holds the time-out text, which a days-left text must not replace.
        if (levelState.maxTimeOfMission > 0) SetLabel(1, DaysLeftText(levelState.maxTimeOfMission));
    }
    // GoTo raises the flag while the farm is still the loaded scene, so this waits until another
    // scene has replaced it. Clearing the flag makes the check run once for each departure, and
    // the warning then appears on the button of a farm the player is no longer looking at.
    if (levelState.isLeavedFarm && platform::SceneManager::LoadedSceneName() != SceneName::Farm) {
        GetNode().position = {};
        levelState.isLeavedFarm = false;
        if (GameCalls::FarmNeedsWarning()) WarningVisible(Farm);
    }
    // The days stop with the result: an early finish must not run on into another day.
    if (!isOpennew && !levelState.isGuide && !levelState.isEndGame && levelState.maxTimeOfMission > 0) RunClock();
    RunPulses();
    HandleBackKey();
}

// Advances the day in game time. Update calls it only with no popup holding isOpennew, no
// tutorial, no finished game and at least part of a day left, so time stands still in all of those
// cases.
void CommonObjectScript::RunClock() {
    countTimeOneDay += platform::Time::state.deltaTime;
    // The bar empties as the day passes: 1 at its start, 0 at its end.
    if (clockBar_) clockBar_->value = 1 - countTimeOneDay / kSecondsPerDay;
    if (countTimeOneDay >= kSecondsPerDay) {
        Nextday();
        weatherDay = GetNextDay(weatherDay);
        // The part of the frame beyond the day's end is not carried over, so one call ends at most
        // one day.
        countTimeOneDay = 0;
        ShowWeather();
    }
    // Sounds once, 14 seconds into the last day. It has to follow the reset above: when Nextday
    // has just made the count 1, the old day's time would otherwise set the sound off at once.
    if (levelState.maxTimeOfMission == 1 && countTimeOneDay >= 14 && !isPlayHetGio) {
        AudioControl::DPlaySound(SoundName::HetGio);
        isPlayHetGio = true;
    }
}

// Shrinks an enlarged icon back to its resting width. The time is a count of frames, not seconds,
// and drops by 1 on each call. Height loses the same step as width, but only the width is tested
// against the resting size.
void CommonObjectScript::Pulse(platform::Sprite* sprite, float& time, float restWidth, float step) {
    if (time <= 0) return;
    time -= 1;
    if (sprite && sprite->width > restWidth) {
        sprite->width -= step;
        sprite->height -= step;
    }
}

void CommonObjectScript::RunPulses() {
    Pulse(btnStorage_, storageActiveTime, 118, 2);
    Pulse(starIcon_, starActiveTime, 62, 1);
    Pulse(coinIcon_, coinActiveTime, 62, 1);
}

// The numbers here and in RunPulses belong together: from 168 to 118 in steps of 2 takes exactly
// 25 frames, and the height ends at 120. A shorter time would stop the pulse early and leave the
// button too large. Calling this again during a pulse restarts it at full size.
void CommonObjectScript::Storage_Active() {
    storageActiveTime = 25;
    if (btnStorage_) {
        btnStorage_->width = 168;
        btnStorage_->height = 170;
    }
}

// Same rule as the storage button: 82 down to 62 in steps of 1 takes the 20 frames set here.
void CommonObjectScript::Star_Active() {
    starActiveTime = 20;
    if (starIcon_) starIcon_->width = starIcon_->height = 82;
}

void CommonObjectScript::Coin_Active() {
    coinActiveTime = 20;
    if (coinIcon_) coinIcon_->width = coinIcon_->height = 82;
}

void CommonObjectScript::Nextday() {
    levelState.maxTimeOfMission -= 1;
    // The exact comparison works because the count is a whole number that falls by 1. A count such
    // as 4.5 would go from 0.5 to -0.5 and pass 0 without ending the play, which is why
    // DaysWithMoreTime rounds to whole days.
    if (levelState.maxTimeOfMission == 0) {
        TimeOut();
    } else {
        SetLabel(1, DaysLeftText(levelState.maxTimeOfMission));
        if (levelState.maxTimeOfMission < 7) SetLabelColor(1, 1, 0, 0);
    }
    levelState.idDay += 1;
    // The colour stays on the label until it is changed, so day 7 turns it red and the wrap from 8
    // to 1 has to turn it yellow again.
    if (levelState.idDay == 7) {
        GameCalls::LotterySunday();
        SetLabelColor(0, 1, 0, 0);
    } else if (levelState.idDay == 8) {
        levelState.idDay = 1;
        SetLabelColor(0, 1, 1, 0);
    }
    // Named after the wrap, so GetNameDay is not handed 8.
    SetLabel(0, GetNameDay(levelState.idDay));
    // Every finished day counts, including the one that has just ended the play through TimeOut.
    DialogAchievement::AddDataAchievement(21, 1);
}

void CommonObjectScript::TimeOut() {
    SetLabel(1, Text(TextKey::Time_out));
    platform::Log::Info("mission {} timed out with {} money", profileState.player.mission, levelState.dollar);
    EndPlay();
}

// Ends the play once. isPlayOver stays set until the frame is destroyed or a new one starts a
// play, so a second call does not show the result again.
void CommonObjectScript::EndPlay() {
    if (levelState.isPlayOver) return;
    levelState.isPlayOver = true;
    // Until the result takes the player on, the pause panel is the way back to the map.
    SetActiveButton(false, false, false, false, false, false, true, false);
    // The result button is not among kCommandButtons, so SetActiveButton does not reach it and it
    // is switched off separately.
    if (Node* result = arrayButton_[Result].Get())
        if (auto* button = result->GetComponent<platform::Button>()) button->isEnabled = false;
    CloseStorage();
    GameCalls::CollapseFactoryPopups();
    // A shade over the places under the frame: their controls take no more presses.
    if (Node* cover = playOver_.Get()) cover->SetActive(true);
    GameCalls::ShowResult();
}

// A forecast is always followed by its own weather: the four characters of "sap " are cut off, so
// "sap mua" becomes "mua". After any other day one of four outcomes is drawn, three forecasts or
// "may". The draw itself therefore does not bring "nang", "mua" or "tuyet" without a day's notice.
std::string CommonObjectScript::GetNextDay(const std::string& today) {
    if (today.rfind("sap ", 0) == 0) return today.substr(4);
    switch (platform::Random::Range(0, 1249) % 4) {
        case 2: return "sap mua";
        case 1: return "sap nang";
        case 3: return "sap tuyet";
        default: return "may";
    }
}

std::string CommonObjectScript::GetNameDay(int id) const {
    // An id outside 1 to 7 would read beyond the weekday table, so it is logged and shown as day
    // 1.
    if (id < 1 || id > 7) {
        platform::Log::Error("---------------------WEEKDAY {}----------------------", id);
        id = 1;
    }
    return Text(TextKey::Weekdays[static_cast<size_t>(id - 1)]);
}

std::string CommonObjectScript::DaysLeftText(float days) {
    return LanguageTables::TextWithNumber(Vietnamese(), days == 1 ? TextKey::Day_to_go : TextKey::Days_to_go, fmt::format("{}", days));
}

// One and a half times the days, rounded up to a whole number because Nextday waits for exactly 0:
// 6 gives 9, while 5 gives 7.5 and then 8.
float CommonObjectScript::DaysWithMoreTime(int days) {
    const float longer = static_cast<float>(days) * 1.5f;
    return days % 2 == 0 ? longer : longer + 0.5f;
}

std::string CommonObjectScript::MoneyText(long long value) { return DString::ConvertString(value); }

void CommonObjectScript::SetLabel(int index, const std::string& text) {
    // FindFrame leaves an entry null when the frame has too few labels; the text is then dropped
    // without an error.
    if (auto* label = labelsInCommon_[static_cast<size_t>(index)]) label->SetText(text);
}

void CommonObjectScript::SetLabelColor(int index, float r, float g, float b) {
    if (auto* label = labelsInCommon_[static_cast<size_t>(index)]) label->color = {r, g, b, 1};
}

// Changes the money and draws it at once. Every change has to write currentNumber as well, or the
// mission record falls behind the money shown.
void CommonObjectScript::AddDollar(int amount) {
    levelState.dollar += amount;
    missionState.records.targetCommon.currentNumber = levelState.dollar;
    SetLabel(2, MoneyText(levelState.dollar));
}

// Touches shared state only, so it also works while no frame exists; the flag leaves the drawing
// to the next Update.
void CommonObjectScript::AddDollarStatic(int amount) {
    levelState.dollar += amount;
    missionState.records.targetCommon.currentNumber = levelState.dollar;
    levelState.isChangedDollar = true;
}

void CommonObjectScript::AddDiamond(int diamonds) { VariableSystem::AddDiamond(diamonds); }

// Takes the price if the money is enough and returns true. Otherwise beforeOffer runs first, then
// the exchange panel opens for the missing amount, and the result is false. The purchase is not
// repeated after an exchange: the caller has to call Pay again. Without a frame the payment still
// works, but no panel is offered.
bool CommonObjectScript::Pay(int price, const std::function<void()>& beforeOffer) {
    const Payment payment = TakeMoney(levelState, price);
    CommonObjectScript* level = Instance();
    if (payment.paid) {
        missionState.records.targetCommon.currentNumber = levelState.dollar;
        if (level) level->SetLabel(2, MoneyText(levelState.dollar));
        levelState.isChangedDollar = true;
        return true;
    }
    if (beforeOffer) beforeOffer();
    if (level) level->ChangeDolar(payment.shortfall);
    return false;
}

void CommonObjectScript::AddStar(int star) {
    int old = currentStar;
    currentStar += star;
    // The reward rate is worked out only if the count before this call was below the target. For a
    // target of 50, reaching 39 gives 0, 40 is exactly 0.8 and gives 1, and 50 gives 2.
    if (old < targetStar) {
        if (currentStar >= targetStar)
            levelState.rewardCustomerRate = 2;
        else if (static_cast<double>(currentStar) / targetStar >= 0.8)
            levelState.rewardCustomerRate = 1;
        else
            levelState.rewardCustomerRate = 0;
    }
    // A target of 0 or less shows a full meter, which also keeps the division from running with 0.
    if (starBar_)
        starBar_->value =
            currentStar >= targetStar || targetStar <= 0 ? 1.0f : static_cast<float>(currentStar) / static_cast<float>(targetStar);
    missionState.records.targetCommon.currentLevel += star;
    DialogAchievement::AddDataAchievement(20, star);
}

void CommonObjectScript::ChangeDolar(int moneyNeeded) {
    GameCalls::CollapseFactoryPopups();
    // Stops the day clock while the player decides; the missing amount is left in
    // coinNeedForExchange.
    isOpennew = true;
    coinNeedForExchange = moneyNeeded;
    if (Node* panel = panelChangeDolar_.Get()) panel->SetActive(true);
}

// buttonName must be one of the Button numbers, because it indexes arrayButton_ directly. The
// button stays in its warning state until another animation such as the one in WarningInvisible
// replaces it.
void CommonObjectScript::WarningVisible(int buttonName) {
    AudioControl::DPlaySound(SoundName::CanhBaoButton);
    if (Node* button = arrayButton_[static_cast<size_t>(buttonName)].Get())
        if (auto* animator = button->GetComponent<platform::Animator>()) animator->Play("Active");
}

void CommonObjectScript::WarningInvisible(int buttonName) {
    if (Node* button = arrayButton_[static_cast<size_t>(buttonName)].Get())
        if (auto* animator = button->GetComponent<platform::Animator>()) animator->Play("Nomal");
}

void CommonObjectScript::ResultButtonVisible() {
    if (Node* button = arrayButton_[Result].Get()) button->SetActive(true);
}

void CommonObjectScript::SetActiveButton(bool farm, bool factory, bool shop, bool city, bool storage, bool task, bool pause, bool diamond) {
    // buttonsCommon is city, shop, factory, farm, pause, diamond, task, storage.
    const bool clickable[] = {city, shop, factory, farm, pause, diamond, task, storage};
    for (size_t i = 0; i < buttonsCommon_.size(); ++i)
        if (Node* node = buttonsCommon_[i].Get()) {
            if (auto* button = node->GetComponent<platform::Button>()) button->isEnabled = clickable[i];
            // A button that takes no tap looks it: greyed, so the one left to use stands out.
            if (auto* picture = node->GetComponent<platform::Sprite>()) picture->color = clickable[i] ? kEnabledTint : kDisabledTint;
        }
}

// Clearing isGuide lets the clock, the back key and the pause on losing focus work again in this
// play. The stored mark is what Awake reads, so a later play of the mission starts without the
// tutorial.
void CommonObjectScript::CompleteGuide() {
    levelState.isGuide = false;
    levelState.indexGuide = -1;
    MarkGuided(profileState.player.mission);
}

// Switches off all eight command buttons, even pause; EndGuide is the counterpart that switches
// them all on again.
void CommonObjectScript::StartGuide() {
    levelState.isGuide = true;
    if (CommonObjectScript* level = Instance()) level->SetActiveButton(false, false, false, false, false, false, false, false);
}

void CommonObjectScript::EndGuide() {
    CompleteGuide();
    if (CommonObjectScript* level = Instance()) level->SetActiveButton(true, true, true, true, true, true, true, true);
}

// Missions count from 1 and entries from 0: mission 5 sets entry 4, after growing the list to 5 if
// it is shorter. A number below 1 changes no entry, but the guide state is still saved.
void CommonObjectScript::MarkGuided(int mission) {
    if (mission >= 1) {
        auto& guided = profileState.player.guidedLevels;
        if (static_cast<int>(guided.size()) < mission) guided.resize(static_cast<size_t>(mission), false);
        guided[static_cast<size_t>(mission - 1)] = true;
    }
    VariableSystem::SaveGuide();
}

int CommonObjectScript::GetMaxCustomer(int) const { return missionState.records.targetCommon.maxCustomer; }

void CommonObjectScript::CallNewItem() {
    // A popup that cannot be built must not keep the level from starting.
    try {
        Node* popup = platform::SceneLoader::Instantiate(TemplateName::PanelNewItem, &GetNode());
        // HandleBackKey and FoldSidePanels look the popup up by this name, so all three places
        // must agree.
        popup->name = "NewItemsPopup";
        // Set only after the popup exists. If building it throws, the flag stays as it was and the
        // clock is not held by a popup nobody can close.
        isOpennew = true;
    } catch (const platform::DataError& error) {
        platform::Log::Error("the new-items popup cannot be shown: {}", error.what());
    }
}

// Shared path of the four place buttons; a tap on the place already loaded does nothing, not even
// a sound. The loading screen is asked for first, then the village is told which scene to return
// to.
void CommonObjectScript::GoTo(const std::string& scene, Button which) {
    if (platform::SceneManager::LoadedSceneName() == scene) return;
    AudioControl::DPlaySound(SoundName::Click1);
    if (which != Farm) levelState.isLeavedFarm = true;
    // In mission 1 the trip to the shop is itself a tutorial step, so the step number moves on
    // here.
    if (which == Shop && profileState.player.mission == 1) levelState.indexGuide += 1;
    GameCalls::ShowLoadingScene(scene, true);
    GameCalls::VillageReturnScene(scene);
}

void CommonObjectScript::Farm_Click() { GoTo(SceneName::Farm, Farm); }
void CommonObjectScript::Shop_Click() { GoTo(SceneName::Store, Shop); }
void CommonObjectScript::Factory_Click() { GoTo(SceneName::Factory, Factory); }
void CommonObjectScript::City_Click() { GoTo(SceneName::Town, City); }

// Does nothing outside the farm, so the click handlers can call it from any scene.
void CommonObjectScript::ClosePlotPanel() {
    if (platform::SceneManager::LoadedSceneName() != SceneName::Farm) return;
    GameCalls::CloseFarmPlots();
}

void CommonObjectScript::Task_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    GameCalls::ShowTask();
    ClosePlotPanel();
    GameCalls::GuideTakes(GuideEvent{GuideAction::TaskButton, -1, {}});
}

void CommonObjectScript::Storage_Click() {
    AudioControl::DPlaySound(SoundName::MoRa);
    if (Node* panel = panelStorage_.Get()) panel->SetActive(true);
    // CloseStorage and the back key go by this flag, not by whether the panel is active.
    isOpenStorage = true;
    GameCalls::GuideTakes(GuideEvent{GuideAction::StorageButton, -1, {}});
}

void CommonObjectScript::MoreDiamond_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    DiamondStoreLink::OpenStore();
}

void CommonObjectScript::OpenPause() {
    if (Node* panel = panelPause_.Get()) panel->SetActive(true);
}

void CommonObjectScript::Pause_Click() {
    AudioControl::DPlaySound(SoundName::MoRa);
    OpenPause();
    ClosePlotPanel();
}

// With research chosen (typeReasearch not 0) this opens the research scene; otherwise it brings
// back the last result panel. During a tutorial the button only works at the one step that asks
// for it, and that step is advanced before either path is taken.
void CommonObjectScript::Result_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    ClosePlotPanel();
    // The one tutorial step that opens the result: mission 11's town tutorial shows where it waits.
    bool tutorialStep = levelState.isGuide && profileState.player.mission == kResultTutorialMission &&
                        CreateAndControlPanelHelp::Step() == kResultTutorialStep &&
                        platform::SceneManager::LoadedSceneName() == SceneName::Town;
    if (levelState.isGuide && !tutorialStep) return;
    if (tutorialStep) CreateAndControlPanelHelp::SetStep(kResultTutorialStep + 1);
    if (typeReasearch != 0) {
        GameCalls::ShowLoadingScene(SceneName::VillageResearch, true);
        return;
    }
    // The last market research result waits under the frame; it is shown again where the player is.
    Node* result = maketResearchResult.Get();
    Node* root = platform::SceneManager::FindPath("UI Root");
    // With no result kept yet, or no root in this scene, there is nothing to show and the tap ends
    // here.
    if (!result || !root) return;
    // The panel moves from the frame to the scene's root, so its position and scale are then set
    // afresh for the new parent.
    result->SetParent(root);
    result->position = {0, 0, 0};
    result->scale = {1, 1};
    if (auto* dialog = result->GetComponent<DialogAbs>()) dialog->ShowDialog();
}

void CommonObjectScript::CloseStorage() {
    if (!isOpenStorage) return;
    // Goes through the panel's own close handler instead of just hiding the node, so closing by
    // code runs the same steps as the close button.
    if (Node* panel = panelStorage_.Get()) platform::ComponentRegistry::Invoke("StorageController.Close_Click", *panel);
}

// Each press of the back key undoes one layer: the storage panel first, then the new-items popup,
// and only with neither open does it bring up the pause panel. A finished game closes the storage
// without a key press. Tutorials ignore the key altogether.
void CommonObjectScript::HandleBackKey() {
    if (levelState.isEndGame) CloseStorage();
    if (!platform::Input::BackPressed() || levelState.isGuide) return;
    if (isOpenStorage) {
        CloseStorage();
    } else if (Node* popup = GetNode().Find("NewItemsPopup")) {
        platform::ComponentRegistry::Invoke("PanelNewItemScript.OkButton", *popup);
    } else if (!DialogAbs::state.isViewPoppup && platform::SceneManager::LoadedSceneName() != SceneName::VillageResearch &&
               !levelState.isEndGame) {
        OpenPause();
    }
}

// The storage panel or the new-items popup would stand over the pause or the leave question.
void CommonObjectScript::FoldSidePanels() {
    if (isOpenStorage) {
        CloseStorage();
    } else if (Node* popup = GetNode().Find("NewItemsPopup")) {
        platform::ComponentRegistry::Invoke("PanelNewItemScript.OkButton", *popup);
    }
}

// The play stops the moment the player looks away (another window, a minimised one), not on the
// way back: the pause panel is already up when they return, and play goes on only when they choose.
void CommonObjectScript::OnApplicationPause(bool paused) {
    // Coming back to the window changes nothing here. A duplicate frame must not open a pause
    // panel of its own over the running one.
    if (!paused || levelState.isGuide || duplicate_) return;
    FoldSidePanels();
    // Checked after folding, so side panels close even when the game has ended or research is
    // loaded, where no pause panel follows.
    if (levelState.isEndGame || platform::SceneManager::LoadedSceneName() == SceneName::VillageResearch) return;
    OpenPause();
    ClosePlotPanel();
}

// Closing the window in a play asks the leave-mission question first: quitting at once would throw
// the play away. A second press while it is asked is taken as the answer, so a close always ends.
bool CommonObjectScript::AskBeforeClosing() {
    // False lets the window close at once; true holds it open while the question is shown.
    if (levelState.isGuide || levelState.isEndGame) return false;
    Node* exit = GetNode().FindRequired("PanelComfirmExit");
    auto* question = exit ? exit->GetComponent<PanelConfirmExitController>() : nullptr;
    // An active panel means the question is already being asked, so this second request goes
    // through. Without a panel to ask with, closing must not be blocked either.
    if (!question || exit->ActiveSelf()) return false;
    // The pause panel may be open already; it is hidden so that the two do not stand over each
    // other.
    if (Node* pause = panelPause_.Get()) pause->SetActive(false);
    FoldSidePanels();
    ClosePlotPanel();
    question->QuitWhenAgreed();
    exit->SetActive(true);
    return true;
}

void CommonObjectScript::OnDestroy() {
    // A duplicate frame is destroyed while the real one plays on. Without this check it would
    // remove the running frame's close handler and clear its end-of-play mark.
    if (kept.Get() != this) return;
    platform::Application::SetCloseHandler({});
    kept.Release(*this);
    levelState.isPlayOver = false;
}
