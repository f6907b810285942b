/*
 * Checks the gift calendar, the weekend gift and the stored flag texts, first by plain calls and
 * then by playing from the menu to the map. The played tests share the profile state and the
 * stored preferences: they note the diamonds held, tap a gift and compare the difference. A test
 * that needs an older first run has to store its start day and year through RestartWith before the
 * map opens.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "frontend/BoolArrayPref.hpp"
#include "frontend/DialogDailyGift.hpp"
#include "frontend/DialogSpecialGift.hpp"
#include "frontend/GiftCalendar.hpp"
#include "frontend/ItemDailyGift.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Preferences.hpp"
#include "platform/WallClock.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"

namespace {

constexpr float kAnimation = 0.8f;
constexpr const char* kDaily = "UI Root/Mission/Dialog/DialogDailyGift";

// Takes the month from 1 and the full year, which std::tm counts from 0 and from 1900. mktime also
// fills in the weekday, and noon keeps a daylight saving change from moving the date to a
// neighbouring day.
std::tm Date(int day, int month, int year) {
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month - 1;
    date.tm_year = year - 1900;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    std::mktime(&date);
    return date;
}

TEST(GiftCalendarTest, SlotsOpenOnePerDaySinceTheFirstRun) {
    struct Case {
        int firstDay, firstYear, day, year, open;
    };
    // Within one year the count is day - firstDay + 1: 365 - 364 + 1 = 2, while 40 - 10 + 1 = 31
    // is held at 12. It is not held at the low end, so 5 - 10 + 1 = -4. A later year gives 12
    // whatever the day, an earlier one gives 1.
    for (const Case& c : {Case{364, 2026, 364, 2026, 1}, Case{364, 2026, 365, 2026, 2}, Case{364, 2026, 1, 2027, 12},
                          Case{10, 2026, 40, 2026, 12}, Case{10, 2026, 5, 2026, -4}, Case{10, 2027, 300, 2026, 1}})
        EXPECT_EQ(GiftCalendar::OpenSlots(c.firstDay, c.firstYear, c.day, c.year), c.open) << c.day << "/" << c.year;
}

TEST(GiftCalendarTest, AWeekendClaimWaitsForTheFollowingMonday) {
    // Two days after 31 January is 2 February, so the step has to carry into the next month. The
    // text has no leading zeros.
    EXPECT_EQ(DialogSpecialGift::FormatDate(GiftCalendar::MondayAfter(Date(31, 1, 2015))), "2-2-2015");  // a Saturday
    EXPECT_EQ(DialogSpecialGift::FormatDate(GiftCalendar::MondayAfter(Date(31, 5, 2015))), "1-6-2015");  // a Sunday
    EXPECT_EQ(DialogSpecialGift::FormatDate(DialogSpecialGift::ParseDate("9-2-2015")), "9-2-2015");
    // Text that is no date falls back to a fixed one.
    EXPECT_EQ(DialogSpecialGift::FormatDate(DialogSpecialGift::ParseDate("not a date")), "2-2-2015");
}

TEST(BoolArrayPrefTest, TwelveFlagsTakeTwelveCharactersAndReadBack) {
    std::vector<bool> flags(12, false);
    // The first, a middle and the last flag are set, so a flag lost at either end shows.
    flags[0] = flags[6] = flags[11] = true;
    std::string text = BoolArrayPref::Encode(flags);
    EXPECT_EQ(text.size(), 12u);
    EXPECT_EQ(BoolArrayPref::Decode(text, "k"), flags);
    // Pins the stored text itself: a changed format fails here even if Encode and Decode still
    // agree with each other.
    EXPECT_EQ(BoolArrayPref::Encode(std::vector<bool>(12, false)), "AgwAAAAAAA==");
}

TEST(BoolArrayPrefTest, ADamagedTextReadsAsNoFlags) {
    for (const char* text : {"", "AgwA", "AQwAAAAAAA==", "!!!!", "AgwAAAAAAA=A"})
        EXPECT_TRUE(BoolArrayPref::Decode(text, "daily_gift_data").empty()) << text;
    // A count larger than the flags stored keeps the flags that are there.
    EXPECT_EQ(BoolArrayPref::Decode("AhAAAAAB", "k").size(), 8u);
}

class GiftsTest : public testsupport::GameFixture {
protected:
    // A failed ASSERT in here ends just this helper, so the tests assert again that the dialog
    // they need is there.
    void OpenMap() {
        GoToMenu();
        Tap("UI Root/Menu/Title");
        ASSERT_TRUE(WaitForScene("Mission"));
        StepSeconds(kAnimation);
    }
    // Slots are named from day 1, whereas the claimed flags count from 0: day 1 is claimed[0].
    std::string Slot(int day) { return std::string(kDaily) + "/Main/Scroll View/Grid/" + std::to_string(day); }
};

TEST_F(GiftsTest, TheFirstVisitOpensTheCalendarWithDayOneToClaimOnce) {
    OpenMap();
    ASSERT_TRUE(Exists(std::string(kDaily) + "/Main"));
    EXPECT_TRUE(Exists(Slot(1) + "/ButtonGet"));
    EXPECT_FALSE(Exists(Slot(2) + "/ButtonGet")) << "day 2 opens tomorrow";
    const int diamonds = profileState.player.diamond;
    Tap(Slot(1) + "/ButtonGet");
    Step(2);
    EXPECT_EQ(profileState.player.diamond, diamonds + 1);
    EXPECT_TRUE(Exists(Slot(1) + "/Finish"));
    EXPECT_FALSE(Exists(Slot(1) + "/ButtonGet"));
    EXPECT_EQ(Run("get DialogDailyGift.claimed[0]"), "DialogDailyGift.claimed[0] = true");
    // The next run on the same day: the claimed slot stays claimed and the calendar does not open by itself.
    Restart();
    OpenMap();
    EXPECT_FALSE(Exists(std::string(kDaily) + "/Main"));
    Tap("UI Root/Mission/Button/ButtonDailyGift");
    StepSeconds(kAnimation);
    EXPECT_TRUE(Exists(Slot(1) + "/Finish"));
    EXPECT_FALSE(Exists(Slot(1) + "/ButtonGet"));
}

TEST_F(GiftsTest, TheCalendarSaysWhenTheNextGiftComes) {
    // Half past eleven in the evening, local time: the next slot opens at midnight.
    std::tm evening = GiftCalendar::Today();
    evening.tm_hour = 23;
    evening.tm_min = 30;
    evening.tm_sec = 0;
    // With -1 mktime works out for itself whether daylight saving applies at the new hour.
    evening.tm_isdst = -1;
    // Fixed before the map opens, so the first label already counts from 23:30 to midnight.
    platform::WallClock::SetFixed(static_cast<double>(std::mktime(&evening)));
    OpenMap();
    ASSERT_TRUE(Exists(std::string(kDaily) + "/Main"));
    EXPECT_EQ(Label(std::string(kDaily) + "/Main/NextGift"), "Next gift in 00:30:00");
    platform::WallClock::Advance(60);
    Step(1);
    EXPECT_EQ(Label(std::string(kDaily) + "/Main/NextGift"), "Next gift in 00:29:00") << "the countdown runs while it is open";
}

TEST_F(GiftsTest, WithEverySlotOpenTheCalendarPromisesNoMoreGifts) {
    RestartWith([] {
        const std::tm today = GiftCalendar::Today();
        // tm_yday counts from 0 and the stored day from 1. On 15 January this is 14 + 1 - 11 = 4,
        // and 15 - 4 + 1 = 12 slots are open.
        platform::Preferences::SetInt(DialogDailyGift::key_start_day, today.tm_yday + 1 - 11);
        platform::Preferences::SetInt(DialogDailyGift::key_start_year, today.tm_year + 1900);
    });
    OpenMap();
    ASSERT_TRUE(Exists(std::string(kDaily) + "/Main"));
    EXPECT_FALSE(Exists(std::string(kDaily) + "/Main/NextGift"));
}

TEST_F(GiftsTest, LaterDaysOpenMoreSlotsAndGrantTheirRewards) {
    // A first run twelve days ago opens the whole calendar.
    RestartWith([] {
        const std::tm today = GiftCalendar::Today();
        platform::Preferences::SetInt(DialogDailyGift::key_start_day, today.tm_yday + 1 - 11);
        platform::Preferences::SetInt(DialogDailyGift::key_start_year, today.tm_year + 1900);
    });
    OpenMap();
    ASSERT_EQ(Run("get DialogDailyGift.openSlots"), "DialogDailyGift.openSlots = 12");
    const int diamonds = profileState.player.diamond;
    // Claimed out of order: an open slot does not depend on the ones before it.
    Tap(Slot(12) + "/ButtonGet");
    Tap(Slot(7) + "/ButtonGet");
    Tap(Slot(9) + "/ButtonGet");
    Step(2);
    EXPECT_EQ(profileState.player.diamond, diamonds + 8);
    EXPECT_TRUE(DialogShop::IsBought(ShopItem::SuperHands)) << "day 7 gives Super Hands for the next play";
    // The gift has to reach both the shop's record and the power-ups of the next mission.
    EXPECT_TRUE(missionState.powerUps.FillRateMeter);
}

TEST_F(GiftsTest, AWeekendVisitShowsTheClaimableGiftOnceUntilTheNextWeekend) {
    Run("clock +86400");  // Saturday 2027-01-16
    OpenMap();
    const std::tm today = GiftCalendar::Today();
    ASSERT_TRUE(today.tm_wday == 6 || today.tm_wday == 0);
    ASSERT_TRUE(Exists("UI Root/Mission/Dialog/DialogSpecialGift/Main/Get"));
    const int diamonds = profileState.player.diamond;
    Tap("UI Root/Mission/Dialog/DialogSpecialGift/Main/Get");
    StepSeconds(kAnimation);
    EXPECT_EQ(profileState.player.diamond, diamonds + 10);
    // Claimed on Saturday 16 January 2027, the gift stores the Monday after it, 18-1-2027, as the
    // day until which it stays hidden.
    EXPECT_EQ(Run("pref SpecicalGift_Weeken"),
              "pref SpecicalGift_Weeken = " + DialogSpecialGift::FormatDate(GiftCalendar::MondayAfter(today)));
    Restart();
    Run("clock +86400");
    OpenMap();
    EXPECT_FALSE(Exists("UI Root/Mission/Dialog/DialogSpecialGift/Main")) << "claimed this weekend";
}

}  // namespace
