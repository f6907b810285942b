#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

class MachineController;
class ProductInformation;

/// A popup of buttons ("Factory/Button/Prefabs/BTView" + count): on an empty position it offers
/// the mission's machines ("BGClick"), on a machine the products that machine type makes in this
/// mission ("MachineClick"), lowest unlock level first, with the sell button from mission 4 on.
class ButtonViewController final : public platform::Component {
public:
    static constexpr int kSellFromMission = 4;

    std::vector<platform::NodeRef> listButtonView;
    int idMachineTypeForReadProduct = 0;
    std::vector<std::string> listSprite;
    int count = 0;
    platform::NodeRef buttonSell;
    bool isEnoughMaterial = false;
    int costMachine = 0;
    platform::NodeRef machineSelected;

    /// The shown view shrinks away and goes, with its ring.
    static void Collapse();
    /// Whether the stock holds the product's materials. A recipe that is neither of one nor of
    /// two materials answers nothing new: the previous answer stands.
    static bool MaterialTest(const ProductInformation& product, bool previous);

    void Awake() override;
    void Update() override;

    /// Fills the buttons with the mission's machines (a position popup).
    void ShowMachines();
    /// Fills the buttons with the products of the machine's type (a machine popup).
    void ShowProducts(MachineController& machine);
    /// The sell button (machine popups from mission 4 on; hidden while a material panel shows).
    void ShowSellButton(bool shown);
    /// End of the collapse.
    void EndCollapse();
    /// Lays the buttons out around their owner (a position's pad, or a machine's footprint):
    /// in an arc above it, or in a row below it when the camera's view of that position would
    /// put the arc under the level frame's top bar.
    void Arrange(int position, bool onMachine);
    /// Where a hold panel stands, in the view's space: over the owner, clear of the buttons.
    platform::Vec3 HoldPanelPlace() const { return holdPanel_; }

private:
    void HandleSell();
    void SellReleased();
    void SellPointers();

    bool sellPressed_ = false;
    platform::Vec3 holdPanel_;
};
