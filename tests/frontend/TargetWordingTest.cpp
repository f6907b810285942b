/*
 * Checks the sentences that describe mission targets, in English and in Vietnamese. Two tests call
 * the MissionTargets functions and compare the text they return; the third starts mission 4, opens
 * the target list and reads its money line while money and language change underneath. A text
 * takes the language selected at the moment it is built, so UseLanguage has to run before the
 * call.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "frontend/MissionTargets.hpp"
#include "mission/MissionState.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace {

class TargetWording : public testsupport::GameFixture {
protected:
    // Sets the language in the profile and selects its tables together, so that code reading
    // either one finds the same language.
    void UseLanguage(const std::string& language) {
        profileState.player.language = language;
        LanguageTables::Select(language);
    }
};

// A target reads as a sentence: one thing in the singular, more in the plural, the machine named
// as the factory names it, and the money target saying it is the money held at the end.
TEST_F(TargetWording, TargetsCountInRealSingularAndPluralForms) {
    // Start-up loads the profile, so the language is chosen only after it; the other way round the
    // load could undo the choice.
    GoToMenu();
    UseLanguage("English");
    struct Case {
        std::string text, expected;
    };
    // The texts are built while this array is filled. The first argument names the kind and the
    // second the amount, so (2, 1) is one BBQ Grill; for MachineLevelText the second is the level
    // to reach.
    const Case cases[] = {
        {MissionTargets::MachineCountText(1, 1), "Buy 1 bakery machine"},
        {MissionTargets::MachineCountText(1, 2), "Buy 2 bakery machines"},
        {MissionTargets::MachineCountText(2, 1), "Buy 1 BBQ Grill"},
        {MissionTargets::MachineCountText(3, 3), "Buy 3 fruit presses"},
        {MissionTargets::FieldCountText(1, 1), "Open 1 field"},
        {MissionTargets::FieldCountText(2, 4), "Open 4 barns"},
        {MissionTargets::PositionsText(1), "Unlock 1 machine spot"},
        {MissionTargets::PositionsText(2), "Unlock 2 machine spots"},
        {MissionTargets::LotteryText(1), "Spin the lucky wheel 1 time"},
        {MissionTargets::LotteryText(5), "Spin the lucky wheel 5 times"},
        {MissionTargets::MachineLevelText(2, 3), "Upgrade the BBQ Grill to level 3"},
        {MissionTargets::MoneyText(3000), "Have 3,000 $ at the end"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(TargetWording, VietnameseTargetsNeedNoPluralMarks) {
    GoToMenu();
    UseLanguage("Vietnamese");
    EXPECT_EQ(MissionTargets::MachineCountText(1, 1), "Mua 1 máy làm bánh");
    // Between one and two only the number changes; the noun stays as it is.
    EXPECT_EQ(MissionTargets::MachineCountText(1, 2), "Mua 2 máy làm bánh");
    EXPECT_EQ(MissionTargets::LotteryText(2), "Quay vòng quay may mắn 2 lần");
    EXPECT_EQ(MissionTargets::MoneyText(3000), "Có 3,000 $ khi kết thúc");
}

}  // namespace

namespace {

// During a play the target list shows the money against the star goals, and follows it as it moves.
TEST_F(TargetWording, TheTargetListShowsTheMoneyAgainstTheStarGoals) {
    ASSERT_EQ(Run("mission 4"), "mission = 4");
    StepSeconds(4);
    // Fixed goals make the gaps below easy to work out: 2350 - 2000 = 350, and 3350 - 2350 =
    // 1,000.
    missionState.records.starMission.twoStar = 2350;
    missionState.records.starMission.threeStar = 3350;
    Run("set CommonObjectScript.isGuide false");
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    Tap("CommonObject/Btn_Task");
    StepSeconds(0.5f);
    struct Case {
        const char* language;
        int money;
        const char* line;
    };
    // The list stays open through all four cases, so each line also proves that it follows a
    // change. With exactly 2,350 the second star counts as earned, and the line already asks for
    // the third.
    for (const Case& c : {Case{"English", 2000, "You have 2,000 $: 350 $ more for 2 stars"},
                          Case{"English", 2350, "You have 2,350 $: 1,000 $ more for 3 stars"},
                          Case{"English", 3400, "You have 3,400 $: enough for 3 stars"},
                          Case{"Vietnamese", 2000, "Bạn có 2,000 $: thêm 350 $ để được 2 sao"}}) {
        UseLanguage(c.language);
        Run("set CommonObjectScript.dollar " + std::to_string(c.money));
        Step(2);
        EXPECT_EQ(Label("AudioControl/DialogTask/Main/Stars/Money"), c.line);
    }
}

}  // namespace
