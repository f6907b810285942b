/*
 * Tests the warning messages of a level at two depths. WarningQueue calls the static AddWarning
 * and RemoveWarning and looks only at levelState.warnings; WarningTicker adds a view and steps
 * time to see which message is on screen. The queue keeps the order of arrival, while the view
 * picks the message with the lowest type number, shows it for four seconds and then takes it out.
 * countAtView is the queue index of the shown message, so it must follow when earlier entries are
 * removed.
 */
#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "level/LevelState.hpp"
#include "level/PanelFixture.hpp"
#include "level/WarningTextView.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

namespace {

using testsupport::PanelFixture;

constexpr auto kFactory = WarningTextClass::Table::Factory;
// The last value is the type, which serves both as identity in the queue and as urgency: 4 is
// shown before 7, and 7 before 9.
const WarningTextClass kBroken{FactoryTextKey::MACHINEFAIL, kFactory, 4};
const WarningTextClass kLacking{FactoryTextKey::LACKOFMATERIAL, kFactory, 7};
const WarningTextClass kSick{TextKey::Farm_warning_sick, WarningTextClass::Table::General, 9};

// The queue on its own: what AddWarning and RemoveWarning do without a view.
class WarningQueue : public ::testing::Test {
protected:
    // The queue belongs to the whole process, so it is cleared on both sides of a test to keep
    // messages from passing between tests.
    void SetUp() override { Statics::Reset("WarningTextView."); }
    void TearDown() override { Statics::Reset("WarningTextView."); }
    // Gives the types in queue order, which is the order of arrival and not of urgency.
    static std::vector<int> Types() {
        std::vector<int> types;
        for (const auto& w : levelState.warnings.queueWarning) types.push_back(w.type);
        return types;
    }
};

TEST_F(WarningQueue, ASecondMessageOfTheSameTypeIsRefused) {
    WarningTextView::AddWarning(kBroken);
    EXPECT_FALSE(levelState.warnings.isDenyAdd);
    // A separate object with the same type is refused too. isDenyAdd tells only about the latest
    // call, as the accepted kLacking sets it back to false.
    WarningTextView::AddWarning({FactoryTextKey::MACHINEFAIL, kFactory, 4});
    EXPECT_TRUE(levelState.warnings.isDenyAdd);
    WarningTextView::AddWarning(kLacking);
    EXPECT_FALSE(levelState.warnings.isDenyAdd);
    EXPECT_EQ(Types(), (std::vector<int>{4, 7}));
    EXPECT_EQ(levelState.warnings.queueWarning[0].key, FactoryTextKey::MACHINEFAIL);
}

TEST_F(WarningQueue, RemovingAQueuedTypeTakesItOutWhereverItStands) {
    // The three messages share one text key and are all accepted, so only the type decides what
    // counts as a duplicate.
    for (int type : {7, 4, 9}) WarningTextView::AddWarning({TextKey::Ok, WarningTextClass::Table::General, type});
    WarningTextView::RemoveWarning(7);
    EXPECT_EQ(Types(), (std::vector<int>{4, 9}));
    // Type 3 is not in the queue, and removing it changes nothing.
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
    // The less urgent message is added first, so showing them by arrival would put the wrong text
    // up.
    WarningTextView::AddWarning(kLacking);
    WarningTextView::AddWarning(kBroken);
    Step(1);
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(Shown(), "A machine has broken down!");
    // The first message has been up for just over 3.9 seconds here; the following 0.2 takes it
    // past four.
    StepSeconds(3.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "Not enough materials!");
    // The message whose time ran out has left the queue, and the one now on screen stays in it
    // until its own time ends.
    EXPECT_EQ(levelState.warnings.queueWarning.size(), 1u);
    StepSeconds(4.1f);
    EXPECT_TRUE(levelState.warnings.queueWarning.empty());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(FrameShown());
}

TEST_F(WarningTicker, AMoreUrgentMessageWaitsForTheShownOneToEnd) {
    WarningTextView::AddWarning(kLacking);
    StepSeconds(1);
    // Type 4 outranks the shown type 7 but arrives one second into its time. Urgency counts only
    // when the next message is chosen, so the switch comes after 1 + 2.9 + 0.2 seconds.
    WarningTextView::AddWarning(kBroken);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "Not enough materials!");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
}

TEST_F(WarningTicker, RemovingTheShownTypeEndsItAtOnce) {
    WarningTextView::AddWarning(kBroken);
    WarningTextView::AddWarning(kLacking);
    StepSeconds(1);
    WarningTextView::RemoveWarning(4);
    // Two frames leave room for ending the removed message and putting up the next.
    Step(2);
    EXPECT_EQ(Shown(), "Not enough materials!");
    // The next message gets its full four seconds.
    StepSeconds(3.9f);
    EXPECT_EQ(Shown(), "Not enough materials!");
}

// A message queued before the shown one goes; the shown one keeps its place and its time, and
// the one after it is not taken out in its stead.
TEST_F(WarningTicker, RemovingAMessageBeforeTheShownOneKeepsTheShownOneInPlace) {
    WarningTextView::AddWarning(kLacking);
    WarningTextView::AddWarning(kBroken);
    WarningTextView::AddWarning(kSick);
    StepSeconds(1);
    ASSERT_EQ(Shown(), "A machine has broken down!");
    // The queue is 7, 4, 9 and type 4 is shown, so its index is 1. Once type 7 is gone the same
    // message stands at 0.
    ASSERT_EQ(levelState.warnings.countAtView, 1);
    WarningTextView::RemoveWarning(7);
    EXPECT_EQ(levelState.warnings.countAtView, 0);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    ASSERT_EQ(levelState.warnings.queueWarning.size(), 1u);
    // With the index left at 1, the end of the four seconds would have taken out type 9 instead of
    // type 4.
    EXPECT_EQ(levelState.warnings.queueWarning[0].type, kSick.type);
    EXPECT_EQ(Shown(), "Something on the farm is sick!");
}

TEST_F(WarningTicker, RemovingAMessageAfterTheShownOneLeavesTheShownOneAlone) {
    WarningTextView::AddWarning(kBroken);
    WarningTextView::AddWarning(kLacking);
    StepSeconds(1);
    // The shown message is at index 0, so a removal behind it needs no shift. The queue is then
    // empty when the four seconds end.
    WarningTextView::RemoveWarning(7);
    StepSeconds(2.9f);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    StepSeconds(0.2f);
    EXPECT_TRUE(levelState.warnings.queueWarning.empty());
    EXPECT_FALSE(FrameShown());
}

TEST_F(WarningTicker, TheBarGrowsWithItsText) {
    WarningTextView::AddWarning({TextKey::Ok, WarningTextClass::Table::General, 4});
    Step(1);
    // The width is copied now because the same bar is resized for the second message.
    float shortWidth = view->anchorControl->GetComponent<platform::Sprite>()->width;
    WarningTextView::RemoveWarning(4);
    Step(2);
    // The first message was removed beforehand; otherwise its type 4 would keep type 5 waiting.
    WarningTextView::AddWarning({TextKey::Purchases_not_available, WarningTextClass::Table::General, 5});
    Step(1);
    EXPECT_GT(view->anchorControl->GetComponent<platform::Sprite>()->width, shortWidth + 200);
}

// A message keeps its meaning, not its words: switching the language while it waits or while it
// shows writes it in the new language, back and forth.
TEST_F(WarningTicker, AMessageFollowsTheLanguageSwitchedWhileItWaitsOrShows) {
    // Sets the language in the player's profile as well as in the tables, so that the two agree
    // when the view writes its text.
    auto useLanguage = [](const char* language) {
        profileState.player.language = language;
        LanguageTables::Select(language);
    };
    useLanguage("Vietnamese");
    WarningTextView::AddWarning(kBroken);
    WarningTextView::AddWarning(kSick);
    Step(1);
    EXPECT_EQ(Shown(), "Có máy bị hỏng rồi!");
    useLanguage("English");
    Step(1);
    EXPECT_EQ(Shown(), "A machine has broken down!");
    useLanguage("Vietnamese");
    Step(1);
    EXPECT_EQ(Shown(), "Có máy bị hỏng rồi!");
    useLanguage("English");
    // With the frames already stepped, this passes the four seconds of the first message. The
    // second was queued under Vietnamese and still comes up in English.
    StepSeconds(4);
    EXPECT_EQ(Shown(), "Something on the farm is sick!");
}

}  // namespace
