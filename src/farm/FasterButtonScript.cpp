#include "farm/FasterButtonScript.hpp"

#include "common/GameCalls.hpp"
#include "farm/PlantControlScript.hpp"
#include "platform/Node.hpp"

using platform::Node;

void FasterButtonScript::Start() {
    // The farm view is an ancestor when the button stands in the farm's timer.
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (node->GetComponent<PlantControlScript>()) {
            plant = node;
            return;
        }
}

void FasterButtonScript::Clickme() {
    if (Node* farm = plant.Get()) {
        if (auto* view = farm->GetComponent<PlantControlScript>()) view->Faster_Click();
        return;
    }
    // The staff house's training timer, which the store answers.
    GameCalls::StaffTrainingFaster(GetNode());
}
