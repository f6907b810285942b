/*
 * Hides a coin and its label for a delay in game time, then shows them and plays the animation
 * that ends in DestroyObj.
 */
#include "level/CoinEfectController.hpp"

#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"

using platform::Node;

void CoinEfectController::Awake() {
    if (Node* body = GetNode().FindRequired("Body")) animator_ = body->GetComponent<platform::Animator>();
    ShowParts(false);
    // Speed 0 holds the animation still during the wait; Update sets it back to 1 just before
    // playing.
    if (animator_) animator_->speed = 0;
}

void CoinEfectController::Start() {
    if (Node* label = GetNode().FindRequired("Body/Label"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText("-" + std::to_string(costProduct));
}

void CoinEfectController::ShowParts(bool shown) {
    for (const char* part : {"Body/Coin", "Body/Label"})
        if (Node* node = GetNode().FindRequired(part)) node->SetActive(shown);
}

void CoinEfectController::Update() {
    if (!waiting_) return;
    waited_ += platform::Time::state.deltaTime;
    if (waited_ < timeDelay) return;
    waiting_ = false;
    ShowParts(true);
    // Without an animator no animation end would come to remove the node, so it goes at once.
    if (!animator_) return DestroyObj();
    animator_->speed = 1;
    animator_->Play("Bay");
}

void CoinEfectController::DestroyObj() { GetNode().Destroy(); }
