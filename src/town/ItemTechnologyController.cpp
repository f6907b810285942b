/*
 * Passes a tap on an object icon, with its id and levels, to the nearest technology popup above
 * it, or does nothing without one.
 */
#include "town/ItemTechnologyController.hpp"

#include "platform/Node.hpp"
#include "town/TechnologyController.hpp"

using platform::Node;

void ItemTechnologyController::BtnItem_Click() {
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* popup = node->GetComponent<TechnologyController>()) {
            popup->Select(iDButton, levelObject, maxLevel);
            return;
        }
}
