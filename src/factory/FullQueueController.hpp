#pragma once

#include <string>

#include "platform/Component.hpp"

namespace platform {
class Label;
}

/// A short note over a machine or a position ("Factory/Queue/FullQueue"): the queue is full,
/// materials are missing, the machine's level is too low, the position is locked. It rises,
/// fades and goes on its own.
class FullQueueController final : public platform::Component {
public:
    static constexpr float kShowSeconds = 1.6f;

    platform::Label* fullQueuLabel = nullptr;
    std::string text;

    void Awake() override;
    void Start() override;
    void SetText(const std::string& value);
};
