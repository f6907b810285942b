/*
 * Drives the new-items popup with hand-made lists and with a real mission's list, and checks what
 * its cells, labels and flags hold afterwards. The first fixture loads the popup from the menu
 * scene, so SetDataShow gets a null level there; the second starts mission 1 and lets the level
 * open the popup itself. Most checks read the popup's public state right after SetDataShow,
 * without stepping a frame. Only texts, animation and the clock need frames to pass.
 */
#include <gtest/gtest.h>

#include "level/PanelFixture.hpp"
#include "level/PanelNewItemScript.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

namespace {

using platform::Node;
using testsupport::PanelFixture;

// Ids start at 7 because the pictured products run from 7 to 22, so a list of up to 16 entries has
// a picture for each one. Products(3) gives ids 7, 8 and 9, which lets a test tell from the
// picture which entry landed in which cell.
std::vector<NewItem> Products(size_t count) {
    std::vector<NewItem> items;
    for (size_t i = 0; i < count; ++i) items.push_back({"product", static_cast<int>(7 + i), 1});
    return items;
}

// The popup built from its template, without a level: the tests hand it their own lists.
class NewItemPopup : public PanelFixture {
protected:
    // The base SetUp has to run first, and the popup is loaded once the menu is up. A failed
    // assertion here keeps the test body from running, so the tests use the pointer without
    // checking it again.
    void SetUp() override {
        PanelFixture::SetUp();
        GoToMenu();
        popup = Part<PanelNewItemScript>("Common/PanelNewItem");
        ASSERT_NE(popup, nullptr);
    }
    Node* Cell(size_t i) const { return popup->listItems[i].Get(); }
    // Which of a cell's two picture widgets shows, and what.
    std::string Shown(size_t i) const {
        // The two lists run in parallel: the same index names the two widgets of one cell. The
        // widget's own active flag decides, so a cell with neither widget switched on reads as
        // "nothing", whatever picture it held before.
        for (platform::Sprite* widget : {popup->listTextures[i], popup->listSprites[i]})
            if (widget->GetNode().ActiveSelf()) return (widget == popup->listSprites[i] ? "sprite " : "image ") + widget->Image();
        return "nothing";
    }

    PanelNewItemScript* popup = nullptr;
};

// One to three things sit in a single row at y -60. From four on there are two rows, at 15 and
// -140, with the larger half on top: five things become three above and two below. A row of two
// stands at x -100 and 100, a row of three at -180, 0 and 180.
TEST_F(NewItemPopup, CellsAreLaidOutInOneOrTwoRowsByTheirCount) {
    using Row = std::vector<platform::Vec2>;
    // Indexed by the number of things, so the empty first entry is needed to keep expected[1] the
    // layout for one.
    const std::vector<Row> expected = {
        {},
        {{0, -60}},
        {{-100, -60}, {100, -60}},
        {{-180, -60}, {0, -60}, {180, -60}},
        {{-100, 15}, {100, 15}, {-100, -140}, {100, -140}},
        {{-180, 15}, {0, 15}, {180, 15}, {-100, -140}, {100, -140}},
        {{-180, 15}, {0, 15}, {180, 15}, {-180, -140}, {0, -140}, {180, -140}},
    };
    // The same popup is refilled on each pass, so a cell's state must follow from the latest list.
    for (size_t count = 0; count <= 6; ++count) {
        SCOPED_TRACE(count);
        popup->SetDataShow(Products(count), nullptr);
        EXPECT_EQ(popup->countSeat, static_cast<int>(count));
        for (size_t i = 0; i < PanelNewItemScript::kMaxSeats; ++i) {
            EXPECT_EQ(Cell(i)->ActiveSelf(), i < count) << "cell " << i;
            // A hidden cell has no entry in the expected row, so reading on would run past its
            // end.
            if (i >= count) continue;
            EXPECT_EQ(Cell(i)->position.x, expected[count][i].x) << "cell " << i;
            EXPECT_EQ(Cell(i)->position.y, expected[count][i].y) << "cell " << i;
            EXPECT_EQ(Shown(i), "image Goods/product/" + std::to_string(7 + i));
        }
    }
}

TEST_F(NewItemPopup, MoreThanSixThingsShowTheFirstSix) {
    // Eight products carry ids 7 to 14. The seat count stops at six, and the last cell, index 5,
    // shows 7 + 5 = 12; ids 13 and 14 are dropped without disturbing the others.
    popup->SetDataShow(Products(8), nullptr);
    EXPECT_EQ(popup->countSeat, 6);
    EXPECT_EQ(Shown(5), "image Goods/product/12");
}

// One thing and the look its cell should have. The size is compared only when a picture is
// expected, so the zeros in the "nothing" rows are fillers.
struct PictureCase {
    NewItem item;
    std::string shown;  // "sprite PATH", "image PATH" or "nothing"
    float width, height;
};

// The level matters for machines, whose picture is named by id and then level: id 2 at level 3
// gives machine_2_3. Staff 3 at level 2 still gets sarah1. The "nothing" rows probe ids just
// outside the pictured ranges, such as product 23 after 22, and a machine level past 4.
TEST_F(NewItemPopup, EachKindOfThingHasItsPictureSizeAndWidget) {
    const PictureCase cases[] = {
        {{"field", 1, 1}, "sprite Level/newitem/field_dat", 150, 80},
        {{"field", 2, 1}, "image Level/newitem/field_chuong", 180, 90},
        {{"field", 3, 2}, "sprite Level/newitem/field_chuongca", 120, 120},
        {{"breed", 5, 1}, "image Goods/material/5", 120, 120},
        {{"machine", 2, 3}, "image Level/newitem/machine_2_3", 150, 150},
        // Staff as the staff house shows them when hired.
        {{"staff", 1, 1}, "image Town/fullavatarStaff/sakura1", 81, 110},
        {{"staff", 3, 2}, "image Town/fullavatarStaff/sarah1", 81, 110},
        {{"staff", 4, 1}, "image Town/fullavatarStaff/nam1", 81, 110},
        {{"product", 7, 1}, "image Goods/product/7", 120, 120},
        {{"product", 19, 1}, "image Goods/product/19", 120, 120},
        {{"building", 0, 1}, "image Level/newitem/house_staff", 105, 130},
        {{"building", 5, 1}, "image Level/newitem/house_technology", 105, 130},
        {{"media", 20, 1}, "image Level/newitem/media_flyer", 128, 91},
        {{"media", 24, 1}, "image Level/newitem/media_tivi", 128, 91},
        {{"research", 10, 1}, "image Level/newitem/research_specialist", 128, 91},
        {{"research", 13, 1}, "image Level/newitem/research_testing", 128, 91},
        // Things the game has no picture of show an empty cell, and the log says why.
        {{"breed", 10, 1}, "nothing", 0, 0},
        {{"machine", 5, 1}, "nothing", 0, 0},
        {{"machine", 1, 5}, "nothing", 0, 0},
        {{"staff", 0, 1}, "nothing", 0, 0},
        {{"product", 23, 1}, "nothing", 0, 0},
        {{"building", 6, 1}, "nothing", 0, 0},
        {{"media", 25, 1}, "nothing", 0, 0},
        {{"research", 14, 1}, "nothing", 0, 0},
        {{"research", -1, 1}, "nothing", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.type + " " + std::to_string(c.item.id) + " level " + std::to_string(c.item.level));
        int errors = 0;
        // The lambda holds a reference to this pass's counter, so the observer must be taken off
        // again before the counter goes out of scope. The comparison adds 1 for an error and 0 for
        // other log levels.
        platform::Log::SetObserver([&](platform::LogLevel level, const std::string&) { errors += level == platform::LogLevel::Error; });
        popup->SetDataShow({c.item}, nullptr);
        platform::Log::SetObserver({});
        EXPECT_EQ(Shown(0), c.shown);
        // A thing without a picture must log exactly one error, and a pictured one none.
        EXPECT_EQ(errors, c.shown == "nothing" ? 1 : 0);
        if (c.shown == "nothing") continue;
        // With a start position of 0, rfind matches only at the beginning, which makes this a
        // prefix test.
        bool sprite = c.shown.rfind("sprite", 0) == 0;
        const platform::Sprite* widget = sprite ? popup->listSprites[0] : popup->listTextures[0];
        EXPECT_EQ(widget->width, c.width);
        EXPECT_EQ(widget->height, c.height);
    }
}

// Walks 63 things through PictureFor and checks that a .png exists for each name it returns.
// Nothing is drawn, so a renamed or missing picture is reported by type and id. When a mission
// starts to unlock something new, its range here has to grow with it.
TEST_F(NewItemPopup, EveryThingTheMissionsCanUnlockHasAPicture) {
    std::vector<NewItem> all;
    for (int id = 1; id <= 3; ++id) all.push_back({"field", id, 1});
    for (int id = 1; id <= 9; ++id) all.push_back({"breed", id, 1});
    for (int type = 1; type <= 4; ++type)
        for (int level = 1; level <= 4; ++level) all.push_back({"machine", type, level});
    for (int id = 1; id <= 4; ++id) all.push_back({"staff", id, 1});
    for (int id = 7; id <= 22; ++id) all.push_back({"product", id, 1});
    // Buildings count from 0, unlike the other kinds.
    for (int id = 0; id <= 5; ++id) all.push_back({"building", id, 1});
    for (int id = 20; id <= 24; ++id) all.push_back({"media", id, 1});
    for (int id = 10; id <= 13; ++id) all.push_back({"research", id, 1});
    for (const auto& item : all) {
        std::string image = popup->PictureFor(item).image;
        EXPECT_TRUE(platform::Resources::Find(image, {".png"})) << item.type << " " << item.id << ": " << image;
    }
}

// The language is changed before the second popup is loaded, and one frame is stepped before its
// texts are read, because the replacement happens on that frame. Labels 0 and 5 carry the same
// short tag; 6, 7 and 8 are the title, the line under it and the button.
TEST_F(NewItemPopup, VietnameseTextsReplaceTheTemplatesOnTheFirstFrame) {
    Step(1);
    EXPECT_EQ(popup->listLabels[6]->Text(), "CONGRATULATIONS!");
    profileState.player.language = "Vietnamese";
    auto* second = Part<PanelNewItemScript>("Common/PanelNewItem");
    Step(1);
    EXPECT_TRUE(second->ischangeLanguage);
    EXPECT_EQ(second->listLabels[0]->Text(), "MỚI!");
    EXPECT_EQ(second->listLabels[5]->Text(), "MỚI!");
    EXPECT_EQ(second->listLabels[6]->Text(), "CHÚC MỪNG!");
    EXPECT_EQ(second->listLabels[7]->Text(), "Bạn đã được mở khóa:");
    EXPECT_EQ(second->listLabels[8]->Text(), "Đóng");
}

// In a level: the controller opens the popup for the mission's list and the clock waits for it.
class NewItemPopupInLevel : public PanelFixture {};

// Follows the popup through a level: isOpennew holds the day clock while the popup is up, and it
// stays set after the tap on Ok until the closing animation has ended. The clock is compared for
// exact equality over two seconds, so even a single frame of progress would fail.
TEST_F(NewItemPopupInLevel, TheMissionsListShowsAndOkLetsTheClockRun) {
    StartMission(1);
    ASSERT_TRUE(Exists("CommonObject/NewItemsPopup"));
    auto* popup = Frame("NewItemsPopup")->GetComponent<PanelNewItemScript>();
    EXPECT_EQ(popup->countSeat, 4);
    EXPECT_EQ(popup->common, &Level());
    EXPECT_TRUE(Level().isOpennew);
    float clock = Level().countTimeOneDay;
    StepSeconds(2);
    EXPECT_EQ(Level().countTimeOneDay, clock);

    Tap("CommonObject/NewItemsPopup/Main/Ok");
    EXPECT_TRUE(Level().isOpennew) << "the popup closes at the end of its animation";
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("CommonObject/NewItemsPopup"));
    EXPECT_FALSE(Level().isOpennew);
    StepSeconds(1);
    EXPECT_GT(Level().countTimeOneDay, clock);
}

// The key goes to the popup alone. If the level handled the same press too, the pause panel would
// open behind the closing popup.
TEST_F(NewItemPopupInLevel, TheBackKeyAnswersThePopupAndOpensNoPause) {
    StartMission(1);
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("CommonObject/NewItemsPopup"));
    EXPECT_FALSE(Level().isOpennew);
    EXPECT_FALSE(Exists("CommonObject/PanelPause"));
}

}  // namespace
