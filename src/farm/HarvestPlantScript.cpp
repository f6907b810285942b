/*
 * Moves one icon from where it was made to a counter on the screen. SetValue has to come before
 * Start, which turns the target into a fixed step per frame; Update then waits, flies and finally
 * calls Arrive. The ending of link decides which counter reacts, and the icon destroys itself
 * there.
 */
#include "farm/HarvestPlantScript.hpp"

#include "level/CommonObjectScript.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;
using platform::Vec3;

namespace {
// Added per frame, not per second: from a width of 40 to a maxSize of 100 takes 20 frames.
constexpr float kGrow = 3;
constexpr float kSmallest = 36;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Vec3 ScreenPlace(const char* path, Vec3 fallback) {
    Node* node = platform::SceneManager::FindPath(path);
    if (!node) return fallback;
    platform::Vec2 at = node->WorldPosition();
    return {at.x, at.y, 0};
}
}  // namespace

Vec3 HarvestPlantScript::StorageTarget() { return ScreenPlace("CommonObject/Btn_Storage", kStorageButton); }

Vec3 HarvestPlantScript::MoneyTarget() { return ScreenPlace("CommonObject/FrameObject/Fr_dollar/icon_dollar", {-190, 312, 0}); }

// The random wait lets icons made in the same frame take off at different times.
void HarvestPlantScript::Awake() { speedWait = platform::Random::RangeFloat(0.5f, 1.5f); }

void HarvestPlantScript::SetValue(const std::string& picture, Vec3 target, float size) {
    link = picture;
    // Leaving targetSet_ false here lets Start still choose the money as target for a coin.
    if (size == -1) return;
    p1 = target;
    maxSize = size;
    targetSet_ = true;
}

void HarvestPlantScript::Start() {
    Node& node = GetNode();
    auto* sprite = node.GetComponent<platform::Sprite>();
    if (sprite && !link.empty()) sprite->SetImage(link);
    // An icon made without a value shows its template's picture; a coin of that kind still flies
    // to the money, not to the storage.
    if (sprite && link.empty()) link = sprite->Image();
    if (!targetSet_ && EndsWith(link, "vang")) p1 = MoneyTarget();
    // The target is a place on the screen; the icon flies in its parent's space, which the farm's
    // camera may have moved.
    Vec3 target = p1;
    if (Node* parent = node.Parent()) {
        platform::Vec2 origin = parent->WorldPosition();
        target = target - Vec3{origin.x, origin.y, 0};
    }
    // With 50 steps, a way of -700 to the target gives -14 per frame.
    tocdo = {(target.x - node.position.x) / static_cast<float>(maxStep), (target.y - node.position.y) / static_cast<float>(maxStep), 0};
}

void HarvestPlantScript::Update() {
    Node& node = GetNode();
    auto* sprite = node.GetComponent<platform::Sprite>();
    if (speedWait > 0) {
        speedWait -= platform::Time::state.deltaTime;
        if (sprite && sprite->width < maxSize) {
            sprite->width += kGrow;
            sprite->height += kGrow;
        }
        return;
    }
    if (curStep < maxStep) {
        node.position = node.position + tocdo;
        ++curStep;
        // Even steps shrink the icon, at most 25 times in 50: a width of 100 ends at 75, one of 60
        // at 35.
        if (sprite && sprite->width >= kSmallest && curStep % 2 == 0) {
            sprite->width -= 1;
            sprite->height -= 1;
        }
        return;
    }
    Arrive();
}

void HarvestPlantScript::Arrive() {
    if (CommonObjectScript* level = CommonObjectScript::Instance()) {
        if (EndsWith(link, "vang"))
            level->Coin_Active();
        else if (EndsWith(link, "sao"))
            level->Star_Active();
        else
            level->Storage_Active();
    }
    GetNode().Destroy();
}
