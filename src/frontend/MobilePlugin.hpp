#pragma once

#include <string>

/// The bridge to the device's own notices and dialogs. On the desktop the notice is the in-game
/// toast and the exit confirmation is an in-game confirmation that really quits on OK.
class MobilePlugin final {
public:
    static MobilePlugin& GetInstance();

    void ShowToast(const std::string& message, bool longShow);
    void ShowExitConfirm(const std::string& title, const std::string& message, const std::string& ok, const std::string& cancel);

private:
    MobilePlugin() = default;
};
