/*
 * Counts down a machine's repair as a child node of that machine. Start clears the factory
 * warning, on screen and in factoryState; Update advances the elapsed time and the bar, then calls
 * EndRepair on the parent and removes the node.
 */
#include "factory/RepairController.hpp"

#include "factory/FactoryPopups.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/ProgressBar.hpp"

void RepairController::Awake() {
    if (platform::Node* bar = GetNode().Find("Bar")) bar_ = bar->GetComponent<platform::ProgressBar>();
}

void RepairController::Start() {
    FactoryPopups::SetDepth(GetNode(), sortingLayerID);
    commonObject = platform::Node::FindByName("CommonObject");
    if (auto* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::Factory);
    factoryState.isWarningFactory = false;
}

void RepairController::Update() {
    repairElapsed += platform::Time::state.deltaTime;
    // Progress as a fraction of the whole: 5 of 20 seconds gives 0.25.
    if (bar_) bar_->value = repairElapsed / repairSeconds;
    if (repairElapsed < repairSeconds) return;
    platform::Node* parent = GetNode().Parent();
    if (auto* machine = parent ? parent->GetComponent<MachineController>() : nullptr) machine->EndRepair();
    GetNode().Destroy();
    // Stops updates, so EndRepair is not called again.
    enabled = false;
}
