#include "level/CameraController.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "level/LevelState.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Widget.hpp"
#include "profile/ProfileState.hpp"

using platform::Input;
using platform::Node;
using platform::Vec2;

namespace {
// Where the camera looks for each machine position, in world pixels; each view keeps its
// position's pad on screen.
constexpr std::array<Vec2, 6> kPresetViews{{
    {-150.66160f, 122.46960f},
    {0.0f, 110.74480f},
    {183.27470f, 35.27888f},
    {-172.49380f, 0.22088f},
    {-176.08740f, 20.90434f},
    {0.0f, -94.09152f},
}};

bool IsUnder(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n; n = n->Parent())
        if (n == &ancestor) return true;
    return false;
}
}  // namespace

Vec2 CameraController::PresetView(int idPosition) {
    if (idPosition < 1 || idPosition > static_cast<int>(kPresetViews.size())) return {};
    return kPresetViews[static_cast<size_t>(idPosition - 1)];
}

bool CameraController::IsDragGesture(Vec2 press, Vec2 release) {
    return std::hypot(release.x - press.x, release.y - press.y) > platform::Engine::kDragThreshold;
}

bool CameraController::PressIsDrag() {
    // On the frame of a press the remembered answer still belongs to the previous one.
    bool remembered = levelState.camera.pressLeftThreshold && !Input::PointerPressedThisFrame();
    return remembered || IsDragGesture(Input::PointerPressPosition(), Input::PointerPosition());
}

void CameraController::LookAt(int idPosition) {
    levelState.camera.IDPosition = idPosition;
    levelState.camera.isDrag = false;
}

void CameraController::KeepWhereDragged() { levelState.camera.isDrag = true; }

bool CameraController::PressBeganOn(const Node& world) {
    platform::Widget* hit = platform::Engine::HitTest(Input::PointerPressPosition());
    return !hit || IsUnder(hit->GetNode(), world);
}

void CameraController::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    Component::Configure(element, context);
    resultButtonPath_ = context.Text(element, "resultButton");
}

void CameraController::Start() {
    if (Node* frame = Node::FindByName("CommonObject")) {
        commonObject = frame;
        btn_ResultCommon = frame->FindRequired("Btn_Result");
    }
    if (!resultButtonPath_.empty()) {
        btn_Result = platform::SceneManager::FindPath(resultButtonPath_);
        if (!btn_Result) platform::Log::Warning("CameraController: no result button at \"{}\"", resultButtonPath_);
    }
    if (profileState.player.mission == 1) SetView(kFirstMissionView);
    startPosition = stopPosition = Input::PointerPosition();
    levelState.camera.IDPosition = 0;
    levelState.camera.isDrag = true;
}

Vec2 CameraController::View() const { return {-GetNode().position.x, -GetNode().position.y}; }

void CameraController::SetView(Vec2 view) {
    GetNode().position.x = -view.x;
    GetNode().position.y = -view.y;
}

void CameraController::Update() {
    FollowResultButton();
    TrackPress();
    // A modal panel owns the pointer, and the factory tutorial's pointers stand on fixed places
    // of the floor: the view holds still under both.
    if (DialogAbs::state.isViewPoppup || GameCalls::FactoryGuideShowing()) {
        EndDrag();
        return;
    }
    // A drag on the world takes the view back from a glide at once, so the player's first drag
    // after tapping a machine already moves the floor.
    if (pressOnWorld_ && Input::PointerHeld() && PressIsDrag()) levelState.camera.isDrag = true;
    if (levelState.camera.isDrag)
        Drag();
    else
        Glide();
}

bool CameraController::CancelsPress() const { return PressIsDrag(); }

void CameraController::FollowResultButton() {
    Node* own = btn_Result.Get();
    Node* common = btn_ResultCommon.Get();
    if (own && common && common->ActiveInHierarchy() && !own->ActiveSelf()) own->SetActive(true);
}

void CameraController::TrackPress() {
    if (Input::PointerPressedThisFrame()) {
        levelState.camera.pressLeftThreshold = false;
        pressOnWorld_ = PressBeganOn(GetNode());
    }
    if (Input::PointerHeld() || Input::PointerReleasedThisFrame()) levelState.camera.pressLeftThreshold = PressIsDrag();
}

void CameraController::Drag() {
    if (!Input::PointerHeld() || !pressOnWorld_) {
        EndDrag();
        return;
    }
    Vec2 pointer = Input::PointerPosition();
    if (!dragging_) {
        // The first held frame only marks where the finger is, so the view never jumps.
        dragging_ = true;
        startPosition = pointer;
        return;
    }
    stopPosition = pointer;
    step = {startPosition.x - stopPosition.x, startPosition.y - stopPosition.y};
    Vec2 view = View();
    SetView({std::clamp(view.x + step.x, -kBounds.x, kBounds.x), std::clamp(view.y + step.y, -kBounds.y, kBounds.y)});
    startPosition = stopPosition;
}

void CameraController::Glide() {
    targetPosition = PresetView(levelState.camera.IDPosition);
    Vec2 view = View();
    Vec2 gap{targetPosition.x - view.x, targetPosition.y - view.y};
    float distance = std::hypot(gap.x, gap.y);
    float reach = kGlideSpeed * platform::Time::state.deltaTime;
    if (distance <= reach) {
        SetView(targetPosition);
        return;
    }
    SetView({view.x + gap.x / distance * reach, view.y + gap.y / distance * reach});
}
