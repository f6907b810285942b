/*
 * Writes the spent amount, with a minus sign, on the label at Start; DestroyObj() then removes the
 * whole node.
 */
#include "level/CoinsFallController.hpp"

#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void CoinsFallController::Start() {
    if (platform::Node* label = GetNode().FindRequired("Body/Count"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText("-" + std::to_string(value));
}

void CoinsFallController::DestroyObj() { GetNode().Destroy(); }
