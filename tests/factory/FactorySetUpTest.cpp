/*
 * Checks what the factory holds once it is set up and how long that lasts. The product tests call
 * the controller's partition directly on a small catalogue made here, with no scene. The others
 * play real missions through the fixture: they start a mission, change its records or the profile
 * if needed, and only then walk into the factory, because the set-up reads those values on the way
 * in. Results are read back as exposed values, as node paths and from the shared state.
 */
#include <gtest/gtest.h>

#include "common/LanguageTables.hpp"
#include "factory/FactoryState.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/ProfileState.hpp"

#include "FactoryFixture.hpp"

namespace {

using factorytest::FactoryFixture;
using Factory = FactoryScenesController;

// Keeps the order of the products, so a comparison checks the sorting as well as the members.
std::vector<int> Ids(const std::vector<ProductForMachine>& products) {
    std::vector<int> ids;
    for (const auto& product : products) ids.push_back(product.iDType);
    return ids;
}

ProductData StoreProduct(int id) {
    ProductData product;
    product.idProduct = id;
    return product;
}

// The partition of the mission's products over the machine types, on a catalogue made here.
class FactoryProductsTest : public ::testing::Test {
protected:
    // Catalogue appends to the shared factory lists, so they must be empty before each test;
    // otherwise its index arithmetic would reach older entries. The reset afterwards leaves
    // nothing of the small catalogue to later tests.
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
    // Products 7 to 22 are added in order, so a product stands at index id - 7: product 12 at
    // index 5. Ids in unlockById must lie in that range, and products not named there keep their
    // default unlock level. makesByType counts from 0 but machine ids from 1, so its first list
    // belongs to machine 1.
    void Catalogue(const std::vector<std::pair<int, int>>& unlockById, const std::vector<std::vector<int>>& makesByType) {
        for (int id = 7; id <= 22; ++id) {
            ProductInformation product;
            product.IDProduct = id;
            product.listIDMaterial = {1, 1, 1};
            factoryState.listProductInformation.push_back(product);
        }
        for (auto [id, unlock] : unlockById) factoryState.listProductInformation[static_cast<size_t>(id - 7)].levelMachineUnlock = unlock;
        for (size_t type = 0; type < makesByType.size(); ++type) {
            MachineInformation machine;
            machine.IDMachine = static_cast<int>(type) + 1;
            machine.listProductOfMachine = makesByType[type];
            factoryState.listMachineInformation.push_back(machine);
        }
    }
};

TEST_F(FactoryProductsTest, ProductsAreSortedByUnlockLevelAndEachTypeListsItsOwnFromTheHighestLevelDown) {
    Catalogue({{8, 2}, {12, 1}}, {{8, 12}, {}, {}, {}});
    auto products = Factory::ProductsOfMission({StoreProduct(8), StoreProduct(12)});
    EXPECT_EQ(Ids(products), (std::vector<int>{12, 8}));
    // Product 12 comes first after sorting by unlock level, yet keeps 1, its place in the store's
    // list as it was passed in.
    EXPECT_EQ(products[0].indexInList, 1);
    std::array<std::vector<ProductForMachine>, 4> allowed;
    // Moves products out of the list it is given: 12 (level 1) and 8 (level 2) end up in the first
    // type's list in the opposite order, and the source is left empty.
    Factory::AllowProducts(products, allowed);
    EXPECT_EQ(Ids(allowed[0]), (std::vector<int>{8, 12}));
    EXPECT_TRUE(products.empty());
}

TEST_F(FactoryProductsTest, AProductGoesToTheLowestTypeThatListsItAndOneNoTypeMakesIsDropped) {
    Catalogue({}, {{7}, {15, 16}, {16, 17}, {19}});
    // Types 2 and 3 both list product 16, so it must land at index 1, the lower one, and not
    // appear twice. No type lists 22.
    auto products = Factory::ProductsOfMission({StoreProduct(16), StoreProduct(17), StoreProduct(22)});
    std::array<std::vector<ProductForMachine>, 4> allowed;
    Factory::AllowProducts(products, allowed);
    EXPECT_EQ(Ids(allowed[1]), (std::vector<int>{16}));
    EXPECT_EQ(Ids(allowed[2]), (std::vector<int>{17}));
    EXPECT_TRUE(allowed[0].empty());
    EXPECT_EQ(Ids(products), (std::vector<int>{22}));  // left over: no factory button makes it
}

class FactorySetUpTest : public FactoryFixture {
protected:
    /// Starts a mission in the store or on the farm, lets edit change its records, then walks into the factory.
    template <typename Edit>
    void PlayEdited(int mission, Edit edit) {
        StartMission(mission);
        // A failure here returns from this helper alone, before edit has run; the calling test
        // still goes on to its own checks.
        ASSERT_NE(missionState.records.targetCommon.startScene, 2) << "the factory would be set up before the edit";
        edit();
        WalkIntoFactory();
    }
};

TEST_F(FactorySetUpTest, GivenMachinesStandOnPositionsSixFiveFourInEntryOrder) {
    // Two machines from the first entry take positions 6 and 5, which pushes the second entry's
    // machine, of type 3, down to position 4. Its indexMachine is 1 because that counts entries,
    // not machines.
    PlayEdited(4, [] { missionState.records.factoryDataMission.machinedatas[0].startNumber = 2; });
    EXPECT_EQ(Get("FactoryScenesController.IDCreatMachine"), "6;5;4");
    EXPECT_EQ(Get("Machine[6].type"), "1");
    EXPECT_EQ(Get("Machine[5].type"), "1");
    EXPECT_EQ(Get("Machine[4].type"), "3");
    EXPECT_EQ(Get("Machine[3].exists"), "false");
    EXPECT_EQ(MachineAt(4)->indexMachine, 1);
    EXPECT_EQ(Get("Machine[6].isFail"), "false");
}

TEST_F(FactorySetUpTest, MissionThirteenStartsWithEveryGivenMachineBroken) {
    PlayInFactory(13);
    for (int position : {6, 5, 4}) {
        EXPECT_EQ(Get("Machine[" + std::to_string(position) + "].isFail"), "true");
        EXPECT_TRUE(Exists(MachinePath(position) + "/IconFail"));
    }
    // Mission 13's bakery comes at its start level 2.
    EXPECT_EQ(Get("Machine[6].level"), "2");
    EXPECT_EQ(Get("Machine[6].state"), "may2_i");
}

TEST_F(FactorySetUpTest, SaleOffAndPriceDropTogetherTakeAMachineFrom300To202AndAmazingMachineCutsTimes) {
    // The purchases must be in place before the factory is entered. The catalogue price shows the
    // sale alone, 300 down to 270; the machine's own cost and the buy button show both reductions.
    // 202 is three quarters of 270, 202.5, without its fraction.
    PlayEdited(5, [] {
        DialogShop::Grant(ShopItem::SaleOff);
        DialogShop::Grant(ShopItem::AmazingMachine);
        missionState.powerUps.PriceDrop = true;
    });
    EXPECT_EQ(Get("FactoryScenesController.listMachineInfomation[0].machineCost"), "270");
    EXPECT_EQ(Get("Machine[6].costMachine"), "202");
    EXPECT_EQ(Get("FactoryScenesController.listProductInformation[0].productionTime"), "9");
    ASSERT_TRUE(Press(Cell(5)));
    StepSeconds(0.5f);
    EXPECT_EQ(Label(Cell(5) + "/Cicle/buttonView/Button0/Count/Label"), "202");
}

TEST_F(FactorySetUpTest, TheTutorialRunsOnlyForAGuidedMissionOfThePositionFilesList) {
    struct Case {
        int mission;
        bool guided;  // the mission's tutorial is not done yet
        bool help;
    };
    // Help needs both conditions: mission 2 has its tutorial open but no factory tutorial, and
    // mission 5 has it marked as done.
    for (Case c : {Case{1, true, true}, Case{2, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.mission);
        Restart();
        StartMission(c.mission);
        // False means the tutorial is still to be played. Missions count from 1 and this list from
        // 0, and the flag must be set before the factory decides on its help.
        if (c.guided) profileState.player.guidedLevels[static_cast<size_t>(c.mission - 1)] = false;
        WalkIntoFactory();
        EXPECT_EQ(factoryState.isHelp, c.help);
        // Without a factory tutorial the guide flag goes.
        if (!c.help) {
            EXPECT_FALSE(levelState.isGuide);
        }
        EXPECT_EQ(factoryState.ListTextIntroduce.size(), c.help ? 8u : 0u);
    }
}

TEST_F(FactorySetUpTest, TheFactoryIsSetUpOncePerLevelAndKeepsItsMachinesAcrossPlaces) {
    PlayInFactory(4);
    // Remembered so that the check after the trip to the store can tell the same controller from a
    // new one that merely looks alike.
    platform::Node* controller = &Factory::Instance()->GetNode();
    Tap("CommonObject/Btn_Shop");
    ASSERT_TRUE(WaitForScene("Store"));
    EXPECT_EQ(Get("Machine[6].exists"), "true");
    Tap("CommonObject/Btn_Factory");
    ASSERT_TRUE(WaitForScene("Factory"));
    Step(2);
    EXPECT_EQ(&Factory::Instance()->GetNode(), controller);
    // A second set-up would show here as another controller, or further down as more than the two
    // machines the mission gives.
    EXPECT_EQ(platform::Node::FindAllByName("FactoryScenesController").size(), 1u);
    EXPECT_EQ(Get("FactoryScenesController.IDCreatMachine"), "6;5");
    EXPECT_EQ(platform::Node::FindAllWithTag("Machine").size(), 2u);
    // The machines stand on the floor again, so the camera moves them with it.
    EXPECT_EQ(MachinePath(6), std::string(kFloor) + "/Machines/Position6/Machine1");
}

TEST_F(FactorySetUpTest, TheMissionMapEndsTheLevelsFactory) {
    PlayInFactory(4);
    // Both lists are filled by hand, so that finding them empty later proves they were cleared and
    // not just never used.
    factoryState.listUnlockByPlayer = {2};
    factoryState.ListMachinesOwned = {1};
    platform::SceneManager::LoadScene("Mission");
    Step(3);
    EXPECT_FALSE(factoryState.isCreated);
    EXPECT_EQ(Factory::Instance(), nullptr);
    EXPECT_TRUE(platform::Node::FindAllWithTag("Machine").empty());
    // Nothing of the ended play's floor is left for the next play to read before its factory opens.
    for (const char* list : {"IDCreatMachine", "listUnlockByPlayer", "ListMachineHaved"})
        EXPECT_EQ(Get(std::string("FactoryScenesController.") + list), "") << list;
    // Asked while no controller exists: both calls must answer for an empty floor without needing
    // an instance.
    EXPECT_EQ(Factory::MachineAt(6), nullptr);
    EXPECT_FALSE(Factory::HasMachine(6));
}

TEST_F(FactorySetUpTest, ANewPlayStartsWithAnEmptyFloorUntilItsFactoryOpens) {
    PlayInFactory(4);
    ASSERT_EQ(Get("FactoryScenesController.IDCreatMachine"), "6;5");
    // The next mission is started straight from the factory, without the mission map in between,
    // so the start of a play must clear the floor by itself.
    StartMission(3);  // a play that opens on the farm
    ASSERT_TRUE(WaitForScene("Farm"));
    EXPECT_EQ(Get("FactoryScenesController.IDCreatMachine"), "");
    EXPECT_FALSE(Factory::HasMachine(6));
}

TEST_F(FactorySetUpTest, SwitchingTheLanguageChangesTheFactoryTextsAtOnceWithoutReadingAgain) {
    PlayInFactory(5);
    // A copy of the table from before the switch, compared at the end to show that its content
    // stayed the same.
    auto vietnamese = LanguageTables::state.factoryVI;
    ASSERT_TRUE(Press(MachinePath(6)));
    StepSeconds(0.5f);
    std::string name = MachinePath(6) + "/ProductQueue/nameMachine/Label";
    EXPECT_EQ(Label(name), "Bakery Machine");
    profileState.player.language = "Vietnamese";
    LanguageTables::Select(profileState.player.language);
    // The popup is already open during the switch; one frame must be enough for its label to
    // follow.
    Step(1);
    EXPECT_EQ(Label(name), "Máy làm bánh");
    EXPECT_EQ(LanguageTables::state.factoryVI, vietnamese);
    EXPECT_EQ(Factory::Text("FULLQUEU"), "Hàng chờ đã đầy!");
}

}  // namespace
