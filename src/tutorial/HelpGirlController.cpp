/*
 * Looks up the animator once in Awake; until then Talk does nothing.
 */
#include "tutorial/HelpGirlController.hpp"

#include "platform/Animator.hpp"
#include "platform/Node.hpp"

void HelpGirlController::Awake() { animator = GetNode().GetComponent<platform::Animator>(); }

void HelpGirlController::Talk() {
    if (animator) animator->Play(kTalk);
}
