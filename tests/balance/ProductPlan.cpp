/*
 * Works out what the factory should make and the farm should grow, from a snapshot of the running
 * game. Now reads the targets first, then the customers' demand, then stock and machine queues,
 * and at last turns the shortfalls into materials. The order matters: demand builds on the
 * targets, and materials need the results of all three steps before. The questions asked
 * afterwards answer from these arrays, so a plan does not follow the game and is built again once
 * something was planted, queued or sold.
 */
#include "ProductPlan.hpp"

#include <algorithm>

#include "factory/FactoryScenesController.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "farm/FarmCenterScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "store/ShopCenterScript.hpp"

namespace balance {

ProductPlan ProductPlan::Now() {
    ProductPlan plan;
    plan.ReadTargets();
    plan.ReadDemand();
    plan.ReadComing();
    plan.ReadMaterials();
    return plan;
}

const ProductInformation* ProductPlan::Recipe(int productId) { return FactoryScenesController::Product(productId); }

// Machine types count from 1 and their lists from 0. The answer is 0 when no list holds the
// product, which is also the case while the lists are still empty.
int ProductPlan::MachineTypeOf(int productId) {
    for (int type = 1; type <= FactoryScenesController::kMachineTypes; ++type)
        for (const ProductForMachine& product : factoryState.ListProductAllowedOfMachine[static_cast<size_t>(type - 1)])
            if (product.iDType == productId) return type;
    return 0;
}

// Turns each target into what is still owed. A total over all products raises every product of the
// mission to half the rest, rounded up, but to no more than kProductionAhead: with 3 still owed
// that is 2 at most, and a larger target of the product's own is kept.
void ProductPlan::ReadTargets() {
    const auto& products = missionState.records.shopDataMission.listProducts;
    // A total over all products ("make 25 products"): every product counts, the best paid first.
    int anyOwed =
        std::max(0, missionState.records.factoryDataMission.targetProducts - missionState.records.factoryDataMission.currentNumber);
    for (const ProductData& product : products) {
        // An id outside the range has no slot in the arrays and is left out.
        if (product.idProduct < kFirstProduct || product.idProduct >= kFirstProduct + kProducts) continue;
        size_t slot = Slot(product.idProduct);
        inMission_[slot] = true;
        // A target already passed counts as 0: with 10 to sell and 12 sold, the difference of -2
        // must not lower the demand.
        int toSell = std::max(0, product.targetSell - product.currentNumber);
        int toMake = std::max(0, product.targetProduction - product.currentLevel);
        owed_[slot] = toSell;
        toMake_[slot] = toMake;
    }
    // A few of every product at a time keep every machine (and every breed on the farm) busy; a
    // large share of the total for each would plant the farm with one breed and idle the rest.
    if (anyOwed > 0)
        for (size_t slot = 0; slot < toMake_.size(); ++slot)
            if (inMission_[slot]) toMake_[slot] = std::max(toMake_[slot], std::min((anyOwed + 1) / 2, kProductionAhead));
}

// Reads numberRequest in three ways: above 0 it is the number of customers still to ask, 0 is a
// count used up, and below 0 the product is not counted at all. If no product is counted, only the
// first in the list gets a shelf buffer.
void ProductPlan::ReadDemand() {
    const auto& products = missionState.records.shopDataMission.listProducts;
    bool anyCounted = false, anyLeft = false;
    for (const ProductData& product : products) {
        anyCounted = anyCounted || product.numberRequest >= 0;
        anyLeft = anyLeft || product.numberRequest > 0;
    }
    std::array<int, kProducts> asked{};
    for (const ProductData& product : products) {
        if (!inMission_[Slot(product.idProduct)]) continue;
        int demand = product.numberRequest > 0 ? product.numberRequest : 0;
        // Once every count is used up, customers ask evenly among the products counted to 0.
        if (!anyLeft && product.numberRequest == 0) demand = kShelfBuffer;
        // Capped, so a product with a long count does not claim all the materials at once.
        asked[Slot(product.idProduct)] = std::min(demand, kShelfBuffer);
    }
    if (!anyCounted && !products.empty() && inMission_[Slot(products.front().idProduct)])
        asked[Slot(products.front().idProduct)] = kShelfBuffer;
    // Customers already in the queues come on top of the buffer, one product each.
    if (ShopCenterScript* shop = ShopCenterScript::Instance())
        for (const auto& queue : shop->cusDatas)
            for (const Customer& customer : queue)
                if (!customer.IsEmpty() && customer.indexProduct < kProducts) ++asked[static_cast<size_t>(customer.indexProduct)];
    // The larger of the two and not their sum, because a sale to a customer also counts towards
    // the target: 8 owed and 5 asked for make 8 wanted.
    for (size_t slot = 0; slot < wanted_.size(); ++slot) wanted_[slot] = std::max(owed_[slot], asked[slot]);
}

// Keeps queued products apart from the total with stock. Stock can fill a sale, but it was made
// already and does not reduce what a production target still needs.
void ProductPlan::ReadComing() {
    for (size_t slot = 0; slot < coming_.size(); ++slot) coming_[slot] = levelState.arrayProducts[slot];
    for (int position = 1; position <= FactoryScenesController::kPositions; ++position)
        if (MachineController* machine = FactoryScenesController::MachineAt(position))
            for (const ProductInformation& queued : machine->IDProductQueue)
                if (queued.IDProduct >= kFirstProduct && queued.IDProduct < kFirstProduct + kProducts) ++queued_[Slot(queued.IDProduct)];
    for (size_t slot = 0; slot < coming_.size(); ++slot) coming_[slot] += queued_[slot];
}

void ProductPlan::ReadMaterials() {
    std::array<int, kMaterials> need{};
    for (int id = kFirstProduct; id < kFirstProduct + kProducts; ++id) {
        const ProductInformation* recipe = inMission_[Slot(id)] ? Recipe(id) : nullptr;
        if (!recipe) continue;
        bool asked = wanted_[Slot(id)] > 0 || toMake_[Slot(id)] > 0;
        for (int i = 0; i < recipe->MaterialCount(); ++i) {
            // A material number of 0 wraps round to a huge index here, and the range check below
            // drops it.
            size_t material = static_cast<size_t>(recipe->Material(i) - 1);
            if (material >= need.size()) continue;
            // A shortfall of 3 products that take 2 of the material each adds 6.
            need[material] += Shortfall(id) * recipe->Quantity(i);
            // Counted even when the product itself is not short, so breeds can still be ranked
            // when no material is missing.
            if (asked) materialUse_[material] += 1 + owed_[Slot(id)] + toMake_[Slot(id)];
        }
    }
    std::array<int, kMaterials> growing{};
    if (FarmCenterScript* farm = FarmCenterScript::Instance())
        for (const Breed& breed : farm->listDatas)
            if (breed.idBreed >= 1 && breed.idBreed <= kMaterials) growing[static_cast<size_t>(breed.idBreed - 1)] += breed.Yield;
    // Falls below 0 when storage and fields hold more than is needed. With 10 needed, 4 stored and
    // 3 growing, 3 are missing.
    for (size_t m = 0; m < need.size(); ++m) materialShortfall_[m] = need[m] - levelState.arrayMaterials[m] - growing[m];
}

// Takes the larger gap, as one product made serves both. With 8 wanted and 5 coming, 6 to make and
// 2 queued, the gaps are 3 and 4, so the answer is 4.
int ProductPlan::Shortfall(int productId) const {
    if (productId < kFirstProduct || productId >= kFirstProduct + kProducts) return 0;
    size_t slot = Slot(productId);
    return std::max({0, wanted_[slot] - coming_[slot], toMake_[slot] - queued_[slot]});
}

// Looks at targets alone: a product that only customers ask for can have a shortfall and still not
// be owed.
bool ProductPlan::OwedToTarget(int productId) const {
    if (productId < kFirstProduct || productId >= kFirstProduct + kProducts) return false;
    size_t slot = Slot(productId);
    return owed_[slot] > coming_[slot] || toMake_[slot] > queued_[slot];
}

int ProductPlan::SaleShortfall(int productId) const {
    if (productId < kFirstProduct || productId >= kFirstProduct + kProducts) return 0;
    return std::max(0, owed_[Slot(productId)] - coming_[Slot(productId)]);
}

// Lists what a machine type should make, most urgent first: products owed to a target, then the
// larger shortfall, then the higher price. Full ties keep the order of the machine's list. A type
// out of range gives an empty list.
std::vector<int> ProductPlan::WantedFrom(int machineType) const {
    std::vector<int> wanted;
    if (machineType < 1 || machineType > FactoryScenesController::kMachineTypes) return wanted;
    for (const ProductForMachine& product : factoryState.ListProductAllowedOfMachine[static_cast<size_t>(machineType - 1)])
        if (Shortfall(product.iDType) > 0) wanted.push_back(product.iDType);
    // A product without a recipe is priced 0 and so comes last among otherwise equal ones.
    auto price = [](int id) {
        const ProductInformation* recipe = Recipe(id);
        return recipe ? recipe->productionCostShop : 0;
    };
    std::stable_sort(wanted.begin(), wanted.end(), [&](int a, int b) {
        if (OwedToTarget(a) != OwedToTarget(b)) return OwedToTarget(a);
        if (Shortfall(a) != Shortfall(b)) return Shortfall(a) > Shortfall(b);
        return price(a) > price(b);
    });
    return wanted;
}

// Asks whether a product is wanted at all, not whether it is short, so full shelves do not hide a
// machine that will be needed. The types come in the order of the product ids, each one once.
std::vector<int> ProductPlan::MissingMachineTypes(const std::vector<int>& typesOwned) const {
    std::vector<int> missing;
    for (int id = kFirstProduct; id < kFirstProduct + kProducts; ++id) {
        if (!inMission_[Slot(id)] || (wanted_[Slot(id)] == 0 && toMake_[Slot(id)] == 0)) continue;
        int type = MachineTypeOf(id);
        if (type == 0 || std::find(typesOwned.begin(), typesOwned.end(), type) != typesOwned.end()) continue;
        if (std::find(missing.begin(), missing.end(), type) == missing.end()) missing.push_back(type);
    }
    return missing;
}

}  // namespace balance
