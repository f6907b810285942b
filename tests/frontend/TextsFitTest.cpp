#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/DialogTask.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/SocialService.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/widgets/Label.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutAudit.hpp"
#include "support/TestSocialService.hpp"

namespace {

// Every screen and dialog a player opens from the title and the map, in English and in Vietnamese:
// no text runs out of the button or panel it is written on, and no icon of that box covers it.
class TextsFit : public testsupport::GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (Vietnamese()) RestartWith([] { platform::Preferences::SetString("language", "Vietnamese"); });
    }
    bool Vietnamese() const { return std::string(GetParam()) == "Vietnamese"; }

    void ExpectAllFit(const std::string& screen) {
        StepSeconds(1);
        for (const std::string& fault : testsupport::LayoutAudit::Faults(Canvas())) ADD_FAILURE() << screen << ": " << fault;
    }
    void OpenAndCheck(const std::string& button, const std::string& screen, const std::string& close) {
        Tap(button);
        ExpectAllFit(screen);
        Tap(close);
        StepSeconds(0.5f);
    }
};

TEST_P(TextsFit, OnTheTitleScreen) {
    GoToMenu();
    ExpectAllFit("title");
}

TEST_P(TextsFit, OnTheMapAndItsDialogs) {
    GoToMap();
    ExpectAllFit("map");
    const std::string dialog = "UI Root/Mission/Dialog/";
    OpenAndCheck("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1/Button", "mission dialog",
                 dialog + "DialogMission/DialogMid/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonAchievement", "achievements", dialog + "DialogAchievement/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonDailyGift", "daily gift", dialog + "DialogDailyGift/Main/Close");
}

TEST_P(TextsFit, InTheSettingsInfoAndHelp) {
    GoToMap();
    const std::string dialog = "UI Root/Mission/Dialog/";
    Tap("UI Root/Mission/Button/ButtonSetting");
    ExpectAllFit("settings");
    // Closing the info brings the settings back.
    OpenAndCheck(dialog + "DialogSetting/Main/Info", "info", dialog + "DialogInfo/Main/Close");
    StepSeconds(0.5f);
    Tap(dialog + "DialogSetting/Main/Book");
    for (int page = 1; page <= 16; ++page) {
        ExpectAllFit("help page " + std::to_string(page));
        if (Exists(dialog + "DialogHelp/Main/Next")) Tap(dialog + "DialogHelp/Main/Next");
    }
}

// The friends' dialogs with a network that fills them, and the login dialog without one.
TEST_P(TextsFit, InTheFriendsDialogs) {
    const std::string dialog = "UI Root/Mission/Dialog/";
    GoToMap();
    OpenAndCheck("UI Root/Mission/Button/ButtonLogin", "login", dialog + "DialogLogin/Main/Nothank");
    Restart();
    auto network = std::make_shared<testsupport::TestSocialService>();
    network->friends.push_back({"x", "Nguyễn Thị Thanh Hương Giang Hoa"});
    network->inbox.push_back({"r3", "SendLife", {"x", "Nguyễn Thị Thanh Hương Giang Hoa"}});
    SocialService::Attach(network);
    GoToMap();
    ExpectAllFit("map with a network");
    Tap("UI Root/Mission/Button/ButtonShowMessage");
    ExpectAllFit("inbox");
    OpenAndCheck(dialog + "DialogMessage/Main/Request", "inbox requests", dialog + "DialogMessage/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonHelpFriend", "friend list", dialog + "DialogSelectFriend/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonEvent", "friends event", dialog + "DialogEventFriend/Main/Close");
}

// In a play: the store and the target list with the mission's tip (mission 4 has a long one).
TEST_P(TextsFit, InAPlay) {
    ASSERT_EQ(Run("mission 4"), "mission = 4");
    StepSeconds(4);
    ASSERT_NE(Scene(), "Mission");
    Run("set CommonObjectScript.isGuide false");
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    ExpectAllFit("the farm");
    OpenAndCheck("CommonObject/Btn_Task", "target list", "AudioControl/DialogTask/Main/Close");
}

// The finale's rows carry five-digit sums ("(23600/27300)"): every target's text stands beside its
// progress, drawn smaller where it must, never under it.
TEST_P(TextsFit, TheFinalesTargetsStandBesideTheirProgress) {
    ASSERT_EQ(Run("mission 100"), "mission = 100");
    StepSeconds(4);
    Run("set CommonObjectScript.isGuide false");
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    Tap("CommonObject/Btn_Task");
    StepSeconds(1);
    // A text's bounds are its size as last drawn: one frame draws the sums, the next shows the list.
    platform::Engine::Render(Canvas());
    Step();
    platform::Engine::Render(Canvas());
    ASSERT_NE(DialogTask::Find(), nullptr);
    const auto rows = DialogTask::Find()->Rows();
    ASSERT_EQ(rows.size(), 4U) << "sales, spins, rating stars and money";
    for (ItemTask* row : rows) {
        auto* text = row->GetNode().FindRequired("Content")->GetComponent<platform::Label>();
        auto* progress = row->GetNode().FindRequired("Result")->GetComponent<platform::Label>();
        ASSERT_TRUE(text && progress);
        EXPECT_TRUE(text->ScreenBounds().Intersect(progress->ScreenBounds()).Empty())
            << "\"" << text->text << "\" runs under \"" << progress->text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("English", "Vietnamese"));

}  // namespace
