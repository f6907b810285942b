/*
 * Shows the selected machine's production queue as a row of icons. Awake registers the node in
 * factoryState, where the static Collapse finds it, and collects the places. CreateProductInQueue
 * copies the queue into the icons and needs machineSelected to be set first; it has to be called
 * again after the queue changes. Collapse only fires the animation trigger, and EndCollapse then
 * destroys the node.
 */
#include "factory/ProductQueueController.hpp"

#include "common/SceneNames.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

void ProductQueueController::Collapse() {
    if (Node* node = factoryState.productQueueShown.Get())
        if (auto* animation = node->GetComponent<platform::Animator>()) animation->SetTrigger("Collape");
}

void ProductQueueController::Awake() {
    factoryState.productQueueShown = &GetNode();
    // Places count up from Slot0 until a number is missing.
    for (int i = 0;; ++i) {
        Node* icon = GetNode().Find("Slot" + std::to_string(i) + "/Icon");
        if (!icon) break;
        arrayProductQueue.push_back(icon->GetComponent<platform::Sprite>());
        // Overwritten on each pass, so the last place decides: at x 200 the pay button goes to
        // 278.
        payX_ = GetNode().Find("Slot" + std::to_string(i))->position.x + 78;
    }
    countArrayProductQueue = static_cast<int>(arrayProductQueue.size());
    if (auto* strip = GetNode().GetComponent<platform::Sprite>()) halfWidth_ = strip->width / 2;
}

void ProductQueueController::Update() {
    if (platform::SceneManager::LoadedSceneName() != SceneName::Factory) GetNode().Destroy();
}

void ProductQueueController::CreateProductInQueue() {
    arrayProductSprite = FactorySprites::List("Factory/Button/Images/Product");
    Node* node = machineSelected.Get();
    auto* machine = node ? node->GetComponent<MachineController>() : nullptr;
    if (!machine) return;
    count = 0;
    for (const auto& product : machine->IDProductQueue) {
        // Products beyond the number of places are not drawn.
        if (count >= countArrayProductQueue) break;
        if (auto* icon = arrayProductQueue[static_cast<size_t>(count)]) {
            icon->SetImage(FactorySprites::Product(product.IDProduct));
            icon->visible = true;
        }
        ++count;
    }
    const std::string& empty = FactorySprites::EmptySlot();
    for (int i = count; i < countArrayProductQueue; ++i) {
        if (auto* icon = arrayProductQueue[static_cast<size_t>(i)]) {
            icon->SetImage(empty);
            // Without a picture for an empty place, the icon is hidden so the previous product
            // does not stay visible.
            icon->visible = !empty.empty();
        }
    }
}

void ProductQueueController::EndCollapse() { GetNode().Destroy(); }
