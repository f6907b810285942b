#pragma once

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
}

/// The selected machine's name above its queue, in the current language.
class NameMachineController final : public platform::Component {
public:
    platform::Label* label = nullptr;
    platform::NodeRef machineSelected;

    void Awake() override;
    void Update() override;
};
