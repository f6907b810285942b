/*
 * Plays one firework as a chain of callbacks on its own node: Awake hides both parts, Start
 * schedules Launch, and the end of the rise calls Burst. If either part cannot be found when its
 * turn comes, the chain ends by destroying the node.
 */
#include "level/ParticleResult.hpp"

#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/Random.hpp"
#include "platform/Tween.hpp"

using platform::Node;

void ParticleResult::Awake() {
    for (const char* part : {"PhaoBay", "Bursts"})
        if (Node* node = GetNode().FindRequired(part)) node->SetActive(false);
}

void ParticleResult::Start() {
    delay = platform::Random::RangeFloat(kMinDelay, kMaxDelay);
    platform::Tween::DelayedCall(GetNode(), delay, [this] { Launch(); }).Unscaled();
}

void ParticleResult::Launch() {
    Node* rocket = GetNode().FindRequired("PhaoBay");
    if (!rocket) return DestroyObj();
    rocket->SetActive(true);
    rise = static_cast<float>(platform::Random::Range(kMinRise, kMaxRise));
    platform::Vec3 top = rocket->position;
    top.y += rise;
    platform::Tween::MoveLocal(*rocket, top, kRiseSeconds).SetEase(platform::Ease::InOutSine).Unscaled().OnComplete([this] { Burst(); });
}

void ParticleResult::Burst() {
    Node* rocket = GetNode().Find("PhaoBay");
    Node* bursts = GetNode().FindRequired("Bursts");
    if (bursts) {
        if (rocket) bursts->position = rocket->position;
        bursts->SetActive(true);
    }
    // The bursts took over the position above, which has to happen while the rocket still exists.
    if (rocket) rocket->Destroy();
    // Without bursts no animation is left whose end could call DestroyObj, so the node goes here.
    if (!bursts) DestroyObj();
}

void ParticleResult::DestroyObj() { GetNode().Destroy(); }
