/*
 * Puts the tap-and-hold words on the pointer's "Label" child when the component wakes, and does
 * nothing if there is no such label.
 */
#include "tutorial/HandTapHelpController.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void HandTapHelpController::Awake() {
    if (platform::Node* node = GetNode().FindRequired("Label")) tapAndHoldLabel = node->GetComponent<platform::Label>();
    if (tapAndHoldLabel) tapAndHoldLabel->SetText(LanguageTables::FactoryText(FactoryTextKey::TAPANDHOLD));
}
