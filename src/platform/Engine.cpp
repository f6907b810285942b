#include "platform/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Canvas.hpp"
#include "platform/Component.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Guard.hpp"
#include "platform/Input.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Screen.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/Hash.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "platform/widgets/SliceTable.hpp"
#include "platform/widgets/Spin.hpp"
#include "platform/widgets/Sprite.hpp"
#include "platform/widgets/Toggle.hpp"
#include "platform/widgets/TweenOnStart.hpp"

namespace platform {

namespace {
// Every awoken component of the active nodes; whether each is enabled is asked when it runs.
void CollectComponents(Node& node, std::vector<Component*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components())
        if (component->awoken) out.push_back(component.get());
    for (const auto& child : node.Children()) CollectComponents(*child, out);
}
}  // namespace

void Engine::RegisterPlatformComponents() {
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<TweenOnStart>("TweenOnStart");
    ComponentRegistry::Register<Grid>("Grid");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Spin>("Spin");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

void Engine::Initialize() {
    SceneManager::Initialize();
    Tween::ResetStatics();
    Input::ResetStatics();
    Time::ResetStatics();
    SliceTable::ResetStatics();
    // With nothing drawn yet, a new run's first frame is drawn whatever the last run showed.
    StartOver();
}

void Engine::Shutdown() {
    SceneManager::Shutdown();
    Tween::ResetStatics();
    // No pointer into the tree just destroyed is kept.
    StartOver();
}

void Engine::StartOver() {
    Canvas* canvas = state_.canvas;  // the backend's, set once for its window or its offscreen frame
    state_ = {};
    state_.canvas = canvas;
}

bool Engine::Runs(Component* component) {
    if (!component->enabled || component->GetNode().IsDestroyed()) return false;
    // Found on an active node, and no node has been hidden or moved since: still active.
    return Node::TreeVersion() == state_.collectedVersion || component->GetNode().ActiveInHierarchy();
}

void Engine::RunComponents(void (*hook)(Component&)) {
    // The trees are walked again only when they changed since the last walk.
    if (Node::TreeVersion() != state_.collectedVersion) {
        state_.components.clear();
        for (Node* container : {SceneManager::SceneContainer(), SceneManager::KeptContainer()})
            for (const auto& root : container->Children()) CollectComponents(*root, state_.components);
        state_.collectedVersion = Node::TreeVersion();
    }
    // Components created during this pass wait for the next one.
    auto snapshot = state_.components;
    for (Component* component : snapshot) {
        if (!Runs(component)) continue;
        hook(*component);
    }
}

void Engine::RunRoutines() {
    state_.routineNodes.clear();
    std::vector<Node*> stack;
    for (Node* container : {SceneManager::SceneContainer(), SceneManager::KeptContainer()})
        for (const auto& root : container->Children()) stack.push_back(root.get());
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!node->ActiveSelf() || node->IsDestroyed()) continue;
        if (!node->Routines().empty()) state_.routineNodes.emplace_back(node);
        for (const auto& child : node->Children()) stack.push_back(child.get());
    }
    for (auto& ref : state_.routineNodes) {
        Node* node = ref.Get();
        if (!node) continue;
        // Routines started while others run join at the end and run from the next frame.
        size_t count = node->Routines().size();
        // A routine may also stop them all: the list can shrink under the loop.
        for (size_t i = 0; i < count && ref.Get() && i < node->Routines().size(); ++i) {
            try {
                node->Routines()[i].Tick(Time::state.deltaTime, Time::state.unscaledDeltaTime);
            } catch (const std::exception& error) {
                Log::Error("routine on \"{}\" failed: {}", node->Path(), error.what());
            }
        }
        if (ref.Get()) {
            auto& routines = node->Routines();
            routines.erase(std::remove_if(routines.begin(), routines.end(), [](const Routine& r) { return r.Done(); }), routines.end());
        }
    }
}

void Engine::Frame(float deltaSeconds) {
    state_.unpaced = false;
    Time::Advance(deltaSeconds);
    SceneManager::StepAsyncLoad();
    DispatchPointer();
    RunComponents([](Component& c) {
        if (c.started) return;
        c.started = true;
        GuardHook(c, "Start", [&] { c.Start(); });
    });
    RunComponents([](Component& c) {
        if (c.started) GuardHook(c, "Update", [&] { c.Update(); });
    });
    RunRoutines();
    Tween::StepAll(Time::state.deltaTime, Time::state.unscaledDeltaTime);
    RunComponents([](Component& c) {
        if (c.started) GuardHook(c, "LateUpdate", [&] { c.LateUpdate(); });
    });
    SceneManager::FlushDestroys();
    // The frame that puts a scene in place has run none of its components, so none could say
    // whether it counts frames: it is counted, and the next frames are the scene's to judge.
    if (SceneManager::LoadPending()) state_.unpaced = true;
    SceneManager::ApplyPendingLoad();
    Input::EndFrame();
}

void Engine::ApplicationPause(bool paused) {
    RunComponents([](Component&) {});
    auto snapshot = state_.components;
    for (Component* component : snapshot)
        if (Runs(component)) GuardHook(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
}

void Engine::CollectNode(Node& node, int panelDepth, int clip, float alpha, int& order) {
    // A node shrunk to nothing shows nothing and catches nothing (closed panels sit at scale 0).
    if (!node.ActiveSelf() || node.IsDestroyed() || node.scale.x == 0 || node.scale.y == 0) return;
    alpha *= node.alpha;
    if (auto* panel = node.GetComponent<Panel>()) {
        panelDepth = panel->depth;
        if (panel->clip) {
            Rect rect = panel->ClipRect();
            if (clip >= 0) rect = rect.Intersect(state_.clips[static_cast<size_t>(clip)]);
            state_.clips.push_back(rect);
            clip = static_cast<int>(state_.clips.size()) - 1;
        }
    }
    for (const auto& component : node.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->enabled && widget->awoken)
            state_.items.push_back({widget, panelDepth, widget->depth, order++, clip, alpha, 0});
    }
    for (const auto& child : node.Children()) CollectNode(*child, panelDepth, clip, alpha, order);
}

void Engine::Collect() {
    state_.items.clear();
    state_.clips.clear();
    int order = 0;
    for (Node* container : {SceneManager::SceneContainer(), SceneManager::KeptContainer()})
        for (const auto& root : container->Children()) CollectNode(*root, 0, -1, 1, order);
    state_.signature = state_.items.size();
    for (auto& item : state_.items) {
        Affine world = item.widget->GetNode().WorldTransform();
        // Everything that decides how the item looks: its panel's depth (the drawing order) and
        // its whole clip rectangle (a clip may grow on one side only) count as much as its own look.
        Rect clip = item.clip >= 0 ? state_.clips[static_cast<size_t>(item.clip)] : Rect{};
        item.look = HashValues(item.widget->Signature(), world.a, world.b, world.c, world.d, world.tx, world.ty, item.alpha,
                               item.panelDepth, item.clip >= 0, clip.left, clip.bottom, clip.right, clip.top);
        state_.signature = HashValues(state_.signature, item.look);
    }
    std::stable_sort(state_.items.begin(), state_.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
}

bool Engine::OffScreen(const Widget& widget, const DrawState& state) {
    // A widget that has not measured itself yet (text before its first draw) is always drawn.
    if (widget.width <= 0 || widget.height <= 0) return false;
    Rect bounds = widget.ScreenBounds();
    Rect visible = state.clip ? *state.clip : Screen::Area();
    return bounds.Intersect(visible).Empty();
}

bool Engine::RenderIfChanged(Canvas& canvas, Color clear) {
    Collect();
    std::size_t signature = HashValues(state_.signature, clear.r, clear.g, clear.b);
    if (signature == state_.lastSignature && state_.lastSignature != 0) return false;
    DrawCollected(canvas, clear);
    state_.lastSignature = signature;
    return true;
}

void Engine::Render(Canvas& canvas, Color clear) {
    Collect();
    DrawCollected(canvas, clear);
}

DrawState Engine::StateOf(const DrawItem& item) {
    return {item.widget->GetNode().WorldTransform(), item.alpha, item.clip >= 0 ? &state_.clips[static_cast<size_t>(item.clip)] : nullptr};
}

void Engine::DrawOne(Canvas& canvas, const DrawItem& item) {
    DrawState state = StateOf(item);
    if (state.clip && state.clip->Empty()) return;
    if (OffScreen(*item.widget, state)) return;
    try {
        item.widget->Draw(canvas, state);
    } catch (const std::exception& error) {
        Log::Error("drawing \"{}\" failed: {}", item.widget->GetNode().Path(), error.what());
    }
}

void Engine::FindDamage(Canvas& canvas, Color clear) {
    state_.damage.Clear();
    state_.footprints.assign(state_.items.size(), {});
    state_.keptOrders.assign(state_.items.size(), -1);
    state_.changes.clear();
    state_.drawing.clear();
    const Rect screen = Screen::Area();
    bool whole = state_.drawnCanvas != &canvas || !(state_.drawnClear == clear);
    if (whole) state_.damage.Add(screen);
    // An item that looks as it did keeps its pixels, provided the items kept keep their order:
    // one drawn before a kept item it used to follow is redrawn.
    int lastKeptOrder = -1;
    for (size_t i = 0; i < state_.items.size(); ++i) {
        const auto& item = state_.items[i];
        auto old = state_.drawn.find(item.widget);
        bool kept = !whole && old != state_.drawn.end() && old->second.look == item.look && old->second.order > lastKeptOrder;
        Drawn now{item.look, static_cast<int>(i), {}, false};
        if (kept) {
            now.footprint = old->second.footprint;
            lastKeptOrder = old->second.order;
            state_.keptOrders[i] = old->second.order;
        } else {
            canvas.BeginMeasure();
            DrawOne(canvas, item);
            now.footprint = canvas.EndMeasure();
            if (now.footprint.any) state_.changes.push_back({now.footprint.box, true, static_cast<int>(i)});
            if (old != state_.drawn.end() && old->second.footprint.any)
                state_.changes.push_back({old->second.footprint.box, false, old->second.order});
        }
        if (old != state_.drawn.end()) old->second.seen = true;
        state_.footprints[i] = now.footprint;
        state_.drawing[item.widget] = now;
    }
    // What the last frame drew and this one does not draw at all leaves a hole to fill.
    for (const auto& [widget, drawn] : state_.drawn)
        if (!drawn.seen && drawn.footprint.any) state_.changes.push_back({drawn.footprint.box, false, drawn.order});
    DamageChanges();
    HoldInexactDraws();
    std::swap(state_.drawn, state_.drawing);
    state_.drawnCanvas = &canvas;
    state_.drawnClear = clear;
}

void Engine::DamageChanges() {
    for (const auto& change : state_.changes) {
        // A change drawn now is hidden by any opaque draw after it; one drawn in the kept frame
        // only by a draw that kept its pixels and followed it there too (then it hid it there).
        state_.covers.clear();
        for (size_t i = 0; i < state_.items.size(); ++i) {
            const auto& footprint = state_.footprints[i];
            if (!footprint.covers) continue;
            bool above = change.now ? static_cast<int>(i) > change.order : state_.keptOrders[i] > change.order;
            if (above) state_.covers.push_back(footprint.cover);
        }
        state_.damage.AddUncovered(change.box, state_.covers);
    }
}

void Engine::HoldInexactDraws() {
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& footprint : state_.footprints) {
            if (!footprint.any || footprint.exact || !state_.damage.Touches(footprint.box) || state_.damage.Holds(footprint.box)) continue;
            state_.damage.Add(footprint.box);
            grown = true;
        }
    }
}

void Engine::DrawCollected(Canvas& canvas, Color clear) {
    if (!canvas.KeepsFrame()) {
        canvas.BeginFrame(clear);
        for (const auto& item : state_.items) DrawOne(canvas, item);
        canvas.EndFrame();
        return;
    }
    FindDamage(canvas, clear);
    if (state_.damage.Empty()) return;  // the canvas still shows this frame
    canvas.BeginFrame(clear);
    for (const Rect& area : state_.damage.Rects()) {
        canvas.RedrawOnly(&area);
        for (size_t i = 0; i < state_.items.size(); ++i)
            if (state_.footprints[i].any && !state_.footprints[i].box.Intersect(area).Empty()) DrawOne(canvas, state_.items[i]);
    }
    canvas.EndFrame();
}

Widget* Engine::HitTest(Vec2 screen) {
    Collect();
    for (auto it = state_.items.rbegin(); it != state_.items.rend(); ++it) {
        Widget* widget = it->widget;
        if (!widget->CatchesInput()) continue;
        if (it->clip >= 0 && !state_.clips[static_cast<size_t>(it->clip)].Contains(screen)) continue;
        auto* scroll = dynamic_cast<ScrollView*>(widget);
        if (scroll ? scroll->ContainsPoint(screen) : widget->Contains(screen)) return widget;
    }
    return nullptr;
}

Node* Engine::Receiver(Widget* hit) {
    if (!hit) return nullptr;
    for (Node* n = &hit->GetNode(); n && !SceneManager::IsContainer(n); n = n->Parent()) {
        if (auto* button = n->GetComponent<Button>(); button && button->isEnabled) return n;
        if (auto* toggle = n->GetComponent<Toggle>(); toggle && toggle->isEnabled) return n;
        if (n == &hit->GetNode() && hit->catchInput) return nullptr;  // a backdrop swallows the press
    }
    return nullptr;
}

namespace {
ScrollView* ScrollAbove(Widget* hit) {
    if (!hit) return nullptr;
    for (Node* n = &hit->GetNode(); n && !SceneManager::IsContainer(n); n = n->Parent())
        if (auto* scroll = n->GetComponent<ScrollView>(); scroll && scroll->enabled) return scroll;
    return nullptr;
}

// True when a component on the pressed node or above it takes the press back.
bool PressTakenBack(const Node& pressed) {
    for (const Node* n = &pressed; n && !SceneManager::IsContainer(n); n = n->Parent())
        for (const auto& component : n->Components())
            if (component->enabled && component->awoken && component->CancelsPress()) return true;
    return false;
}

// The press stops being a possible click: its button springs back and its release clicks nothing.
void DropPress(NodeRef& pressed) {
    if (Node* node = pressed.Get())
        if (auto* button = node->GetComponent<Button>()) button->Release();
    pressed = {};
}
}  // namespace

void Engine::DispatchPointer() {
    // The wheel scrolls the view under the pointer, unless a panel over it takes the pointer.
    if (Vec2 wheel = Input::WheelThisFrame(); (wheel.x != 0 || wheel.y != 0) && !state_.dragging)
        if (ScrollView* scroll = ScrollAbove(HitTest(Input::PointerPosition()))) scroll->Wheel(wheel);
    if (Input::PointerPressedThisFrame()) {
        Widget* hit = HitTest(Input::PointerPressPosition());
        state_.pressed = Receiver(hit);
        ScrollView* scroll = ScrollAbove(hit);
        state_.scrolling = scroll ? &scroll->GetNode() : nullptr;
        state_.dragging = false;
        state_.lastPointer = Input::PointerPressPosition();
        if (Node* node = state_.pressed.Get())
            if (auto* button = node->GetComponent<Button>()) button->Press();
    }
    Vec2 now = Input::PointerPosition();
    if (Node* scrollNode = state_.scrolling.Get(); scrollNode && (Input::PointerHeld() || Input::PointerReleasedThisFrame())) {
        auto* scroll = scrollNode->GetComponent<ScrollView>();
        Vec2 from = Input::PointerPressPosition();
        if (!state_.dragging && std::hypot(now.x - from.x, now.y - from.y) > kDragThreshold) {
            state_.dragging = true;
            scroll->BeginDrag();
            DropPress(state_.pressed);
        }
        if (state_.dragging) scroll->Drag({now.x - state_.lastPointer.x, now.y - state_.lastPointer.y});
    }
    // Asked every held frame and on the release frame, so a press that became a camera drag
    // never ends as a click, even when the last move and the release come in one frame.
    if (Node* node = state_.pressed.Get(); node && PressTakenBack(*node)) DropPress(state_.pressed);
    state_.lastPointer = now;
    if (!Input::PointerReleasedThisFrame()) return;
    if (state_.dragging)
        if (Node* scrollNode = state_.scrolling.Get()) scrollNode->GetComponent<ScrollView>()->EndDrag();
    Node* target = state_.pressed.Get();
    state_.pressed = {};
    state_.scrolling = {};
    state_.dragging = false;
    if (!target) return;
    auto* button = target->GetComponent<Button>();
    if (button) button->Release();
    if (Receiver(HitTest(now)) != target) return;
    GuardCall("click", *target, [&] {
        if (button)
            button->Click();
        else if (auto* toggle = target->GetComponent<Toggle>())
            toggle->Click();
    });
}

}  // namespace platform
