/*
 * Starts missions through the game's own command and scene change, then checks the level
 * controller: money, days, rating, weather, moves between places and the tutorial's gifts. A test
 * may edit the mission's records after the command has chosen the mission and before the start
 * scene opens, because the level takes its values from them as it starts. Results are read both
 * from the shared state (levelState, missionState, profileState) and from the labels of the frame,
 * so a right number that is drawn wrongly fails too. The controller is reached through a static
 * instance that survives moves between places and is gone on the map.
 */
#include <filesystem>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "level/CommonObjectScript.hpp"
#include "level/IconWeatherController.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"

namespace {

using platform::Node;
using C = CommonObjectScript;

class CommonObjectScriptTest : public testsupport::GameFixture {
protected:
    /// Opens a mission; edit may change its definition before the level starts.
    template <typename Edit>
    void Play(int mission, Edit edit) {
        // The edit has to follow this command, which selects the mission whose records it changes.
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        edit();
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        ASSERT_NE(C::Instance(), nullptr);
    }
    void Play(int mission) {
        Play(mission, [] {});
    }
    /// A running clock: the tutorial and the new-items popup are set aside.
    void PlayWithClock(int mission) {
        // The flags are cleared after the start, because starting a mission may set them. The
        // popup is optional, hence the check, and the frame at the end lets its removal take
        // effect.
        Play(mission);
        levelState.isGuide = false;
        C::Instance()->isOpennew = false;
        if (Node* popup = platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) popup->Destroy();
        Step(1);
    }
    std::string FrameLabel(const char* path) { return Label(std::string("CommonObject/FrameObject/") + path); }
    // The path must lead to a node with a label, since the result is used without a check; the
    // same holds for the button lookup below.
    platform::Color FrameLabelColor(const char* path) {
        return platform::SceneManager::FindPath(std::string("CommonObject/FrameObject/") + path)->GetComponent<platform::Label>()->color;
    }
    bool ButtonEnabled(const char* name) {
        return platform::SceneManager::FindPath(std::string("CommonObject/") + name)->GetComponent<platform::Button>()->isEnabled;
    }
};

TEST_F(CommonObjectScriptTest, ALevelStartsWithTheMissionsFundDaysAndAMondayFrame) {
    Play(2);
    EXPECT_EQ(levelState.dollar, missionState.records.targetCommon.startMoney);
    // The mission's own money count starts at the fund, not at zero.
    EXPECT_EQ(missionState.records.targetCommon.currentNumber, levelState.dollar);
    EXPECT_EQ(levelState.maxTimeOfMission, missionState.records.targetCommon.maxTime);
    EXPECT_EQ(levelState.idDay, 1);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_day"), "Mon");
    EXPECT_EQ(FrameLabel("Fr_days/Lb_daysLeft"), std::to_string(missionState.records.targetCommon.maxTime) + " Days to go!");
    EXPECT_EQ(FrameLabel("Fr_dollar/Lb_money"), C::MoneyText(levelState.dollar));
    EXPECT_EQ(FrameLabel("Fr_diamond/Lb_diamond"), std::to_string(profileState.player.diamond));
    // Either of the two level tracks may be the one playing.
    EXPECT_TRUE(Node::FindByName("MusicLoopInstance(Nhac nen 1)") || Node::FindByName("MusicLoopInstance(Nhac nen 2)"));
}

TEST_F(CommonObjectScriptTest, ExtraTimeAddsHalfTheDaysRoundedUp) {
    struct Case {
        int days;
        float expected;
    };
    // Three days become 4.5 and so 5, five become 7.5 and so 8. Even numbers need no rounding:
    // four become 6.
    for (Case c : {Case{3, 5}, Case{4, 6}, Case{5, 8}, Case{6, 9}, Case{1, 2}})
        EXPECT_EQ(C::DaysWithMoreTime(c.days), c.expected) << c.days;
    // Power-ups are applied as the level starts, so they have to be set before Play.
    missionState.powerUps.MoreTime = true;
    Play(2, [] { missionState.records.targetCommon.maxTime = 3; });
    EXPECT_EQ(levelState.maxTimeOfMission, 5);
}

TEST_F(CommonObjectScriptTest, ExtraMoneyAddsHalfTheFundTruncated) {
    missionState.powerUps.MoreMoney = true;
    Play(2, [] { missionState.records.targetCommon.startMoney = 1001; });
    // Half of 1001 is 500.5, cut to 500, which makes 1501.
    EXPECT_EQ(levelState.dollar, 1501);
    EXPECT_EQ(FrameLabel("Fr_dollar/Lb_money"), "1,501");
}

TEST_F(CommonObjectScriptTest, WithoutARatingTargetTheStarTargetIsFourTimesTheCustomers) {
    // A rating target of 0 means that there is none, so 100 customers give a target of 4 * 100 =
    // 400 stars.
    Play(2, [] {
        missionState.records.targetCommon.targetCustomerRate = 0;
        missionState.records.targetCommon.maxCustomer = 100;
    });
    EXPECT_EQ(C::Instance()->targetStar, 400);
}

TEST_F(CommonObjectScriptTest, TheRatingMeterPaysOneDiamondAtEightyPercentAndTwoWhenFull) {
    Play(2, [] { missionState.records.targetCommon.targetCustomerRate = 10; });
    C* level = C::Instance();
    auto* bar = platform::SceneManager::FindPath("CommonObject/FrameObject/Fr_star/thanh_star")->GetComponent<platform::ProgressBar>();
    // Taken before the first star, because the mission's rating count is compared by its growth.
    int rating = missionState.records.targetCommon.currentLevel;
    level->AddStar(8);
    EXPECT_EQ(levelState.rewardCustomerRate, 1);
    EXPECT_FLOAT_EQ(bar->value, 0.8f);
    level->AddStar(2);
    EXPECT_EQ(levelState.rewardCustomerRate, 2);
    level->AddStar(5);
    EXPECT_EQ(levelState.rewardCustomerRate, 2) << "once the target is passed the reward stays";
    // The bar stops at full with 15 stars of 10, while the mission's count below still takes all
    // 15.
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_EQ(missionState.records.targetCommon.currentLevel, rating + 15);
}

// "Fill Rate Meter": the meter starts 40 % full (truncated), of the rating target or, without one,
// of the star target the meter fills to.
TEST_F(CommonObjectScriptTest, FillRateMeterStartsTheMeterFortyPercentFull) {
    struct Case {
        bool bought;
        int rating, customers, target, stars;
    };
    // Forty percent of 7 is 2.8, cut to 2. Without a rating target, 100 customers make a target of
    // 400 and a start of 160. Without the purchase the meter starts empty.
    for (const Case& c : {Case{true, 10, 30, 10, 4}, Case{true, 7, 30, 7, 2}, Case{true, 0, 100, 400, 160}, Case{false, 10, 30, 10, 0},
                          Case{false, 0, 100, 400, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.bought << " " << c.rating);
        missionState.powerUps.FillRateMeter = c.bought;
        int rating = 0;
        Play(2, [&] {
            missionState.records.targetCommon.targetCustomerRate = c.rating;
            missionState.records.targetCommon.maxCustomer = c.customers;
            // Read inside the edit, after the mission is chosen and before the level credits its
            // starting stars. Read any later, it would already contain them.
            rating = missionState.records.targetCommon.currentLevel;
        });
        auto* bar = platform::SceneManager::FindPath("CommonObject/FrameObject/Fr_star/thanh_star")->GetComponent<platform::ProgressBar>();
        EXPECT_EQ(C::Instance()->targetStar, c.target);
        EXPECT_EQ(C::Instance()->currentStar, c.stars);
        EXPECT_FLOAT_EQ(bar->value, static_cast<float>(c.stars) / static_cast<float>(c.target));
        // The gifted start stays below the 80 percent mark, so it pays nothing by itself.
        EXPECT_EQ(levelState.rewardCustomerRate, 0);
        // The starting stars count towards the mission's rating as well, not just towards the
        // meter.
        EXPECT_EQ(missionState.records.targetCommon.currentLevel, rating + c.stars);
    }
}

TEST_F(CommonObjectScriptTest, TheRatingBonusStartsAtEightyPercent) {
    struct Case {
        int target, stars, reward;
    };
    // The edges lie right beside the mark: 319 of 400 is 79.75 percent and pays nothing, 320 is
    // exactly 80 and pays one. A percentage rounded to the nearest whole number would get 319
    // wrong.
    for (const Case& c :
         {Case{10, 7, 0}, Case{100, 79, 0}, Case{100, 80, 1}, Case{10, 9, 1}, Case{10, 10, 2}, Case{400, 319, 0}, Case{400, 320, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.stars << " of " << c.target);
        // Each case starts the mission anew, so its stars are counted from an empty meter.
        Play(2, [&] { missionState.records.targetCommon.targetCustomerRate = c.target; });
        C::Instance()->AddStar(c.stars);
        EXPECT_EQ(levelState.rewardCustomerRate, c.reward);
    }
}

TEST_F(CommonObjectScriptTest, PassingTheRatingTargetInOneGoPaysTwo) {
    Play(2, [] { missionState.records.targetCommon.targetCustomerRate = 10; });
    // Twelve stars jump over the 80 percent step. The reward is then 2 in all, not 1 for the step
    // plus 2 for the full meter.
    C::Instance()->AddStar(12);
    EXPECT_EQ(levelState.rewardCustomerRate, 2);
}

TEST_F(CommonObjectScriptTest, ADayLastsTwentyFourSecondsOfGameTime) {
    PlayWithClock(2);
    float days = levelState.maxTimeOfMission;
    // Stops just short of 24 seconds, and the next 0.2 carries the clock over. The gap leaves room
    // for the frame already run by PlayWithClock.
    StepSeconds(23.9f);
    EXPECT_EQ(levelState.idDay, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(levelState.idDay, 2);
    EXPECT_EQ(levelState.maxTimeOfMission, days - 1);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_day"), "Tue");
}

TEST_F(CommonObjectScriptTest, TheClockStandsStillWhileTheGameTimeIsStoppedOrATutorialRuns) {
    PlayWithClock(2);
    platform::Time::SetScale(0);
    // The frames still run for 30 seconds, longer than a whole day, so a clock that ignored the
    // stop would have changed the day.
    StepSeconds(30);
    EXPECT_EQ(levelState.idDay, 1);
    platform::Time::SetScale(1);
    // With the time running again, only the tutorial can be holding the clock.
    levelState.isGuide = true;
    StepSeconds(30);
    EXPECT_EQ(levelState.idDay, 1);
}

TEST_F(CommonObjectScriptTest, WeekdaysWrapAndColourSundayAndMonday) {
    PlayWithClock(2);
    // Enough days that the level does not time out before the week is over.
    levelState.maxTimeOfMission = 20;
    // Six day changes lead from day 1 to day 7; the extra half second puts the clock clearly past
    // the last of them.
    StepSeconds(24 * 6 + 0.5f);
    EXPECT_EQ(levelState.idDay, 7);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_day"), "Sun");
    EXPECT_EQ(FrameLabelColor("Fr_days/Lb_day"), (platform::Color{1, 0, 0, 1}));
    StepSeconds(24);
    // The number wraps along with the name: day 7 is followed by day 1, not by 8.
    EXPECT_EQ(levelState.idDay, 1);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_day"), "Mon");
    EXPECT_EQ(FrameLabelColor("Fr_days/Lb_day"), (platform::Color{1, 1, 0, 1}));
}

TEST_F(CommonObjectScriptTest, FewerThanSevenDaysLeftTurnTheDaysRed) {
    PlayWithClock(2);
    // Seven is the last count that is not red, so one change of day brings it to 6 and crosses the
    // limit.
    levelState.maxTimeOfMission = 7;
    StepSeconds(24.1f);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_daysLeft"), "6 Days to go!");
    EXPECT_EQ(FrameLabelColor("Fr_days/Lb_daysLeft"), (platform::Color{1, 0, 0, 1}));
}

TEST_F(CommonObjectScriptTest, TheLastDayWarnsOnceTenHoursBeforeTheEndAndThenTheLevelTimesOut) {
    PlayWithClock(2);
    levelState.maxTimeOfMission = 2;
    size_t before = Audio().OneShotCount();
    // A second stands for an hour, so ten hours before the end is second 14 of the last day. This
    // stops at 13.9, having passed the same hour of the day before without a warning.
    StepSeconds(24 + 13.9f);
    EXPECT_EQ(Audio().OneShotCount(), before) << "not on the day before, nor early on the last day";
    StepSeconds(0.2f);
    ASSERT_EQ(Audio().OneShotCount(), before + 1);
    EXPECT_EQ(Audio().RecentOneShots().back(), "het_gio");
    // The warning has to stay a single one while its hour is past and the day still runs.
    StepSeconds(5);
    EXPECT_EQ(Audio().OneShotCount(), before + 1);
    EXPECT_FALSE(levelState.isPlayOver);
    // The total is now 48.1 seconds, just past the end of the second day.
    StepSeconds(5);
    EXPECT_EQ(levelState.maxTimeOfMission, 0);
    EXPECT_EQ(FrameLabel("Fr_days/Lb_daysLeft"), "Time out");
    EXPECT_TRUE(levelState.isPlayOver);
    // Only the way out answers: the pause panel leads back to the map.
    for (const char* name : {"Btn_Farm", "Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Diamond", "Btn_Task", "Btn_Storage"})
        EXPECT_FALSE(ButtonEnabled(name)) << name;
    EXPECT_TRUE(ButtonEnabled("Btn_Pause"));
    EXPECT_TRUE(Exists("CommonObject/PlayOver"));
    EXPECT_TRUE(Exists("AudioControl/DialogResult/Main")) << "the time-out ends in the result";
    EXPECT_TRUE(levelState.isEndGame);
    // More than another day's worth of time must not push the count below zero.
    StepSeconds(30);
    EXPECT_EQ(levelState.maxTimeOfMission, 0) << "a timed-out level stays at zero";
}

// After the time-out the level takes nothing but the way out: the pause button and the back key
// open the pause panel, and its way back to the map works.
TEST_F(CommonObjectScriptTest, AfterTheTimeOutTheResultLeadsBackToTheMap) {
    PlayWithClock(2);
    // A single day left, so the first change of day ends the level.
    levelState.maxTimeOfMission = 1;
    StepSeconds(24.1f);
    ASSERT_TRUE(levelState.isPlayOver);
    // The driver's own Tap is used because it hands back an error for a press that is refused,
    // which is the expected outcome here.
    auto error = Driver().Tap("CommonObject/Btn_Storage");
    EXPECT_TRUE(error.has_value()) << "the storage button takes no press";
    EXPECT_FALSE(C::Instance()->isOpenStorage);
    // Gives the result dialog time to appear before its button is tapped.
    StepSeconds(1);
    Tap("AudioControl/DialogResult/Main/Ok");
    ASSERT_TRUE(WaitForScene("Mission"));
    EXPECT_FALSE(levelState.isPlayOver) << "the next play starts afresh";
}

TEST_F(CommonObjectScriptTest, AMissionWithoutDaysNeverTimesOut) {
    Play(2, [] { missionState.records.targetCommon.maxTime = 0; });
    // The same preparation as in PlayWithClock, which takes no edit. With the tutorial still on,
    // the clock would stand still for that reason and the test would prove nothing.
    levelState.isGuide = false;
    C::Instance()->isOpennew = false;
    // Two and a half days' worth of time, yet neither the day nor the count may change.
    StepSeconds(60);
    EXPECT_EQ(levelState.idDay, 1);
    EXPECT_EQ(levelState.maxTimeOfMission, 0);
}

TEST_F(CommonObjectScriptTest, AForecastComesTrueTheNextDayAndOtherDaysDrawAgain) {
    EXPECT_EQ(C::GetNextDay("sap tuyet"), "tuyet");
    EXPECT_EQ(C::GetNextDay("sap nang"), "nang");
    EXPECT_EQ(C::GetNextDay("sap mua"), "mua");
    std::set<std::string> seen;
    // The draw is random. If the four results are about equally likely, 200 draws practically
    // cannot miss one. Comparing whole sets also rules out any weather beyond these four.
    for (int i = 0; i < 200; ++i) seen.insert(C::GetNextDay("tuyet"));
    EXPECT_EQ(seen, (std::set<std::string>{"may", "sap nang", "sap mua", "sap tuyet"}));
}

// The weather icon walks the path drawn on its frame, a leg of 8 seconds from ring to ring, and
// stays inside the frame's window all day, at its own size and enlarged.
TEST_F(CommonObjectScriptTest, TheWeatherIconWalksItsPathThroughTheDayInsideItsFrame) {
    PlayWithClock(2);
    Node* icon = platform::SceneManager::FindPath("CommonObject/FrameObject/Fr_weather/icon_weather");
    // The icon's parent is the frame picture, so the path is measured in that picture's own
    // pixels, whatever size it has on screen.
    const platform::Rect frame = icon->Parent()->GetComponent<platform::Sprite>()->ScreenBounds();
    // The picture is 240 pixels square: the rim takes 19 of them on each side; the rings stand at
    // (45, 170), (120, 170), (170, 120) and (170, 45) from its top left corner.
    const float pixel = (frame.right - frame.left) / 240;
    const float rim = 19 * pixel - 0.5f;  // half a pixel for the sums' rounding
    const platform::Rect window{frame.left + rim, frame.bottom + rim, frame.right - rim, frame.top - rim};
    // Turns a point counted from the picture's top left corner downwards into screen coordinates,
    // where y grows upwards.
    auto ring = [&](float x, float y) { return platform::Vec2{frame.left + x * pixel, frame.top - y * pixel}; };
    struct Case {
        float seconds;
        std::optional<platform::Vec2> ringAt;
    };
    // Both sizes are walked, since an enlarged icon reaches farther towards the rim at the same
    // position.
    for (bool enlarged : {false, true}) {
        IconWeatherController::SetScale(enlarged);
        // One frame of 1/60 s takes 23.99 past 24 and starts a new day. The weather set below
        // decides its size: "sap nang" turns into "nang", which is enlarged, while "may" leads to
        // clouds or a forecast at the icon's own size.
        C::Instance()->countTimeOneDay = 23.99f;  // a new day takes the size
        C::Instance()->weatherDay = enlarged ? "sap nang" : "may";
        Step(1);
        // Rings are reached at 0, 8, 16 and 24 seconds, and the first and last are sampled just
        // inside the day. At 4, 12 and 20 the icon is halfway along a leg, so only the window is
        // checked there.
        for (const Case& c : {Case{0.1f, ring(45, 170)}, Case{4, {}}, Case{8, ring(120, 170)}, Case{12, {}}, Case{16, ring(170, 120)},
                              Case{20, {}}, Case{23.9f, ring(170, 45)}}) {
            SCOPED_TRACE(std::to_string(c.seconds) + (enlarged ? " s, enlarged" : " s"));
            C::Instance()->countTimeOneDay = c.seconds - 1.0f / 60;  // the next frame brings it to c.seconds
            Step(1);
            const platform::Rect shown = icon->GetComponent<platform::Sprite>()->ScreenBounds();
            EXPECT_TRUE(shown.left >= window.left && shown.right <= window.right && shown.bottom >= window.bottom &&
                        shown.top <= window.top)
                << shown.left << ".." << shown.right << " x " << shown.bottom << ".." << shown.top;
            if (c.ringAt) {
                EXPECT_TRUE(shown.Contains(*c.ringAt)) << "the icon stands on its ring";
            }
        }
    }
    C::Instance()->countTimeOneDay = 23.99f;
    Step(1);
    // The first ring, at (45, 170), lies left of and below the picture's centre at (120, 120), so
    // both coordinates are negative.
    EXPECT_LT(icon->position.x, 0) << "a new day starts at the beginning of the path";
    EXPECT_LT(icon->position.y, 0);
}

// Sun, rain and snow show the icon enlarged for their day; forecasts and clouds at its own size.
TEST_F(CommonObjectScriptTest, TheWeatherOfTheDayEnlargesItsIcon) {
    PlayWithClock(2);
    // The three cases use two days each, so the mission needs more than six to keep running.
    levelState.maxTimeOfMission = 20;
    Node* icon = platform::SceneManager::FindPath("CommonObject/FrameObject/Fr_weather/icon_weather");
    EXPECT_FLOAT_EQ(icon->scale.x, 1) << "a cloudy first day";
    struct Case {
        const char* forecast;
        const char* weather;
        const char* picture;
    };
    for (const Case& c :
         {Case{"sap nang", "nang", "Weather/sunny"}, Case{"sap mua", "mua", "Weather/rain"}, Case{"sap tuyet", "tuyet", "Weather/snow"}}) {
        SCOPED_TRACE(c.forecast);
        C::Instance()->weatherDay = c.forecast;
        C::Instance()->countTimeOneDay = 23.99f;
        // One frame changes the day; the second lets the icon take on the new size and picture.
        Step(2);
        EXPECT_EQ(C::Instance()->weatherDay, c.weather);
        EXPECT_TRUE(levelState.weatherIcon.isScale);
        EXPECT_FLOAT_EQ(icon->scale.x, 1.5f);
        EXPECT_FLOAT_EQ(icon->scale.y, 1.5f);
        EXPECT_EQ(icon->GetComponent<platform::Sprite>()->Image(), c.picture);
        // The day after sun, rain or snow is a new draw: a forecast or clouds, never enlarged.
        C::Instance()->countTimeOneDay = 23.99f;
        Step(2);
        EXPECT_FALSE(levelState.weatherIcon.isScale) << C::Instance()->weatherDay;
        EXPECT_FLOAT_EQ(icon->scale.x, 1);
        // The draw is random, so the expected picture is worked out from the weather that came up.
        EXPECT_EQ(icon->GetComponent<platform::Sprite>()->Image(), IconWeatherController::Picture(C::Instance()->weatherDay));
    }
}

TEST_F(CommonObjectScriptTest, EveryWeatherHasItsOwnPicture) {
    struct Case {
        const char* weather;
        const char* picture;
    };
    for (const Case& c :
         {Case{"may", "Weather/cloudy"}, Case{"nang", "Weather/sunny"}, Case{"mua", "Weather/rain"}, Case{"tuyet", "Weather/snow"},
          Case{"sap nang", "Weather/sunny_soon"}, Case{"sap mua", "Weather/rain_soon"}, Case{"sap tuyet", "Weather/snow_soon"}}) {
        EXPECT_EQ(IconWeatherController::Picture(c.weather), c.picture) << c.weather;
        // A correct name is not enough: the picture must also exist among the game's assets.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(COBBLEFIELD_ASSETS) / (std::string(c.picture) + ".png"))) << c.picture;
    }
}

TEST_F(CommonObjectScriptTest, MissionNineStartsOnASunnyDay) {
    Play(9);
    // The icon takes its enlarged size in a frame, not at the moment the scene opens.
    Step(1);
    EXPECT_EQ(C::Instance()->weatherDay, "nang");
    EXPECT_FLOAT_EQ(platform::SceneManager::FindPath("CommonObject/FrameObject/Fr_weather/icon_weather")->scale.x, 1.5f);
}

TEST_F(CommonObjectScriptTest, TextsOfTheFrame) {
    // These are static functions, so no level has to be started. The cases cover two separators,
    // none at all, and the singular for one day.
    EXPECT_EQ(C::MoneyText(1000000), "1,000,000");
    EXPECT_EQ(C::MoneyText(123), "123");
    EXPECT_EQ(C::DaysLeftText(1), "1 Day to go!");
    EXPECT_EQ(C::DaysLeftText(5), "5 Days to go!");
    profileState.player.language = "Vietnamese";
    EXPECT_EQ(C::DaysLeftText(5), "Còn lại 5 ngày!");
}

TEST_F(CommonObjectScriptTest, MovingBetweenPlacesKeepsMoneyDaysAndStorage) {
    PlayWithClock(2);
    C* level = C::Instance();
    // A marker in the storage and extra money, neither of which a fresh level would have, so that
    // a restart on the way would show.
    levelState.arrayMaterials[2] = 4;
    level->AddDollar(250);
    // Lets one day go by, so that the days left differ from the mission's starting value too.
    StepSeconds(25);
    int money = levelState.dollar;
    float days = levelState.maxTimeOfMission;
    for (const char* button : {"Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Farm"}) {
        Tap(std::string("CommonObject/") + button);
        ASSERT_TRUE(WaitForScene(std::string(button) == "Btn_Factory" ? "Factory"
                                 : std::string(button) == "Btn_Shop"  ? "Store"
                                 : std::string(button) == "Btn_City"  ? "Town"
                                                                      : "Farm"));
        // The same pointer is expected, not merely some instance: a new controller would have
        // begun the level again.
        EXPECT_EQ(C::Instance(), level) << "the running controller survives the move";
        // A place's scene must not bring a second frame along with it.
        EXPECT_EQ(Node::FindAllWithTag("CommonObject").size(), 1u);
    }
    EXPECT_EQ(levelState.dollar, money);
    EXPECT_EQ(levelState.arrayMaterials[2], 4);
    // The clock may run on while the scenes change, so the count can be lower but must not be
    // higher.
    EXPECT_LE(levelState.maxTimeOfMission, days) << "days go on counting, never back";
    EXPECT_EQ(FrameLabel("Fr_dollar/Lb_money"), C::MoneyText(money));
}

TEST_F(CommonObjectScriptTest, ThePlaceButtonOfTheShownPlaceDoesNothing) {
    PlayWithClock(2);
    // The start scene depends on the mission, so the button to press is chosen from the place that
    // is actually shown.
    std::string scene = Scene();
    size_t clicks = Audio().OneShotCount();
    Tap(scene == "Farm" ? "CommonObject/Btn_Farm" : scene == "Factory" ? "CommonObject/Btn_Factory" : "CommonObject/Btn_Shop");
    StepSeconds(1);
    EXPECT_EQ(Audio().OneShotCount(), clicks) << "not even a sound";
    EXPECT_EQ(Scene(), scene);
}

TEST_F(CommonObjectScriptTest, TheMapEndsThePlayAndItsMusic) {
    Play(2);
    platform::SceneManager::LoadScene("Mission");
    Step(2);
    // The level frame outlives moves between places, so its end on the map has to be checked
    // separately, along with the instance and both tracks.
    EXPECT_EQ(Node::FindByName("CommonObject"), nullptr);
    EXPECT_EQ(C::Instance(), nullptr);
    EXPECT_EQ(Node::FindByName("MusicLoopInstance(Nhac nen 1)"), nullptr);
    EXPECT_EQ(Node::FindByName("MusicLoopInstance(Nhac nen 2)"), nullptr);
}

TEST_F(CommonObjectScriptTest, PulsesGrowTheIconAndShrinkItBackFrameByFrame) {
    Play(2);
    auto* storage = platform::SceneManager::FindPath("CommonObject/Btn_Storage")->GetComponent<platform::Sprite>();
    C::Instance()->Storage_Active();
    // The pulse starts 50 above the icon's own width of 118 and loses 2 a frame: 168 - 10 * 2 =
    // 148. It is over after 25 frames, and the remaining ones show that it stops at 118 instead of
    // shrinking on.
    EXPECT_EQ(storage->width, 168);
    Step(10);
    EXPECT_EQ(storage->width, 148);
    Step(30);
    EXPECT_EQ(storage->width, 118);
}

// A new player's first plays: the tutorial runs, the first play's gifts come.
class CommonObjectScriptNewPlayerTest : public CommonObjectScriptTest {
protected:
    // Set in the constructor, because googletest runs it before SetUp, where the game is started.
    CommonObjectScriptNewPlayerTest() { NewPlayer(); }
};

// The first play gives its diamonds once; a player who leaves the tutorial and starts the mission
// again gets the tutorial again (and mission 7's Sunday start), but not the diamonds a second time.
TEST_F(CommonObjectScriptNewPlayerTest, AFirstPlayGivesItsDiamondsOnceAlsoWhenItsTutorialIsLeftAndStartedAgain) {
    struct Case {
        int mission, diamonds, day;
        const char* dayName;
    };
    // Missions 1 and 3 pay 2 and 1 diamonds, the others none. Mission 7 begins on day 7, a Sunday,
    // and mission 2 after it shows that the next play is back on a Monday.
    for (const Case& c : {Case{1, 2, 1, "Mon"}, Case{3, 1, 1, "Mon"}, Case{7, 0, 7, "Sun"}, Case{2, 0, 1, "Mon"}}) {
        SCOPED_TRACE(c.mission);
        // Taken afresh in each round, because the gifts of the earlier missions add up.
        int before = profileState.player.diamond;
        Play(c.mission);
        EXPECT_TRUE(levelState.isGuide);
        EXPECT_EQ(profileState.player.diamond, before + c.diamonds);
        if (c.diamonds > 0) {
            EXPECT_EQ(Label("AudioControl/Toast/Label"), "A gift for your first play: +" + std::to_string(c.diamonds) + " diamonds")
                << "a gain the player did not act for is announced";
        }
        EXPECT_EQ(levelState.idDay, c.day);
        EXPECT_EQ(FrameLabel("Fr_days/Lb_day"), c.dayName);
        // Left in the middle of the tutorial and started again.
        Play(c.mission);
        EXPECT_TRUE(levelState.isGuide) << "the tutorial runs again from its start";
        EXPECT_EQ(levelState.indexGuide, 1);
        EXPECT_EQ(profileState.player.diamond, before + c.diamonds) << "the gift is not paid again";
        EXPECT_EQ(levelState.idDay, c.day);
    }
    // After a restart only what was stored is left. Three entries of "True;" are 15 characters;
    // with missions 1, 2 and 3 all played, mission 2 is marked as well although it paid nothing.
    Restart();
    EXPECT_EQ(platform::Preferences::GetString("guideBonusPaid").substr(0, 15), "True;True;True;") << "stored with the payment";
}

TEST_F(CommonObjectScriptNewPlayerTest, TheFirstGuidedPlayGivesItsDiamondsOnceAndCompletingTheGuideIsStored) {
    int before = profileState.player.diamond;
    Play(1);
    ASSERT_TRUE(levelState.isGuide);
    EXPECT_EQ(profileState.player.diamond, before + 2);
    // Ends the tutorial as completed, unlike leaving it halfway: the flag goes off, the step
    // becomes -1 and the mission is stored as guided.
    C::CompleteGuide();
    EXPECT_FALSE(levelState.isGuide);
    EXPECT_EQ(levelState.indexGuide, -1);
    EXPECT_EQ(platform::Preferences::GetString("guidedLevels"), "True;");
    // Going through the map ends the play, so the next one is a real new start and would run the
    // tutorial again if the completion had not been kept.
    platform::SceneManager::LoadScene("Mission");
    Step(2);
    Play(1);
    EXPECT_FALSE(levelState.isGuide);
    EXPECT_EQ(profileState.player.diamond, before + 2) << "the guide's diamonds come with the first play only";
}

TEST_F(CommonObjectScriptTest, DiamondsRedrawWhenTheyChange) {
    Play(2);
    // Only the controller's call is made here; the label has to follow within one frame, without
    // the test asking for a redraw.
    C::Instance()->AddDiamond(-3);
    Step(1);
    EXPECT_EQ(FrameLabel("Fr_diamond/Lb_diamond"), std::to_string(profileState.player.diamond));
    // The static form is called without naming an instance, and must reach the running level's
    // money and label all the same.
    C::AddDollarStatic(100);
    Step(1);
    EXPECT_EQ(FrameLabel("Fr_dollar/Lb_money"), C::MoneyText(levelState.dollar));
}

}  // namespace

namespace {

TEST_F(CommonObjectScriptTest, StartingAMissionFromInsideALevelEndsTheOldPlay) {
    PlayWithClock(2);
    // Money earned in the old play, which would show up in the new fund if anything were carried
    // over.
    C::Instance()->AddDollar(777);
    Play(3);
    // The fund is that of the new mission, plus half of it if the extra money power-up is on;
    // integer division cuts the half.
    EXPECT_EQ(levelState.dollar, missionState.records.targetCommon.startMoney +
                                     (missionState.powerUps.MoreMoney ? missionState.records.targetCommon.startMoney / 2 : 0));
    // The old frame must be gone, not hidden behind the new one.
    EXPECT_EQ(Node::FindAllWithTag("CommonObject").size(), 1u);
    EXPECT_EQ(profileState.player.mission, 3);
}

}  // namespace
