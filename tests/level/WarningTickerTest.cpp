#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "level/LevelState.hpp"
#include "level/PanelFixture.hpp"
#include "level/WarningTextView.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

namespace {

using testsupport::PanelFixture;

// The queue on its own: what AddWarning and RemoveWarning do without a view.
class WarningQueue : public ::testing::Test {
protected:
    void SetUp() override { Statics::Reset("WarningTextView."); }
    void TearDown() override { Statics::Reset("WarningTextView."); }
    static std::vector<int> Types() {
        std::vector<int> types;
        for (const auto& w : levelState.warnings.queueWarning) types.push_back(w.type);
        return types;
    }
};

TEST_F(WarningQueue, ASecondMessageOfTheSameTypeIsRefused) {
    WarningTextView::AddWarning("A machine has broken down!", 4);
    EXPECT_FALSE(levelState.warnings.isDenyAdd);
    WarningTextView::AddWarning("Another machine has broken down!", 4);
    EXPECT_TRUE(levelState.warnings.isDenyAdd);
    WarningTextView::AddWarning("Not enough materials!", 7);
    EXPECT_FALSE(levelState.warnings.isDenyAdd);
    EXPECT_EQ(Types(), (std::vector<int>{4, 7}));
    EXPECT_EQ(levelState.warnings.queueWarning[0].text, "A machine has broken down!");
}

TEST_F(WarningQueue, RemovingAQueuedTypeTakesItOutWhereverItStands) {
    for (int type : {7, 4, 9}) WarningTextView::AddWarning("type " + std::to_string(type), type);
    WarningTextView::RemoveWarning(7);
    EXPECT_EQ(Types(), (std::vector<int>{4, 9}));
    WarningTextView::RemoveWarning(3);
    EXPECT_EQ(Types(), (std::vector<int>{4, 9}));
}

// The ticker of the level frame, built from its template, showing the process-wide queue.
class WarningTicker : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        GoToMenu();
        view = Part<WarningTextView>("Level/WarningText");
        ASSERT_NE(view, nullptr);
        Step(1);
    }
    std::string Shown() const { return view->LBWarningText->Text(); }
    bool FrameShown() const { return view->anchorControl->ActiveSelf(); }

    WarningTextView* view = nullptr;
};

TEST_F(WarningTicker, ShowsTheMostUrgentFirstForFourSecondsThenTheNext) {
    WarningTextView::AddWarning("Not enough materials!", 7);
    WarningTextView::AddWarning("A machine has broken down!", 4);
    Step(1);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(3.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "Not enough materials!");
    EXPECT_EQ(levelState.warnings.queueWarning.size(), 1u);
    StepSeconds(4.1f);
    EXPECT_TRUE(levelState.warnings.queueWarning.empty());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(FrameShown());
}

TEST_F(WarningTicker, AMoreUrgentMessageWaitsForTheShownOneToEnd) {
    WarningTextView::AddWarning("Not enough materials!", 7);
    StepSeconds(1);
    WarningTextView::AddWarning("A machine has broken down!", 4);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "Not enough materials!");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
}

TEST_F(WarningTicker, RemovingTheShownTypeEndsItAtOnce) {
    WarningTextView::AddWarning("A machine has broken down!", 4);
    WarningTextView::AddWarning("Not enough materials!", 7);
    StepSeconds(1);
    WarningTextView::RemoveWarning(4);
    Step(2);
    EXPECT_EQ(Shown(), "Not enough materials!");
    // The next message gets its full four seconds.
    StepSeconds(3.9f);
    EXPECT_EQ(Shown(), "Not enough materials!");
}

// A message queued before the shown one goes; the shown one keeps its place and its time, and
// the one after it is not taken out in its stead.
TEST_F(WarningTicker, RemovingAMessageBeforeTheShownOneKeepsTheShownOneInPlace) {
    WarningTextView::AddWarning("Not enough materials!", 7);
    WarningTextView::AddWarning("A machine has broken down!", 4);
    WarningTextView::AddWarning("The cow is sick!", 9);
    StepSeconds(1);
    ASSERT_EQ(Shown(), "A machine has broken down!");
    ASSERT_EQ(levelState.warnings.countAtView, 1);
    WarningTextView::RemoveWarning(7);
    EXPECT_EQ(levelState.warnings.countAtView, 0);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    ASSERT_EQ(levelState.warnings.queueWarning.size(), 1u);
    EXPECT_EQ(levelState.warnings.queueWarning[0].text, "The cow is sick!");
    EXPECT_EQ(Shown(), "The cow is sick!");
}

TEST_F(WarningTicker, RemovingAMessageAfterTheShownOneLeavesTheShownOneAlone) {
    WarningTextView::AddWarning("A machine has broken down!", 4);
    WarningTextView::AddWarning("Not enough materials!", 7);
    StepSeconds(1);
    WarningTextView::RemoveWarning(7);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    EXPECT_TRUE(levelState.warnings.queueWarning.empty());
    EXPECT_FALSE(FrameShown());
}

TEST_F(WarningTicker, TheBarGrowsWithItsText) {
    WarningTextView::AddWarning("Short", 4);
    Step(1);
    float shortWidth = view->anchorControl->GetComponent<platform::Sprite>()->width;
    WarningTextView::RemoveWarning(4);
    Step(2);
    WarningTextView::AddWarning("A much longer warning line that needs a lot more room", 5);
    Step(1);
    EXPECT_GT(view->anchorControl->GetComponent<platform::Sprite>()->width, shortWidth + 200);
}

}  // namespace
