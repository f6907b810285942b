#pragma once

#include "platform/Component.hpp"

/// The mission dialog's left panel, kept for the friends' ranking of a mission. Without a score
/// server it shows its title and no rows.
class DialogMissionLeft final : public platform::Component {
public:
    void SetData(int level);
    /// Hides the ranking rows.
    void Hide();
};
