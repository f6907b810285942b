#include <gtest/gtest.h>

#include "level/CommonObjectScript.hpp"
#include "level/StorageController.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/GameFixture.hpp"

namespace {

using C = CommonObjectScript;
using Strings = std::vector<std::string>;

class StorageControllerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(Run("mission 2"), "mission = 2");
        ASSERT_TRUE(WaitForLoad("Farm") || WaitForLoad("Factory") || WaitForLoad("Store"));
        StepSeconds(1);
        C::isGuide = false;  // the guide holds the back key
        C::Instance()->isOpennew = false;
        if (auto* popup = platform::SceneManager::FindPath("CommonObject/NewItemsPopup")) popup->Destroy();
    }
    StorageController* Open() {
        Tap("CommonObject/Btn_Storage");
        Step(1);
        auto* node = platform::SceneManager::FindPath("CommonObject/PanelStorage");
        return node && node->ActiveSelf() ? node->GetComponent<StorageController>() : nullptr;
    }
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
    EXPECT_FALSE(Exists("CommonObject/PanelStorage/Scroll/Grid/Item0"));
    EXPECT_TRUE(C::Instance()->isOpenStorage);
}

TEST_F(StorageControllerTest, KindsAreListedInTheOrderTheyFirstAppearedAndStayWhenUsedUp) {
    StorageController::checknewMaterial(2);
    C::arrayMaterials[2] = 5;
    StorageController::checknewMaterial(0);
    C::arrayMaterials[0] = 3;
    StorageController* panel = Open();
    EXPECT_EQ(panel->Shown(), (Strings{"2:5", "0:3"}));
    EXPECT_EQ(CellIcon(0), "Goods/material/3");
    C::arrayMaterials[2] = 0;
    StepSeconds(0.6f);
    EXPECT_EQ(panel->Shown(), (Strings{"2:0", "0:3"}));
    EXPECT_EQ(CellIcon(0), "Goods/material_grey/3");
}

TEST_F(StorageControllerTest, AKindThatWasNeverRecordedIsAppendedAtTheNextRedraw) {
    StorageController::checknewMaterial(4);
    C::arrayMaterials[4] = 1;
    StorageController* panel = Open();
    C::arrayMaterials[7] = 2;  // a reward that skipped the record
    StepSeconds(0.6f);
    EXPECT_EQ(panel->Shown(), (Strings{"4:1", "7:2"}));
    EXPECT_EQ(StorageController::memoryMaterial[1], 7);
}

TEST_F(StorageControllerTest, ProductsHaveTheirOwnTab) {
    C::arrayProducts.fill(0);  // the store has stocked the mission's start products
    StorageController::checknewProduct(9);
    C::arrayProducts[9] = 6;
    StorageController* panel = Open();
    Tap("CommonObject/PanelStorage/BtnProduct");
    EXPECT_EQ(panel->state, "product");
    EXPECT_EQ(panel->Shown(), (Strings{"9:6"}));
    EXPECT_EQ(CellIcon(0), "Goods/product/16");
    EXPECT_TRUE(Exists("CommonObject/PanelStorage/BtnProduct/Mark"));
    EXPECT_FALSE(Exists("CommonObject/PanelStorage/BtnMaterial/Mark"));
}

TEST_F(StorageControllerTest, ANegativeCountIsLoggedAndShownAsZero) {
    std::vector<std::string> errors;
    platform::Log::SetObserver([&](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::Error) errors.push_back(line);
    });
    StorageController::checknewMaterial(1);
    C::arrayMaterials[1] = -2;
    StorageController* panel = Open();
    platform::Log::SetObserver({});
    EXPECT_EQ(panel->Shown(), (Strings{"1:0"}));
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Âm nguyên liệu, cần check lại ngay");
    EXPECT_EQ(errors[1], "Nguyên liệu 1 còn -2");
}

TEST_F(StorageControllerTest, TouchingTheRightHalfOfTheScreenClosesIt) {
    ASSERT_NE(Open(), nullptr);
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
    StorageController::checknewMaterial(3);
    C::arrayMaterials[3] = 1;
    platform::SceneManager::LoadScene("Mission");
    Step(2);
    ASSERT_EQ(Run("mission 2"), "mission = 2");
    StepSeconds(2);
    EXPECT_EQ(StorageController::memoryMaterial[0], -1);
    EXPECT_EQ(C::arrayMaterials[3], 0);
}

}  // namespace
