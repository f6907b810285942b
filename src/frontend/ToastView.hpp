#pragma once

#include "platform/Component.hpp"

namespace platform {
class Label;
}

/// The short notice at the bottom of the screen: fades in, stays two seconds (long: four) and fades out.
class ToastView final : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show(const std::string& message, bool longShow);

private:
    platform::Label* label_ = nullptr;
    float remaining_ = 0;
};
