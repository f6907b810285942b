#pragma once

#include <array>
#include <string>

#include "town/TownPopup.hpp"

/// The market research house's popup: four research forms, open as the mission lists them. The
/// specialist and city forms sell offers for money or diamonds whose result shows each product's
/// share of demand; the trip form walks through the village; the testing form opens its panel.
class MarketResearchController final : public TownPopup {
public:
    static constexpr int kForms = 4;
    static constexpr int kOffers = 5;
    static constexpr std::array<int, kForms> kUnlockMission{11, 35, 50, 73};
    static constexpr int kSpecialist = 0;
    static constexpr int kCity = 1;
    static constexpr int kTrip = 2;
    static constexpr int kTesting = 3;

    int idButton = 0;      // the selected form
    int idButtonItem = 0;  // the selected offer (index into the offers)
    bool isApply = false;
    bool isCloseClick = false;

    // The tutorials of the house: mission 11 orders the specialist's first offer and reads its
    // result, mission 50 goes on a field trip. The step each control waits for:
    static constexpr int kResearchTutorialMission = 11;
    static constexpr int kFormStep = 4;
    static constexpr int kOfferStep = 5;
    static constexpr int kApplyStep = 6;
    static constexpr int kResultStep = 7;
    static constexpr int kTripTutorialMission = 50;
    static constexpr int kTripFormStep = 2;
    static constexpr int kTripApplyStep = 3;
    static constexpr float kRingOnButton = 0.6f;

    void Specialist_Click() { TapFormButton(kSpecialist); }
    void City_Click() { TapFormButton(kCity); }
    void ParticalTrip_Click() { TapFormButton(kTrip); }
    void Testing_Click() { TapFormButton(kTesting); }
    void Item1_Click() { TapOfferButton(0); }
    void Item2_Click() { TapOfferButton(1); }
    void Item3_Click() { TapOfferButton(2); }
    void Item4_Click() { TapOfferButton(3); }
    void Item5_Click() { TapOfferButton(4); }
    void Apply_Click();
    void Close_Click();
    void CloseTesting_Click() { Close(); }

    bool Locked(int form) const;
    /// Starts the research of the selected paid offer, or opens the shop or the exchange when the
    /// player lacks its price. True when it started.
    bool StartResearch();

private:
    void Open() override;
    void Cancel() override { Close_Click(); }
    /// The popup has hidden after Apply: the research is carried out.
    void EndEvenAnimation();
    void TapForm(int form);
    void SelectOffer(int offer);
    void TapFormButton(int form);
    void TapOfferButton(int offer);
    /// While a tutorial runs, a control takes its tap only at its step; the step moves on.
    static bool TutorialTakes(const std::string& control);
    void UpdateDialog() override;
    void GoToVillage();
    /// What Apply does once the popup has hidden (and a waiting result has been answered).
    void Carry();
    void Finish();
};
