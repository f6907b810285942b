#include "factory/NameMachineController.hpp"

#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void NameMachineController::Awake() {
    platform::Node* node = GetNode().FindRequired("Label");
    label = node ? node->GetComponent<platform::Label>() : nullptr;
}

void NameMachineController::Update() {
    platform::Node* node = machineSelected.Get();
    auto* machine = node ? node->GetComponent<MachineController>() : nullptr;
    if (!machine || !label) return;
    // The catalogue's name in the language of now, so a language switch shows at once.
    label->SetText(FactoryScenesController::MachineName(machine->MachineType()));
}
