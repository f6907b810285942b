#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.hpp"
#include "platform/DamageArea.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {

class Node;
class Component;
class Widget;

/// Everything the frame loop keeps between frames. The canvas comes first: the backend sets it,
/// and a new run (Initialize) keeps it while everything else starts over (StartOver).
struct EngineState {
    /// A widget to draw this frame, with what it is drawn under.
    struct DrawItem {
        Widget* widget;
        int panelDepth;
        int depth;
        int order;
        int clip;  ///< index into clips, -1 for none
        float alpha;
        std::size_t look;  ///< everything that decides how the item looks, where it is included
    };
    /// What the last frame drew for a widget, kept to find what the next frame changes.
    struct Drawn {
        std::size_t look = 0;
        int order = 0;  ///< its place in the last frame's drawing order
        Canvas::Footprint footprint;
        bool seen = false;  ///< found again while the next frame's damage is worked out
    };
    /// A place whose pixels a frame changes: where an item is drawn now (`now`) or was drawn in the
    /// frame kept (`order` is then its place in that frame's order).
    struct Change {
        Rect box;
        bool now = true;
        int order = 0;
    };
    Canvas* canvas = nullptr;
    std::vector<DrawItem> items;
    std::vector<Rect> clips;
    std::size_t signature = 0;
    std::size_t lastSignature = 0;
    std::unordered_map<const Widget*, Drawn> drawn;
    std::unordered_map<const Widget*, Drawn> drawing;
    std::vector<Canvas::Footprint> footprints;
    std::vector<int> keptOrders;  ///< for each item, its place in the kept frame's order when it kept its pixels; -1 otherwise
    std::vector<Change> changes;
    std::vector<Rect> covers;
    DamageArea damage;
    const Canvas* drawnCanvas = nullptr;  ///< the canvas whose frame drawn describes
    Color drawnClear;
    std::vector<Component*> components;
    std::uint64_t collectedVersion = ~std::uint64_t{0};  ///< the tree version components was found at
    std::vector<NodeRef> routineNodes;
    NodeRef pressed;
    NodeRef scrolling;
    bool dragging = false;
    bool unpaced = false;
    Vec2 lastPointer;
};

/// The frame loop over the scene tree. One frame: scene loading, input, start hooks, update,
/// routines, tweens, late update, deferred destroys; Render draws the tree on a canvas.
/// No exception from game code crosses a frame: it is logged and the frame goes on.
class Engine final {
public:
    /// How far (logical pixels) a press may wander from where it began and still be a tap.
    static constexpr float kDragThreshold = 10.0f;

    static void Initialize();
    static void Shutdown();
    static void RegisterPlatformComponents();

    static void Frame(float deltaSeconds);
    static void Render(Canvas& canvas, Color clear = {0.08f, 0.1f, 0.14f, 1});
    /// Draws only when the frame would look different from the last one drawn (or a redraw was
    /// asked for); returns whether it drew, so the caller presents only then.
    static bool RenderIfChanged(Canvas& canvas, Color clear = {0.08f, 0.1f, 0.14f, 1});
    /// The next RenderIfChanged draws whatever happens (the window was exposed or resized).
    static void ForceRedraw() {
        state_.lastSignature = 0;
        state_.drawnCanvas = nullptr;
    }
    /// A component that counts frames rather than seconds (the loading overlay's hold) asks for the
    /// next frame at once: the window runner then does not wait out an unchanged frame. Holds until
    /// the next Frame starts.
    static void RequestUnpacedFrame() { state_.unpaced = true; }
    static bool UnpacedFrameRequested() { return state_.unpaced; }
    /// Tells every component that the application lost (paused) or regained focus.
    static void ApplicationPause(bool paused);

    /// The topmost widget that catches input at a screen point, or nullptr.
    static Widget* HitTest(Vec2 screen);
    /// The node whose enabled button or toggle takes a press that landed on a widget (nullptr for
    /// none, or for a backdrop that swallows it).
    static Node* Receiver(Widget* hit);
    /// The canvas used for measuring text and pictures (set by the backend).
    static Canvas* GetCanvas() { return state_.canvas; }
    static void SetCanvas(Canvas* canvas) { state_.canvas = canvas; }

private:
    using DrawItem = EngineState::DrawItem;
    using Drawn = EngineState::Drawn;
    /// Everything but the backend's canvas back to its start.
    static void StartOver();
    static void Collect();
    /// Draws the widgets the last Collect found.
    static void DrawCollected(Canvas& canvas, Color clear);
    /// On a canvas that keeps its frame: the areas whose look changed since the frame it holds
    /// (nothing when nothing changed), and each item's footprint in state_.footprints.
    static void FindDamage(Canvas& canvas, Color clear);
    /// Grows the damage until every draw that a cut would change lies wholly inside it or outside it.
    static void HoldInexactDraws();
    /// Adds each change to the damage but for what opaque draws above it hide in both frames.
    static void DamageChanges();
    static void DrawOne(Canvas& canvas, const DrawItem& item);
    static struct DrawState StateOf(const DrawItem& item);
    static bool OffScreen(const Widget& widget, const struct DrawState& state);
    static void CollectNode(class Node& node, int panelDepth, int clip, float alpha, int& order);
    static void DispatchPointer();
    static void RunComponents(void (*hook)(Component&));
    static bool Runs(Component* component);
    static void RunRoutines();

    static inline EngineState state_;
};

}  // namespace platform
