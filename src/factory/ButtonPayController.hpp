#pragma once

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
}
class MachineController;

/// The pay-one-diamond button beside the selected machine's queue ("Factory/Queue/ButtonClickPay"):
/// shown while the queue holds a product; one diamond finishes the product in work at once,
/// whatever time it has left. The product completes once the diamond has dropped.
class ButtonPayController final : public platform::Component {
public:
    platform::NodeRef iconButon;
    platform::Label* label = nullptr;
    platform::NodeRef objectController;
    platform::NodeRef machineSelected;
    bool isClick = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    MachineController* Machine() const;
    void Released();
    void ScaleIcon(float scale);
    void WatchDiamond();
    void Finish();
    void TutorialPointers();

    platform::NodeRef diamond_;
    bool pressed_ = false;
};
