#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Sprite;
}
class MachineController;
class ProductInformation;

/// One button of a popup: a machine to buy on an empty position, or a product to queue on a
/// machine. A tap (released within 0.15 s) buys or queues; holding longer shows what the machine
/// makes, or what the product needs, until the release.
class ButtonInPopupController final : public platform::Component {
public:
    static constexpr float kHoldSeconds = 0.15f;

    int IDbutton = 0;
    int levelMachine = 1;
    int costMachine = 0;
    std::string nameMachine;
    int indexInList = 0;
    float timeClick = 0;
    bool isClickButton = false;
    bool isAllowCreateProduct = false;
    platform::NodeRef machineSelected;

    void Awake() override;
    void Update() override;

    void ShowMachine(int machineType, int level, int entryIndex, const std::string& name, int cost);
    void ShowProduct(const ProductInformation& product, int indexInStore, MachineController& machine, bool colour);
    bool IsMachineButton() const { return kind_ == Kind::Machine; }

private:
    enum class Kind { None, Machine, Product };

    void Press();
    void Hold();
    void Release();
    void BuyMachine();
    void QueueProduct();
    void ShowUnlockNote(MachineController& machine, const ProductInformation& product);
    void RemoveHoldPanel();
    bool TutorialAllowsPress() const;
    void TutorialPointers();
    MachineController* Machine() const;
    platform::Node* View() const;

    Kind kind_ = Kind::None;
    platform::Sprite* icon_ = nullptr;
    platform::NodeRef holdPanel_;
    platform::NodeRef note_;
    bool held_ = false;
};
