#pragma once

#include "platform/Component.hpp"

/// The start-up loader in "LoadingScene": loads the profile and the achievement store on its
/// first frame and opens the title screen behind the loading overlay.
class LoadingStartMenu final : public platform::Component {
public:
    /// A mission to open straight after start-up instead of the title screen (0: none).

    void Awake() override;
    void Start() override;
};
