#pragma once

#include <deque>
#include <string>
#include <vector>

#include "factory/MachineAnimation.hpp"
#include "factory/ProductInformation.hpp"
#include "level/WarningTextClass.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Widget;
}
class AudioControl;

/// One machine on a factory position. It works through its queue of products, first in first
/// out: the materials left storage when a product was queued, so each product only needs its
/// production time, and then it goes into the level's product stock whatever scene is shown.
/// A machine may break down at random when the mission allows it; a broken machine's clock
/// stands still until the player taps it and the five-second repair ends. Machines live for the
/// whole level, are seen and tapped only in the factory, and go when the mission map is shown.
class MachineController final : public platform::Component {
public:
    static constexpr int kTimeCheck = 20;
    static constexpr float kTimeCheckWarning = 30;
    static constexpr float kTimeCheckWarningLack = 30;
    static constexpr float kTimeRandomSound = 10;
    static constexpr int kWarningFail = 4;
    static constexpr int kWarningLack = 7;

    // Set by whoever places the machine (a given machine, or a bought one).
    MachineAnimation animator;
    int sortingLayerID = 0;
    float timeProduct = 0;
    float timeCount = 0;
    float timeLeft = 0;
    int idMachinePosition = 0;
    int indexMachine = 0;
    int idMachineType = 0;
    std::string nameMachine;
    int costMachine = 0;
    int levelMachine = 1;
    std::deque<ProductInformation> IDProductQueue;
    std::vector<int> listIndex;
    std::vector<platform::Widget*> TextureObjects;
    int ratioFail = 0;
    float countTimeCheck = 0;
    int timeCheck = kTimeCheck;
    bool isFail = false;
    bool isRepairing = false;
    platform::Vec2 posMouseClick;
    platform::Vec2 posMouseUpdate;
    WarningTextClass warningFail;
    float timeCheckWarning = kTimeCheckWarning;
    float timeCountWarning = 0;
    WarningTextClass warningLackOfProduct;
    std::vector<int> listIDMaterialOfMachine;
    float timeCheckWarningLack = kTimeCheckWarningLack;
    float timeCountWarningLack = 0;
    platform::NodeRef commonObject;
    AudioControl* audioControl = nullptr;
    float timeRandomSound = kTimeRandomSound;
    float timeCountSound = 0;
    /// A diamond has paid for the product in work: it completes once the diamond has dropped, or
    /// at once when the machine is sold first.
    bool isHeadPaid = false;

    /// The machine the player tapped last, or nullptr.
    static MachineController* Selected();

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Products the queue may hold: 5, 7, 9 or 11 from level 1 to 4.
    int QueueLimit() const { return 2 * levelMachine + 3; }
    /// Adds a product whose materials have been taken; index is its place in the store's list.
    void Enqueue(const ProductInformation& product, int index);
    /// Closes this machine's open popups ("buttonView", "Cicle", "ProductQueue").
    void DestroyPopup();
    /// The product a diamond has paid for goes into stock now (the machine is about to go).
    void CompletePaidProduct();
    /// Starts the repair of a broken machine.
    void StartRepair();
    /// The repair has ended: the machine works again.
    void EndRepair();
    /// A new level from research: popups close and the machine shows and works at that level.
    void ChangeLevel(int level);
    /// The machine type, 1..4.
    int MachineType() const { return idMachineType + 1; }
    /// The queue as product ids, head first.
    std::vector<int> QueueIds() const;

private:
    void ProductionStep();
    void Complete();
    void BreakdownRoll();
    void Break();
    void ShowFailIcon();
    void StatusAndWarnings();
    void Visibility();
    void TutorialPointers();
    void MaterialCheck();
    void HandlePointer();
    void Press();
    void Release();
    void OpenPopup();
    static int Roll();
    bool InFactory() const;
    bool TutorialHoldsClock() const;
    void CollectWidgets(platform::Node& node);

    std::string art_;
    bool pressed_ = false;
    bool shown_ = true;
};
