/*
 * Passes a tap on a product button to the supermarket that contains it, found by walking up the
 * parents.
 */
#include "town/ContainerItemProductController.hpp"

#include "platform/Node.hpp"
#include "town/SupermarketController.hpp"

void ContainerItemProductController::OnClick() {
    for (platform::Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* market = node->GetComponent<SupermarketController>()) {
            platform::Vec2 here = GetNode().WorldPosition();
            platform::Vec2 origin = node->WorldPosition();
            // The position is given relative to the market: a button at (300, 120) in a market at
            // (100, 20) sends (200, 100). Without a market above it, the tap does nothing.
            market->Buy(IDProduct, costProduct, {here.x - origin.x, here.y - origin.y});
            return;
        }
}
