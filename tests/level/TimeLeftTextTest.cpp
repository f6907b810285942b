/*
 * Checks how a number of game hours becomes text in English and Vietnamese, with 24 hours to the
 * day. The fixture points the resources at the game's assets, loads the language tables, and puts
 * the old root back afterwards.
 */
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "common/LanguageTables.hpp"
#include "level/TimeLeftText.hpp"
#include "platform/Resources.hpp"

namespace {

class TimeLeftTextTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the new one is in place before the language
    // tables are asked for.
    void SetUp() override {
        previous_ = platform::Resources::Root();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
        Statics::ResetAll();
        LanguageTables::EnsureFactory();
    }
    void TearDown() override {
        platform::Resources::SetRoot(previous_);
        Statics::ResetAll();
    }

private:
    std::filesystem::path previous_;
};

// A growing crop, a machine's queue, a town timer: "1 day 23 hours" in the player's language.
TEST_F(TimeLeftTextTest, CountsGameDaysAndHoursInTheActiveLanguage) {
    struct Case {
        int hours;
        const char* english;
        const char* vietnamese;
    };
    // Zero and negative hours give an empty text. Whole days keep a space at the end, so 24 gives
    // "1 day ", while 47 is 24 + 23 and gives "1 day 23 hours".
    for (const Case& c :
         {Case{0, "", ""}, Case{-3, "", ""}, Case{1, "1 hour", "1 giờ"}, Case{23, "23 hours", "23 giờ"}, Case{24, "1 day ", "1 ngày "},
          Case{25, "1 day 1 hour", "1 ngày 1 giờ"}, Case{47, "1 day 23 hours", "1 ngày 23 giờ"}, Case{49, "2 days 1 hour", "2 ngày 1 giờ"},
          Case{72, "3 days ", "3 ngày "}}) {
        LanguageTables::Select("English");
        EXPECT_EQ(TimeLeftText(c.hours), c.english) << c.hours;
        LanguageTables::Select("Vietnamese");
        EXPECT_EQ(TimeLeftText(c.hours), c.vietnamese) << c.hours;
    }
}

// An offer's time has no space after its days.
TEST_F(TimeLeftTextTest, TheTrimmedTextEndsWithItsLastWord) {
    LanguageTables::Select("English");
    // 50 hours are 2 * 24 + 2. The trimmed form differs from the plain one only when no hours
    // follow the days.
    for (auto [hours, text] : {std::pair{24, "1 day"}, std::pair{50, "2 days 2 hours"}, std::pair{5, "5 hours"}, std::pair{0, ""}})
        EXPECT_EQ(TimeLeftTextTrimmed(hours), text) << hours;
}

}  // namespace
