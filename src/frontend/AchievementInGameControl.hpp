#pragma once

#include <deque>
#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// Shows the banners of the achievement levels reached, one at a time in the order they were
/// reached, from the frame after the first was announced (while a result is up or a scene loads,
/// from the first frame after). One lives under the sound player, so banners drop in on every
/// screen; it also reads the achievement table when the game starts.
class AchievementInGameControl final : public platform::Component {
public:
    static inline const std::string kPopupAchievement = TemplateName::PopupAchievement;

    void Awake() override;
    void Update() override;

private:
    bool BannerShowing();
};
