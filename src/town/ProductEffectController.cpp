/*
 * Moves a picture in two phases, first growing in place while timeWait runs, then travelling and
 * shrinking, and removes its own node at the end. The flight is counted in frames, not seconds.
 */
#include "town/ProductEffectController.hpp"

#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"

void ProductEffectController::Start() {
    curStep = 0;
    // Equal steps per frame: from (130, 50) to (-570, -300) the speed is (-20, -10). The target
    // has to be set before Start.
    speed = {(targetPosition.x - GetNode().position.x) / kMaxStep, (targetPosition.y - GetNode().position.y) / kMaxStep};
}

void ProductEffectController::Update() {
    platform::Node* picture = GetNode().Find("Picture");
    auto* sprite = picture ? picture->GetComponent<platform::Sprite>() : nullptr;
    if (timeWait > 0) {
        timeWait -= platform::Time::state.deltaTime;
        if (sprite && sprite->width < 200) {
            sprite->width += 3;
            sprite->height += 3;
        }
        return;
    }
    if (curStep < kMaxStep) {
        GetNode().position.x += speed.x;
        GetNode().position.y += speed.y;
        if (sprite) {
            sprite->width -= 2;
            sprite->height -= 2;
        }
        curStep += 1;
        return;
    }
    if (auto* level = CommonObjectScript::Instance()) level->Storage_Active();
    GetNode().Destroy();
}
