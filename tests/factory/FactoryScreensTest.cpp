/*
 * Plays mission 8 in one long run through the factory and takes seventeen numbered pictures, each
 * through Shot, which saves the screen and fails when the canvas could not find an image. The
 * screens build on each other: presses, waits and direct writes to the level, the machines and the
 * mission leave the state that the next picture needs, so moving or dropping a step changes what
 * follows. HoldDown and LetGo enclose the pictures that show only while the pointer is kept down.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "profile/ProfileState.hpp"

#include "FactoryFixture.hpp"

namespace {

// Walks through the factory's screens and draws each one: none may name a missing picture. With
// FACTORY_SHOTS set to a folder the pictures are kept there, to be looked at.
class FactoryScreensTest : public factorytest::FactoryFixture {
protected:
    // Without FACTORY_SHOTS the pictures share one shot.png in the profile folder. A failed
    // screenshot ends only this helper, not the test that called it.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("FACTORY_SHOTS");
        std::filesystem::path file = folder ? std::filesystem::path(folder) / (name + ".png") : ProfileDir() / "shot.png";
        ASSERT_TRUE(Driver().Screenshot(file.string())) << file;
        auto* canvas = static_cast<platform::SdlCanvas*>(platform::Engine::GetCanvas());
        // The message reads the first missing name only when the check fails, so the set is not
        // empty there.
        EXPECT_TRUE(canvas->MissingImages().empty()) << name << ": " << *canvas->MissingImages().begin();
    }
    // Returns with the pointer still down; LetGo must follow before the next press.
    void HoldDown(const std::string& path) {
        platform::Input::PointerDown(platform::SceneManager::FindPath(path)->WorldPosition());
        StepSeconds(0.4f);
    }
    void LetGo() {
        platform::Input::PointerUp(platform::Input::PointerPosition());
        Step(2);
    }
};

TEST_F(FactoryScreensTest, EveryFactoryScreenDrawsWithItsPictures) {
    PlayInFactory(8);
    Shot("01_floor_open_and_locked");
    ASSERT_TRUE(Press(Cell(4)));
    StepSeconds(1);
    Shot("02_position_popup");
    HoldDown(Cell(4) + "/Cicle/buttonView/Button1");
    Shot("03_machine_info");
    LetGo();
    ASSERT_TRUE(Press(Cell(4) + "/Cicle/buttonView/Button1"));
    StepSeconds(0.3f);
    Shot("04_bought_coins");
    levelState.arrayMaterials.fill(3);
    ASSERT_TRUE(Press(MachinePath(4)));
    StepSeconds(1);
    Shot("05_machine_popup_row_below");
    HoldDown(MachinePath(4) + "/buttonView/Button0");
    Shot("06_material_panel");
    LetGo();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press(MachinePath(4) + "/buttonView/Button0"));
    StepSeconds(0.2f);
    Shot("07_queue_and_material_fall");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(MachinePath(4) + "/buttonView/Button0"));
    Shot("08_note");
    StepSeconds(8.6f);
    Shot("09_product_jumps");
    StepSeconds(2);
    Shot("10_product_on_the_belt");
    ASSERT_TRUE(Press(MachinePath(6)));
    StepSeconds(1);
    Shot("11_machine_popup_arc");
    ASSERT_TRUE(Press(MachinePath(6) + "/buttonView/Sell"));
    StepSeconds(0.6f);
    Shot("12_sell_panel");
    ASSERT_TRUE(Press("UI Root/PanelComfirm/Main/Cancel"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Press(Cell(2)));
    StepSeconds(0.6f);
    Shot("13_unlock_panel");
    ASSERT_TRUE(Press("UI Root/PanelComfirmUnlock/Main/Ok"));
    StepSeconds(0.2f);
    Shot("14_unlocked_diamond");
    // A roll draws at most 98, so this ratio is sure to break the machine, and the full check
    // clock makes the roll due at once.
    MachineAt(6)->ratioFail = 98;
    MachineAt(6)->countTimeCheck = 20;
    missionState.records.factoryDataMission.positionUnlock.isCanBreak = true;
    StepSeconds(1);
    Shot("15_broken_with_warning");
    ASSERT_TRUE(Press(MachinePath(6)));
    // No draw is as low as -1, so the machine cannot break again before its repair is pictured.
    MachineAt(6)->ratioFail = -1;
    StepSeconds(2);
    Shot("16_repairing");
    profileState.player.language = "Vietnamese";
    LanguageTables::Select(profileState.player.language);
    ASSERT_TRUE(Press(MachinePath(4)));
    StepSeconds(1);
    Shot("17_vietnamese_popup");
}

}  // namespace
