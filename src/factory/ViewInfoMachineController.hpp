#pragma once

#include <vector>

#include "platform/Component.hpp"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

/// The machine info panel a held machine button shows ("Factory/Machine/MachineInfor"): the
/// machine's name, its level, and what it makes, in colour from the level that makes it.
class ViewInfoMachineController final : public platform::Component {
public:
    static constexpr float kIconSpacing = 60;

    platform::Label* nameLabel = nullptr;
    platform::Label* levelLabel = nullptr;
    std::vector<platform::Sprite*> productIcons;

    void Awake() override;
    void Show(int machineType, int level);
};
