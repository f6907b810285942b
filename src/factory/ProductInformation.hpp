#pragma once

#include <string>
#include <vector>

/// One product of the factory catalogue ("Factory/XMLFile/ProductInfomation"), in id order 7 .. 22:
/// the game addresses it by position id - 7.
class ProductInformation final {
public:
    static constexpr int kFirstId = 7;
    static constexpr int kLastId = 22;
    static constexpr int kCount = kLastId - kFirstId + 1;

    int IDProduct = 0;
    /// Recipe [n, material1, quantity1] or [n, material1, quantity1, material2, quantity2].
    std::vector<int> listIDMaterial;
    /// Key into the factory text table, not the text itself.
    std::string productionName;
    /// Seconds of machine work per unit (shown as game hours), lowered by "Amazing Machine".
    float productionTime = 0;
    int productionCostShop = 0;
    int productionCostMarket = 0;
    int levelMachineUnlock = 1;

    /// Number of materials of a usable recipe (1 or 2), 0 for any other recipe.
    int MaterialCount() const {
        if (listIDMaterial.empty()) return 0;
        int n = listIDMaterial[0];
        return (n == 1 || n == 2) && static_cast<int>(listIDMaterial.size()) >= 2 * n + 1 ? n : 0;
    }
    int Material(int i) const { return listIDMaterial[static_cast<size_t>(1 + 2 * i)]; }
    int Quantity(int i) const { return listIDMaterial[static_cast<size_t>(2 + 2 * i)]; }
};
