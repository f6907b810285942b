#pragma once

#include <string>

#include "platform/Component.hpp"

/// Shows the banner of an achievement level reached, on the frame after it was announced. One
/// lives under the sound player, so banners drop in on every screen.
struct PendingAchievement final {
    bool finish = false;  // a banner waits
    std::string title;
    std::string detail;
};

class AchievementInGameControl final : public platform::Component {
public:
    static inline PendingAchievement achiFinish;
    static inline const std::string PopupAchievement = "Common/PopupAchievement";

    static void Announce(const std::string& title, const std::string& detail);
    static void ResetStatics() { achiFinish = {}; }

    void Update() override;
};
