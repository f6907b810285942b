/*
 * Switches a loading overlay on or off; the spinning mark is optional, and isShow follows the
 * overlay's state.
 */
#include "frontend/DialogLoading.hpp"

#include "platform/Node.hpp"

void DialogLoading::ShowLoading(bool showLoad) {
    isShow = true;
    if (platform::Node* mark = GetNode().FindRequired("Loading")) mark->SetActive(showLoad);
    GetNode().SetActive(true);
}

void DialogLoading::HideLoading() {
    isShow = false;
    GetNode().SetActive(false);
}
