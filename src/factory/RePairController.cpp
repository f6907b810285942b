/*
 * Times a machine's repair from a node placed directly below the machine. Start clears the factory
 * warning; Update adds up frame time, fills the bar and, when the time is over, tells the parent
 * machine and destroys its own node.
 */
#include "factory/RePairController.hpp"

#include "factory/FactoryPopups.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/ProgressBar.hpp"

void RePairController::Awake() {
    if (platform::Node* bar = GetNode().Find("Bar")) bar_ = bar->GetComponent<platform::ProgressBar>();
}

void RePairController::Start() {
    FactoryPopups::SetDepth(GetNode(), sortingLayerID);
    commonObject = platform::Node::FindByName("CommonObject");
    if (auto* level = CommonObjectScript::Instance()) level->WarningInvisible(CommonObjectScript::Factory);
    MachineController::isWarningFactory = false;
}

void RePairController::Update() {
    countTimerePair += platform::Time::state.deltaTime;
    // The bar takes a fraction: 3 of 12 seconds gives 0.25.
    if (bar_) bar_->value = countTimerePair / timeRePair;
    if (countTimerePair < timeRePair) return;
    platform::Node* parent = GetNode().Parent();
    if (auto* machine = parent ? parent->GetComponent<MachineController>() : nullptr) machine->EndRePair();
    GetNode().Destroy();
    // Keeps a further update from ending the repair twice.
    enabled = false;
}
