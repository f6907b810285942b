#pragma once

#include "platform/Component.hpp"

/// Marks the menu's music object: the first one survives scene loads, later copies go.
class AudioMenuScript final : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
};
