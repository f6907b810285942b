/*
 * Plays the town screen in the real game binary from a prepared script and checks the answers it
 * prints. Play writes the script to a file, runs the game on it and returns its standard output;
 * Has then looks for single answer lines in that text. Has ignores order, so the checks show that
 * an answer was given but not when. The waits in the scripts matter, because popups and timers
 * need game time to reach the state being read.
 */
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/TempDir.hpp"

namespace {

// The town played by the real program through a script that only taps, waits and reads: in mission
// 20 a technology upgrade, a market research, an advertising campaign and the wheel, free on Sunday.
// (The supermarket and the village open in later missions; the staff house needs the store.)
class TownScriptTest : public ::testing::Test {
protected:
    // The exit code is not kept: a crash, a timeout or a pipe that fails to open shows up as
    // missing answer lines. The time limit is 120 seconds for the whole script.
    std::string Play(const std::string& script) {
        std::ofstream(dir_ / "script.txt") << script;
        std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " + std::string(COBBLEFIELD_BINARY) +
                              " --headless --script " + (dir_ / "script.txt").string() + " --seed 7 --clock 1800000000 --assets " +
                              COBBLEFIELD_ASSETS + " --profile " + dir_.Path().string() + " 2>/dev/null";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return output;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        pclose(pipe);
        return output;
    }
    // The newline ends the match, so a price of 1 is not found in a line that says 10. The start
    // of the line is not checked.
    static bool Has(const std::string& output, const std::string& line) { return output.find(line + "\n") != std::string::npos; }

    testsupport::TempDir dir_;
};

TEST_F(TownScriptTest, TheHousesWorkWhenTapped) {
    // The house number and the rest of the script are appended directly to this prefix, so it must
    // not end in a space or a slash.
    const std::string houses = "tap UI Root/Town/Houses/House";
    const std::string popups = "UI Root/Town/Popups/";
    // The waits follow from the durations: two game days are 48 seconds, so one day is 24. A day
    // and a half is 36 seconds, and the wait of 37 leaves one to spare. Each result is closed by
    // its button before the next house is tapped.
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
        "exists UI Root/Results/MaketResearchResult/Main/Slots/Slot5\n"
        "exists UI Root/Results/MaketResearchResult/Main/Slots/Slot6\n"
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
    // Read after the upgrade has been started and before the long wait, so this is the full
    // duration of the job.
    EXPECT_TRUE(Has(output, "TimerTechnogy.time = 48")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/TechnogyResult = true")) << output;
    // The house must answer busy while the upgrade runs and open once its result has been closed.
    EXPECT_TRUE(Has(output, "Town.house[5] = open")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MaketResearchResult/Main/Slots/Slot5 = true")) << output;
    // Together with the check above this pins the number of slots: the fifth is there, a sixth is
    // not.
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MaketResearchResult/Main/Slots/Slot6 = false")) << output;
    EXPECT_TRUE(Has(output, "Town.house[2] = busy")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Results/MultimediaResult = true")) << output;
    EXPECT_TRUE(Has(output, "LotteryController.price = 1")) << output;
    // The price is read before and after one spin, and both values must appear, so the spin has to
    // raise it from 1 to 2.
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

}  // namespace
