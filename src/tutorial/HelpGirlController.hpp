#pragma once

#include "platform/Component.hpp"

namespace platform {
class Animator;
}

/// The help girl of the help panel: she breathes while she waits and moves her mouth when she
/// talks (her animator's "talk", back to "idle" at its end).
class HelpGirlController final : public platform::Component {
public:
    static constexpr const char* kTalk = "talk";

    void Awake() override;
    void Talk();

    platform::Animator* animator = nullptr;
};
