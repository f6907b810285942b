#pragma once

#include "platform/Component.hpp"

/// Marks the menu's music object: the first one tagged "AudioMenu" survives scene loads, later copies go.
class AudioMenuScript final : public platform::Component {
public:
    void Awake() override;
};
