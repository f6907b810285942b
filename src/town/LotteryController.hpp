#pragma once

#include <array>
#include <vector>

#include "town/TownPopup.hpp"
#include "town/TownState.hpp"

/// The lottery house's prize wheel. A spin costs townState.lottery.countSpin diamonds (1 at a mission's start, one
/// more after each paid spin, free again every game Sunday), turns the wheel for 5 s, and the
/// segment that stops under the pointer is the prize. Every spin counts for the lottery target.
class LotteryController final : public TownPopup {
public:
    // Prize ids of the fixed segments; 7 to 22 are products.
    static constexpr int kDiamonds3 = 23;
    static constexpr int kMoney500 = 24;
    static constexpr int kDiamonds5 = 25;
    static constexpr int kMoney300 = 26;
    static constexpr int kDiamonds1 = 27;
    static constexpr int kNothing = 28;
    static constexpr int kFreeSpin = 29;
    static constexpr int kProductSegments = 5;
    static constexpr float kSpinSeconds = 5;
    /// The wheel from the top clockwise, one segment per 30 degrees; -1 to -5 are the product
    /// segments, filled when the popup opens.
    static constexpr std::array<int, 12> kWheel{-1, kMoney300, kNothing, -2, kDiamonds1, kFreeSpin,
                                                -3, kMoney500, kNothing, -4, kDiamonds3, -5};

    bool isLight = false;
    bool isAgain = false;
    int iDItemAward = 0;
    int countAward = 0;
    std::vector<int> resultRandomProduct;
    std::vector<int> IDAllowViewProductInMarket;
    float wheelAngle = 0;

    /// Five different products of the store mission, drawn as the wheel shows them (all of them
    /// when the store lists fewer).
    static std::vector<int> DrawWheelProducts(std::vector<int> products);
    /// The prize id of the segment under the pointer when the wheel rests at angle degrees.
    int SegmentAt(float angle) const;
    /// The quantity of a prize (products 1 to 10 at random).
    static int QuantityOf(int prize);
    /// Pays a collected prize into the level.
    static void GivePrize(int prize, int quantity);

    void Start() override;

    void SpinWheelLuck();
    void ViewAward(int id);
    void ItemAward_Click();
    void BtnClose_Click();

private:
    void Open() override;
    void UpdateDialog() override;
    /// The end of the play cancels a spin without a prize; otherwise it closes as the button does.
    void Cancel() override;
    void SetViewLabelButtonSpin();
    void SetStatusButtonSpin(bool spinnable);
    void StartSpin();
    void EndSpin();
    void CancelSpin();
    void SetStatesBG();
    void ShowWheel();

    float spinFrom_ = 0;
    float spinTo_ = 0;
    float spinTime_ = 0;
    float countDelayChangeTexture_ = 0;
    bool rotating_ = false;
};
