#pragma once

#include <functional>
#include <string>

#include "platform/widgets/Widget.hpp"

namespace platform {

/// An on/off switch: a click flips it, shows its "Checkmark" child when on, and calls its handler.
class Toggle final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Awake() override;
    bool CatchesInput() const override { return isEnabled; }

    void Click();
    void SetValue(bool on, bool notify);
    bool Value() const { return isOn; }

    std::string onChange;
    std::function<void(bool)> action;
    bool isOn = true;
    bool isEnabled = true;

private:
    void ShowCheckmark();
};

}  // namespace platform
