#pragma once

#include "platform/Component.hpp"

namespace platform {

/// Turns its node steadily (sun rays, loading marks).
class Spin final : public Component {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Update() override;

    float degreesPerSecond = -30;
    bool unscaled = true;
};

}  // namespace platform
