#pragma once

#include <string>

#include "platform/Component.hpp"

/// The banner that drops in from the top with a new achievement level, stays a moment and goes.
class PopupAchievement final : public platform::Component {
public:
    static constexpr float kHiddenY = 450;
    /// Below the header of the map and the frame of a play, so their counts stay in view.
    static constexpr float kShownY = 196;

    void ShowPopup(const std::string& title, const std::string& detail);
};
