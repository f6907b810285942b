/*
 * Drives the storage panel of a level through taps and stepped frames, and checks what it lists,
 * which icons it picks and what closes it. SetUp leaves mission 2 running with no guide, no popup
 * and no products. The cases then write counts straight into levelState, most of them recording
 * the kind first with CheckNewMaterial or CheckNewProduct, open the panel with Open and read
 * Shown() or the scene nodes. An open panel picks up changed counts at its next redraw, so cases
 * that change them afterwards step 0.6 seconds before they look.
 */
#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"

namespace {

using C = CommonObjectScript;
using Strings = std::vector<std::string>;

class StorageControllerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no case goes on without
        // its mission.
        ASSERT_EQ(Run("mission 2"), "mission = 2");
        // Any of the three scenes will do, because the panel is reached through CommonObject and
        // not through the scene's own nodes.
        ASSERT_TRUE(WaitForLoad("Farm") || WaitForLoad("Factory") || WaitForLoad("Store"));
        StepSeconds(1);
        levelState.isGuide = false;  // the guide holds the back key
        C::Instance()->isOpennew = false;
        if (auto* popup = platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) popup->Destroy();
        levelState.arrayProducts.fill(0);  // the cases are the panel's own, not the store's start stock
    }
    // Null means that the panel is missing or inactive after the tap. The single step gives the
    // tap a frame to take effect before the node is looked up.
    StorageController* Open() {
        Tap("CommonObject/Btn_Storage");
        Step(1);
        auto* node = platform::SceneManager::FindPath("CommonObject/PanelStorage");
        return node && node->ActiveSelf() ? node->GetComponent<StorageController>() : nullptr;
    }
    // The number is the position in the grid, not the id of a material or product. The cell must
    // already exist, as the lookup is used without a null check.
    std::string CellIcon(int cell) {
        return platform::SceneManager::FindPath("CommonObject/PanelStorage/Scroll/Grid/Item" + std::to_string(cell) + "/Icon")
            ->GetComponent<platform::Sprite>()
            ->Image();
    }
};

TEST_F(StorageControllerTest, WithNothingHeldItOpensOnAnEmptyMaterialsTab) {
    StorageController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->state, "material");
    EXPECT_TRUE(panel->Shown().empty());
    // An empty tab builds no cell nodes at all, so even the first one is absent.
    EXPECT_FALSE(Exists("CommonObject/PanelStorage/Scroll/Grid/Item0"));
    EXPECT_TRUE(C::Instance()->isOpenStorage);
}

TEST_F(StorageControllerTest, KindsAreListedInTheOrderTheyFirstAppearedAndStayWhenUsedUp) {
    // Material 2 is recorded before material 0, so a panel that sorted by index would show "0:3"
    // first and fail here.
    StorageController::CheckNewMaterial(2);
    levelState.arrayMaterials[2] = 5;
    StorageController::CheckNewMaterial(0);
    levelState.arrayMaterials[0] = 3;
    StorageController* panel = Open();
    EXPECT_EQ(panel->Shown(), (Strings{"2:5", "0:3"}));
    // Icon files count from one: cell 0 holds material 2, whose picture is number 3.
    EXPECT_EQ(CellIcon(0), "Goods/material/3");
    // A count of zero keeps its place in the list and only moves the icon to the grey folder.
    // Dropping the entry would shift material 0 into cell 0.
    levelState.arrayMaterials[2] = 0;
    StepSeconds(0.6f);
    EXPECT_EQ(panel->Shown(), (Strings{"2:0", "0:3"}));
    EXPECT_EQ(CellIcon(0), "Goods/material_grey/3");
}

TEST_F(StorageControllerTest, AKindThatWasNeverRecordedIsAppendedAtTheNextRedraw) {
    StorageController::CheckNewMaterial(4);
    levelState.arrayMaterials[4] = 1;
    StorageController* panel = Open();
    levelState.arrayMaterials[7] = 2;  // a reward that skipped the record
    StepSeconds(0.6f);
    EXPECT_EQ(panel->Shown(), (Strings{"4:1", "7:2"}));
    // The redraw also writes the kind into the record, behind material 4, which holds place 0. Its
    // position therefore stays fixed from then on.
    EXPECT_EQ(levelState.storage.memoryMaterial[1], 7);
}

TEST_F(StorageControllerTest, ProductsHaveTheirOwnTab) {
    StorageController::CheckNewProduct(9);
    levelState.arrayProducts[9] = 6;
    StorageController* panel = Open();
    Tap("CommonObject/PanelStorage/BtnProduct");
    EXPECT_EQ(panel->state, "product");
    EXPECT_EQ(panel->Shown(), (Strings{"9:6"}));
    // Product pictures are numbered seven above the index, so product 9 uses number 16.
    EXPECT_EQ(CellIcon(0), "Goods/product/16");
    EXPECT_TRUE(Exists("CommonObject/PanelStorage/BtnProduct/Mark"));
    EXPECT_FALSE(Exists("CommonObject/PanelStorage/BtnMaterial/Mark"));
}

TEST_F(StorageControllerTest, ANegativeCountIsLoggedAndShownAsZero) {
    std::vector<std::string> errors;
    // The observer holds a reference to the local vector, so it has to be taken off before the
    // test body ends.
    platform::Log::SetObserver([&](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::Error) errors.push_back(line);
    });
    StorageController::CheckNewMaterial(1);
    levelState.arrayMaterials[1] = -2;
    StorageController* panel = Open();
    platform::Log::SetObserver({});
    EXPECT_EQ(panel->Shown(), (Strings{"1:0"}));
    // At least two, because a further redraw may log again. It is an ASSERT as the next lines
    // index the vector.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "materials below zero in the storage");
    EXPECT_EQ(errors[1], "material 1 holds -2");
}

TEST_F(StorageControllerTest, TouchingTheRightHalfOfTheScreenClosesIt) {
    ASSERT_NE(Open(), nullptr);
    // The press is held for one frame so that the panel can see it before the release; the half
    // second afterwards leaves time for closing.
    platform::Input::PointerDown({300, 0});
    Step(1);
    platform::Input::PointerUp({300, 0});
    StepSeconds(0.5f);
    EXPECT_FALSE(Exists("CommonObject/PanelStorage"));
    EXPECT_FALSE(C::Instance()->isOpenStorage);
}

TEST_F(StorageControllerTest, TheBackKeyClosesItFirst) {
    ASSERT_NE(Open(), nullptr);
    Back();
    StepSeconds(0.5f);
    EXPECT_FALSE(C::Instance()->isOpenStorage);
    EXPECT_FALSE(Exists("CommonObject/PanelPause")) << "the same key press does not also pause";
}

TEST_F(StorageControllerTest, ANewPlayForgetsTheOrder) {
    StorageController::CheckNewMaterial(3);
    levelState.arrayMaterials[3] = 1;
    platform::SceneManager::LoadScene("Mission");
    Step(2);
    ASSERT_EQ(Run("mission 2"), "mission = 2");
    StepSeconds(2);
    // A place in the record that holds no kind is -1, so -1 in the first place means the whole
    // order was forgotten.
    EXPECT_EQ(levelState.storage.memoryMaterial[0], -1);
    EXPECT_EQ(levelState.arrayMaterials[3], 0);
}

}  // namespace

namespace {

// The path must lead to an existing node that carries a Sprite.
platform::Rect Bounds(const std::string& path) {
    return platform::SceneManager::FindPath(path)->GetComponent<platform::Sprite>()->ScreenBounds();
}

// Kinds that turn up while the panel is open take the next places of the grid, none of them on
// another or under the tabs; all nine materials are seen whole, as the materials tab does not scroll.
TEST_F(StorageControllerTest, CellsTurningUpWhileOpenLieSideBySideBelowTheTabsAndAllNineShowWhole) {
    ASSERT_NE(Open(), nullptr);
    // The counts are written without CheckNewMaterial, so all nine kinds enter the grid through
    // the redraw of a panel that is already open.
    for (int slot = 0; slot < LevelState::kMaterialCount; ++slot) levelState.arrayMaterials[static_cast<size_t>(slot)] = slot + 1;
    StepSeconds(0.6f);
    const std::string grid = "CommonObject/PanelStorage/Scroll/Grid/Item";
    std::vector<platform::Rect> cells;
    for (int i = 0; i < LevelState::kMaterialCount; ++i) cells.push_back(Bounds(grid + std::to_string(i)));
    // Starting b after a compares each pair once and never a cell with itself, which makes 36
    // pairs for nine cells.
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b) EXPECT_TRUE(cells[a].Intersect(cells[b]).Empty()) << a << " and " << b;
    for (const char* tab : {"BtnMaterial", "BtnProduct"})
        EXPECT_TRUE(cells[0].Intersect(Bounds(std::string("CommonObject/PanelStorage/") + tab)).Empty()) << tab;
    platform::Rect clip = platform::SceneManager::FindPath("CommonObject/PanelStorage/Scroll")->GetComponent<platform::Panel>()->ClipRect();
    for (size_t i = 0; i < cells.size(); ++i) {
        const platform::Rect& cell = cells[i];
        // Bottom is the smaller vertical value here. A cell whose edge lies exactly on the edge of
        // the list still counts as whole.
        EXPECT_TRUE(cell.left >= clip.left && cell.right <= clip.right && cell.bottom >= clip.bottom && cell.top <= clip.top)
            << "cell " << i << " is cut by the edge of the list";
    }
}

TEST_F(StorageControllerTest, AnEmptyTabSaysSoInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* tab;
        std::string text;
    };
    const Case cases[] = {
        {"English", "BtnMaterial", "No materials yet. Harvest your farm to fill the storage."},
        {"English", "BtnProduct", "No products yet. Make some in your factory."},
        {"Vietnamese", "BtnMaterial", "Chưa có nguyên liệu nào. Hãy thu hoạch ở nông trại để lấp đầy kho."},
        {"Vietnamese", "BtnProduct", "Chưa có sản phẩm nào. Hãy làm ra sản phẩm ở nhà máy."},
    };
    ASSERT_NE(Open(), nullptr);
    // The language changes while the panel stays open, so the note has to be written anew after
    // the tap rather than kept from the first opening.
    for (const Case& c : cases) {
        LanguageTables::Select(c.language);
        Tap(std::string("CommonObject/PanelStorage/") + c.tab);
        Step(1);
        EXPECT_EQ(Label("CommonObject/PanelStorage/Empty"), c.text) << c.language << " " << c.tab;
    }
    LanguageTables::Select("English");
    // The last case left the products tab open, so it is a product count that must make the note
    // go.
    levelState.arrayProducts[0] = 2;
    StepSeconds(0.6f);
    EXPECT_FALSE(Exists("CommonObject/PanelStorage/Empty")) << "the note goes once the tab holds something";
}

}  // namespace
