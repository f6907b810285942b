/*
 * Switches a map panel's children by its horizontal world position, touching them only when the
 * visibility changes.
 */
#include "frontend/BackgroundMission.hpp"

#include "platform/Node.hpp"

void BackgroundMission::Update() {
    float x = GetNode().WorldPosition().x;
    isVisible = x > -kVisibleHalfWidth && x < kVisibleHalfWidth;
    if (isVisible == objVisible) return;
    objVisible = isVisible;
    for (const auto& child : GetNode().Children()) child->SetActive(isVisible);
}
