#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"
#include "profile/DialogAchievement.hpp"

/// Shows the banner of an achievement level reached, on the frame after it was announced (while a
/// result is up or a scene loads, on the first frame after). One
/// lives under the sound player, so banners drop in on every screen; it also reads the
/// achievement table when the game starts.
class AchievementInGameControl final : public platform::Component {
public:
    static inline PendingAchievement& achiFinish = DialogAchievement::announced;
    static inline const std::string PopupAchievement = TemplateName::PopupAchievement;

    void Awake() override;
    void Update() override;
};
