/*
 * Swaps one piece of one data file for something wrong, plays the game up to the place that reads
 * it, and checks that the error lines name that file. Each Damage row holds the swap and the
 * script that leads there, and one test body serves the whole table. The game runs on the asset
 * root that DamagedAssets provides, with a profile of its own, so the rows do not affect one
 * another.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DamagedAssets.hpp"
#include "support/GameProgram.hpp"
#include "support/TempDir.hpp"
#include "support/TutorialsDone.hpp"

namespace {

// One data file damaged in one place, and the play that meets the damage.
struct Damage {
    // Appears only in failure messages.
    const char* what;
    const char* resource;  // under assets/, without ".xml"
    const char* original;  // a piece of the shipped file
    const char* damaged;   // what stands there instead
    // Has to reach the place where the damaged data is used, or no error would show.
    const char* script;
};

constexpr const char* kToTheMap = "wait 3\ntap UI Root/Menu/Title\nwait 3\nquit\n";
constexpr const char* kMission1 = "mission 1\nwait 4\nquit\n";
// Goes on into the factory, where the machines given at the start have to find their places.
constexpr const char* kFactoryOf40 = "mission 40\nwait 4\ntap CommonObject/Btn_Factory\nwait 4\nquit\n";
// Closes the new items popup, enters the factory, opens place 5, presses the first button of its
// ring and then taps the machine now standing there. That passes both the price and the product
// pictures.
constexpr const char* kBakeryOf1 =
    "mission 1\nwait 4\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\ntap CommonObject/Btn_Factory\nwait 4\n"
    "tap UI Root/Factory/World/ButtonBG/5\nwait 0.5\ntap UI Root/Factory/World/ButtonBG/5/Cicle/buttonView/Button0\nwait 0.5\n"
    "tap UI Root/Factory/World/Machines/Position5/Machine1\nwait 0.5\nquit\n";
constexpr const char* kStaffHouseOf21 =
    "mission 21\nwait 3\ntap CommonObject/NewItemsPopup/Main/Ok\nwait 1\ntap CommonObject/Btn_City\nwait 3\n"
    "tap UI Root/Town/Houses/House0\nwait 1\ntap UI Root/Town/Popups/PopupStaffHouse/Main/List/Staff3\nwait 1\nquit\n";

class DamagedDataTest : public ::testing::TestWithParam<Damage> {};

// Every error the damage causes names the file to mend, however far from the reader it shows.
TEST_P(DamagedDataTest, EveryErrorNamesTheDamagedFile) {
    const Damage& damage = GetParam();
    std::string text = testsupport::DamagedAssets::Original(damage.resource);
    // Finds the first match, and only that one is replaced: of several price="300" entries just
    // the first would change.
    auto at = text.find(damage.original);
    // When a shipped file is edited, its row here may need a new piece to replace. Without this
    // stop, replace would throw on a position that does not exist.
    ASSERT_NE(at, std::string::npos) << damage.resource << " no longer holds " << damage.original;
    text.replace(at, std::string(damage.original).size(), damage.damaged);
    // Must stay in scope until the run is over, as the game reads from its root.
    testsupport::DamagedAssets assets(damage.resource, text);
    testsupport::TempDir profile;
    testsupport::MarkTutorialsDone(profile.Path());  // the scripts walk between places, which a tutorial holds back
    auto run = testsupport::RunGame(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
        "--headless --script - --seed 1 --clock 1800000000 --assets " + assets.Root().string() + " --profile " + profile.Path().string(),
        damage.script, true);
    // The exit code is not looked at; what counts here is what the messages say.
    std::vector<std::string> errors;
    for (const std::string& line : testsupport::Lines(run.output))
        if (line.find("[error]") != std::string::npos) errors.push_back(line);
    // With no error lines the loop below would pass without checking anything.
    ASSERT_FALSE(errors.empty()) << damage.what << ": the damage went unnoticed\n" << run.output;
    for (const std::string& error : errors) EXPECT_NE(error.find(damage.resource), std::string::npos) << damage.what << ": " << error;
}

// Tests are named by row number, because gtest accepts only letters, digits and underscores in a
// name and the descriptions contain spaces. A row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataTest,
    ::testing::Values(
        Damage{"a child renamed in a template", "Common/LoadingScene", R"(<Node name="ProgressBar")", R"(<Node name="Progress")",
               kToTheMap},
        Damage{"the map's missions renamed", "Scenes/Mission", R"(<Node name="MissionItem")", R"(<Node name="Missions")", kToTheMap},
        Damage{"a clip removed from the list", "Sounds/Clips", R"(<Clip name="Click 1")", R"(<Clip name="Click one")", kToTheMap},
        Damage{"a new machine of a type the factory does not have", "Mission/DataMission1", R"(type="machine" id="1" level="1")",
               R"(type="machine" id="5" level="1")", kMission1},
        Damage{"a new item numbered below every catalogue", "Mission/DataMission1", R"(type="product" id="7")", R"(type="product" id="-1")",
               kMission1},
        Damage{"more machines given than the factory has places", "Mission/DataMission40", R"(<Machine id="3" startNumber="1"/>)",
               R"(<Machine id="3" startNumber="9"/>)", kFactoryOf40},
        Damage{"a machine priced below nothing", "Factory/XMLFile/MachineInformation", R"(price="300")", R"(price="-1")", kBakeryOf1},
        Damage{"a product picture removed", "Factory/Button/Images/Product", R"("Goods/product/8")", R"("Goods/product/eight")",
               kBakeryOf1},
        Damage{"a staff kind the store does not know", "Town/XMLFile/ElementStaff", R"(id="1")", R"(id="9")", kStaffHouseOf21}),
    [](const ::testing::TestParamInfo<Damage>& instance) { return std::to_string(instance.index); });

}  // namespace
