/*
 * Plays one firework as a chain in which each step starts the next: Start schedules Launch, the
 * end of the rocket's rise calls Burst, and DestroyObj ends it.
 */
#include "level/PartcileResult.hpp"

#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/Random.hpp"
#include "platform/Tween.hpp"

using platform::Node;

void PartcileResult::Awake() {
    for (const char* part : {"PhaoBay", "Bursts"})
        if (Node* node = GetNode().FindRequired(part)) node->SetActive(false);
}

void PartcileResult::Start() {
    delay = platform::Random::RangeFloat(kMinDelay, kMaxDelay);
    platform::Tween::DelayedCall(GetNode(), delay, [this] { Launch(); }).Unscaled();
}

void PartcileResult::Launch() {
    Node* rocket = GetNode().FindRequired("PhaoBay");
    // With no rocket nothing would reach Burst, so the firework removes itself at once.
    if (!rocket) return DestroyObj();
    rocket->SetActive(true);
    rise = static_cast<float>(platform::Random::Range(kMinRise, kMaxRise));
    platform::Vec3 top = rocket->position;
    top.y += rise;
    platform::Tween::MoveLocal(*rocket, top, kRiseSeconds).SetEase(platform::Ease::InOutSine).Unscaled().OnComplete([this] { Burst(); });
}

void PartcileResult::Burst() {
    Node* rocket = GetNode().Find("PhaoBay");
    Node* bursts = GetNode().FindRequired("Bursts");
    if (bursts) {
        // Copied before the rocket is destroyed: after a rise of 600 the bursts open 600 above its
        // starting point.
        if (rocket) bursts->position = rocket->position;
        bursts->SetActive(true);
    }
    if (rocket) rocket->Destroy();
    if (!bursts) DestroyObj();
}

void PartcileResult::DestroyObj() { GetNode().Destroy(); }
