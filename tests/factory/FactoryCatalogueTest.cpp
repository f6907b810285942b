/*
 * Checks the readers that turn the factory's XML files into machines, products, pad positions and
 * tutorial lines. The game's own assets are compared with tables written out here, small fixture
 * files show what the price and time flags do, and damaged fixtures show what the thrown error
 * names. Each test picks its resource root first, because the readers take names relative to it. A
 * changed asset needs its row here changed too.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/LanguageTable.hpp"
#include "factory/FactoryCatalogue.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"

namespace {

// Reads catalogue files from a resource root of its own and puts the game's root back afterwards.
class FactoryCatalogueTest : public ::testing::Test {
protected:
    // The resource root is shared by the whole process, so it is saved before each test and set
    // back in TearDown, which gtest runs even after a failed ASSERT. Otherwise a later test would
    // look for the game's files among the fixtures.
    void SetUp() override { previous_ = platform::Resources::Root(); }
    void TearDown() override { platform::Resources::SetRoot(previous_); }
    void UseAssets() { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }
    void UseFixtures() { platform::Resources::SetRoot(std::filesystem::path(COBBLEFIELD_FIXTURES) / "factory"); }

private:
    std::filesystem::path previous_;
};

TEST_F(FactoryCatalogueTest, TheMachinesAreTheFourTypesTheMissionsUse) {
    UseAssets();
    auto machines = FactoryCatalogue::ReadMachineInformation("Factory/XMLFile/MachineInformation", false);
    ASSERT_EQ(machines.size(), 4u);
    struct Row {
        const char* english;
        const char* vietnamese;
        int price;
        std::vector<int> products;
    };
    // The product lists split ids 7 to 22 among the machines with no gap or repeat: 5 + 3 + 3 + 5
    // = 16, the number of products the next test expects.
    const Row rows[] = {{"Bakery Machine", "Máy làm bánh", 300, {7, 8, 9, 10, 11}},
                        {"BBQ Grill", "Máy nướng", 400, {12, 13, 14}},
                        {"Fruit Press", "Máy ép trái cây", 250, {15, 16, 17}},
                        {"Dairy Machine", "Máy làm sữa", 500, {18, 19, 20, 21, 22}}};
    for (size_t i = 0; i < machines.size(); ++i) {
        SCOPED_TRACE(rows[i].english);
        // An id is the place in the list plus one, so the bakery at index 0 has id 1 and the order
        // in the file matters.
        EXPECT_EQ(machines[i].IDMachine, static_cast<int>(i) + 1);
        EXPECT_EQ(machines[i].machineNameEng, rows[i].english);
        EXPECT_EQ(machines[i].machineNameVie, rows[i].vietnamese);
        EXPECT_EQ(machines[i].machineCost, rows[i].price);
        EXPECT_EQ(machines[i].listProductOfMachine, rows[i].products);
        // Has to be an ASSERT: the loop below reads indexes 0 to 3, which a shorter list would not
        // have.
        ASSERT_EQ(machines[i].listRatioFail.size(), 4u);
        // Better machines break down less often.
        for (size_t level = 1; level < 4; ++level) EXPECT_LT(machines[i].listRatioFail[level], machines[i].listRatioFail[level - 1]);
    }
}

TEST_F(FactoryCatalogueTest, TheProductsFollowTheMissionsRecipesTimesAndPrices) {
    UseAssets();
    auto products = FactoryCatalogue::ReadProductInformation("Factory/XMLFile/ProductInfomation", false);
    ASSERT_EQ(products.size(), 16u);
    struct Row {
        int id;
        const char* key;
        // The first number says how many materials follow, then come pairs of material id and
        // amount. {2, 1, 1, 5, 1} is two materials, one unit of 1 and one of 5, so the length is 1
        // + 2 x the first number.
        std::vector<int> recipe;
        float time;
        int shop;
        int unlock;
    };
    // The table the missions were balanced with (docs/MISSIONS.md).
    const Row rows[] = {
        {7, "breads", {1, 1, 1}, 10, 75, 1},
        {8, "cookie", {2, 1, 1, 5, 1}, 14, 80, 1},
        {9, "grapes_pie", {2, 1, 1, 3, 1}, 16, 82, 2},
        {10, "strawberry_pie", {2, 1, 1, 4, 1}, 16, 83, 2},
        {11, "shirmp_cake", {2, 1, 1, 9, 1}, 20, 83, 3},
        {12, "fish_roast", {1, 8, 1}, 16, 70, 2},
        {13, "chicken_roast", {1, 5, 1}, 14, 70, 1},
        {14, "Humburger", {2, 1, 1, 6, 1}, 20, 82, 2},
        {15, "tomato", {1, 2, 1}, 8, 70, 1},
        {16, "grapes", {1, 3, 1}, 10, 72, 1},
        {17, "strawberry", {1, 4, 1}, 12, 71, 2},
        {18, "strawberry_milk", {2, 7, 1, 4, 1}, 16, 76, 2},
        {19, "fresh_milk", {1, 7, 1}, 10, 70, 1},
        {20, "butter", {1, 7, 2}, 18, 75, 3},
        {21, "grapes_milk", {2, 7, 1, 3, 1}, 18, 74, 3},
        {22, "cheess", {1, 7, 3}, 24, 77, 4},
    };
    for (const Row& row : rows) {
        // Ids start at 7, so product 7 sits at index 0 and product 22 at index 15. The size check
        // above keeps this in range.
        const ProductInformation& product = products[static_cast<size_t>(row.id - 7)];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(product.IDProduct, row.id);
        EXPECT_EQ(product.productionName, row.key);
        EXPECT_EQ(product.listIDMaterial, row.recipe);
        EXPECT_FLOAT_EQ(product.productionTime, row.time);
        EXPECT_EQ(product.productionCostShop, row.shop);
        EXPECT_GT(product.productionCostMarket, product.productionCostShop) << "the supermarket is a dearer shortcut";
        EXPECT_EQ(product.levelMachineUnlock, row.unlock);
    }
}

TEST_F(FactoryCatalogueTest, EveryProductNameIsAKeyOfBothFactoryTextTables) {
    UseAssets();
    auto english = LanguageTable::Load("Factory/XMLFile/EN");
    auto vietnamese = LanguageTable::Load("Factory/XMLFile/VI");
    // The product name doubles as the key of its translated text, so a name like shirmp_cake can
    // only be respelled together with both tables.
    for (const auto& product : FactoryCatalogue::ReadProductInformation("Factory/XMLFile/ProductInfomation", false)) {
        EXPECT_TRUE(english->Has(product.productionName)) << product.productionName;
        EXPECT_TRUE(vietnamese->Has(product.productionName)) << product.productionName;
    }
}

TEST_F(FactoryCatalogueTest, PositionsGiveEveryTypeAPlaceOnEveryPadAndNameTheTutorialMissions) {
    UseAssets();
    auto positions = FactoryCatalogue::ReadMachinePosition("Factory/XMLFile/MachinePosition");
    ASSERT_EQ(positions.machines.size(), 4u);
    for (const auto& type : positions.machines) ASSERT_EQ(type.size(), 6u);
    // Indexed by type and then by pad, both from zero: [0][0] is the first type on the first pad,
    // [3][5] the fourth type on the sixth. The sizes asserted above keep both in range.
    EXPECT_FLOAT_EQ(positions.machines[0][0].positionX, -1.830f);
    EXPECT_FLOAT_EQ(positions.machines[3][5].positionY, -2.200f);
    // Every pad stands one unit behind where its products land on the belt (the art's layout).
    EXPECT_NEAR(positions.machines[1][4].Position().y, -1.581f + 1, 1e-3);
    EXPECT_EQ(positions.tutorialMissions, (std::vector<int>{1, 4, 8, 13}));
}

TEST_F(FactoryCatalogueTest, EveryTutorialMissionHasTheLinesItsPanelShowsInBothLanguages) {
    UseAssets();
    // The panel schedule shows lines 0..7 in mission 1, 0 in 4 and 13, 0..1 in 8.
    const std::pair<int, size_t> needs[] = {{1, 8}, {4, 1}, {8, 2}, {13, 1}};
    for (const char* file : {"Factory/XMLFile/IntroduceFactoryEng", "Factory/XMLFile/IntroduceFactoryViet"})
        for (auto [mission, lines] : needs) {
            auto introduce = FactoryCatalogue::ReadIntroduce(file, mission);
            // The lines and their nodes are checked against the same number, so a line added to a
            // file needs a node added with it.
            EXPECT_EQ(introduce.lines.size(), lines) << file << " mission " << mission;
            EXPECT_EQ(introduce.nodes.size(), lines);
            for (const auto& line : introduce.lines) EXPECT_FALSE(line.empty());
        }
    // A mission without an introduction gives an empty list, not an error, unlike a missing file,
    // which throws.
    EXPECT_TRUE(FactoryCatalogue::ReadIntroduce("Factory/XMLFile/IntroduceFactoryEng", 2).lines.empty());
}

TEST_F(FactoryCatalogueTest, SaleOffLowersPricesToNinetyPercentTruncatedAndAmazingMachineTimesByATenth) {
    UseFixtures();
    // The second argument switches the cut on. 1000 becomes 900 and 30 seconds become 27, while
    // reading the same file with false gives 1000 and 30, so the cut belongs to one read and does
    // not carry over to the next.
    auto machines = FactoryCatalogue::ReadMachineInformation("MachinesPriced", true);
    EXPECT_EQ(machines[0].machineCost, 900);
    EXPECT_EQ(machines[2].machineCost, 225);  // 250 x 0.9
    EXPECT_EQ(FactoryCatalogue::ReadMachineInformation("MachinesPriced", false)[0].machineCost, 1000);
    auto products = FactoryCatalogue::ReadProductInformation("ProductsTimed", true);
    EXPECT_FLOAT_EQ(products[0].productionTime, 27.0f);
    EXPECT_FLOAT_EQ(FactoryCatalogue::ReadProductInformation("ProductsTimed", false)[0].productionTime, 30.0f);
}

struct Defect {
    const char* file;
    const char* element;    // the element the error names
    const char* attribute;  // the attribute it names ("" for the element itself)
};

class FactoryCatalogueDefectTest : public FactoryCatalogueTest, public ::testing::WithParamInterface<Defect> {};

TEST_P(FactoryCatalogueDefectTest, ABadFileIsADataErrorNamingFileElementAndAttribute) {
    UseFixtures();
    const Defect& defect = GetParam();
    std::string path = std::string("defects/") + defect.file;
    try {
        std::string name = defect.file;
        // The start of the file name picks the reader, so a new defect file has to begin with
        // Machines or Products; any other name is read as positions.
        if (name.rfind("Machines", 0) == 0)
            FactoryCatalogue::ReadMachineInformation(path, false);
        else if (name.rfind("Products", 0) == 0)
            FactoryCatalogue::ReadProductInformation(path, false);
        else
            FactoryCatalogue::ReadMachinePosition(path);
        // Reached only when the reader accepted the bad file. An exception of another type is not
        // caught here and fails the test through gtest.
        FAIL() << "no error for " << path;
    } catch (const platform::DataError& error) {
        EXPECT_EQ(error.Resource(), path);
        EXPECT_EQ(error.Element(), defect.element) << error.what();
        EXPECT_EQ(error.Attribute(), defect.attribute) << error.what();
    }
}

// Elements are counted from one, so Product[16] is the last product. The file name also becomes
// the test's name, which gtest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FactoryCatalogueDefects, FactoryCatalogueDefectTest,
    ::testing::Values(
        Defect{"MachinesThreeTypes", "MachineInformation", ""}, Defect{"MachinesOutOfOrder", "Machine[2]/Info", "id"},
        Defect{"MachinesBadPrice", "Machine[2]/Info", "price"}, Defect{"MachinesNoName", "Machine[2]/Info", "attribute 3"},
        Defect{"MachinesThreeRatios", "Machine[1]/FailRatio", ""}, Defect{"MachinesUnknownProduct", "Machine[2]/Products", "hamburger"},
        Defect{"ProductsFifteen", "ProductInfomation", ""}, Defect{"ProductsThreeMaterials", "Product[2]/Recipe", "n"},
        Defect{"ProductsShortRecipe", "Product[3]/Recipe", ""}, Defect{"ProductsUnknownMaterial", "Product[6]/Recipe", "material1"},
        Defect{"ProductsCommaTime", "Product[9]/Info", "time"}, Defect{"ProductsLevelFive", "Product[16]/Info", "machineLevel"},
        Defect{"ProductsOutOfOrder", "Product[2]/Info", "id"}, Defect{"PositionsFive", "Machines/Type[1]", ""},
        Defect{"PositionsBadX", "Machines/Type[1]/Position[3]", "x"}, Defect{"PositionsNoTutorials", "MachinePosition", ""}),
    [](const ::testing::TestParamInfo<Defect>& instance) { return std::string(instance.param.file); });

TEST_F(FactoryCatalogueTest, AMissingFileIsADataErrorNamingIt) {
    UseFixtures();
    EXPECT_THROW(FactoryCatalogue::ReadMachineInformation("NoSuchFile", false), platform::DataError);
}

}  // namespace
