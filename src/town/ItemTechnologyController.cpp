#include "town/ItemTechnologyController.hpp"

#include "common/SoundNames.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "town/TechnologyController.hpp"

using platform::Node;

void ItemTechnologyController::BtnItem_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* popup = node->GetComponent<TechnologyController>()) {
            popup->SetDataButtonItem(iDButton, levelObject, maxLevel);
            return;
        }
}
