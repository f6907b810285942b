#pragma once

#include "platform/Component.hpp"

namespace platform {
class Label;
}

/// The price tag under a machine button of a position popup.
class CountController final : public platform::Component {
public:
    platform::Label* label = nullptr;
    int costMachine = 0;

    void Awake() override;
    void SetCost(int cost);
};
