/*
 * Moves the picture of a finished product from its machine out of the factory. Launch creates the
 * node and stores the product id and position, which Start needs to choose the picture and the
 * route. Start plays the jump onto the belt, and its completion sets isMove, from which point
 * Update calls Ride each frame. Ride heads for the turning point first and, once isTurnRight is
 * set, for the end point, where the product is destroyed. Route points are in world units, while
 * node positions are in floor pixels, hence the scaling by kUnit.
 */
#include "factory/ProductController.hpp"

#include <array>
#include <cmath>

#include "common/GameCalls.hpp"
#include "common/SceneNames.hpp"
#include "common/TemplateNames.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/FactorySprites.hpp"
#include "factory/FactoryState.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;
using platform::Vec2;

namespace {
constexpr float kUnit = FactoryScenesController::kPixelsPerUnit;
// Indexed by position - 1: the first three entries lie on the upper belt, the last three on the
// lower one.
constexpr std::array<Vec2, 6> kEntryPoints{{
    {-1.8304040f, 0.8599999f},
    {0.1755382f, -0.0946353f},
    {2.1452291f, -1.0251030f},
    {-5.6126919f, -0.3242313f},
    {-3.5704980f, -1.5809660f},
    {-0.9361882f, -3.2002211f},
}};
constexpr Vec2 kUpperTurn{3.7632611f, -1.7901180f};
constexpr Vec2 kLowerTurn{-0.0014956f, -3.6875961f};
constexpr Vec2 kEnd{6.7129350f, -0.1344479f};
// Draw depths among the machines: the upper belt runs behind the front rows, the lower belt
// and the exit belt in front of every machine.
constexpr int kBehindFrontRows = 6;
constexpr int kInFront = 10;
constexpr float kBob = 6;
}  // namespace

// A position outside 1 to 6 falls back to the entry of position 1 instead of reading past the
// table.
Vec2 ProductController::EntryPoint(int position) {
    return position >= 1 && position <= 6 ? kEntryPoints[static_cast<size_t>(position - 1)] : kEntryPoints[0];
}

Vec2 ProductController::TurningPoint(int position) { return position <= 3 ? kUpperTurn : kLowerTurn; }

Vec2 ProductController::EndPoint() { return kEnd; }

ProductController* ProductController::Launch(int productId, int position, platform::Vec3 start) {
    Node* belt = platform::SceneManager::FindPath(FactoryScenesController::kFloorPath + "/Conveyor");
    if (!belt) return nullptr;
    Node* node = FactoryPopups::Effect(TemplateName::Product, belt, start);
    auto* product = node ? node->GetComponent<ProductController>() : nullptr;
    if (!product) return nullptr;
    product->IDProduct = productId;
    product->countPosition = position;
    return product;
}

void ProductController::SetDepth(int depth) {
    sortingLayerID = depth;
    FactoryPopups::SetDepth(GetNode(), depth);
}

void ProductController::Start() {
    if (Node* picture = GetNode().Find("Picture"))
        if (auto* sprite = picture->GetComponent<platform::Sprite>()) sprite->SetImage(FactorySprites::Product(IDProduct));
    // In front of the machines during the jump; products of the upper belt move back once they
    // land.
    SetDepth(kInFront);
    Vec2 entry = EntryPoint(countPosition);
    changePointPosition = TurningPoint(countPosition);
    changeEndPosition = kEnd;
    platform::Vec3 start = GetNode().position;
    // The middle point of the path lies above and slightly right of the landing. For position 2,
    // landing near (0.18, -0.09), it is about (0.48, 1.71) in world units.
    platform::Vec3 top{(entry.x + 0.3f) * kUnit, (entry.y + 1.8f) * kUnit, start.z};
    platform::Vec3 landing{entry.x * kUnit, entry.y * kUnit, 0};
    platform::Tween::MovePath(GetNode(), start, top, landing, kJumpSeconds).OnComplete([this] {
        // Set only after the landing, so Ride and the jump never move the node at the same time.
        isMove = true;
        if (countPosition <= 3) SetDepth(kBehindFrontRows);
        // On the belt the product bobs a little as it rides.
        if (Node* picture = GetNode().Find("Picture"))
            platform::Tween::MoveLocal(*picture, {picture->position.x, picture->position.y + kBob, 0}, 0.4f)
                .SetEase(platform::Ease::InOutSine)
                .SetLoop(platform::TweenLoop::PingPong);
    });
}

void ProductController::Update() {
    // The trip belongs to the factory scene, so the product goes as soon as another scene is
    // loaded.
    if (platform::SceneManager::LoadedSceneName() != SceneName::Factory) {
        GetNode().Destroy();
        return;
    }
    if (isMove) Ride();
}

// Moves in a straight line by speed times frame time: a frame of 0.02 s covers 0.03 world units.
// When the goal is within that reach, the product is put exactly on it, which prevents
// overshooting and also keeps the division above zero distance.
void ProductController::Ride() {
    Vec2 target = isTurnRight ? changeEndPosition : changePointPosition;
    Vec2 goal{target.x * kUnit, target.y * kUnit};
    platform::Vec3& at = GetNode().position;
    float dx = goal.x - at.x, dy = goal.y - at.y;
    float distance = std::hypot(dx, dy);
    float reach = kSpeed * kUnit * platform::Time::state.deltaTime;
    if (distance > reach) {
        at.x += dx / distance * reach;
        at.y += dy / distance * reach;
        return;
    }
    at.x = goal.x;
    at.y = goal.y;
    // The first arrival is the turn: the target changes to the end point and the product comes to
    // the front for the exit belt. The next frame continues from there.
    if (!isTurnRight) {
        isTurnRight = true;
        SetDepth(kInFront);
        return;
    }
    GetNode().Destroy();
    // Stops the ride, so the arrival below is not handled a second time.
    isMove = false;
    // The first mission's tutorial ends when its first product leaves the factory.
    if (factoryState.isHelp && profileState.player.mission == 1) {
        FactoryScenesController::EndTutorial(false);
        GameCalls::ShowLoadingScene(SceneName::Farm, true);
    }
}
