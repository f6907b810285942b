/*
 * Builds the help templates under a holder node on the title screen, advances the game by frames
 * or seconds, and then reads back label texts, sprite images, positions and the tap count. Tests
 * that need the panel at rest start from Panel, which waits out the entrance, while the slide test
 * calls Build itself to catch the panel still moving. Paths to the panel's parts assume one holder
 * named Holder, so a test that builds in a loop destroys its holder and steps a frame before the
 * next round.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"
#include "tutorial/HandTapHelpController.hpp"
#include "tutorial/HelpGirlController.hpp"
#include "tutorial/PanelHelpController.hpp"

namespace {

using platform::Node;

// The help panel and the pointers on the title screen, which stays put for as long as a test needs.
class PanelHelpTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GoToMenu();
    }
    Node* Build(const std::string& templatePath, const std::string& orientation = "") {
        Node* holder = platform::SceneManager::SceneContainer()->CreateChild("Holder");
        Node* built = platform::SceneLoader::Instantiate(templatePath, holder);
        // An empty orientation makes no call at all, so the default case tests the side the panel
        // takes by itself. Templates without this controller, such as the hand pointers, skip the
        // step.
        if (auto* panel = built->GetComponent<PanelHelpController>(); panel && !orientation.empty())
            panel->SetOrientationPanel(orientation);
        return built;
    }
    // Also sets panel_, which GirlFrame reads, so GirlFrame must come after this call or after a
    // direct assignment.
    PanelHelpController& Panel(const std::string& orientation = "") {
        panel_ = Build("Common/PanelHelp", orientation);
        StepSeconds(2);  // in, and the girl's greeting said
        return *panel_->GetComponent<PanelHelpController>();
    }
    std::string Path(const std::string& child) const { return "Holder/PanelHelp/" + child; }
    std::string GirlFrame() const { return panel_->Find("Main/Girl/Body")->GetComponent<platform::Sprite>()->image; }

    Node* panel_ = nullptr;
};

TEST_F(PanelHelpTest, ALineGivenToThePanelShowsOnItsNextFrame) {
    PanelHelpController& panel = Panel();
    panel.SetTextView("Tap the wheat field.");
    Step();
    EXPECT_EQ(Label(Path("Main/Speech/Label")), "Tap the wheat field.");
    panel.SetTextView("Now tap the seeds.");
    // No frame has passed since the second call, so the first line must still be on the label.
    EXPECT_EQ(Label(Path("Main/Speech/Label")), "Tap the wheat field.");
    Step();
    EXPECT_EQ(Label(Path("Main/Speech/Label")), "Now tap the seeds.");
}

TEST_F(PanelHelpTest, TappingTheBubbleOrTheNextButtonCountsOnceAndTheGirlTalks) {
    PanelHelpController& panel = Panel();
    EXPECT_EQ(panel.countClick, 0);
    // Taken after Panel's two seconds, when the greeting is over. An image caught while she still
    // talks would make both comparisons below meaningless.
    std::string resting = GirlFrame();
    Tap(Path("Main/Speech"));
    EXPECT_EQ(panel.countClick, 1);
    Step(6);
    EXPECT_NE(GirlFrame(), resting) << "her mouth moves while she talks";
    StepSeconds(2);
    EXPECT_EQ(GirlFrame(), resting) << "and she stops when she has said her line";
    Tap(Path("Main/BtnNext"));
    EXPECT_EQ(panel.countClick, 2);
}

TEST_F(PanelHelpTest, AHiddenPanelShowsNothingAndTakesNoTap) {
    PanelHelpController& panel = Panel();
    panel.SetStatusHelp(false);
    panel.SetStatusHelp(true);
    Tap(Path("Main/BtnNext"));
    EXPECT_EQ(panel.countClick, 1) << "shown again, it counts";
    panel.SetStatusHelp(false);
    EXPECT_FALSE(panel.IsShown());
    for (const char* part : {"Main/Speech", "Main/BtnNext"}) {
        // The tap may be refused or may land on something behind the panel, and both are fine.
        // What must not happen is a hit on the panel, a plain ok or a change of the count.
        std::string answer = Run("tap " + Path(part));
        EXPECT_EQ(answer.find("landed on Holder/PanelHelp"), std::string::npos) << answer;
        EXPECT_NE(answer, "tap " + Path(part) + " = ok");
        EXPECT_EQ(panel.countClick, 1) << part;
    }
    // A step without a line is passed by the action it waits for.
    panel.CountAction();
    EXPECT_EQ(panel.countClick, 2);
}

TEST_F(PanelHelpTest, ThePanelSlidesInFromTheSideItsGirlStandsOn) {
    struct Case {
        std::string orientation;
        bool girlOnTheRight;
    };
    for (const Case& c : {Case{"", true}, Case{"RightToLeft", true}, Case{"LeftToRight", false}}) {
        SCOPED_TRACE(c.orientation.empty() ? "default" : c.orientation);
        panel_ = Build("Common/PanelHelp", c.orientation);
        // Three frames in, the panel is still on its way, so the sign of its x tells which side it
        // came from.
        Step(3);
        Node* main = panel_->Find("Main");
        float startX = main->position.x;
        EXPECT_EQ(startX > 0, c.girlOnTheRight) << "it comes in from the girl's side";
        StepSeconds(1);
        EXPECT_FLOAT_EQ(main->position.x, 0);
        float girlX = panel_->Find("Main/Girl")->WorldPosition().x;
        float speechX = panel_->Find("Main/Speech")->WorldPosition().x;
        EXPECT_EQ(girlX > speechX, c.girlOnTheRight);
        // The bubble's tail points at her: the picture is mirrored when she stands on the left.
        EXPECT_EQ(panel_->Find("Main/Speech")->scale.x > 0, c.girlOnTheRight);
        // Destroying the holder takes the panel with it, and the frame that follows comes before
        // the next case builds a holder of the same name.
        panel_->Parent()->Destroy();
        Step();
    }
}

TEST_F(PanelHelpTest, TheHandPointsFromTheOtherSideWhenMirrored) {
    Node* right = Build("Help/HandHelp");
    Node* left = Build("Help/HandHelp");
    // A scale of -1 in x mirrors the children about the pointer's own origin, so a hand to its
    // right is drawn to its left. Each hand is compared with its own pointer, so the holder's
    // place on the screen doesn't matter.
    left->scale = {-1, 1};
    Step();
    EXPECT_GT(right->Find("hand")->WorldPosition().x, right->WorldPosition().x);
    EXPECT_LT(left->Find("hand")->WorldPosition().x, left->WorldPosition().x);
}

TEST_F(PanelHelpTest, TheTapAndHoldPointerSaysSoInThePlayersLanguage) {
    for (const auto& [language, words] : {std::pair{"English", "Tap and hold"}, std::pair{"Vietnamese", "Chạm và giữ"}}) {
        // The language is chosen before the pointer is built, so its label is set up under the
        // language being tested.
        LanguageTables::Select(language);
        Node* pointer = Build("Help/HandTapHelp");
        Step();
        EXPECT_EQ(Label(pointer->Parent()->Path() + "/HandTapHelp/Label"), words) << language;
        pointer->Parent()->Destroy();
        Step();
    }
}

}  // namespace
