/*
 * Pans and zooms a world by moving and scaling its node. Each update first starts or ends gestures
 * from the mouse buttons, then turns the pointer's offset from mouseOrigin into a pan step, a zoom
 * step or both. Either step ends in Place, which writes scale and position as a pair. The view is
 * not stored but worked out again from the node, so the two have to stay in step.
 */
#include "level/CameraDragZoom.hpp"

#include <algorithm>

#include "common/DialogAbs.hpp"
#include "level/CameraController.hpp"
#include "platform/Input.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Screen.hpp"

using platform::Input;
using platform::Vec2;

namespace {
constexpr Vec2 kScreen = platform::Screen::Size();
constexpr float kPixelsPerUnit = 100;
constexpr int kPanButton = 0;
constexpr int kZoomButtons[] = {1, 2};
}  // namespace

void CameraDragZoom::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    Component::Configure(element, context);
    panSpeed = context.Float(element, "panSpeed", panSpeed);
    zoomSpeed = context.Float(element, "zoomSpeed", zoomSpeed);
    minZoom = context.Float(element, "minZoom", minZoom);
    maxZoom = context.Float(element, "maxZoom", maxZoom);
    // ZoomBy divides by minZoom and Place by way of View divides by the zoom, so 0 must not get
    // through.
    if (minZoom <= 0) context.Fail(element, "minZoom", "the zoom must stay above 0");
    if (maxZoom < minZoom) context.Fail(element, "maxZoom", "the largest zoom is below the smallest");
}

void CameraDragZoom::Update() {
    if (DialogAbs::state.isViewPoppup) {
        // A button still held when the panel closes does nothing more: Begin needs a fresh press
        // to start a gesture.
        isPanning = isZooming = false;
        return;
    }
    Begin();
    End();
    Vec2 offset = ViewportOffset();
    if (isPanning) Pan(offset);
    if (isZooming) ZoomBy(offset.y);
}

bool CameraDragZoom::CancelsPress() const { return CameraController::PressIsDrag(); }

Vec2 CameraDragZoom::View() const {
    float zoom = Zoom();
    return {-GetNode().position.x / zoom, -GetNode().position.y / zoom};
}

float CameraDragZoom::Zoom() const { return GetNode().scale.x; }

void CameraDragZoom::Begin() {
    if (Input::GetMouseButtonDown(kPanButton) && CameraController::PressBeganOn(GetNode())) {
        isPanning = true;
        mouseOrigin = Input::PointerPosition();
    }
    for (int button : kZoomButtons) {
        if (!Input::GetMouseButtonDown(button)) continue;
        isZooming = true;
        mouseOrigin = Input::PointerPosition();
    }
}

void CameraDragZoom::End() {
    if (Input::GetMouseButtonUp(kPanButton)) isPanning = false;
    // Zooming lasts while any zoom button is held, so letting go of the one that started it ends it.
    bool zoomHeld = std::any_of(std::begin(kZoomButtons), std::end(kZoomButtons), [](int b) { return Input::GetMouseButton(b); });
    if (isZooming && !zoomHeld) isZooming = false;
}

// The pointer's offset from where the gesture began, in screens (1 = the whole width or height).
Vec2 CameraDragZoom::ViewportOffset() const {
    Vec2 pointer = Input::PointerPosition();
    return {(pointer.x - mouseOrigin.x) / kScreen.x, (pointer.y - mouseOrigin.y) / kScreen.y};
}

void CameraDragZoom::Pan(Vec2 offset) {
    Vec2 view = View();
    // With panSpeed -1, a pointer 0.1 screens to the right gives 0.1 * -1 * 100, so the view
    // slides 10 pixels left on each frame.
    view.x = std::clamp(view.x + offset.x * panSpeed * kPixelsPerUnit, -kBounds.x, kBounds.x);
    view.y = std::clamp(view.y + offset.y * panSpeed * kPixelsPerUnit, -kBounds.y, kBounds.y);
    Place(view, Zoom());
}

void CameraDragZoom::ZoomBy(float offsetY) {
    // The viewer moves along its line of sight; the world is drawn larger as it comes closer.
    float distance = kBaseDistance / Zoom() - offsetY * zoomSpeed;
    // The limits swap ends as distances: zoom 2 is the nearest at 5, zoom 1 the farthest at 10.
    // From zoom 1, an offset of 0.25 with zoomSpeed 4 gives distance 9 and zoom 1.11.
    distance = std::clamp(distance, kBaseDistance / maxZoom, kBaseDistance / minZoom);
    Place(View(), kBaseDistance / distance);
}

void CameraDragZoom::Place(Vec2 view, float zoom) {
    GetNode().scale = {zoom, zoom};
    // The position is in the parent's pixels, so the view point is scaled before it is negated;
    // View divides by the zoom to undo this.
    GetNode().position.x = -view.x * zoom;
    GetNode().position.y = -view.y * zoom;
}
