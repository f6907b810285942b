/*
 * Starts the game as a separate process, feeds it a script of commands and checks the answers it
 * prints and its exit code. Headless gives the usual arguments, with seed and clock fixed so that
 * chance and time of day do not change the answers. The tests differ in how they read the output:
 * whole, as pieces, or as a list of lines that must turn up in order. Runs within one test share
 * the profile folder, which is how saved progress can be checked.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/GameProgram.hpp"
#include "support/TempDir.hpp"
#include "support/TutorialsDone.hpp"

namespace {

using Result = testsupport::ProgramResult;
using testsupport::Lines;
using testsupport::RunGame;

class AutomationTest : public ::testing::Test {
protected:
    // The "-" after --script has the game read its commands from standard input, where RunGame
    // puts the script. The clock counts in seconds and moves on from this start, so daily gifts
    // and returning hearts come out the same on any day the tests run.
    std::string Headless() {
        return "--headless --script - --seed 7 --clock 1800000000 --assets " + std::string(COBBLEFIELD_ASSETS) + " --profile " +
               profile_.Path().string();
    }
    // A member of the fixture, which gtest builds anew for each test, so no test sees the progress
    // of another.
    testsupport::TempDir profile_;
};

TEST_F(AutomationTest, AScriptPlaysFromStartUpToTheMapAndAnswersEachCommand) {
    // Kept in a variable because the path goes into the script and again into the expected answer.
    std::string shot = (profile_ / "map.png").string();
    // The "scene" after "quit" has no partner in the expected list: if quit did not end the script
    // at once, a seventeenth answer would appear.
    Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless(),
                         "scene\n"
                         "wait 3\n"
                         "scene\n"
                         "# a comment and a blank line are skipped\n"
                         "\n"
                         "print UI Root/Menu/Title/Label\n"
                         "tap UI Root/Menu/Title\n"
                         "wait 2\n"
                         "scene\n"
                         "exists UI Root/Mission/ScrollPanel\n"
                         "get VariableSystem.diamond\n"
                         "get AudioControl.time_add_heart\n"
                         "pref diamond\n"
                         "pref-int heart 3\n"
                         "pref-text language Vietnamese\n"
                         "clock +60\n"
                         "screenshot " +
                             shot +
                             "\n"
                             "quit\n"
                             "scene\n",
                         false);
    EXPECT_EQ(run.code, 0) << run.output;
    // One answer for each command, with none for the comment or the blank line. "get" reads the
    // running game and "pref" the stored settings, which is why the diamonds read 8 in one and
    // (none) in the other. The clock answer is the start plus 60 seconds.
    std::vector<std::string> expected = {"scene = LoadingScene",
                                         "wait = 3",
                                         "scene = Menu",
                                         "UI Root/Menu/Title/Label = Touch to start",
                                         "tap UI Root/Menu/Title = ok",
                                         "wait = 2",
                                         "scene = Mission",
                                         "exists UI Root/Mission/ScrollPanel = true",
                                         "VariableSystem.diamond = 8",
                                         "AudioControl.time_add_heart = 0",
                                         "pref diamond = (none)",
                                         "pref heart = 3",
                                         "pref language = Vietnamese",
                                         "clock = 1800000060",
                                         "screenshot = " + shot,
                                         "quit = ok"};
    // The whole output is compared, so a stray line printed by the game fails this test as surely
    // as a missing answer.
    EXPECT_EQ(Lines(run.output), expected);
    // file_size throws if the file is missing, so this line also proves that the screenshot was
    // written.
    EXPECT_TRUE(std::filesystem::file_size(shot) > 10000);
}

// Five commands that cannot be carried out are followed by a good one, whose answer shows that the
// script was read to its end.
TEST_F(AutomationTest, MistakesAreAnsweredWithErrorsAndTheScriptGoesOn) {
    Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless(),
                         "dance\n"
                         "tap Nowhere/Button\n"
                         "print AudioControl\n"
                         "get VariableSystem.nothing\n"
                         "step many\n"
                         "scene\n");
    // Mistakes do not stop the script but are remembered until the end: the code is 1 here,
    // against 0 for a script without errors.
    EXPECT_EQ(run.code, 1) << "a script with errors ends with a failure code";
    auto lines = Lines(run.output);
    // The lines are read by index below, so a different count must stop the test here.
    ASSERT_EQ(lines.size(), 6u) << run.output;
    // rfind with position 0 can match only at the start of the line, which makes this a test for
    // the prefix.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i].rfind("error:", 0), 0u) << lines[i];
    // An error must repeat the path or field that was asked for, so that the command at fault can
    // be found in a long script.
    EXPECT_NE(lines[1].find("Nowhere/Button"), std::string::npos);
    EXPECT_NE(lines[3].find("VariableSystem.nothing"), std::string::npos);
    EXPECT_EQ(lines[5], "scene = LoadingScene");
}

// No video driver is forced: SDL is left to fall back on its own, to a driver that shows nothing.
TEST_F(AutomationTest, WithoutADisplayThePlainCommandSaysSoAndExits) {
    // "env -u" takes the variables out of the child's environment; otherwise a developer's own
    // desktop would supply a display. Headless() is not used here, as its options would ask for a
    // run without a window.
    Result run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                         "--assets " + std::string(COBBLEFIELD_ASSETS) + " --profile " + profile_.Path().string(), "", true);
    // The game gives 3 when it has no display, and 124 is what the timeout command returns when it
    // has to stop a program.
    EXPECT_EQ(run.code, 3) << "124 is a hang: " << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    // The message must also offer the way to run without a display.
    EXPECT_NE(run.output.find("--headless --script"), std::string::npos) << run.output;
}

// A command line the game cannot honour stops before anything runs, with a message naming the problem.
TEST_F(AutomationTest, BadCommandLinesAreRefusedWithAMessage) {
    // A folder stands where the game expects its profile file. It lies one level down, in "taken",
    // so that the check for profile.db in the main folder further on is not upset by it.
    std::filesystem::create_directories(profile_ / "taken" / "profile.db");
    const std::string assets = " --assets " + std::string(COBBLEFIELD_ASSETS);
    const std::string script = " --headless --script -" + assets;
    struct Case {
        std::string arguments;
        // A word the message must contain, naming the option or the problem.
        const char* piece;
    };
    // The seed is an unsigned 64-bit number: -1 lies below its range and 18446744073709551616,
    // which is 2 to the power 64, is one above it. "nan" and "1e300" can be read as floating-point
    // numbers but give no usable clock. The last two cases hand over a folder where a file is
    // needed, first as the script and then as the profile.
    const Case cases[] = {
        {script + " --profile " + profile_.Path().string() + " --seed -1", "seed"},
        {script + " --profile " + profile_.Path().string() + " --seed 18446744073709551616", "seed"},
        {script + " --profile " + profile_.Path().string() + " --clock nan", "clock"},
        {script + " --profile " + profile_.Path().string() + " --clock 1e300", "clock"},
        {" --headless --script " + profile_.Path().string() + assets + " --profile " + profile_.Path().string(), "is a folder"},
        {script + " --profile " + (profile_ / "taken").string(), "is a folder"},
    };
    for (const auto& c : cases) {
        // The script would be answered with "scene = ..." if the game got as far as running it, so
        // the absence of that text shows that the refusal came first.
        Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", c.arguments, "scene\n", true);
        EXPECT_NE(run.code, 0) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.piece), std::string::npos) << c.arguments << "\n" << run.output;
        EXPECT_EQ(run.output.find("scene = "), std::string::npos) << "nothing may run: " << c.arguments;
    }
    // Has to be asked before the run below, which is a good start on the same folder and may write
    // a profile.
    EXPECT_EQ(std::filesystem::exists(profile_ / "profile.db"), false) << "a refused start writes no profile";
    // The largest seed that fits, one less than the refused value, must still be accepted.
    Result largest = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                             script + " --profile " + profile_.Path().string() + " --seed 18446744073709551615", "scene\n");
    EXPECT_EQ(largest.code, 0) << largest.output;
}

// An empty profile folder is no way to the player's own profile: a script meant for a profile of
// its own would spend the player's hearts.
TEST_F(AutomationTest, AnEmptyProfileFolderIsRefused) {
    // Both variables that lead to a player's data point to a folder that does not exist yet. If
    // the game fell back to its default place, it would create the folder here, where the last
    // check sees it, and leave the real profile of whoever runs the test alone.
    const std::string home = (profile_ / "home").string();
    // The quotes '' make the shell pass an empty argument. Without them --profile would have no
    // value at all, which is a different mistake.
    Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=" + home + " XDG_DATA_HOME=" + home,
                         "--headless --script - --assets " + std::string(COBBLEFIELD_ASSETS) + " --profile ''", "scene\n", true);
    EXPECT_NE(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("profile folder is empty"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("scene = "), std::string::npos) << "nothing may run";
    EXPECT_FALSE(std::filesystem::exists(home)) << "the default profile is not touched";
}

// Straight into a mission, the achievement ladders are there when a place first feeds a counter.
TEST_F(AutomationTest, AMissionOpenedFromTheCommandLineCountsAchievementsWithoutWarnings) {
    testsupport::MarkTutorialsDone(profile_.Path());  // a day must pass, which a tutorial holds back
    // The tap on Ok closes the popup of new items, and the long wait after it lets a day go by in
    // the mission.
    Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless() + " --mission 3",
                         "wait 4\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 30\nget DataCache.dataAchievementCache[20]\n", true);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("not loaded"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
    // Slot 20 holds record 21, as the slots count from 0 and the records from 1. Only the start of
    // the record is compared; what follows the last dash is left open.
    EXPECT_NE(run.output.find("DataCache.dataAchievementCache[20] = 21-1-1-"), std::string::npos) << "a day played counts\n" << run.output;
}

TEST_F(AutomationTest, TheProgressSurvivesBetweenRuns) {
    // 20 differs from the 8 diamonds of a fresh profile, so progress that was not saved cannot
    // pass for progress that was.
    RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless(), "wait 1\nset VariableSystem.diamond 20\nquit\n");
    Result run = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless(), "wait 1\nget VariableSystem.diamond\n");
    // Only the last line is of interest, as the answer to "wait" comes before it.
    EXPECT_EQ(Lines(run.output).back(), "VariableSystem.diamond = 20");
}

}  // namespace

namespace {

// The whole loop of the game by taps (tests/e2e/scripts/whole_loop.txt): each answer that matters, in order.
TEST_F(AutomationTest, AScriptOfTapsPlaysTheWholeLoopFromTheTitleToTheNextMission) {
    // The script lies beside the assets folder, not in it. COBBLEFIELD_ASSETS must not end in a
    // slash, or parent_path would give the assets folder itself.
    std::ifstream file(std::filesystem::path(COBBLEFIELD_ASSETS).parent_path() / "tests/e2e/scripts/whole_loop.txt");
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty string; stopping here names that cause
    // instead of a missing answer later.
    ASSERT_FALSE(script.empty());
    // A player who has played the tutorials: the loop is about the rest of the game.
    testsupport::MarkTutorialsDone(profile_.Path());
    // These commands change the state directly and would let the script skip the play it is meant
    // to prove. The space after each word limits the match to the whole command.
    for (const auto& line : Lines(script))
        for (const char* stand_in : {"set ", "mission ", "pref-int ", "pref-text "})
            EXPECT_NE(line.rfind(stand_in, 0), 0u) << "the player only taps: " << line;
    // The screenshots of the script land in the profile folder.
    Result run = RunGame("cd " + profile_.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", Headless(), script);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    const std::string node = "UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/";
    const std::string gifts = "UI Root/Mission/Dialog/DialogDailyGift/Main/Scroll View/Grid/";
    // Only the answers that matter are listed; others may stand between them. The numbers follow
    // from one another: 980 dollars less 300 for the bakery leaves 680, 9 diamonds less 5 leaves
    // 4, and 12 less 3 leaves 9. A mission record holds number, score, stars and an opened mark,
    // so 1-3480-3-1 is mission 1 won with 3480 points and three stars, and it sits in slot 0.
    const std::vector<std::string> expected = {
        "VariableSystem.diamond = 9",  // the daily gift of day 1
        "DialogDailyGift.claimed[0] = true",
        "exists " + gifts + "1/ButtonGet = false",  // not twice the same day
        "VariableSystem.diamond = 9",
        "UI Root/Mission/Dialog/DialogMission/DialogMid/TableRequire/Line1/Label = - Harvest wheat once",
        "UI Root/Mission/Dialog/DialogMission/DialogMid/TableRequire/Line3/Label = - Produce 1 bread",
        "UI Root/Mission/Dialog/DialogMission/DialogMid/Money = 1,000 $",
        "MissionPowerUp.MoreTime = true",
        "VariableSystem.diamond = 4",  // the power-up cost 5
        "scene = Farm",
        "VariableSystem.heart = 4",                  // START spent a heart
        "CommonObjectScript.maxTimeOfMission = 15",  // half as many days again
        "DialogTask.rows = 3",
        "CommonObjectScript.dollar = 980",  // two wheat seeds planted
        "Farm[0].stage = 3",
        "DialogTask.row[0] = Harvest wheat once|2/1|ticked",
        "scene = Factory",
        "CommonObjectScript.dollar = 680",  // the bakery bought
        "DialogTask.row[1] = Buy 1 bakery machine|1/1|ticked",
        "Machine[5].queue = 7",
        "CommonObjectScript.arrayProducts[0] = 1",  // the bread baked
        "DialogTask.complete = true",
        "exists AudioControl/DialogAskResult/Main = true",
        "AudioControl/DialogAskResult/Main/TextShow2 = 2,800",  // 14 days left
        "DialogResult.star = 3",
        "VariableSystem.heart = 5",  // the win gave it back
        "AudioControl/DialogResult/Main/Score/Label = 3,480",
        "exists AudioControl/DialogResult/Main/Stars/Star3 = true",
        "scene = Mission",
        "DataCache.dataMissionCache[0] = 1-3480-3-1",
        "DataCache.dataMissionCache[1] = 2-0-0-1",  // mission 2 opened
        "exists " + node + "1/Star3 = true",
        "exists " + node + "2/Button/BgCurrent = true",
        "VariableSystem.diamond = 7",  // the tutorials were played before: no first-play gift
        "VariableSystem.diamond = 8",  // the first win's achievement collected
        "DialogAchievement.group[0] = 2/6 1/5",
        "UI Root/Mission/Dialog/DialogMission/DialogMid/TableRequire/Line1/Label = - Sell 10 bread",
        "scene = Store",
        "VariableSystem.heart = 4",
        "scene = Town",
        "CommonObjectScript.dollar = 1350",  // a cashier hired
        "Counter[0].staff = 1",
        "AudioControl/DialogSetting/Main/Logo/Name = CÀI ĐẶT",
        "CommonObject/FrameObject/Fr_days/Lb_daysLeft = Còn lại 8 ngày!",  // the level's frame follows at once
        "DialogTask.row[0] = Sell 10 bread|10/10|ticked",
        "exists AudioControl/DialogAskResult/Main = true",
        "DialogResult.star = 3",
        "VariableSystem.heart = 5",
        "DataCache.dataMissionCache[1] = 2-2700-3-1",
        "VariableSystem.heart = 4",  // mission 2 again
        "CommonObjectScript.maxTimeOfMission = 0",
        "DialogResult.star = 0",  // the days ran out
        "exists AudioControl/DialogResult/Main/MissionFail = true",
        "AudioControl/DialogConfirm/Main/Logo/Title = Try again",
        "scene = Mission",
        "DialogMission.Show = true",  // "Try again" reopened it
        "UI Root/Mission/Dialog/DialogMission/DialogMid/BackGround/Logo/name = MISSION 2",
        "VariableSystem.heart = 4",  // the lost play kept its heart
        "scene = Store",
        "VariableSystem.heart = 3",  // the new START spent one more
        "CommonObjectScript.maxTimeOfMission = 8",
        "CommonObjectScript.dollar = 1500",
        "DialogTask.row[0] = Sell 10 bread|0/10|open",
        "scene = Mission",
        "VariableSystem.heart = 3",
        "VariableSystem.heart = 4",  // ten minutes brought a heart back
        "VariableSystem.diamond = 12",
        "VariableSystem.heart = 5",  // refilled for 3 diamonds
        "VariableSystem.diamond = 9",
        "scene = Menu",
        "DialogSpecialGift.isAvailable = true",  // a Saturday
        "VariableSystem.diamond = 19",
        "DialogDailyGift.openSlots = 2",
        "exists " + gifts + "2/ButtonGet = true",  // a new day, a new slot
        "DialogDailyGift.claimed[1] = true",
        "DialogShop.BoughtItem[0] = true",  // day 2 gives Super Seeds
    };
    auto lines = Lines(run.output);
    auto at = lines.begin();
    for (const auto& line : expected) {
        // The search goes on from the last match, so the order counts.
        at = std::find(at, lines.end(), line);
        // Must stop the test, because stepping past the end below is not allowed.
        ASSERT_NE(at, lines.end()) << "missing, in order: " << line << "\n" << run.output;
        // Steps over the matched line, so that an answer listed twice, such as 9 diamonds before
        // and after the second look at the gift, needs two lines in the output.
        ++at;
    }
    EXPECT_TRUE(std::filesystem::exists(profile_ / "loop-5-result.png"));
}

}  // namespace
