#pragma once

#include <array>

#include "town/TownPopup.hpp"

/// The multimedia house's popup: advertising campaigns of five media, open as the mission lists
/// them, for level money; a campaign runs for its type's time and then brings extra customers.
class MultimediaController final : public TownPopup {
public:
    static constexpr int kTypes = 5;
    static constexpr std::array<int, kTypes> kUnlockMission{18, 53, 57, 64, 68};
    static constexpr float kCloseDelay = 0.8f;

    bool isApply = false;
    float timeDelay = 0;
    float timeCount = 0;
    int idType = 0;

    void Flyer_Click() { TapType(0); }
    void Magazine_Click() { TapType(1); }
    void Internet_Click() { TapType(2); }
    void Radio_Click() { TapType(3); }
    void Tivi_Click() { TapType(4); }
    void Apply_Click();
    void Close_Click() { Close(); }

    bool Locked(int type) const;
    /// "1 DAY" for 24 to 47 s, "n DAYS" from 48 s, "0 DAY" below a day.
    static std::string DurationText(int seconds);

private:
    void Open() override;
    void UpdateDialog() override;
    void Closed() override { isApply = false; }
    void TapType(int type);
    void SetData(int type);
};
