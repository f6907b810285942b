#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProgram.hpp"
#include "support/TempDir.hpp"
#include "support/TutorialsDone.hpp"
#include "town/LotteryController.hpp"

namespace {

// The town played by the real program through scripts that only tap, wait and read: in mission 20 a
// technology upgrade, a market research, an advertising campaign and the wheel, free on Sunday; in
// mission 21, which opens every house, the whole tour including the supermarket and the staff house;
// the village survey in mission 50, where its form opens.
class TownScriptTest : public ::testing::Test {
protected:
    // Runs the script in the test's folder (where its screenshots land).
    std::string Play(const std::string& script, int seed = 7) {
        testsupport::MarkTutorialsDone(dir_.Path());  // the town's own tutorials are not what these plays are about
        return testsupport::RunGame("cd " + dir_.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                    "--headless --script - --seed " + std::to_string(seed) + " --clock 1800000000 --assets " +
                                        std::string(COBBLEFIELD_ASSETS) + " --profile " + dir_.Path().string(),
                                    script, false, 120)
            .output;
    }
    static bool Has(const std::string& output, const std::string& line) { return output.find(line + "\n") != std::string::npos; }

    testsupport::TempDir dir_;
};

TEST_F(TownScriptTest, TheHousesWorkWhenTapped) {
    const std::string houses = "tap UI Root/Town/Houses/House";
    const std::string popups = "UI Root/Town/Popups/";
    std::string output = Play(
        "mission 20\nwait 3\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\ntap CommonObject/Btn_City\nwait 3\n"
        "get Town.house[1]\n"
        // Technology: the fields, two game days.
        + houses + "5\nwait 0.5\ntap " + popups +
        "PopupTechnology/Main/Details/Upgrade\nwait 1.5\n"
        "get Town.house[5]\nget TimerTechnogy.time\nwait 48\n"
        "exists UI Root/Results/TechnogyResult\ntap UI Root/Results/TechnogyResult/Main/Button\nwait 1\nget Town.house[5]\n"
        // Market research: the specialist answers at once.
        + houses + "3\nwait 0.5\ntap " + popups +
        "PopupMarketResearch/Main/Apply\nwait 1.5\n"
        "exists UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot5\n"
        "exists UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot6\n"
        "tap UI Root/Results/MaketResearchResult/Main/Button\nwait 1\n"
        // Advertising: flyers for a day and a half.
        + houses + "2\nwait 0.5\ntap " + popups +
        "PopupMultimedia/Main/Details/Apply\nwait 1.5\nget Town.house[2]\nwait 37\n"
        "exists UI Root/Results/MultimediaResult\ntap UI Root/Results/MultimediaResult/Main/Button\nwait 1\n"
        // The wheel: one diamond, then two.
        + houses + "4\nwait 0.5\nget LotteryController.price\ntap " + popups +
        "PopupLottery/Main/Spin\nwait 5.5\n"
        "get LotteryController.price\nget LotteryController.isSpinning\n"
        "quit\n");
    EXPECT_TRUE(Has(output, "Town.house[1] = locked")) << output;
    EXPECT_TRUE(Has(output, "Town.house[5] = busy")) << output;
    EXPECT_TRUE(Has(output, "TimerTechnogy.time = 48")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/TechnogyResult = true")) << output;
    EXPECT_TRUE(Has(output, "Town.house[5] = open")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot5 = true")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot6 = false")) << output;
    EXPECT_TRUE(Has(output, "Town.house[2] = busy")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MultimediaResult = true")) << output;
    EXPECT_TRUE(Has(output, "LotteryController.price = 1")) << output;
    EXPECT_TRUE(Has(output, "LotteryController.price = 2")) << output;
}

TEST_F(TownScriptTest, TheWheelIsFreeOnAGameSunday) {
    // Waiting 145 seconds passes six days of 24 seconds (144), which takes the game from day 1 to
    // day 7. The price is read on both sides of the wait to show that the day changes it.
    std::string output = Play(
        "mission 20\nwait 3\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\ntap CommonObject/Btn_City\nwait 3\n"
        "get LotteryController.price\nwait 145\nget CommonObjectScript.idDay\nget LotteryController.price\n"
        "tap UI Root/Town/Houses/House4\nwait 0.5\nprint UI Root/Town/Popups/PopupLottery/Main/Spin/Free\nquit\n");
    EXPECT_TRUE(Has(output, "LotteryController.price = 1")) << output;
    EXPECT_TRUE(Has(output, "CommonObjectScript.idDay = 7")) << output;
    EXPECT_TRUE(Has(output, "LotteryController.price = 0")) << output;
    EXPECT_TRUE(Has(output, "UI Root/Town/Popups/PopupLottery/Main/Spin/Free = Free spin!")) << output;
}

// Every answer of one value, in the order the script asked for it.
std::vector<std::string> AnswersTo(const std::string& output, const std::string& name) {
    std::vector<std::string> answers;
    std::istringstream in(output);
    const std::string prefix = name + " = ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) answers.push_back(line.substr(prefix.size()));
    return answers;
}

std::vector<int> NumbersOf(const std::string& output, const std::string& name) {
    std::vector<int> numbers;
    for (const auto& answer : AnswersTo(output, name)) numbers.push_back(answer.empty() ? 0 : std::stoi(answer));
    return numbers;
}

// Mission 21 by taps only (tests/e2e/scripts/town_tour.txt): every house does what it sells.
TEST_F(TownScriptTest, TheTourOfMissionTwentyOnesTownWorksInEveryHouse) {
    std::ifstream file(std::filesystem::path(COBBLEFIELD_ASSETS).parent_path() / "tests/e2e/scripts/town_tour.txt");
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    std::string output = Play(script, 1);
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    ASSERT_TRUE(Has(output, "quit = ok")) << output;

    // Technology: the bakery goes from level 2 to 3 after two game days, two more queue places.
    EXPECT_EQ(AnswersTo(output, "Machine[6].type"), std::vector<std::string>{"1"});
    EXPECT_EQ(NumbersOf(output, "Machine[6].level"), (std::vector<int>{2, 3}));
    EXPECT_EQ(NumbersOf(output, "Machine[6].queueLimit"), (std::vector<int>{7, 9}));
    EXPECT_EQ(AnswersTo(output, "TimerTechnogy.time"), std::vector<std::string>{"48"});
    EXPECT_EQ(AnswersTo(output, "Town.house[5]"), (std::vector<std::string>{"busy", "open"}));
    EXPECT_TRUE(Has(output, "exists UI Root/Results/TechnogyResult = true"));

    // Staff house: the cleaner joins the free third counter, trains, and is level 2 two days later.
    EXPECT_EQ(NumbersOf(output, "ShopCenterScript.numberOfStaff"), (std::vector<int>{2, 3}));
    EXPECT_EQ(NumbersOf(output, "Counter[2].staff"), (std::vector<int>{0, 3}));
    EXPECT_EQ(NumbersOf(output, "Counter[2].level"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Has(output, "exists UI Root/Town/Popups/PopupStaffHouse/Main/Training/Body = true"));
    EXPECT_TRUE(Has(output, "UI Root/Town/Popups/PopupStaffHouse/Main/Details/Level = Level 2"));
    auto money = NumbersOf(output, "CommonObjectScript.dollar");
    ASSERT_GE(money.size(), 6u);
    EXPECT_LT(money[1], money[0]) << "hiring costs money";
    EXPECT_LT(money[2], money[1]) << "training costs money";
    EXPECT_EQ(money[3], money[2] - 250) << "the upgrade of one bakery";
    EXPECT_EQ(money[4], money[3] - 300) << "flyers";

    // Advertising: when the campaign ends the store's queues grow at once.
    EXPECT_EQ(AnswersTo(output, "TimerMutilMedia.time"), std::vector<std::string>{"36"});
    EXPECT_EQ(AnswersTo(output, "TimerMutilMedia.running"), std::vector<std::string>{"none"});
    std::vector<int> queues;
    for (int counter = 0; counter < 3; ++counter) {
        auto counts = NumbersOf(output, "Counter[" + std::to_string(counter) + "].queue");
        ASSERT_EQ(counts.size(), 2u);
        queues.push_back(counts[1] - counts[0]);
    }
    EXPECT_GE(std::accumulate(queues.begin(), queues.end(), 0), 5) << "56 customers, at least 10 % more";

    // Market research: each product's share of demand, largest first.
    std::vector<int> shares;
    for (int slot = 0; slot < 5; ++slot) {
        auto answer = AnswersTo(output, "UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot" + std::to_string(slot) + "/Label");
        ASSERT_EQ(answer.size(), 1u);
        shares.push_back(std::stoi(answer[0]));
    }
    EXPECT_GT(shares.front(), 0);
    EXPECT_TRUE(std::is_sorted(shares.rbegin(), shares.rend())) << "largest first";
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MaketResearchResult/Main/Slots/Grid/Slot6 = false")) << "six products at most";

    // Supermarket: one grape pie into storage for its market price.
    EXPECT_EQ(NumbersOf(output, "CommonObjectScript.arrayProducts[2]").at(1), 1);
    const int price = std::stoi(AnswersTo(output, "UI Root/Town/Popups/PopupSupermarket/Main/Shelf/Slot0/Price").at(0));
    EXPECT_EQ(money.at(6), money.at(5) - price);

    // Lottery: the first spin costs a diamond and its prize is paid when collected.
    auto diamonds = NumbersOf(output, "VariableSystem.diamond");
    ASSERT_EQ(diamonds.size(), 5u);
    EXPECT_EQ(diamonds[1], diamonds[0] - 1);
    const int prize = NumbersOf(output, "LotteryController.iDItemAward").at(0);
    const int units = NumbersOf(output, "LotteryController.countAward").at(0);
    ASSERT_TRUE(prize != LotteryController::kNothing && prize != LotteryController::kFreeSpin) << "this seed's spin pays a prize";
    std::vector<int> paid;
    if (prize <= 22) {
        paid = NumbersOf(output, "CommonObjectScript.arrayProducts[" + std::to_string(prize - 7) + "]");
        if (prize == 9) paid.erase(paid.begin(), paid.begin() + 2);  // the supermarket's two answers come first
    } else if (prize == LotteryController::kMoney300 || prize == LotteryController::kMoney500) {
        paid = {money.at(7), money.at(8)};
    } else {
        paid = {diamonds[1], diamonds[2]};
    }
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1], paid[0] + units);

    // Village survey (mission 50): house 3 talks 4 s and reveals a product, then house 1.
    EXPECT_EQ(AnswersTo(output, "Village.house[3]"), (std::vector<std::string>{"talking", "finished"}));
    EXPECT_EQ(AnswersTo(output, "Village.house[1]"), (std::vector<std::string>{"waiting", "talking", "finished"}));
    EXPECT_EQ(AnswersTo(output, "exists UI Root/Village/Houses/House3/Frame/Texture"), (std::vector<std::string>{"false", "true"}))
        << "the product shows once the house has talked";
    EXPECT_TRUE(Has(output, "VilageResearchController.iDFinishTalk = 3;1"));
    auto revealed = AnswersTo(output, "VilageResearchController.iDProductResearch");
    ASSERT_EQ(revealed.size(), 2u);
    std::istringstream products(revealed[1]);
    const std::set<std::string> sold = {"7", "8", "10", "13", "15", "17", "19"};  // mission 50's products
    int count = 0;
    for (std::string id; std::getline(products, id, ';'); ++count) EXPECT_TRUE(sold.count(id)) << id;
    EXPECT_EQ(count, 2);

    // Sunday: the wheel is free, and the spin takes no diamond.
    EXPECT_TRUE(Has(output, "CommonObjectScript.idDay = 7"));
    EXPECT_TRUE(Has(output, "UI Root/Town/Popups/PopupLottery/Main/Spin/Free = Free spin!"));
    EXPECT_EQ(diamonds[4], diamonds[3]);
    EXPECT_EQ(AnswersTo(output, "LotteryController.price"), (std::vector<std::string>{"1", "2", "0", "1"}));

    // The mission's own targets for the town are met.
    EXPECT_TRUE(Has(output, "DialogTask.row[1] = Train 1 staff to level 2|1/1|ticked"));
    EXPECT_TRUE(Has(output, "DialogTask.row[2] = Spin the lucky wheel 2 times|2/2|ticked"));
    for (const char* shot :
         {"town-03-staff-hire.png", "town-09-store-after.png", "town-14-research-result.png", "town-21-village-revealed.png"})
        EXPECT_TRUE(std::filesystem::exists(dir_ / shot)) << shot;
}

}  // namespace
