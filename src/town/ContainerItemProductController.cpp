#include "town/ContainerItemProductController.hpp"

#include "platform/Node.hpp"
#include "town/MaketController.hpp"

void ContainerItemProductController::OnClick() {
    for (platform::Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* market = node->GetComponent<MaketController>()) {
            market->Buy(IDProduct, costProduct);
            return;
        }
}
