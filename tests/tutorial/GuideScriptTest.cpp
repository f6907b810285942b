/*
 * Plays the guided missions from the outside, by text commands and taps, and checks at chosen
 * steps what the tutorial shows, which controls it lets through and what it leaves recorded. A
 * mission is started, then a loop asks which control the tutorial waits for, taps or holds it and
 * lets half a second pass, until a wanted step or the end is reached. Results are read by the get
 * command, from the node tree, and straight from levelState and profileState. The follow loops run
 * only while levelState.isGuide is set, so a test has to start a mission before following it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "farm/FarmCenterScript.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"
#include "tutorial/GuideRules.hpp"
#include "tutorial/GuideScript.hpp"
#include "tutorial/GuideSteps.hpp"
#include "tutorial/PanelHelpController.hpp"

namespace {

using platform::Node;

// Paths in the form the tap command takes. kPlot0 is also compared with the Guide.target answer,
// so it must match that answer letter for letter.
const std::string kNext = "UI Root/GuideFarmController/PanelHelp/Main/BtnNext";
const std::string kPlot0 = "UI Root/Farm/PanelPlant/Cell0";

// A new player in the first plays of the guided missions, watched step by step.
class GuideScriptTest : public testsupport::GameFixture {
protected:
    // gtest builds a new fixture object for each test, so NewPlayer runs ahead of each test body,
    // those of the two derived suites included.
    GuideScriptTest() { NewPlayer(); }

    // Cuts the value out of an answer of the form "name = value": "Guide.step = 6" gives "6", and
    // an answer that ends right after the separator gives "". The answer has to contain " = ".
    std::string Value(const std::string& name) {
        std::string answer = Run("get " + name);
        return answer.substr(answer.find(" = ") + 3);
    }
    // A failed ASSERT in here leaves only this helper; the test that called it runs on. The same
    // goes for the two follow helpers.
    void Start(int mission) {
        // While the loading scene is up, the menu is waited for before the mission command is
        // sent. From any other scene the command goes out at once, as when a test starts the same
        // mission a second time.
        if (Scene() == "LoadingScene") {
            ASSERT_TRUE(WaitForScene("Menu"));
        }
        // The command echoes the number it has set, so any other answer means the mission did not
        // start.
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        Step(2);
    }
    // Taps what the tutorial waits for until it is at that step of that place's guide.
    void FollowTo(int step, const std::string& place = "Farm") {
        // The place is part of the check because the store's guide has steps of the same numbers
        // as the farm's. It is compared first, so std::stoi runs only once the place is right.
        auto there = [&] { return Value("Guide.place") == place && std::stoi(Value("Guide.step")) == step; };
        // At most 600 rounds of half a second, about 300 seconds of waiting, so a tutorial that is
        // stuck fails the test instead of hanging it. The loop also stops if the tutorial ends
        // before the wanted step.
        for (int tap = 0; tap < 600 && levelState.isGuide && !there(); ++tap) {
            Act();
            StepSeconds(0.5f);
        }
        // The loop can end by arriving, by running out of rounds or by the end of the tutorial;
        // only the first passes, and the message tells where it stood.
        ASSERT_TRUE(there()) << "at " << Value("Guide.place") << " " << Value("Guide.step") << " target " << Value("Guide.target");
    }
    // Looks at no step or place, so it follows the tutorial across scene changes until isGuide is
    // cleared.
    void FollowToTheEnd() {
        for (int tap = 0; tap < 600 && levelState.isGuide; ++tap) {
            Act();
            StepSeconds(0.5f);
        }
        ASSERT_FALSE(levelState.isGuide);
    }
    // Taps (or holds, where the tutorial says so) what the tutorial waits for, if anything.
    void Act() {
        std::string target = Value("Guide.target");
        // With nothing to tap, the round is only a wait: the caller's half second still passes,
        // which lets pop-ups, delays and scene changes run on.
        if (target.empty()) return;
        std::string answer = Value("Guide.targetHold") == "true" ? Run("hold " + target + " 1") : Run("tap " + target);
        // rfind with position 0 matches only at the start, so an answer is refused when it begins
        // with "error", not when the word stands further on. EXPECT lets the loop go on after it.
        EXPECT_EQ(answer.rfind("error", 0), std::string::npos) << answer;
    }
    // Gives null when no such node is in the tree.
    static platform::Button* CommandButton(const std::string& name) {
        Node* node = platform::SceneManager::FindPath("CommonObject/" + name);
        return node ? node->GetComponent<platform::Button>() : nullptr;
    }
    // The names come back in the order of this list, so tests can compare the result with a whole
    // vector, or its size with 8. Each of the eight buttons has to be in the scene, as the lookup
    // result is used unchecked.
    static std::vector<std::string> EnabledCommandButtons() {
        std::vector<std::string> enabled;
        for (const char* name : {"Btn_Farm", "Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Storage", "Btn_Task", "Btn_Pause", "Btn_Diamond"})
            if (CommandButton(name)->isEnabled) enabled.push_back(name);
        return enabled;
    }
    // Judges by the red part of the sprite's colour alone: 1.0 is not greyed, 0.5 is.
    static bool LooksGreyed(const std::string& name) {
        return platform::SceneManager::FindPath("CommonObject/" + name)->GetComponent<platform::Sprite>()->color.r < 0.6f;
    }
    // Counts the pointers a player could see. A pointer already destroyed but still listed under
    // the holder, or one that is inactive, is left out; without a running guide the count is 0.
    static int PointersShown() {
        int shown = 0;
        if (GuideScript* guide = GuideScript::Running())
            for (const auto& pointer : guide->GetNode().Find(GuideScript::kPointerHolder)->Children())
                if (!pointer->IsDestroyed() && pointer->ActiveInHierarchy()) ++shown;
        return shown;
    }
};

// The expected lines are read from the mission's own step file, so rewording a line does not break
// the test. They are the English ones, so the game has to run in English here.
TEST_F(GuideScriptTest, ThePanelWaitsBehindTheNewItemsPopupAndReadingOnMovesOneStepATap) {
    Start(1);
    ASSERT_TRUE(Exists("CommonObject/NewItemsPopup/Main/Ok"));
    EXPECT_EQ(Value("Guide.line"), "") << "the new-items pop-up comes first";
    EXPECT_FALSE(GuideScript::Running()->Panel()->IsShown());
    // Until this tap the line is empty and the panel hidden; the first step's line is expected
    // only after the pop-up is gone.
    Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(1);
    EXPECT_EQ(Value("Guide.line"), GuideSteps(GuideSteps::FarmPath(1)).Step(1)->english);
    Tap(kNext);
    StepSeconds(0.5f);
    EXPECT_EQ(Value("Guide.step"), "2");
    EXPECT_EQ(Value("Guide.line"), GuideSteps(GuideSteps::FarmPath(1)).Step(2)->english);
}

// Step 6 waits for the first plot. The bubble and the neighbouring plot are tapped first and must
// change nothing, then the right plot moves the guide on.
TEST_F(GuideScriptTest, AStepThatWaitsForAControlIsNotPassedByTheNextButtonNorByTheWrongControl) {
    Start(1);
    FollowTo(6);
    EXPECT_EQ(Value("Guide.target"), kPlot0);
    EXPECT_FALSE(Exists(kNext)) << "nothing to read on to";
    Tap("UI Root/GuideFarmController/PanelHelp/Main/Speech");
    Tap("UI Root/Farm/PanelPlant/Cell1");
    StepSeconds(0.5f);
    EXPECT_EQ(Value("Guide.step"), "6") << "the step waits for its own plot";
    // The index stays at -1 as long as no plot has opened its pop-up.
    EXPECT_EQ(Value("PlantControlScript.indexPopup"), "-1") << "the other plot did nothing";
    // Two taps on the plot before the guide has moved count once.
    Tap(kPlot0);
    Tap(kPlot0);
    StepSeconds(0.5f);
    EXPECT_EQ(Value("Guide.step"), "7");
}

// Step 1 allows none of the command buttons; step 16, where the farm hands over to the factory,
// allows exactly one. Enabled state and grey look are checked apart, as one could change without
// the other.
TEST_F(GuideScriptTest, OnlyTheButtonOfTheHandOffCanBeTappedAndTheOthersLookGreyed) {
    Start(1);
    EXPECT_TRUE(EnabledCommandButtons().empty()) << "the guide leaves no way out in the middle of a step";
    EXPECT_TRUE(LooksGreyed("Btn_Pause"));
    FollowTo(16);
    EXPECT_EQ(EnabledCommandButtons(), std::vector<std::string>{"Btn_Factory"});
    EXPECT_FALSE(LooksGreyed("Btn_Factory"));
    EXPECT_TRUE(LooksGreyed("Btn_Shop"));
    // levelState keeps the farm's step while the player is in another scene; the mission one test
    // shows the farm going on at 17 afterwards.
    EXPECT_EQ(levelState.indexGuide, 16) << "the farm's step goes with the player";
}

TEST_F(GuideScriptTest, TheStorageAndTargetListStepsShowTheirPointersASecondAfterTheLine) {
    Start(1);
    FollowTo(18);
    // Tapped here rather than by a follow loop, whose half-second waits would eat into the delay
    // being measured.
    Tap("CommonObject/Btn_Storage");
    // Moves a frame at a time, at most 60, so the timing below starts within a frame of the change
    // to step 19.
    for (int frame = 0; frame < 60 && Value("Guide.step") != "19"; ++frame) Step(1);
    ASSERT_EQ(Value("Guide.step"), "19");
    EXPECT_EQ(PointersShown(), 0);
    StepSeconds(0.8f);
    EXPECT_EQ(PointersShown(), 0);
    // 0.8 seconds still show no pointer and 0.8 + 0.4 = 1.2 seconds do, which brackets the
    // one-second delay without depending on the exact frame.
    StepSeconds(0.4f);
    EXPECT_GT(PointersShown(), 0);
}

TEST_F(GuideScriptTest, MissionOneComesBackToTheFarmAtTheStepAfterTheFactoryAndEndsWithItsResult) {
    Start(1);
    // Step 17 lies behind the factory visit, so this call also carries the player through the
    // factory's part and back.
    FollowTo(17);
    EXPECT_EQ(Scene(), "Farm");
    EXPECT_EQ(Value("Guide.place"), "Farm");
    EXPECT_EQ(EnabledCommandButtons(), std::vector<std::string>{});
    FollowTo(22);
    // Gives the finish dialog time to open, so that its absence below means something.
    StepSeconds(1.5f);
    EXPECT_FALSE(Exists("AudioControl/DialogTask/Main/Finish")) << "every target is met, but the tutorial ends the play itself";
    FollowToTheEnd();
    StepSeconds(2);
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main/Ok")) << "the result follows the tutorial";
    // The list counts from 0, so mission 1 is entry 0.
    EXPECT_EQ(profileState.player.guidedLevels[0], true);
}

// Follows the hand-off from the store to the town and back. Here levelState already holds 3, the
// step to come back to, while the store still shows step 2.
TEST_F(GuideScriptTest, MissionTwoGoesToTownFromStepTwoAndIsBackInTheStoreAtStepThree) {
    Start(2);
    FollowTo(2, "Store");
    EXPECT_EQ(EnabledCommandButtons(), std::vector<std::string>{"Btn_City"});
    EXPECT_EQ(levelState.indexGuide, 3);
    FollowTo(3, "Store");
    EXPECT_EQ(Scene(), "Store");
    EXPECT_EQ(Value("Guide.place"), "Store");
    // A second without a tap: a step that moved on by itself would no longer read 3.
    StepSeconds(1);
    EXPECT_EQ(Value("Guide.step"), "3") << "the step waits for a tap, as it did not before the town";
}

// The town button stands at the screen's right edge: its step's negative scale turns the hand over,
// so that it comes from the left, inside the screen.
TEST_F(GuideScriptTest, AHandWithANegativeScaleComesFromTheOtherSide) {
    Start(2);
    FollowTo(2, "Store");
    Node* hand = GuideScript::Running()->GetNode().Find(GuideScript::kPointerHolder + "/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(hand->scale.x, 0) << "turned left to right";
    // The pointer has a single scale number for both directions. Applied to y with its sign it
    // would also put the hand upside down, so only x may be negative.
    EXPECT_GT(hand->scale.y, 0) << "and still upright";
}

// The farm part is entered at step 9, following the store's step 8. Two seconds without a tap show
// that it waits there, and the line is compared with the farm's step file, not the store's.
TEST_F(GuideScriptTest, MissionFoursFarmPartStartsAtStepNineAndWaits) {
    Start(4);
    FollowTo(8, "Store");
    EXPECT_EQ(EnabledCommandButtons(), std::vector<std::string>{"Btn_Farm"});
    FollowTo(9);
    EXPECT_EQ(Scene(), "Farm");
    StepSeconds(2);
    EXPECT_EQ(Value("Guide.step"), "9");
    EXPECT_EQ(Value("Guide.line"), GuideSteps(GuideSteps::FarmPath(4)).Step(9)->english);
}

// Cancel must neither move the guide on nor leave it without a question to answer: a second later
// it is still at step 5 with the dialog up. Ok then leads to step 6 and empties the counter's
// staff.
TEST_F(GuideScriptTest, TheFireQuestionCannotBeTurnedDownWhileTheTutorialWaitsForIt) {
    Start(4);
    FollowTo(5, "Store");
    EXPECT_EQ(Value("Guide.line"), "") << "the panel keeps out of the question's way";
    StepSeconds(0.5f);
    Tap("AudioControl/DialogConfirm/Main/Cancel");
    StepSeconds(1);
    EXPECT_EQ(Value("Guide.step"), "5");
    EXPECT_TRUE(Exists("AudioControl/DialogConfirm/Main/Ok")) << "the question is asked again";
    Tap("AudioControl/DialogConfirm/Main/Ok");
    StepSeconds(1);
    EXPECT_EQ(Value("Guide.step"), "6");
    EXPECT_EQ(Value("Counter[1].staff"), "0") << "the staff member was let go";
}

// The plot and the mission's time are noted once wheat stands in the field, and must read the same
// after 200 seconds. With a bare plot the crop checks would prove nothing.
TEST_F(GuideScriptTest, NothingThatCouldLoseTheMissionRunsWhileATutorialWaits) {
    Start(1);
    FollowTo(9);  // wheat planted
    const std::string stage = Value("Farm[0].stage");
    const std::string days = Value("CommonObjectScript.maxTimeOfMission");
    StepSeconds(200);
    EXPECT_EQ(Value("CommonObjectScript.maxTimeOfMission"), days);
    EXPECT_EQ(Value("CommonObjectScript.idDay"), "1");
    EXPECT_EQ(Value("Farm[0].stage"), stage) << "the crop neither grows nor falls sick";
    EXPECT_EQ(Value("Farm[0].status"), "normal");
}

// A product of -1 means nobody is waiting at that place. The customer is checked before the long
// wait as well, so that one who had not come yet could not pass for one who stayed.
TEST_F(GuideScriptTest, TheStoreTutorialsCustomerWaitsAsLongAsTheTutorialDoes) {
    Start(2);
    FollowTo(4, "Store");
    ASSERT_NE(Value("Customer[0][0].product"), "-1") << "the tutorial's customer has come";
    StepSeconds(200);
    EXPECT_NE(Value("Customer[0][0].product"), "-1") << "nobody leaves unserved while the tutorial talks";
    EXPECT_EQ(Value("CommonObjectScript.maxTimeOfMission"), "8");
}

// Whatever comes in the middle of a step, the tutorial goes on from where it was or ends cleanly,
// and the player ends up with every command button.
struct Interruption {
    // Becomes part of the test's name, so it may hold only letters and digits and has to differ
    // from the other interruptions' names.
    const char* name;
    std::vector<std::string> commands;  // as a script gives them
};

// Takes the helpers from GuideScriptTest and the mission with its interruption from the parameter
// interface.
class GuideInterruptionTest : public GuideScriptTest, public ::testing::WithParamInterface<std::tuple<int, Interruption>> {};

TEST_P(GuideInterruptionTest, TheTutorialResumesAndEndsWithEveryButtonEnabled) {
    const auto [mission, interruption] = GetParam();
    Start(mission);
    // Each run is interrupted twice, in the scene where its mission's guide begins: the farm for
    // mission 1, the store for 2 and 4. In mission 2 step 3 comes after the trip to town, so both
    // interruptions fall after the hire.
    for (int step : {3, 6}) {
        FollowTo(step, mission == 1 ? "Farm" : "Store");
        for (const std::string& command : interruption.commands) Run(command);
        StepSeconds(1);
        EXPECT_TRUE(levelState.isGuide);
    }
    FollowToTheEnd();
    StepSeconds(1);
    // Mission 1 is left out because its play ends with the tutorial and the result dialog follows,
    // as the mission one test shows.
    if (mission != 1) {
        EXPECT_EQ(EnabledCommandButtons().size(), 8u);
    }
    EXPECT_TRUE(profileState.player.guidedLevels[static_cast<size_t>(mission - 1)]);
}

// Three missions with three interruptions each make nine tests, named like Mission1BackKey.
INSTANTIATE_TEST_SUITE_P(
    Missions, GuideInterruptionTest,
    ::testing::Combine(::testing::Values(1, 2, 4),
                       ::testing::Values(Interruption{"BackKey", {"back"}}, Interruption{"FocusLost", {"pause", "wait 2", "resume"}},
                                         Interruption{"TimePasses", {"wait 120"}})),
    [](const auto& instance) { return "Mission" + std::to_string(std::get<0>(instance.param)) + std::get<1>(instance.param).name; });

// Quitting in the middle of a tutorial (mission 2 after its hire in town) and starting the mission
// again gives the tutorial from its start; the first play's gift is not paid twice.
class GuideQuitTest : public GuideScriptTest, public ::testing::WithParamInterface<std::tuple<int, int, const char*>> {};

TEST_P(GuideQuitTest, APlayerWhoQuitsInTheMiddleGetsTheTutorialAgainFromItsStartAndNothingIsLost) {
    const auto [mission, step, place] = GetParam();
    Start(mission);
    FollowTo(step, place);
    // Noted after the first play has begun, so the first play's gift is already in the sum; a
    // second gift would show as a higher number after the restart.
    const int diamonds = profileState.player.diamond;
    Restart();
    Start(mission);
    EXPECT_TRUE(levelState.isGuide);
    EXPECT_EQ(Value("Guide.step"), "1");
    EXPECT_EQ(profileState.player.diamond, diamonds) << "the first play's gift came once";
    FollowToTheEnd();
    EXPECT_TRUE(profileState.player.guidedLevels[static_cast<size_t>(mission - 1)]);
}

// The names are built from the mission alone, so a mission can stand in this list only once: gtest
// refuses two tests of the same name. Mission 4 is left at step 10, after its change from the
// store to the farm.
INSTANTIATE_TEST_SUITE_P(Missions, GuideQuitTest,
                         ::testing::Values(std::tuple{1, 9, "Farm"}, std::tuple{2, 4, "Store"}, std::tuple{4, 10, "Farm"}),
                         [](const auto& instance) { return "Mission" + std::to_string(std::get<0>(instance.param)); });

// The first play runs to its end so that the mission counts as guided. The get command still
// answers without a guide: "none" for the place and an empty target.
TEST_F(GuideScriptTest, ASecondPlayOfAMissionRunsNoGuide) {
    Start(3);
    FollowToTheEnd();
    Start(3);
    EXPECT_FALSE(levelState.isGuide);
    EXPECT_EQ(GuideScript::Running(), nullptr);
    EXPECT_EQ(Value("Guide.place"), "none");
    EXPECT_EQ(Value("Guide.target"), "");
    EXPECT_EQ(EnabledCommandButtons().size(), 8u);
}

// Every line of every step file, in both languages, fits the help panel's text box, as wrapped
// with the panel's own font (the box lies within the bubble).
TEST_F(GuideScriptTest, EveryLineFitsTheHelpPanelInBothLanguages) {
    // Any running guide would do; it is started only to have a live panel whose label gives the
    // font and the box.
    Start(3);
    const platform::Label& label = *GuideScript::Running()->Panel()->label;
    std::vector<std::string> files;
    for (int mission : GuideRules::FarmMissions()) files.push_back(GuideSteps::FarmPath(mission));
    for (int mission : GuideRules::StoreMissions()) files.push_back(GuideSteps::StorePath(mission));
    for (const std::string& file : files) {
        const GuideSteps steps(file);
        for (const GuideStep& step : steps.Steps())
            for (bool vietnamese : {false, true}) {
                const std::string& line = step.Line(vietnamese);
                // This line marks a step that shows no panel, so there is no text to measure.
                if (line == GuideSteps::kNoPanel) continue;
                // The box's width is the width to wrap at, so a longer text grows in height; both
                // sides are checked against the box.
                const platform::Vec2 size = Canvas().MeasureText(label.style, line, label.width);
                EXPECT_TRUE(size.x <= label.width && size.y <= label.height)
                    << file << " step " << step.id << " \"" << line << "\" is " << size.x << " x " << size.y << ", the box " << label.width
                    << " x " << label.height;
            }
    }
}

}  // namespace
