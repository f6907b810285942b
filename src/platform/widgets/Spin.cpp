/*
 * Adds speed times frame time to the node's rotation at each update, on the scaled or the unscaled
 * clock.
 */
#include "platform/widgets/Spin.hpp"

#include <cmath>

#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"

namespace platform {

void Spin::Configure(const pugi::xml_node& element, const LoadContext& context) {
    degreesPerSecond = context.Float(element, "speed", degreesPerSecond);
    unscaled = context.Bool(element, "unscaled", unscaled);
}

void Spin::Update() {
    float dt = unscaled ? Time::state.unscaledDeltaTime : Time::state.deltaTime;
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10.
    GetNode().rotation = std::fmod(GetNode().rotation + degreesPerSecond * dt, 360.0f);
}

}  // namespace platform
