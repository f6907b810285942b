/*
 * Drives a small dialog panel through opening, closing, cancelling and destruction, and checks the
 * open-panel count and the isViewPoppup flag as it goes. The fixture builds each panel on a root
 * node of its own, and Seconds steps the engine frame by frame until the tweens have ended. Count
 * and flag belong to DialogAbs as a whole and not to one panel, so TearDown resets them; otherwise
 * a panel left open by one test would show in the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/DialogAbs.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "support/EngineFixture.hpp"

namespace {

/// A panel as the game writes one, with the base's own opening and closing (a "Main" child scaled
/// in real time) and switches for the hooks.
class TestPanel final : public DialogAbs {
public:
    int cancels = 0;
    bool backKey = true;
    bool resume = true;
    bool modal = true;

protected:
    // Counts before hiding, so a test can tell a cancel from a plain close. A cancelled panel ends
    // with Show false and must be opened again before it can be cancelled a second time.
    void Cancel() override {
        ++cancels;
        HideDialog();
    }
    bool TakesBackKey() const override { return backKey; }
    bool CancelsOnResume() const override { return resume; }
    bool IsModal() const override { return modal; }
};

class DialogAbsTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        Statics::Reset("DialogAbs.");
        EngineFixture::TearDown();
    }
    // The "Main" child and the component are in place before the tree is woken, so the panel wakes
    // complete. The pointer is of no use once the node is destroyed.
    TestPanel* Panel(const std::string& name) {
        platform::Node* node = AddRoot(name);
        node->CreateChild("Main");
        auto* panel = node->AddComponent<TestPanel>();
        node->AwakeTree();
        return panel;
    }
    // Runs whole frames until their steps add up to the time asked for, so the last one may
    // overshoot it; zero runs none.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kStep) platform::Engine::Frame(kStep);
    }
    // Long enough for an opening or a closing to end: the tests read final scales and callback
    // counts after one such stretch.
    static constexpr float kTween = 0.5f;
};

TEST_F(DialogAbsTest, ClosingANestedPanelKeepsTheFlagForTheOneBeneath) {
    TestPanel* beneath = Panel("Beneath");
    TestPanel* nested = Panel("Nested");
    beneath->ShowDialog();
    nested->ShowDialog();
    Seconds(kTween);
    EXPECT_EQ(DialogAbs::OpenPanels(), 2);

    // The count goes from 2 to 1, so the flag must stay; a plain boolean cleared by whichever
    // panel closes would fail here.
    nested->HideDialog();
    Seconds(kTween);
    EXPECT_FALSE(nested->Show);
    EXPECT_TRUE(DialogAbs::state.isViewPoppup) << "the panel beneath is still open";

    beneath->HideDialog();
    Seconds(kTween);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
    EXPECT_EQ(DialogAbs::OpenPanels(), 0);
}

TEST_F(DialogAbsTest, OpeningAndClosingRunTheirCallbacksOnceWhenTheirTweensEnd) {
    TestPanel* panel = Panel("Panel");
    int shown = 0, hidden = 0;
    panel->ShowDialog([&] { ++shown; });
    EXPECT_TRUE(panel->Show);
    EXPECT_TRUE(DialogAbs::state.isViewPoppup) << "counted from the start of its opening";
    EXPECT_EQ(shown, 0);
    platform::Time::SetScale(0);  // the game clock stopped: the tweens run in real time
    Seconds(kTween);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(panel->GetNode().Find("Main")->scale.x, 1);

    panel->HideDialog([&] { ++hidden; });
    panel->HideDialog([&] { hidden += 100; });  // the close guard: one way out at a time
    Seconds(kTween);
    // The second call came while the first close was running, so its callback is dropped: 1, where
    // running both would give 101 and replacing the first would give 100.
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(panel->GetNode().Find("Main")->scale.x, 0);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

TEST_F(DialogAbsTest, TheBackKeyAndAResumeCancelOnlyWhereThePanelSaysSo) {
    struct Case {
        const char* what;
        bool backKey;
        bool resume;
        int expected;
    };
    // The expected number is one cancel for each way that is switched on, so "both" gives 2.
    for (Case c : {Case{"both", true, true, 2}, Case{"back key only", true, false, 1}, Case{"resume only", false, true, 1},
                   Case{"neither", false, false, 0}}) {
        TestPanel* panel = Panel(c.what);
        panel->backKey = c.backKey;
        panel->resume = c.resume;
        panel->ShowDialog();
        Seconds(kTween);
        platform::Input::KeyDown("Escape");
        platform::Engine::Frame(kStep);
        Seconds(kTween);
        // A back key that was taken has closed the panel, so it is opened again for the resume;
        // one that was ignored left it open.
        if (!panel->Show) panel->ShowDialog();
        Seconds(kTween);
        platform::Engine::ApplicationPause(true);
        platform::Engine::ApplicationPause(false);
        Seconds(kTween);
        EXPECT_EQ(panel->cancels, c.expected) << c.what;
        // Some cases end with the panel still open, such as "neither"; destroying it must give its
        // count back, which the check after the loop confirms.
        panel->GetNode().Destroy();
        platform::Engine::Frame(kStep);
    }
    EXPECT_EQ(DialogAbs::OpenPanels(), 0);
}

TEST_F(DialogAbsTest, APanelThatGoesWhileOpenAndASidePanelAreNotCounted) {
    TestPanel* side = Panel("Side");
    side->modal = false;
    side->ShowDialog();
    EXPECT_TRUE(side->Show);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);

    TestPanel* modal = Panel("Modal");
    modal->ShowDialog();
    EXPECT_TRUE(DialogAbs::state.isViewPoppup);
    // No frame runs before the next check, so the flag has to drop at once and not at the end of a
    // closing tween.
    modal->GetNode().SetActive(false);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup) << "switched off from outside";
    modal->ShowDialog();
    modal->GetNode().Destroy();
    platform::Engine::Frame(kStep);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup) << "destroyed with its scene";
}

TEST_F(DialogAbsTest, HoldingForSomethingThatIsNotAPanelCountsOnce) {
    int overlay = 0;
    // The holder is known by its address alone. Two holds by one holder count as 1, and a single
    // release ends them.
    DialogAbs::Hold(&overlay);
    DialogAbs::Hold(&overlay);
    EXPECT_EQ(DialogAbs::OpenPanels(), 1);
    DialogAbs::Release(&overlay);
    EXPECT_FALSE(DialogAbs::state.isViewPoppup);
}

}  // namespace
