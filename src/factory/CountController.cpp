/*
 * Tags its node "Count", by which FactoryPopups::CloseAll finds and destroys it, and shows the
 * price once Awake has found the label.
 */
#include "factory/CountController.hpp"

#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void CountController::Awake() {
    GetNode().tag = "Count";
    if (platform::Node* node = GetNode().FindRequired("Label")) label = node->GetComponent<platform::Label>();
}

void CountController::SetCost(int cost) {
    costMachine = cost;
    if (label) label->SetText(CommonObjectScript::MoneyText(cost));
}
