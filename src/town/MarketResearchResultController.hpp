#pragma once

#include <string>
#include <vector>

#include "mission/ProductData.hpp"
#include "town/TownResult.hpp"

/// The result of a paid market research: each store product's share of demand, as a percentage
/// (the research's precision) of its demand weight, largest first. It stays behind the level's
/// result button once closed.
class MarketResearchResultController final : public TownResult {
public:
    static inline const std::string kSlotTemplate = "Town/PrefabsConmon/MaketResearchSlot";
    /// Slots that show without scrolling: two rows of five.
    static constexpr int kVisibleSlots = 10;
    struct ProductShare {
        int iDProduct = 0;
        int percentProduct = 0;
    };

    int precisionMax = 0;
    int precisionMin = 0;
    int count = 0;
    int totalNumberRequest = 0;
    std::vector<int> IDAllowViewProduct;
    std::vector<ProductShare> listProductShares;

    /// A precision drawn in [min, max) (min when both are equal).
    static int DrawPrecision(int precisionMin, int precisionMax);
    /// Each product with a demand weight: r % of it (integer division), ordered by that ascending.
    static std::vector<ProductShare> Shares(const std::vector<ProductData>& products, int r);

    void SetPrecision(int min, int max) {
        precisionMin = min;
        precisionMax = max;
    }
    void Start() override;

private:
    void Closed() override;
    bool TutorialWaitsForClose() const override;
    /// The tutorial of mission 11 points at the button that closes the result.
    void UpdateDialog() override;
    void WriteTexts() override;
    void ShowShares();
};
