/*
 * Moves the farm panel in two ways: by a glide that Move sets up and Update runs frame by frame,
 * or by the player's drag. A running glide comes first, and Drag is reached only when no steps are
 * left. Each press is judged where it begins and along its path, which decides whether it may drag
 * the panel and what CancelsPress answers.
 */
#include "farm/CameraControllerScript.hpp"

#include <algorithm>
#include <cmath>

#include "common/DialogAbs.hpp"
#include "farm/FarmState.hpp"
#include "farm/PlantControlScript.hpp"
#include "level/CameraController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"

using platform::Input;
using platform::Node;
using platform::Vec2;

namespace {
CameraControllerScript* instance = nullptr;
}

CameraControllerScript* CameraControllerScript::Instance() { return instance; }

void CameraControllerScript::Awake() { instance = this; }

void CameraControllerScript::OnDestroy() {
    // A newer instance may already have put itself here in Awake; the one going away must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void CameraControllerScript::Start() {
    startPosition = stopPosition = Input::PointerPosition();
    curStep = maxStep = 0;
    common = Node::FindByName("CommonObject");
    audiocontroll = Node::FindByName("AudioControl");
    panelPlant = GetNode().FindRequired("PanelPlant");
}

void CameraControllerScript::Update() {
    Node& panel = GetNode();
    if (platform::SceneManager::IsLoading()) {
        panel.position = {};
        return;
    }
    if (Input::PointerPressedThisFrame()) {
        dragged_ = false;
        pressOnWorld_ = CameraController::PressBeganOn(panel);
    }
    // Tested before the returns below, so a press is marked as a drag even while a guide or a
    // glide keeps the panel from following. The mark stays until the next press, so it still holds
    // when the pointer is released.
    if (Input::PointerHeld() && CameraController::IsDragGesture(Input::PointerPressPosition(), Input::PointerPosition())) dragged_ = true;
    if (levelState.isGuide || levelState.isEndGame) return;
    // The glide is counted in frames, not seconds: a maxStep of 10 takes ten updates.
    if (curStep < maxStep) {
        ++curStep;
        bool last = curStep == maxStep;
        // The last step lands exactly, whatever the rounding of the steps before.
        panel.position.x = last ? stop.x : panel.position.x + step.x;
        panel.position.y = last ? stop.y : panel.position.y + step.y;
        if (Node* plots = panelPlant.Get()) {
            plots->position.x = last ? pstop.x : plots->position.x + pstep.x;
            plots->position.y = last ? pstop.y : plots->position.y + pstep.y;
        }
        return;
    }
    Drag();
}

bool CameraControllerScript::MayDrag() const {
    const CommonObjectScript* level = CommonObjectScript::Instance();
    bool panelOpen = level && (level->isOpenStorage || level->isOpennew);
    return farmState.breedSelected == -1 && !panelOpen && !DialogAbs::state.isViewPoppup && platform::Time::state.timeScale > 0;
}

void CameraControllerScript::Drag() {
    if (!Input::PointerHeld() || !pressOnWorld_ || !MayDrag()) {
        // Forgetting the drag makes the next allowed frame take a new start point; otherwise the
        // panel would jump by all the pointer travelled in between.
        dragging_ = false;
        return;
    }
    Vec2 pointer = Input::PointerPosition();
    if (!dragging_) {
        dragging_ = true;
        startPosition = pointer;
        return;
    }
    stopPosition = pointer;
    Vec2 delta{stopPosition.x - startPosition.x, stopPosition.y - startPosition.y};
    // A resting finger trembles by a pixel or so; that must not shake the farm.
    if (std::abs(delta.x) < kJitter && std::abs(delta.y) < kJitter) return;
    Node& panel = GetNode();
    // Ten pixels of pointer travel shift the panel by 13; from 145 the same move stops at 150.
    panel.position.x = std::clamp(panel.position.x + delta.x * kDragFactor, -kBound, kBound);
    panel.position.y = std::clamp(panel.position.y + delta.y * kDragFactor, -kBound, kBound);
    // Reached only by moves that count. During jitter the start point stays, so a slow move of one
    // pixel a frame adds up until it passes the threshold.
    startPosition = stopPosition;
}

void CameraControllerScript::LateUpdate() {
    // The level frame and the sound player's dialogs stay where they are: the frame's plaques and
    // buttons touch the screen's edges, so any drift with the farm would cut them off.
    if (Node* frame = common.Get()) frame->position = {};
    if (Node* audio = audiocontroll.Get()) audio->position = {};
}

void CameraControllerScript::Move(float stopX, float stopY, int maxSteps) {
    if (maxSteps < 1) return;
    Node& panel = GetNode();
    start = {panel.position.x, panel.position.y};
    stop = {stopX, stopY};
    const auto steps = static_cast<float>(maxSteps);
    // Going from x 100 to 0 in 10 steps gives -10 a frame.
    step = {(stop.x - start.x) / steps, (stop.y - start.y) / steps};
    Node* plots = panelPlant.Get();
    pstart = plots ? Vec2{plots->position.x, plots->position.y} : Vec2{};
    pstop = {};
    pstep = {(pstop.x - pstart.x) / steps, (pstop.y - pstart.y) / steps};
    // Resetting the counter starts the glide; a call during a running glide begins a new one from
    // where the panel stands now.
    curStep = 0;
    maxStep = maxSteps;
}
