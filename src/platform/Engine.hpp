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
        lastSignature_ = 0;
        drawnCanvas_ = nullptr;
    }
    /// A component that counts frames rather than seconds (the loading overlay's hold) asks for the
    /// next frame at once: the window runner then does not wait out an unchanged frame. Holds until
    /// the next Frame starts.
    static void RequestUnpacedFrame() { unpaced_ = true; }
    static bool UnpacedFrameRequested() { return unpaced_; }
    /// Tells every component that the application lost (paused) or regained focus.
    static void ApplicationPause(bool paused);

    /// The topmost widget that catches input at a screen point, or nullptr.
    static Widget* HitTest(Vec2 screen);
    /// The node whose enabled button or toggle takes a press that landed on a widget (nullptr for
    /// none, or for a backdrop that swallows it).
    static Node* Receiver(Widget* hit);
    /// The canvas used for measuring text and pictures (set by the backend).
    static Canvas* GetCanvas() { return canvas_; }
    static void SetCanvas(Canvas* canvas) { canvas_ = canvas; }

private:
    struct DrawItem {
        Widget* widget;
        int panelDepth;
        int depth;
        int order;
        int clip;  ///< index into clips_, -1 for none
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
    static void Collect();
    /// Draws the widgets the last Collect found.
    static void DrawCollected(Canvas& canvas, Color clear);
    /// On a canvas that keeps its frame: the areas whose look changed since the frame it holds
    /// (nothing when nothing changed), and each item's footprint in footprints_.
    static void FindDamage(Canvas& canvas, Color clear);
    /// Grows the damage until every draw that a cut would change lies wholly inside it or outside it.
    static void HoldInexactDraws();
    static void DrawOne(Canvas& canvas, const DrawItem& item);
    static struct DrawState StateOf(const DrawItem& item);
    static bool OffScreen(const Widget& widget, const struct DrawState& state);
    static void CollectNode(class Node& node, int panelDepth, int clip, float alpha, int& order);
    static void DispatchPointer();
    static void RunComponents(void (*hook)(Component&));
    static bool Runs(Component* component);
    static void RunRoutines();

    static inline Canvas* canvas_ = nullptr;
    static inline std::vector<DrawItem> items_;
    static inline std::vector<Rect> clips_;
    static inline std::size_t signature_ = 0;
    static inline std::size_t lastSignature_ = 0;
    static inline std::unordered_map<const Widget*, Drawn> drawn_;
    static inline std::unordered_map<const Widget*, Drawn> drawing_;
    static inline std::vector<Canvas::Footprint> footprints_;
    static inline DamageArea damage_;
    static inline const Canvas* drawnCanvas_ = nullptr;  ///< the canvas whose frame drawn_ describes
    static inline Color drawnClear_;
    static inline std::vector<Component*> components_;
    static inline std::uint64_t collectedVersion_ = ~std::uint64_t{0};  ///< the tree version components_ was found at
    static inline std::vector<NodeRef> routineNodes_;
    static inline NodeRef pressed_;
    static inline NodeRef scrolling_;
    static inline bool dragging_ = false;
    static inline bool unpaced_ = false;
    static inline Vec2 lastPointer_;
};

}  // namespace platform
