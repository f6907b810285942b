/*
 * Hands the tapped icon's id, level and maximum level to the nearest TechnogyController above it,
 * after the click sound; without such a parent only the sound plays.
 */
#include "town/ItemTechnogyController.hpp"

#include "common/SoundNames.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"
#include "town/TechnogyController.hpp"

using platform::Node;

void ItemTechnogyController::BtnItem_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* popup = node->GetComponent<TechnogyController>()) {
            popup->SetDataButtonItem(iDButton, levelObject, maxLevel);
            return;
        }
}
