/*
 * Plays the tutorials of the factory and the town and checks their lines, the control each step
 * waits for, the controls that stay shut and the state left at the end. A test starts a guided
 * mission, loads the tutorial's scene directly, reads the panel's lines one by one and taps the
 * control PanelHelpSchedule names as its target. The scene's isHelp flag tells whether its
 * tutorial runs, while levelState.isGuide covers the whole mission, so the two can end at
 * different times. The line files are also read on their own, to measure each text against the
 * panel.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/GameCalls.hpp"
#include "common/SceneNames.hpp"
#include "common/TemplateNames.hpp"
#include "factory/FactoryState.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/XmlText.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutAudit.hpp"
#include "town/TownState.hpp"
#include "tutorial/PanelHelpController.hpp"
#include "tutorial/PanelHelpRules.hpp"
#include "tutorial/PanelHelpSchedule.hpp"

namespace {

namespace fs = std::filesystem;
using platform::Node;

constexpr const char* kPanel = "UI Root/CreatAndControlPanelHelp/PanelHelp";
// The same eight buttons serve both checks: all shut while the hire is awaited, all open after a
// tutorial's end.
constexpr std::array kCommandButtons{"Btn_Farm",    "Btn_Factory", "Btn_Shop",  "Btn_City",
                                     "Btn_Storage", "Btn_Task",    "Btn_Pause", "Btn_Diamond"};

// The lines of one mission in one of the tutorial line files (one element per mission, its first
// attribute the mission number, one child per line).
std::vector<std::string> LinesOf(const std::string& file, int mission) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document document;
    platform::XmlText::Parse(document, file, text);
    // Mission number and text are taken from the first attribute by position, whatever its name,
    // so the order of attributes in the files matters.
    for (pugi::xml_node block : document.document_element().children())
        if (block.first_attribute().as_int() == mission) {
            // A later block for the same mission replaces an earlier one instead of adding to it.
            lines.clear();
            // A line without an attribute comes out as an empty string and stays in the list, so
            // the check for empty lines can catch it.
            for (pugi::xml_node line : block.children()) lines.emplace_back(line.first_attribute().value());
        }
    return lines;
}

// The scene picks the pair of files and the language the one of the two. A factory plan in
// Vietnamese gives Factory/XMLFile/IntroduceFactoryViet.xml under the assets folder; a plan for
// any other scene falls to the town's files.
std::string LineFile(const PanelHelpPlan& plan, bool vietnamese) {
    std::string name = plan.scene == SceneName::Factory
                           ? (vietnamese ? "Factory/XMLFile/IntroduceFactoryViet" : "Factory/XMLFile/IntroduceFactoryEng")
                           : (vietnamese ? "Town/XMLFile/IntroduceTownViet" : "Town/XMLFile/IntroduceTownEng");
    return (fs::path(COBBLEFIELD_ASSETS) / (name + ".xml")).string();
}

// Helpers for walking a tutorial by hand. They check as they go, and a failed ASSERT inside one
// returns to the test, which runs on.
class PanelHelpScheduleTest : public testsupport::GameFixture {
protected:
    PanelHelpScheduleTest() { NewPlayer(); }
    // A first play of the mission, its tutorial to do.
    void StartGuided(int mission, const std::string& firstScene) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        ASSERT_TRUE(WaitForScene(firstScene));
        // Without this flag the mission would be an ordinary play and the checks that follow would
        // have no tutorial to look at.
        ASSERT_TRUE(levelState.isGuide);
        if (Node* popup = platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) {
            // The new-items pop-up is removed rather than tapped away, so its own button does not
            // run; the level's isOpennew flag is therefore cleared by hand as well.
            popup->Destroy();
            if (auto* level = CommonObjectScript::Instance()) level->isOpennew = false;
        }
        Step(2);
    }
    // Changes scene by the game's own loading call, not by a command button, as the guide may have
    // those shut. The extra second lets the new scene set up its first step.
    void GoTo(const std::string& scene) {
        GameCalls::ShowLoadingScene(scene, true);
        ASSERT_TRUE(WaitForScene(scene));
        StepSeconds(1);
    }
    // A panel that does not exist counts as not shown, the same as one that is hidden.
    bool PanelShows() {
        Node* panel = platform::SceneManager::FindPath(kPanel);
        return panel && panel->GetComponent<PanelHelpController>()->IsShown();
    }
    std::string PanelLine() { return Label(std::string(kPanel) + "/Main/Speech/Label"); }
    // The texts come from the list the game itself has loaded, so they are there only once the
    // town or the village has been entered. at() throws on an index beyond the mission's lines.
    const std::string& TownLine(size_t index) { return townState.scenes.ListTextIntroduce.at(index); }
    // Mission 2 from its store into the town, the staff house opened and its lines read: the
    // tutorial waits for the hire.
    void OpenMissionTwosStaffHouseAtTheHire() {
        // The order is fixed: the house stays shut until the first line is read, and the hire is
        // not awaited until the second is.
        StartGuided(2, SceneName::Store);
        GoTo(SceneName::Town);
        ReadOn(TownLine(0));
        Tap("UI Root/Town/Houses/House0");
        StepSeconds(0.5f);
        ReadOn(TownLine(1));
        Step(2);
    }
    // Compares the panel's text before tapping on, so a row of these calls also pins the order of
    // the lines. The two frames let the tutorial take the tap.
    void ReadOn(const std::string& line) {
        EXPECT_TRUE(PanelShows());
        EXPECT_EQ(PanelLine(), line);
        Tap(std::string(kPanel) + "/Main/BtnNext");
        Step(2);
    }
    // A button that is not in the scene counts as not enabled.
    bool Enabled(const std::string& button) {
        Node* node = platform::SceneManager::FindPath("CommonObject/" + button);
        return node && node->GetComponent<platform::Button>()->isEnabled;
    }
    int Hired() { return GameCalls::StaffHiredCount(); }
    /// The mission's tutorial is over: recorded, and the level is the player's again.
    void ExpectTutorialOver(int mission) {
        // Both flags must be down. Mission 2 does not use this check after its hire, because there
        // only the town's part is over and the store's guide goes on.
        EXPECT_FALSE(townState.scenes.isHelp);
        EXPECT_FALSE(levelState.isGuide);
        EXPECT_TRUE(profileState.player.guidedLevels[static_cast<size_t>(mission - 1)]);
        for (const char* button : kCommandButtons) EXPECT_TRUE(Enabled(button)) << button;
    }
    // The staff house's one action button, which serves the hire in mission 2 and the training in
    // mission 26.
    static constexpr const char* kHire = "UI Root/Town/Popups/PopupStaffHouse/Main/Details/Action";
};

TEST_F(PanelHelpScheduleTest, EveryLineAPanelShowsIsThereInBothLanguagesAndFitsItsBubble) {
    GoToMenu();
    // The panel is built alone in the menu, with no tutorial behind it, so any text can be put on
    // it.
    Node* holder = platform::SceneManager::SceneContainer()->CreateChild("Holder");
    Node* panel = platform::SceneLoader::Instantiate(TemplateName::PanelHelp, holder);
    Step();
    const platform::Label& label = *panel->Find("Main/Speech/Label")->GetComponent<platform::Label>();
    platform::Canvas& canvas = *platform::Engine::GetCanvas();
    for (const PanelHelpPlan& plan : PanelHelpRules::All()) {
        for (bool vietnamese : {false, true}) {
            SCOPED_TRACE("mission " + std::to_string(plan.mission) + " in the " + plan.scene + (vietnamese ? ", Vietnamese" : ", English"));
            std::vector<std::string> lines = LinesOf(LineFile(plan, vietnamese), plan.mission);
            // A file may hold more lines than the plan uses, but not fewer.
            EXPECT_GE(static_cast<int>(lines.size()), plan.LinesUsed());
            for (const std::string& line : lines) {
                EXPECT_FALSE(line.empty());
                // Wrapped at the label's own width, so a text that is too long shows as too much
                // height.
                platform::Vec2 size = canvas.MeasureText(label.style, line, label.width);
                EXPECT_LE(size.x, label.width) << line;
                EXPECT_LE(size.y, label.height) << line;
            }
            // And as drawn: on the bubble, clear of its next button.
            if (lines.empty()) continue;
            // Only the longest line is drawn, to stand for the rest. Length is counted in bytes,
            // so a Vietnamese letter of several bytes weighs more than a plain one. The check
            // above keeps max_element from being read on an empty list.
            panel->GetComponent<PanelHelpController>()->SetTextView(*std::max_element(
                lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return a.size() < b.size(); }));
            StepSeconds(1);
            // The audit covers the whole canvas, menu included; only faults that name the panel
            // count here.
            for (const std::string& fault : testsupport::LayoutAudit::Faults(canvas))
                if (fault.find("PanelHelp") != std::string::npos) ADD_FAILURE() << fault;
        }
    }
}

// What a script that only follows the tutorial does: tap (or hold) what it waits for, or wait.
TEST_F(PanelHelpScheduleTest, TappingWhatTheStepWaitsForCarriesEachFactoryAndTownTutorialToItsEnd) {
    // firstScene is where the mission opens and place is where the tutorial under test runs. They
    // are the same for mission 13, which then needs no change of scene.
    struct Case {
        int mission;
        const char* firstScene;
        const char* place;
    };
    for (const Case& c : {Case{1, SceneName::Farm, SceneName::Factory}, Case{4, SceneName::Store, SceneName::Factory},
                          Case{8, SceneName::Farm, SceneName::Factory}, Case{13, SceneName::Factory, SceneName::Factory},
                          Case{2, SceneName::Store, SceneName::Town}, Case{7, SceneName::Farm, SceneName::Town},
                          Case{11, SceneName::Farm, SceneName::Town}, Case{15, SceneName::Farm, SceneName::Town},
                          Case{18, SceneName::Farm, SceneName::Town}, Case{21, SceneName::Farm, SceneName::Town},
                          Case{26, SceneName::Farm, SceneName::Town}, Case{50, SceneName::Farm, SceneName::Town}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        StartGuided(c.mission, c.firstScene);
        // Mission 1's farm part leaves the wheat for the bread.
        levelState.arrayMaterials[0] = 1;
        if (Scene() != c.place) GoTo(c.place);
        // The factory and the town each keep a flag of their own. It is read afresh at each call,
        // and the std::string makes the comparison go by text rather than by pointer.
        auto running = [&] { return std::string(c.place) == SceneName::Factory ? factoryState.isHelp : townState.scenes.isHelp; };
        ASSERT_TRUE(running());
        // Sixty moves are the limit, so a step that cannot be finished ends in the failure below
        // with its number instead of an endless loop.
        for (int move = 0; move < 60 && running(); ++move) {
            std::string target = PanelHelpSchedule::Target();
            // No target means the tutorial is busy with something that needs only time, so the
            // move is spent waiting.
            if (target.empty()) {
                StepSeconds(0.5f);
                continue;
            }
            // Builds either "hold <target> 0.4" or "tap <target>". Both questions about holding
            // are answered before the command runs, so its two ends agree.
            std::string answer = Run((PanelHelpSchedule::TargetNeedsHold() ? "hold " : "tap ") + target +
                                     (PanelHelpSchedule::TargetNeedsHold() ? " 0.4" : ""));
            EXPECT_EQ(answer.find("error"), std::string::npos) << answer;
            StepSeconds(0.6f);
        }
        EXPECT_FALSE(running()) << "the tutorial waits at step " << CreateAndControlPanelHelp::Step();
    }
}

// Walks the whole chain of mission 2 in town, checking at each link that the hand and the target
// name the same control: the house, the panel's next button, then Hire.
TEST_F(PanelHelpScheduleTest, MissionTwoHiresItsFirstStaffMemberInTownAndGoesBackToTheStore) {
    StartGuided(2, SceneName::Store);
    GoTo(SceneName::Town);
    ASSERT_TRUE(townState.scenes.isHelp);
    // The first line, then the hand on the staff house; no other house opens meanwhile.
    ReadOn(TownLine(0));
    // Panel and hand take turns: once the line is read the panel goes and the hand appears on the
    // house.
    EXPECT_FALSE(PanelShows());
    EXPECT_TRUE(Exists("UI Root/Town/Houses/House0/HandHelp"));
    EXPECT_EQ(PanelHelpSchedule::Target(), "UI Root/Town/Houses/House0");
    Tap("UI Root/Town/Houses/House0");
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists("UI Root/Town/Popups/PopupStaffHouse"));
    // The hand leaves the house as soon as its pop-up is open.
    EXPECT_FALSE(Exists("UI Root/Town/Houses/House0/HandHelp"));
    // In the staff house: the line about hiring, then the hand on Hire.
    EXPECT_EQ(PanelHelpSchedule::Target(), std::string(kPanel) + "/Main/BtnNext");
    ReadOn(TownLine(1));
    Step(2);
    EXPECT_TRUE(Exists(std::string(kHire) + "/HandHelp"));
    EXPECT_EQ(PanelHelpSchedule::Target(), kHire);
    // The mission's money pays for the hire the tutorial asks for.
    int money = levelState.dollar;
    Tap(kHire);
    EXPECT_EQ(Hired(), 1);
    EXPECT_LT(levelState.dollar, money);
    // The hire ends the town's part only; isGuide stays set for the store's remaining steps, and
    // the scene changes back without another tap.
    EXPECT_FALSE(townState.scenes.isHelp);
    EXPECT_TRUE(levelState.isGuide) << "the store guide finishes the mission's tutorial";
    EXPECT_TRUE(WaitForScene(SceneName::Store));
}

TEST_F(PanelHelpScheduleTest, AHireTheMoneyDoesNotCoverLeavesTheTutorialWaitingForIt) {
    OpenMissionTwosStaffHouseAtTheHire();
    // Emptied only after the step is reached, so that nothing but the price can stop the hire.
    levelState.dollar = 0;
    Tap(kHire);
    Step(2);
    // A refused hire must leave the step as it was: nobody hired, the same scene, the tutorial
    // running and the hand in place.
    EXPECT_EQ(Hired(), 0);
    EXPECT_EQ(platform::SceneManager::LoadedSceneName(), SceneName::Town);
    EXPECT_TRUE(townState.scenes.isHelp);
    EXPECT_TRUE(Exists(std::string(kHire) + "/HandHelp")) << "the hand still shows where to go on";
}

TEST_F(PanelHelpScheduleTest, NoWayOutOfTheTownLeavesTheHireHalfDone) {
    OpenMissionTwosStaffHouseAtTheHire();
    // The place buttons are shut, and the back key, a lost focus and the popup's own close
    // button leave the staff house open on the step.
    for (const char* button : kCommandButtons) EXPECT_FALSE(Enabled(button)) << button;
    // Each way out is tried in turn on the same step. The answers of the Run calls are not looked
    // at; what counts is that scene, pop-up and target are unchanged afterwards.
    Back();
    Run("pause");
    Run("resume");
    Run("tap UI Root/Town/Popups/PopupStaffHouse/Main/Close");
    StepSeconds(1);
    EXPECT_EQ(platform::SceneManager::LoadedSceneName(), SceneName::Town);
    EXPECT_TRUE(Exists("UI Root/Town/Popups/PopupStaffHouse"));
    EXPECT_EQ(PanelHelpSchedule::Target(), kHire);
    // After the attempts the step must still work, not merely still be shown.
    Tap(kHire);
    EXPECT_EQ(Hired(), 1);
    EXPECT_TRUE(WaitForScene(SceneName::Store));
}

TEST_F(PanelHelpScheduleTest, TheHousesTheTutorialDoesNotWaitForStayShut) {
    StartGuided(2, SceneName::Store);
    GoTo(SceneName::Town);
    // Before the panel is read, even the staff house stays shut; the other houses always do.
    Tap("UI Root/Town/Houses/House0");
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("UI Root/Town/Popups/PopupStaffHouse"));
    ReadOn(TownLine(0));
    for (const char* house : {"House1", "House2", "House3", "House4", "House5"}) {
        Run(std::string("tap UI Root/Town/Houses/") + house);
        StepSeconds(0.3f);
    }
    // Checked after all five taps, so a pop-up that opens late is found too. The step number then
    // shows that the wrong houses did not move the tutorial on.
    for (const char* popup : {"PopupSupermarket", "PopupMultimedia", "PopupMarketResearch", "PopupLottery", "PopupTechnology"})
        EXPECT_FALSE(Exists(std::string("UI Root/Town/Popups/") + popup)) << popup;
    EXPECT_EQ(CreateAndControlPanelHelp::Step(), 1);
}

// The one tutorial here that spans two scenes: it starts in the town and goes on in the village
// that Apply loads.
TEST_F(PanelHelpScheduleTest, MissionFiftysVillageSurveyEndsTheTutorialAndFreesTheLevel) {
    StartGuided(50, SceneName::Farm);
    GoTo(SceneName::Town);
    ASSERT_TRUE(townState.scenes.isHelp);
    // The town shows no panel in this mission; it only points at the market research house.
    EXPECT_FALSE(Exists(kPanel));
    ASSERT_EQ(PanelHelpSchedule::Target(), "UI Root/Town/Houses/House3");
    Tap(PanelHelpSchedule::Target());
    StepSeconds(0.5f);
    // The field trip, then Apply: off to the village.
    for (const char* control : {"Main/Forms/Form2", "Main/Apply"}) {
        ASSERT_EQ(PanelHelpSchedule::Target(), std::string("UI Root/Town/Popups/PopupMarketResearch/") + control);
        Tap(PanelHelpSchedule::Target());
        Step(2);
    }
    ASSERT_TRUE(WaitForScene(SceneName::VillageResearch));
    StepSeconds(1);
    // The village shows its lines from the same list as the town, which is why TownLine serves
    // here too.
    ReadOn(TownLine(0));
    // The five houses are awaited one at a time, from 0 to 4; each becomes the target only after
    // the one before it has been visited.
    for (int house = 0; house < 5; ++house) {
        std::string path = "UI Root/Village/Houses/House" + std::to_string(house);
        ASSERT_EQ(PanelHelpSchedule::Target(), path);
        Tap(path);
        Step(2);
    }
    ReadOn(TownLine(1));
    ReadOn(TownLine(2));
    EXPECT_FALSE(PanelShows());
    ExpectTutorialOver(50);
}

// In these missions opening the house is the last step, so the flags are down and the buttons free
// while the pop-up is still open. The three run one after another in one game, each starting from
// the state the last one left.
TEST_F(PanelHelpScheduleTest, AHouseTutorialEndsWhenThePlayerOpensItsHouse) {
    struct Case {
        int mission;
        const char* house;
        const char* popup;
    };
    for (const Case& c :
         {Case{7, "House4", "PopupLottery"}, Case{18, "House2", "PopupMultimedia"}, Case{21, "House1", "PopupSupermarket"}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        StartGuided(c.mission, SceneName::Farm);
        GoTo(SceneName::Town);
        ReadOn(TownLine(0));
        ReadOn(TownLine(1));
        std::string house = std::string("UI Root/Town/Houses/") + c.house;
        EXPECT_EQ(PanelHelpSchedule::Target(), house);
        Tap(house);
        Step(2);
        EXPECT_TRUE(Exists(std::string("UI Root/Town/Popups/") + c.popup));
        ExpectTutorialOver(c.mission);
        // With the tutorial over there is nothing left to wait for, and the target is empty.
        EXPECT_EQ(PanelHelpSchedule::Target(), "");
    }
}

TEST_F(PanelHelpScheduleTest, MissionFifteenUpgradesItsFieldsThroughTheTechnologyHouse) {
    StartGuided(15, SceneName::Farm);
    GoTo(SceneName::Town);
    ReadOn(TownLine(0));
    ReadOn(TownLine(1));
    Tap(PanelHelpSchedule::Target());
    StepSeconds(0.5f);
    const std::string popup = "UI Root/Town/Popups/PopupTechnology";
    ASSERT_TRUE(Exists(popup));
    // Only the first icon, then only Upgrade; the popup does not close before the purchase.
    Run("tap " + popup + "/Main/Close");
    StepSeconds(0.5f);
    EXPECT_TRUE(Exists(popup));
    EXPECT_EQ(PanelHelpSchedule::Target(), popup + "/Main/Icons/Icon0");
    Tap(PanelHelpSchedule::Target());
    Step(2);
    EXPECT_EQ(PanelHelpSchedule::Target(), popup + "/Main/Details/Upgrade");
    // Noted just before the purchase, so that the drop below can only come from the upgrade.
    int money = levelState.dollar;
    Tap(PanelHelpSchedule::Target());
    StepSeconds(1.5f);
    EXPECT_LT(levelState.dollar, money);
    EXPECT_FALSE(Exists(popup)) << "the popup closes after the purchase, as outside the tutorial";
    // The third line comes after the pop-up has closed, and reading it is what ends the tutorial.
    ReadOn(TownLine(2));
    ExpectTutorialOver(15);
}

TEST_F(PanelHelpScheduleTest, MissionElevenOrdersResearchReadsItsResultAndOpensItAgain) {
    StartGuided(11, SceneName::Farm);
    GoTo(SceneName::Town);
    // Three lines come before the house is awaited, so opening it any earlier is not part of the
    // path.
    for (size_t line = 0; line < 3; ++line) ReadOn(TownLine(line));
    const std::string popup = "UI Root/Town/Popups/PopupMarketResearch";
    ASSERT_EQ(PanelHelpSchedule::Target(), "UI Root/Town/Houses/House3");
    Tap(PanelHelpSchedule::Target());
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists(popup));
    // The popup opens on the specialist's first offer, the one the tutorial orders: another
    // offer or form takes no tap, and the hand shows Apply.
    Step(2);
    for (const char* other : {"Main/Offers/Offer2", "Main/Forms/Form1"}) Run("tap " + popup + "/" + other);
    // Shows that the two taps above changed nothing: the text is still the first offer's range,
    // which for 60 and 70 would read "60-70%".
    EXPECT_EQ(Label(popup + "/Main/Offer/Percent"), std::to_string(townState.scenes.ListMarketResearchItem[0].precisionMin) + "-" +
                                                        std::to_string(townState.scenes.ListMarketResearchItem[0].precisionMax) + "%");
    ASSERT_EQ(PanelHelpSchedule::Target(), popup + "/Main/Apply");
    Tap(PanelHelpSchedule::Target());
    Step(2);
    StepSeconds(1.5f);
    std::string result = PanelHelpSchedule::Target();
    // Only a part of the path is checked, spelt as the node's name is, and the target itself is
    // then tapped.
    ASSERT_NE(result.find("MaketResearchResult"), std::string::npos) << result;
    Tap(result);
    StepSeconds(1);
    ReadOn(TownLine(3));
    ReadOn(TownLine(4));
    // The result button is not among the eight command buttons, so the check of the tutorial's end
    // does not cover it; it is tested here as the last target.
    EXPECT_EQ(PanelHelpSchedule::Target(), "CommonObject/Btn_Result");
    Tap("CommonObject/Btn_Result");
    Step(2);
    ExpectTutorialOver(11);
}

// Uses the same button as the hire in mission 2, but here it starts a training. That is checked
// before the last line is read, so the training must run from the tap itself and not from the end
// of the tutorial.
TEST_F(PanelHelpScheduleTest, MissionTwentySixTrainsAStaffMember) {
    StartGuided(26, SceneName::Farm);
    GoTo(SceneName::Town);
    ReadOn(TownLine(0));
    ReadOn(TownLine(1));
    Tap(PanelHelpSchedule::Target());
    StepSeconds(0.5f);
    EXPECT_EQ(PanelHelpSchedule::Target(), kHire);
    Tap(kHire);
    Step(2);
    EXPECT_TRUE(GameCalls::StaffTrainingRuns());
    ReadOn(TownLine(2));
    ExpectTutorialOver(26);
}

}  // namespace
