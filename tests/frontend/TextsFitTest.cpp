/*
 * Opens the game's screens, dialogs and popups in two languages and lets LayoutAudit report each
 * text that does not fit its place. TextsFit holds the common path: SetUp chooses the language,
 * ExpectAllFit lets a screen settle, draws it and reports its faults under the screen's name, and
 * OpenAndCheck adds the taps that open and close it. Two derived fixtures add the menus inside a
 * play and the end of one. Each test walks through one running game, so a dialog is normally
 * closed before the next button is tapped.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/DString.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/SocialService.hpp"
#include "mission/ItemAbstract.hpp"
#include "mission/MissionState.hpp"
#include "online/LGoTarget.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"
#include "support/GameFixture.hpp"
#include "support/LayoutAudit.hpp"
#include "support/TestSocialService.hpp"

namespace {

// Every screen and dialog a player opens from the title and the map, in English and in Vietnamese:
// no text runs out of the button or panel it is written on, and no icon of that box covers it.
class TextsFit : public testsupport::GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The base SetUp has already started the game in English, so only Vietnamese needs a restart,
    // with the language stored for start-up to read.
    void SetUp() override {
        GameFixture::SetUp();
        if (Vietnamese()) RestartWith([] { platform::Preferences::SetString("language", "Vietnamese"); });
    }
    // The parameter is a C string; turning it into a std::string compares the letters and not the
    // pointers.
    bool Vietnamese() const { return std::string(GetParam()) == "Vietnamese"; }

    void ExpectAllFit(const std::string& screen) {
        StepSeconds(1);
        // The game draws every frame; the steps above drew none, so a layout that follows what it
        // drew last (the target list's rows) is drawn once before it is read.
        platform::Engine::Render(Canvas());
        Step(1);
        // ADD_FAILURE does not stop the test, so one run lists all the faults of a screen and
        // still goes on to the screens after it.
        for (const std::string& fault : testsupport::LayoutAudit::Faults(Canvas())) ADD_FAILURE() << screen << ": " << fault;
    }
    // No wait is needed after the opening tap, because ExpectAllFit steps a full second before it
    // reads the layout. The half second at the end lets the dialog go before the next tap.
    void OpenAndCheck(const std::string& button, const std::string& screen, const std::string& close) {
        Tap(button);
        ExpectAllFit(screen);
        Tap(close);
        StepSeconds(0.5f);
    }
    /// A place's own popup: a machine's products, a staff member's frame.
    void OpenAPopupOf(const std::string& scene) {
        std::string target;
        if (scene == "Store") target = "UI Root/Employee/Counter0";
        if (scene == "Factory")
            if (platform::Node* machines = platform::SceneManager::FindPath("UI Root/Factory/World/Machines"))
                for (const auto& position : machines->Children())
                    if (!position->Children().empty()) {
                        // The first position that holds a machine is enough. The path is put
                        // together from the position and its child, so that the machine can be
                        // tapped by path like any button.
                        target = position->Path() + "/" + position->Children().front()->name;
                        break;
                    }
        // A place other than the store and the factory has no target here, and neither has a
        // factory without machines; both are passed over without a failure.
        if (target.empty() || !Exists(target)) return;
        Tap(target);
        StepSeconds(0.6f);
        ExpectAllFit(scene + "'s popup");
        // A second tap on the same node closes the popup it opened.
        Tap(target);
        StepSeconds(0.6f);
    }
    /// In the town: each house's popup, or the note of a house still locked.
    void WalkTheTownsHouses() {
        // The order is that of the house numbers, since popups[house] names what House0 to House5
        // open: House4, for example, belongs to PopupLottery.
        const char* popups[] = {"PopupStaffHouse",     "PopupSupermarket", "PopupMultimedia",
                                "PopupMarketResearch", "PopupLottery",     "PopupTechnology"};
        for (int house = 0; house < 6; ++house) {
            Tap("UI Root/Town/Houses/House" + std::to_string(house));
            StepSeconds(0.5f);
            ExpectAllFit(popups[house]);
            const std::string close = std::string("UI Root/Town/Popups/") + popups[house] + "/Main/Close";
            // An open popup has a Close button, while a locked house shows only the note, which
            // goes away when it is tapped. Either one has to be gone before the next house is
            // tried.
            if (Exists(close))
                Tap(close);
            else if (Exists("UI Root/Town/Note"))
                Tap("UI Root/Town/Note");
            StepSeconds(0.5f);
        }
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
    OpenAndCheck("UI Root/Mission/Button/ButtonSpecialGift", "weekend gift", dialog + "DialogSpecialGift/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/Diamond/Add", "diamond store", "AudioControl/DialogInapp/Main/Close");
    // The item shop, opened from the mission dialog.
    Tap("UI Root/Mission/ScrollPanel/MapBuilder/Background1/MissionItem/1/Button");
    StepSeconds(1);
    // The shop lies over the mission dialog, so closing it uncovers that dialog, which then needs
    // a tap on its own Close.
    OpenAndCheck(dialog + "DialogMission/DialogMid/Shop", "item shop", dialog + "DialogShop/Main/Close");
    Tap(dialog + "DialogMission/DialogMid/Close");
    StepSeconds(0.5f);
    // The refill, with a heart missing and the next one five minutes away.
    profileState.player.heart = 4;
    profileState.audio.time_add_heart = DString::GetTimeNow() + 300;
    // One frame passes with the changed heart count and time before the refill is opened.
    Step(1);
    OpenAndCheck("UI Root/Mission/Button/Life/Add", "refill", dialog + "DialogRefill/Main/Close");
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
    // Next is tapped only where it exists, so on a page without it the loop checks the same page
    // again and does not fail.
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
    // The restart ends the game that ran without a network. The new one is attached before the map
    // is opened, so the map is built with friends and inbox already there.
    Restart();
    auto network = std::make_shared<testsupport::TestSocialService>();
    // A name of 32 characters is added to the friends and to the inbox, to put the rows of both
    // under strain.
    network->friends.push_back({"x", "Nguyễn Thị Thanh Hương Giang Hoa"});
    network->inbox.push_back({"r3", "SendLife", {"x", "Nguyễn Thị Thanh Hương Giang Hoa"}});
    SocialService::Attach(network);
    GoToMap();
    ExpectAllFit("map with a network");
    // The inbox stays open after this check, because the Request tab tapped next is part of the
    // same dialog; the Close after that shuts both.
    Tap("UI Root/Mission/Button/ButtonShowMessage");
    ExpectAllFit("inbox");
    OpenAndCheck(dialog + "DialogMessage/Main/Request", "inbox requests", dialog + "DialogMessage/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonHelpFriend", "friend list", dialog + "DialogSelectFriend/Main/Close");
    OpenAndCheck("UI Root/Mission/Button/ButtonEvent", "friends event", dialog + "DialogEventFriend/Main/Close");
}

// In a play: every place, the target list with the mission's tip (mission 4 has a long one), the
// pause panel and an achievement's banner.
TEST_P(TextsFit, InAPlay) {
    ASSERT_EQ(Run("mission 4"), "mission = 4");
    StepSeconds(4);
    // The play must have left the map, or the checks below would look for buttons in the wrong
    // scene.
    ASSERT_NE(Scene(), "Mission");
    Run("set CommonObjectScript.isGuide false");
    // The popup for new items does not have to be there, so it is checked and closed only if it
    // shows. It has to be gone before the buttons of the play are used.
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) {
        ExpectAllFit("the new items");
        Tap("CommonObject/NewItemsPopup/Main/Ok");
    }
    ExpectAllFit(Scene());
    OpenAndCheck("CommonObject/Btn_Task", "target list", "AudioControl/DialogTask/Main/Close");
    OpenAndCheck("CommonObject/Btn_Pause", "pause panel", "CommonObject/PanelPause/Main/PanelRight/Play");
    OpenAndCheck("CommonObject/Btn_Storage", "storage", "CommonObject/PanelStorage/Close");
    // Button and scene names differ, as with Btn_City and Town, hence the pairs. Town stands last,
    // so that the walk over its houses can follow without another change of place.
    for (const auto& [button, scene] : {std::pair{"Btn_Farm", "Farm"}, std::pair{"Btn_Factory", "Factory"}, std::pair{"Btn_Shop", "Store"},
                                        std::pair{"Btn_City", "Town"}}) {
        // The scene the play started in was checked above, before the target list was opened.
        if (Scene() == scene) continue;
        Tap(std::string("CommonObject/") + button);
        ASSERT_TRUE(WaitForScene(scene));
        StepSeconds(1);
        ExpectAllFit(scene);
        OpenAPopupOf(scene);
    }
    WalkTheTownsHouses();
    // Groups are numbered from 1 in the call and from 0 in the array, so group 3 is index 2.
    // Adding the whole target of its first achievement at once completes it and brings up the
    // banner.
    DialogAchievement::AddDataAchievement(3, profileState.achievements.arrGroupAchievement[2][0].Target);
    StepSeconds(0.5f);
    ASSERT_TRUE(Exists("AudioControl/AchievementInGameControl/PopupAchievement"));
    ExpectAllFit("an achievement's banner");
}

// Mission 21 opens every place and house: the menus and panels a player meets in each place.
class TextsFitInPlaces : public TextsFit {
protected:
    // TextsFit::SetUp comes first because it may restart the game, which would throw away a
    // mission already begun. If an ASSERT fails in here, googletest does not run the test's body.
    void SetUp() override {
        TextsFit::SetUp();
        ASSERT_EQ(Run("mission 21"), "mission = 21");
        StepSeconds(4);
        Run("set CommonObjectScript.isGuide false");
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
        StepSeconds(0.5f);
    }
    // Does nothing when the play is already in the wanted scene; otherwise it waits for the scene
    // and gives it one more second to settle.
    void GoTo(const std::string& button, const std::string& scene) {
        if (Scene() == scene) return;
        Tap("CommonObject/" + button);
        ASSERT_TRUE(WaitForScene(scene));
        StepSeconds(1);
    }
    /// Taps `button`, checks what opened (it must open) and closes it with `close`.
    void OpenAndCheckShown(const std::string& button, const std::string& shown, const std::string& screen, const std::string& close) {
        Tap(button);
        StepSeconds(0.6f);
        ASSERT_TRUE(Exists(shown)) << screen << " did not open";
        ExpectAllFit(screen);
        Tap(close);
        StepSeconds(0.6f);
    }
    /// The first cell of the farm that is open (or closed) and empty.
    int FarmCell(bool open) {
        for (int cell = 0; cell < 22; ++cell)
            if (Run("get Farm.isOpen[" + std::to_string(cell) + "]") ==
                    "Farm.isOpen[" + std::to_string(cell) + "] = " + (open ? "true" : "false") &&
                Run("get Farm[" + std::to_string(cell) + "].idBreed") == "Farm[" + std::to_string(cell) + "].idBreed = 0")
                return cell;
        return -1;
    }
};

TEST_P(TextsFitInPlaces, OnTheFarm) {
    GoTo("Btn_Farm", "Farm");
    const std::string plant = "UI Root/Farm/PanelPlant/";
    const int open = FarmCell(true);
    ASSERT_GE(open, 0);
    // A tap on the panel's background closes the plant menu, which leaves the farm free for the
    // closed cell.
    OpenAndCheckShown(plant + "Cell" + std::to_string(open), plant + "KhungItem/Item0", "the plant menu", plant + "BG");
    const int closed = FarmCell(false);
    ASSERT_GE(closed, 0);
    OpenAndCheckShown(plant + "Cell" + std::to_string(closed), "UI Root/PopupConfirmFarm/Main", "the field's unlock",
                      "UI Root/PopupConfirmFarm/Main/Cancel");
    // Money short for a seed: the offer to change diamonds for money.
    Run("set CommonObjectScript.dollar 0");
    // The plant menu was closed above, so it is opened again by hand. With no money left, a tap on
    // its first item brings the exchange instead of a planted field.
    Tap(plant + "Cell" + std::to_string(open));
    StepSeconds(0.6f);
    OpenAndCheckShown(plant + "KhungItem/Item0", "CommonObject/PanelChangeDolar/Main", "the exchange",
                      "CommonObject/PanelChangeDolar/Main/Cancel");
}

TEST_P(TextsFitInPlaces, InTheStoragesTwoTabs) {
    Tap("CommonObject/Btn_Storage");
    StepSeconds(0.6f);
    ExpectAllFit("storage");
    // Both tabs belong to the one open storage, so nothing is closed in between.
    Tap("CommonObject/PanelStorage/BtnProduct");
    ExpectAllFit("storage's products");
    Tap("CommonObject/PanelStorage/BtnMaterial");
    ExpectAllFit("storage's materials");
}

TEST_P(TextsFitInPlaces, InTheFactory) {
    GoTo("Btn_Factory", "Factory");
    const std::string world = "UI Root/Factory/World/";
    // What a cell offers depends on its state, so the loop notes which of the two panels it has
    // met.
    bool sawBuyMenu = false;
    bool sawUnlock = false;
    for (int cell = 1; cell <= 6; ++cell) {
        const std::string at = world + "ButtonBG/" + std::to_string(cell);
        platform::Node* standing = platform::SceneManager::FindPath(world + "Machines/Position" + std::to_string(cell));
        // Passes over cells without a button and cells where a machine already stands. A missing
        // position node counts as free.
        if (!Exists(at) || (standing && !standing->Children().empty())) continue;
        Tap(at);
        StepSeconds(0.6f);
        // The tap decides: an open cell shows the ring of machines to buy, a locked one asks about
        // the unlock. Each is closed in its own way, the ring by a tap on the floor, so that it
        // does not lie over the next cell.
        if (Exists(at + "/Cicle/buttonView/Button0")) {
            ExpectAllFit("the machines to buy");
            Tap(world + "Floor");
            sawBuyMenu = true;
        } else if (Exists("UI Root/PanelComfirmUnlock/Main")) {
            ExpectAllFit("the cell's unlock");
            Tap("UI Root/PanelComfirmUnlock/Main/Cancel");
            sawUnlock = true;
        }
        StepSeconds(0.6f);
    }
    // Without this the test could pass after skipping all six cells, having checked neither panel.
    EXPECT_TRUE(sawBuyMenu && sawUnlock) << "an empty cell offers machines, a locked one its unlock";
    platform::Node* machines = platform::SceneManager::FindPath("UI Root/Factory/World/Machines");
    ASSERT_NE(machines, nullptr);
    std::string machine;
    // There is no break here, so the last machine found is the one used.
    for (const auto& position : machines->Children())
        if (!position->Children().empty()) machine = position->Path() + "/" + position->Children().front()->name;
    ASSERT_FALSE(machine.empty());
    Tap(machine);
    StepSeconds(0.6f);
    // The Sell button is part of the machine's own view, so the machine had to be tapped first.
    // Cancel keeps the machine.
    OpenAndCheckShown(machine + "/buttonView/Sell", "UI Root/PanelComfirm/Main", "the sale", "UI Root/PanelComfirm/Main/Cancel");
}

TEST_P(TextsFitInPlaces, InTheTownsLotteryStaffHouseAndSupermarket) {
    GoTo("Btn_City", "Town");
    const std::string popups = "UI Root/Town/Popups/";
    Tap("UI Root/Town/Houses/House4");
    StepSeconds(0.6f);
    Tap(popups + "PopupLottery/Main/Spin");
    // The wheel needs time to come to rest before there is a prize to read. The prize is then
    // taken with Award, and only after that is the popup closed.
    StepSeconds(8);
    ExpectAllFit("the lottery's prize");
    Tap(popups + "PopupLottery/Main/Award");
    StepSeconds(1);
    Tap(popups + "PopupLottery/Main/Close");
    StepSeconds(1.5f);
    Tap("UI Root/Town/Houses/House0");
    StepSeconds(0.6f);
    ExpectAllFit("the staff house");
    // Each tap on the list changes what the open popup shows, so it is checked once for each of
    // staff members 2 to 4.
    for (int staff = 2; staff <= 4; ++staff) {
        Tap(popups + "PopupStaffHouse/Main/List/Staff" + std::to_string(staff));
        ExpectAllFit("staff member " + std::to_string(staff));
    }
    Tap(popups + "PopupStaffHouse/Main/Close");
    StepSeconds(1.5f);
    Tap("UI Root/Town/Houses/House1");
    StepSeconds(0.6f);
    // Buying from the first slot changes what the popup shows, so the layout is read after the
    // purchase.
    Tap(popups + "PopupSupermarket/Main/Shelf/Slot0");
    ExpectAllFit("the supermarket after a purchase");
    Tap(popups + "PopupSupermarket/Main/Close");
}

// A research started in each house and finished at once: its result as the player reads it.
TEST_P(TextsFitInPlaces, InTheResearchResults) {
    GoTo("Btn_City", "Town");
    const std::string popups = "UI Root/Town/Popups/";
    struct Research {
        const char* house;
        std::vector<std::string> taps;
        const char* timer;
        const char* result;
    };
    // The technology house needs an icon picked before Upgrade, while the other two start with a
    // single Apply. The timer and result names are spelled as the game spells them, because they
    // are used to look things up.
    const Research researches[] = {
        {"House5", {"PopupTechnology/Main/Icons/Icon0", "PopupTechnology/Main/Details/Upgrade"}, "TimerTechnogy", "TechnogyResult"},
        {"House2", {"PopupMultimedia/Main/Details/Apply"}, "TimerMutilMedia", "MultimediaResult"},
        {"House3", {"PopupMarketResearch/Main/Apply"}, "TimerMaketResearch", "MaketResearchResult"},
    };
    for (const Research& research : researches) {
        Tap(std::string("UI Root/Town/Houses/") + research.house);
        StepSeconds(0.6f);
        for (const std::string& tap : research.taps) {
            Tap(popups + tap);
            StepSeconds(0.3f);
        }
        StepSeconds(0.6f);
        const std::string timer = research.timer;
        // The console answers in the form "name = value". With a time of 30, "TimerTechnogy.time =
        // 30" has its separator at index 18, so the value begins three characters on, at 21.
        const std::string time = Run("get " + timer + ".time");
        // Without the separator, find returns npos, and adding 3 wraps round to 2, which would cut
        // the answer at a meaningless place. The check stops the test before that.
        ASSERT_NE(time.find(" = "), std::string::npos) << time;
        // Setting the elapsed count to the full time ends the research now, so the test does not
        // have to wait for it.
        Run("set " + timer + ".timeCount " + time.substr(time.find(" = ") + 3));
        StepSeconds(2);
        const std::string result = std::string("UI Root/Results/") + research.result + "/Main";
        ASSERT_TRUE(Exists(result)) << research.result << " is not shown";
        ExpectAllFit(research.result);
        // The result is dismissed before the next round, since it would otherwise lie over the
        // next house.
        Tap(result + "/Button");
        StepSeconds(1);
    }
}

// A derived fixture needs its own list of languages. The tests written for TextsFit itself are not
// run again under this name.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFitInPlaces, ::testing::Values("English", "Vietnamese"));

// The finale's money row with a fortune in hand: the longest progress a player can see.
TEST_P(TextsFit, InTheFinalesTargetListWithAFortune) {
    ASSERT_EQ(Run("mission 100"), "mission = 100");
    StepSeconds(4);
    Run("set CommonObjectScript.isGuide false");
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    // The progress is written straight into the money target before the list is opened: seven
    // digits, with no need to earn them.
    missionState.records.targetCommon.currentNumber = 1234567;
    OpenAndCheck("CommonObject/Btn_Task", "target list with a fortune", "AudioControl/DialogTask/Main/Close");
}

// The end of a play: the early-finish question, then the result with its stars and rewards, for
// a modest sum and for a fortune that earns all three stars.
class TextsFitAtTheEnd : public TextsFit {
protected:
    // Brings mission 4 to its end by filling in every target, then checks the question and the
    // result that follow. The money is set before the targets are met, so that the result is
    // counted with it.
    void FinishMission4With(int dollars) {
        ASSERT_EQ(Run("mission 4"), "mission = 4");
        StepSeconds(4);
        Run("set CommonObjectScript.isGuide false");
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
        StepSeconds(0.5f);
        Run("set CommonObjectScript.dollar " + std::to_string(dollars));
        // Each row measures either a number or a level. typeShow is set to match the row before
        // GetTarget is asked, and the conditional then picks the one field that is raised to the
        // target, which leaves the other as it was.
        for (ItemTask* row : DialogTask::Find()->Rows()) {
            row->item->typeShow = row->typeShow1 ? 1 : 0;
            (row->typeShow1 ? row->item->currentNumber : row->item->currentLevel) = row->item->GetTarget();
        }
        StepSeconds(1);
        // Meeting all targets before the time is up is what brings the question; Ok accepts the
        // early finish and leads to the result.
        ASSERT_TRUE(Exists("AudioControl/DialogAskResult/Main"));
        ExpectAllFit("the early-finish question");
        Tap("AudioControl/DialogAskResult/Main/Ok");
        StepSeconds(3);
        ASSERT_TRUE(Exists("AudioControl/DialogResult/Main"));
        ExpectAllFit("the result");
    }
};

TEST_P(TextsFitAtTheEnd, WithAModestSum) { FinishMission4With(5000); }

TEST_P(TextsFitAtTheEnd, WithThreeStarsAndAFortune) {
    FinishMission4With(12345678);
    // The three stars are confirmed, so that the layout just checked is known to be the fullest
    // one.
    EXPECT_EQ(Run("get DialogResult.star"), "DialogResult.star = 3");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitAtTheEnd, ::testing::Values("English", "Vietnamese"));

// Mission 20 opens every house of the town.
TEST_P(TextsFit, InTheTownsHouses) {
    ASSERT_EQ(Run("mission 20"), "mission = 20");
    StepSeconds(4);
    Run("set CommonObjectScript.isGuide false");
    if (Exists("CommonObject/NewItemsPopup/Main/Ok")) Tap("CommonObject/NewItemsPopup/Main/Ok");
    StepSeconds(0.5f);
    // The play may open in the town already, and then there is no change of scene to wait for.
    if (Scene() != "Town") {
        Tap("CommonObject/Btn_City");
        ASSERT_TRUE(WaitForScene("Town"));
        StepSeconds(1);
    }
    WalkTheTownsHouses();
}

// The diamond store, a pack's deposit page over it, and the panel that waits while the player pays.
TEST_P(TextsFit, InTheDiamondStoreAndItsDepositPage) {
    GoToMap();
    Tap("UI Root/Mission/Button/Diamond/Add");
    ExpectAllFit("diamond store");
    // The deposit page is opened by a direct call while the store is still up. Nothing is closed
    // in this test, because the layers are to be checked as they lie over each other.
    ShopDetailUICtr::Open(6, 200, 18000);
    ExpectAllFit("deposit page");
    ASSERT_NE(LGoTarget::Share(), nullptr);
    LGoTarget::Share()->OpenWebView("https://pay.example/checkout", {}, {});
    ExpectAllFit("waiting for the payment");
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
    // The dialog is looked up afresh and must exist before its rows are read. The rows are plain
    // pointers into it, so it stays open while they are in use.
    ASSERT_NE(DialogTask::Find(), nullptr);
    const auto rows = DialogTask::Find()->Rows();
    ASSERT_EQ(rows.size(), 4U) << "sales, spins, rating stars and money";
    for (ItemTask* row : rows) {
        auto* text = row->GetNode().FindRequired("Content")->GetComponent<platform::Label>();
        auto* progress = row->GetNode().FindRequired("Result")->GetComponent<platform::Label>();
        ASSERT_TRUE(text && progress);
        // An empty intersection means the two labels share no area on the screen. It is taken from
        // the bounds as drawn, so a text that was made smaller is measured at its smaller size.
        EXPECT_TRUE(text->ScreenBounds().Intersect(progress->ScreenBounds()).Empty())
            << "\"" << text->text << "\" runs under \"" << progress->text << "\"";
    }
}

// The spelling matters: Vietnamese() looks for exactly this word, and any other value would run in
// English.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("English", "Vietnamese"));

}  // namespace
