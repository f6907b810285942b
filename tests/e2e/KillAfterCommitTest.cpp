// Kills the real program right after each commit that a paying or spending moment makes, starts it
// again on what was stored, and checks the player's rules: the stored state is the one before the
// moment or the one after it, never a mix (nothing paid twice, nothing taken without its effect,
// no star lost), and a moment tapped again after the restart changes nothing more. A moment that
// must change nothing (START of a level that cannot open) must store nothing. What a diamond buys
// inside a play (a ripe crop, an open cell) lives only as long as the play: the stored part of
// those moments is the balance and its counters.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/Preferences.hpp"
#include "support/DamagedAssets.hpp"
#include "support/TempDir.hpp"

namespace {

using platform::Preferences;
using State = std::map<std::string, std::string>;

constexpr const char* kFriday = "1800000000";    // a Friday morning (UTC)
constexpr const char* kSaturday = "1800086400";  // the day after: the weekend gift is open
constexpr int kKilled = 128 + 9;                 // the shell's status of a program ended by SIGKILL

const std::string kBefore = "exists KILL-TEST-BEFORE\n";
const std::string kAfter = "exists KILL-TEST-AFTER\n";
const std::string kToTheMap = "wait 3\ntap UI Root/Menu/Title\nwait 3\n";
const std::string kCloseCalendar = "tap UI Root/Mission/Dialog/DialogDailyGift/Main/Close\nwait 1\n";
const std::string kMissionOne = "tap UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1/Button\nwait 1\n";

// What a moment must change: a number by its amount, or (no amount) a stored text.
struct Effect {
    std::string key;
    std::optional<int> by;
};

struct Moment {
    const char* name;
    const char* clock;
    std::map<std::string, int> stored;         // the profile before the run: numbers
    std::map<std::string, std::string> texts;  // and texts
    std::string steps;                         // from the map: the moment between the two markers
    std::vector<Effect> effects;
    bool tappedAgain;                 // tapping the moment's buttons again after a restart must change nothing
    const char* cutInHalf = nullptr;  // a data file (under assets/, without ".xml") that arrives broken
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

std::string Dump(const State& state) {
    std::string text;
    for (const auto& [key, value] : state) text += "  " + key + " = " + value + "\n";
    return text;
}

class KillAfterCommitTest : public ::testing::TestWithParam<Moment> {
protected:
    // Runs the program on a profile folder; the log is merged into the answers when asked.
    int Run(const std::filesystem::path& profile, const std::string& script, std::optional<long> killAfter, std::string* output = nullptr) {
        std::ofstream(work_ / "script.txt") << script;
        std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
        if (killAfter) command += "COBBLEFIELD_KILL_AFTER_COMMIT=" + std::to_string(*killAfter) + " ";
        command += "timeout 120 " + std::string(COBBLEFIELD_BINARY) + " --headless --script " + (work_ / "script.txt").string() +
                   " --seed 7 --clock " + GetParam().clock + " --assets " + Assets().string() + " --profile " + profile.string() +
                   " 2>&1 < /dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::string text;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
        const int status = pclose(pipe);
        if (output) *output = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path Assets() {
        if (!GetParam().cutInHalf) return COBBLEFIELD_ASSETS;
        if (!damaged_) {
            const std::string text = testsupport::DamagedAssets::Original(GetParam().cutInHalf);
            damaged_.emplace(GetParam().cutInHalf, text.substr(0, text.size() / 2));
        }
        return damaged_->Root();
    }

    std::string MomentScript() const { return kToTheMap + GetParam().steps + "quit\n"; }

    // A restart that only looks at the stored profile.
    State Look(const std::filesystem::path& profile) {
        std::string script = "wait 3\n";
        for (const Effect& effect : GetParam().effects) script += "pref " + effect.key + "\n";
        std::string output;
        Run(profile, script + "quit\n", std::nullopt, &output);
        State state;
        const std::regex answer("^pref (\\S+) = (.*)$");
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (std::smatch match; std::regex_match(line, match, answer)) state[match[1]] = match[2];
        return state;
    }

    std::filesystem::path FreshCopy(const std::string& name) {
        const auto copy = work_ / name;
        std::filesystem::remove_all(copy);
        std::filesystem::copy(base_, copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    void WriteBaseProfile() {
        std::filesystem::create_directories(base_);
        Preferences::Open(base_ / "profile.db");
        // A player who has played before: the balance and the hearts are stored.
        Preferences::SetInt("diamond", 8);
        Preferences::SetInt("heart", 5);
        for (const auto& [key, value] : GetParam().stored) Preferences::SetInt(key, value);
        for (const auto& [key, value] : GetParam().texts) Preferences::SetString(key, value);
        Preferences::Close();
    }

    // The numbers of the commits made before the moment and during it, from a run that counts them.
    void CountCommits(long& lastBefore, std::vector<long>& during) {
        std::string output;
        ASSERT_EQ(Run(FreshCopy("count"), MomentScript(), 0, &output), 0) << output;
        const std::regex commit("preferences: commit ([0-9]+)");
        int phase = 0;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("KILL-TEST-BEFORE") != std::string::npos) phase = 1;
            if (line.find("KILL-TEST-AFTER") != std::string::npos) phase = 2;
            std::smatch match;
            if (!std::regex_search(line, match, commit)) continue;
            if (phase == 0) lastBefore = std::stol(match[1]);
            if (phase == 1) during.push_back(std::stol(match[1]));
        }
        ASSERT_GT(lastBefore, 0) << output;
        if (!ChangesNothing()) {
            ASSERT_FALSE(during.empty()) << "the moment stored nothing:\n" << output;
        }
    }

    // A moment that must leave every stored value as it was (a START that cannot open its level).
    static bool ChangesNothing() {
        const auto& effects = GetParam().effects;
        return std::all_of(effects.begin(), effects.end(), [](const Effect& effect) { return effect.by == 0; });
    }

    State KilledAfter(long commit) {
        const auto profile = FreshCopy("killed");
        EXPECT_EQ(Run(profile, MomentScript(), commit), kKilled) << "commit " << commit;
        return Look(profile);
    }

    void ExpectEffects(const State& before, const State& after) {
        for (const Effect& effect : GetParam().effects) {
            SCOPED_TRACE(effect.key);
            ASSERT_TRUE(before.count(effect.key) && after.count(effect.key));
            if (effect.by)
                EXPECT_EQ(std::stol(after.at(effect.key)), std::stol(before.at(effect.key)) + *effect.by);
            else
                EXPECT_NE(after.at(effect.key), before.at(effect.key));
        }
    }

    testsupport::TempDir work_;
    std::filesystem::path base_ = work_ / "base";
    std::optional<testsupport::DamagedAssets> damaged_;
};

TEST_P(KillAfterCommitTest, AKillAfterAnyCommitLeavesTheMomentWholeOrUndone) {
    WriteBaseProfile();
    long lastBefore = 0;
    std::vector<long> during;
    CountCommits(lastBefore, during);
    if (HasFatalFailure()) return;
    const State before = KilledAfter(lastBefore);
    if (during.empty()) {
        const auto profile = FreshCopy("whole");
        Run(profile, MomentScript(), std::nullopt);
        EXPECT_EQ(Look(profile), before) << "the moment stored nothing, and it changed nothing";
        return;
    }
    const State after = KilledAfter(during.back());
    ExpectEffects(before, after);
    for (const long commit : during) {
        SCOPED_TRACE("killed after commit " + std::to_string(commit));
        const auto profile = FreshCopy("killed");
        ASSERT_EQ(Run(profile, MomentScript(), commit), kKilled);
        const State stored = Look(profile);
        EXPECT_TRUE(stored == before || stored == after) << "stored:\n"
                                                         << Dump(stored) << "before:\n"
                                                         << Dump(before) << "after:\n"
                                                         << Dump(after);
        if (!GetParam().tappedAgain) continue;
        Run(profile, MomentScript(), std::nullopt);
        EXPECT_EQ(Look(profile), after) << "the moment tapped again after the restart";
    }
}

const std::string kDailyGift =
    kBefore + "tap UI Root/Mission/Dialog/DialogDailyGift/Main/Scroll View/Grid/1/ButtonGet\nwait 0.5\n" + kAfter;
// The weekend gift opens over the gift calendar.
const std::string kWeekendGift = kBefore + "tap UI Root/Mission/Dialog/DialogSpecialGift/Main/Get\nwait 1\n" + kAfter;
const std::string kAchievement =
    kCloseCalendar + "tap UI Root/Mission/Button/ButtonAchievement\nwait 1\n" + kBefore +
    "tap UI Root/Mission/Dialog/DialogAchievement/Main/Scroll View/Grid/1/ItemAchievement/ButtonGet\nwait 1.2\n" + kAfter;
const std::string kRefill = kCloseCalendar +
                            "tap UI Root/Mission/Button/Life/Add\nwait 1\ntap UI Root/Mission/Dialog/DialogRefill/Main/Refill\nwait 1\n" +
                            kBefore + "tap AudioControl/DialogConfirm/Main/Ok\nwait 1\n" + kAfter;
// A network once counted 31 friends: the second milestone's reward waits in the friends event.
const std::string kFriendReward = kCloseCalendar + "tap UI Root/Mission/Button/ButtonEvent\nwait 1\n" + kBefore +
                                  "tap UI Root/Mission/Dialog/DialogEventFriend/Main/Button2/Get\nwait 1.2\n" + kAfter;
const std::string kPickMoreTime = "tap UI Root/Mission/Dialog/DialogMission/DialogRight/Table/Item2\nwait 0.2\n";
const std::string kBuyPowerUp = "tap UI Root/Mission/Dialog/DialogMission/DialogRight/Buy\nwait 0.5\n";
const std::string kPowerUp = kCloseCalendar + kMissionOne + kPickMoreTime + kBefore + kBuyPowerUp + kAfter;
const std::string kShopItem = kCloseCalendar + kMissionOne + "tap UI Root/Mission/Dialog/DialogMission/DialogMid/Shop\nwait 1\n" +
                              "tap UI Root/Mission/Dialog/DialogShop/Main/Scroll View/Grid/4\nwait 0.2\n" + kBefore +
                              "tap UI Root/Mission/Dialog/DialogShop/Main/Buy\nwait 0.5\n" + kAfter;
const std::string kStartMissionOne = kCloseCalendar + kMissionOne + "tap UI Root/Mission/Dialog/DialogMission/DialogMid/Start\n";
const std::string kFirstPlay = kStartMissionOne + kBefore + "wait 4\n" + kAfter;
// Mission 1 won with three stars, as a player does it: wheat, a bakery, bread, the early finish.
const std::string kWin = kStartMissionOne + "wait 4\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\n" +
                         "tap UI Root/Farm/PanelPlant/Cell0\nwait 0.5\ntap UI Root/Farm/PanelPlant/KhungItem/Item0\nwait 0.5\n" +
                         "tap UI Root/Farm/PanelPlant/Cell1\nwait 0.5\ntap UI Root/Farm/PanelPlant/KhungItem/Item0\nwait 20.5\n" +
                         "tap UI Root/Farm/PanelPlant/Cell0\nwait 0.5\ntap UI Root/Farm/PanelPlant/Cell1\nwait 2.5\n" +
                         "tap CommonObject/Btn_Factory\nwait 4\ntap UI Root/Factory/World/ButtonBG/5\nwait 0.5\n" +
                         "tap UI Root/Factory/World/ButtonBG/5/Cicle/buttonView/Button0\nwait 0.5\n" +
                         "tap UI Root/Factory/World/Machines/Position5/Machine1\nwait 0.5\n" +
                         "tap UI Root/Factory/World/Machines/Position5/Machine1/buttonView/Button0\nwait 11.5\n" + kBefore +
                         "tap AudioControl/DialogAskResult/Main/Ok\nwait 3\n" + kAfter;

// START alone: mission 1's first-play bonus was paid in an earlier play.
const std::string kStart =
    kCloseCalendar + kMissionOne + kBefore + "tap UI Root/Mission/Dialog/DialogMission/DialogMid/Start\nwait 4\n" + kAfter;
// A play left by the pause panel: the power-up bought for it is used up, the heart stays spent.
const std::string kLeave =
    kCloseCalendar + kMissionOne + kPickMoreTime + kBuyPowerUp +
    "tap UI Root/Mission/Dialog/DialogMission/DialogMid/Start\nwait 4\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\n" +
    "tap CommonObject/Btn_Pause\nwait 1\ntap CommonObject/PanelPause/Main/PanelRight/Menu\nwait 1\n" + kBefore +
    "tap CommonObject/PanelComfirmExit/Main/Ok\nwait 4\n" + kAfter;
const std::string kHeartByTime = kCloseCalendar + kBefore + "clock +301\nwait 1\n" + kAfter;

// The moments inside a play start in mission 21, where every place and house is open.
const std::string kInMission21 = "mission 21\nwait 3\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\n";
const std::string kInTown = kInMission21 + "tap CommonObject/Btn_City\nwait 3\n";
const std::string kInFactory = kInMission21 + "tap CommonObject/Btn_Factory\nwait 3\n";
const std::string kFarmSpeedUp =
    kInMission21 + "tap UI Root/Farm/PanelPlant/Cell0\nwait 0.5\ntap UI Root/Farm/PanelPlant/KhungItem/Item0\nwait 0.5\n" +
    "tap UI Root/Farm/PanelPlant/Cell0\nwait 0.5\n" + kBefore + "tap UI Root/Farm/PanelPlant/FrameTimer/Faster\nwait 1\n" + kAfter;
const std::string kFarmUnlock =
    kInMission21 + "tap UI Root/Farm/PanelPlant/Cell11\nwait 1\n" + kBefore + "tap UI Root/PopupConfirmFarm/Main/Ok\nwait 1\n" + kAfter;
const std::string kBakery = "UI Root/Factory/World/Machines/Position6/Machine1";
const std::string kFactoryFinish = kInFactory +
                                   "set CommonObjectScript.arrayMaterials[0] 20\nset CommonObjectScript.arrayMaterials[1] 20\n" + "tap " +
                                   kBakery + "\nwait 0.5\ntap " + kBakery + "/buttonView/Button0\nwait 0.5\n" + kBefore + "tap " + kBakery +
                                   "/ProductQueue/ButtonPay/Object\nwait 1\n" + kAfter;
const std::string kFactoryUnlock =
    kInFactory + "tap UI Root/Factory/World/ButtonBG/1\nwait 1\n" + kBefore + "tap UI Root/PanelComfirmUnlock/Main/Ok\nwait 1\n" + kAfter;
const std::string kStaffHouse = "UI Root/Town/Popups/PopupStaffHouse/Main/";
const std::string kTrainingFinish = kInTown + "tap UI Root/Town/Houses/House0\nwait 1\ntap " + kStaffHouse + "List/Staff3\nwait 1\n" +
                                    "tap " + kStaffHouse + "Details/Action\nwait 0.5\ntap " + kStaffHouse + "Details/Action\nwait 1\n" +
                                    kBefore + "tap " + kStaffHouse + "Training/Body/Btn_Faster\nwait 1\n" + kAfter;
const std::string kResearchFinish =
    kInTown + "tap UI Root/Town/Houses/House5\nwait 1\n" + "tap UI Root/Town/Popups/PopupTechnology/Main/Icons/Icon3\nwait 0.5\n" +
    "tap UI Root/Town/Popups/PopupTechnology/Main/Details/Upgrade\nwait 1.5\n" + kBefore + "tap TimerTechnogy/Panel\nwait 1\n" + kAfter;
const std::string kLotterySpin =
    kInTown + "tap UI Root/Town/Houses/House4\nwait 1\n" + kBefore + "tap UI Root/Town/Popups/PopupLottery/Main/Spin\nwait 5.5\n" + kAfter;
// The specialist's expert report is priced in diamonds and answered at once.
const std::string kResearchOrder = kInTown + "tap UI Root/Town/Houses/House3\nwait 1\n" +
                                   "tap UI Root/Town/Popups/PopupMarketResearch/Main/Offers/Offer3\nwait 0.5\n" + kBefore +
                                   "tap UI Root/Town/Popups/PopupMarketResearch/Main/Apply\nwait 1.5\n" + kAfter;
// Too little money for a pie in the supermarket: the exchange offers money for diamonds.
const std::string kMoneyExchange = kInTown + "set CommonObjectScript.dollar 0\ntap UI Root/Town/Houses/House1\nwait 1\n" +
                                   "tap UI Root/Town/Popups/PopupSupermarket/Main/Shelf/Slot0\nwait 1\n" + kBefore +
                                   "tap CommonObject/PanelChangeDolar/Main/Ok\nwait 1\n" + kAfter;
// Mission 2's last day run out quickly, nothing sold.
const std::string kLost = std::string("mission 2\nwait 3\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\n") +
                          "set CommonObjectScript.maxTimeOfMission 1\nset Time.timeScale 20\n" + kBefore + "wait 4\n" + kAfter;

// A diamond spent in a play: the balance and the spending counters move together.
const std::vector<Effect> kOneDiamondSpent = {{"diamond", -1}, {"Achievement_data_key", {}}};

// The first win counted and announced, its reward not collected yet.
std::string FirstWinReached() {
    std::string table = "1-1-1-1,";
    for (int group = 2; group <= 22; ++group) table += std::to_string(group) + "-1-0-0,";
    return table;
}

const std::vector<Moment> kMoments = {
    {"DailyGift", kFriday, {}, {}, kDailyGift, {{"diamond", 1}, {"daily_gift_data", {}}, {"Achievement_data_key", {}}}, true},
    {"WeekendGift", kSaturday, {}, {}, kWeekendGift, {{"diamond", 10}, {"SpecicalGift_Weeken", {}}}, true},
    {"AchievementGet",
     kFriday,
     {},
     {{"Achievement_data_key", FirstWinReached()}},
     kAchievement,
     {{"diamond", 1}, {"Achievement_data_key", {}}},
     true},
    {"Refill",
     kFriday,
     {{"heart", 2}, {"diamond", 9}},
     {{"time_add_heart", "1800000300"}},
     kRefill,
     {{"diamond", -3}, {"heart", 3}, {"Achievement_data_key", {}}},
     true},
    {"FriendReward", kFriday, {{"key_data_total_friend", 31}}, {}, kFriendReward, {{"diamond", 5}, {"EventFriend2", {}}}, true},
    {"PowerUp", kFriday, {{"diamond", 9}}, {}, kPowerUp, {{"diamond", -5}, {"bought_items", {}}, {"Achievement_data_key", {}}}, true},
    {"ShopItem", kFriday, {{"diamond", 9}}, {}, kShopItem, {{"diamond", -3}, {"bought_items", {}}, {"Achievement_data_key", {}}}, true},
    {"FirstPlayBonus", kFriday, {}, {}, kFirstPlay, {{"diamond", 2}, {"guidedLevels", {}}}, false},
    {"MissionResult",
     kFriday,
     {},
     {},
     kWin,
     {{"heart", 1},
      {"diamond", {}},
      {"Mission_data_key", {}},
      {"Current_mission_data_key", {}},
      {"Achievement_data_key", {}},
      {"bought_items", {}}},
     false},
    {"Start", kFriday, {}, {{"guidedLevels", "True;"}}, kStart, {{"heart", -1}, {"time_add_heart", {}}, {"diamond", 0}}, false},
    {"StartOfALevelThatCannotLoad", kFriday, {}, {{"guidedLevels", "True;"}}, kStart, {{"heart", 0}, {"diamond", 0}}, false, "Scenes/Farm"},
    {"LeavingAPlay",
     kFriday,
     {{"diamond", 9}},
     {{"guidedLevels", "True;"}},
     kLeave,
     {{"bought_items", {}}, {"heart", 0}, {"diamond", 0}},
     false},
    {"HeartByTime",
     kFriday,
     {{"heart", 2}},
     {{"time_add_heart", "1800000300"}},
     kHeartByTime,
     {{"heart", 1}, {"time_add_heart", {}}},
     false},
    {"FarmSpeedUp", kFriday, {}, {}, kFarmSpeedUp, kOneDiamondSpent, false},
    {"FarmCellUnlock", kFriday, {}, {}, kFarmUnlock, kOneDiamondSpent, false},
    {"FactoryFinish", kFriday, {}, {}, kFactoryFinish, kOneDiamondSpent, false},
    {"FactoryCellUnlock", kFriday, {}, {}, kFactoryUnlock, kOneDiamondSpent, false},
    {"StaffTrainingFinish", kFriday, {}, {}, kTrainingFinish, kOneDiamondSpent, false},
    {"ResearchFinish", kFriday, {}, {}, kResearchFinish, kOneDiamondSpent, false},
    {"LotterySpin", kFriday, {}, {}, kLotterySpin, kOneDiamondSpent, false},
    {"ResearchOrder", kFriday, {}, {}, kResearchOrder, kOneDiamondSpent, false},
    {"MoneyExchange", kFriday, {}, {}, kMoneyExchange, kOneDiamondSpent, false},
    {"LostMission", kFriday, {}, {}, kLost, {{"heart", 0}, {"diamond", 0}, {"Mission_data_key", {}}}, false},
};

INSTANTIATE_TEST_SUITE_P(Moments, KillAfterCommitTest, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& instance) { return std::string(instance.param.name); });

}  // namespace
