/*
 * Turns the factory's XML catalogues into vectors that the game can index directly. The machine
 * and product readers let CatalogueRecord check the number of child elements, then take the fields
 * by position, giving the allowed limits for each number. Ids have to run on without a gap, which
 * is what lets an index stand for an id. The two item discounts are applied during reading, so
 * callers receive final prices and times and must not reduce them again.
 */
#include "factory/FactoryCatalogue.hpp"

#include <fmt/format.h>

#include "mission/CatalogueRecord.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

namespace {

using Fields = CatalogueRecord;

std::vector<int> ReadRecipe(const Fields& recipe) {
    int n = recipe.Int(0, 1, 2);
    // One leading count plus a pair per material: 1 material needs 3 numbers, 2 materials need 5.
    int length = 2 * n + 1;
    if (recipe.Count() != length)
        recipe.FailElement("a recipe of " + std::to_string(n) + " material(s) has " + std::to_string(length) +
                           " numbers [n, material, quantity, ...], not " + std::to_string(recipe.Count()));
    std::vector<int> list{n};
    for (int i = 0; i < n; ++i) {
        // Pair i starts at field 1 + 2i, so the second material is field 3 and its quantity field
        // 4. The list keeps the same layout as the file, count first.
        list.push_back(recipe.Int(1 + 2 * i, 1, FactoryCatalogue::kMaterials));
        list.push_back(recipe.Int(2 + 2 * i, 1, 99));
    }
    return list;
}

}  // namespace

FactoryCatalogue::MachinePositions FactoryCatalogue::ReadMachinePosition(const std::string& path) {
    ReadXML file(path, -1);
    auto blocks = CatalogueRecord::Children(path, file.DocumentElement(), 2, "the machine places, then the tutorial missions");
    MachinePositions result;
    for (auto type : CatalogueRecord::Exactly(path, blocks[0], kMachineTypes, "one per machine type")) {
        auto& places = result.machines.emplace_back();
        for (auto position : CatalogueRecord::Exactly(path, type, kPositions, "one per position")) {
            // The coordinates are fields 1 and 2; field 0 is not read. Positions therefore count
            // by their order in the file.
            Fields fields(path, position);
            places.push_back({fields.Float(1, -1e6f), fields.Float(2, -1e6f)});
        }
    }
    for (auto mission : XmlValue::ChildElements(blocks[1])) result.tutorialMissions.push_back(Fields(path, mission).Int(0, 1, 100));
    return result;
}

std::vector<MachineInformation> FactoryCatalogue::ReadMachineInformation(const std::string& path, bool saleOff) {
    ReadXML file(path, -1);
    std::vector<MachineInformation> machines;
    for (auto element : CatalogueRecord::Exactly(path, file.DocumentElement(), kMachineTypes, "one per machine type, type 1 first")) {
        auto parts = CatalogueRecord::Children(path, element, 3, "the machine, its products, its failure ratios");
        Fields info(path, parts[0]);
        MachineInformation machine;
        // The size before this record is added gives its id: with two machines read, the next must
        // be 3. Passing the same value as lower and upper limit makes Int accept nothing else.
        int expected = static_cast<int>(machines.size()) + 1;
        machine.IDMachine = info.Int(0, expected, expected);
        machine.machineNameVie = info.Text(1);
        machine.machineNameEng = info.Text(2);
        int price = info.Int(3, 0, 1000000);
        // The cast drops the fraction: a price of 155 becomes 139.5 and is stored as 139.
        machine.machineCost = saleOff ? static_cast<int>(price * 0.9) : price;
        Fields products(path, parts[1]);
        if (products.Count() == 0) products.FailElement("a machine type makes at least one product");
        machine.listProductOfMachine = products.Ints(ProductInformation::kFirstId, ProductInformation::kLastId);
        Fields ratios(path, parts[2]);
        // This is a minimum, so a record with more than four ratios passes.
        if (ratios.Count() < kLevels) ratios.FailElement("needs one failure ratio per machine level (4)");
        machine.listRatioFail = ratios.Ints(0, 100);
        machines.push_back(std::move(machine));
    }
    return machines;
}

std::vector<ProductInformation> FactoryCatalogue::ReadProductInformation(const std::string& path, bool amazingMachine) {
    ReadXML file(path, -1);
    std::vector<ProductInformation> products;
    for (auto element :
         CatalogueRecord::Exactly(path, file.DocumentElement(), ProductInformation::kCount, "one per product, product 7 first")) {
        auto parts = CatalogueRecord::Children(path, element, 2, "the recipe, then the product");
        ProductInformation product;
        product.listIDMaterial = ReadRecipe(Fields(path, parts[0]));
        Fields info(path, parts[1]);
        // Ids start at kFirstId, 7, so the third product in the file must carry id 9.
        int expected = ProductInformation::kFirstId + static_cast<int>(products.size());
        product.IDProduct = info.Int(0, expected, expected);
        product.productionName = info.Text(1);
        float time = info.Float(2, 0.1f);
        // The lower limit of 0.1 applies to the time in the file, before the item's cut: 20
        // becomes 18, and 0.1 may end up as 0.09.
        product.productionTime = amazingMachine ? time * 0.9f : time;
        product.productionCostShop = info.Int(3, 0, 1000000);
        product.productionCostMarket = info.Int(4, 0, 1000000);
        product.levelMachineUnlock = info.Int(5, 1, kLevels);
        products.push_back(std::move(product));
    }
    return products;
}

FactoryCatalogue::Introduce FactoryCatalogue::ReadIntroduce(const std::string& path, int mission) {
    return CatalogueRecord::ReadIntroduce(path, mission);
}
