/*
 * Plays the payment effect in stages: Awake sets the text and the sound, EndDrop removes the
 * diamond but leaves the label standing, and DestroyObj finally removes the whole node.
 */
#include "factory/DiamondController.hpp"

#include "common/SoundNames.hpp"
#include "factory/FactoryState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"

void DiamondController::Awake() {
    if (platform::Node* label = GetNode().FindRequired("Body/Count"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText("-1");
    AudioControl::DPlaySound(SoundName::KimCuongRoiXuong);
}

void DiamondController::EndDrop() {
    if (platform::Node* diamond = GetNode().Find("Body/Diamond")) diamond->Destroy();
    factoryState.isEffect = true;
}

void DiamondController::DestroyObj() { GetNode().Destroy(); }
