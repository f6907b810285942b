#pragma once

#include <cstddef>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace platform {

class Canvas;

/// Everything a widget needs to draw itself this frame.
struct DrawState {
    Affine world;
    float alpha = 1;
    const Rect* clip = nullptr;
};

/// A drawable rectangle on a node: size, pivot, tint and drawing depth. Hit testing asks
/// widgets whether they contain a screen point; only widgets that catch input take part.
class Widget : public Component {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;

    virtual void Draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
    /// True when the widget takes pointer input (buttons, toggles, scroll views, blocking backdrops).
    virtual bool CatchesInput() const { return catchInput; }
    /// A hash of everything that decides how the widget looks (not where: the engine adds that),
    /// so a frame that would look the same as the last one need not be drawn again.
    virtual std::size_t Signature() const;
    /// The point in screen space, relative to this widget's box.
    bool Contains(Vec2 screenPoint) const;
    /// The widget's box in screen space (axis-aligned bounds).
    Rect ScreenBounds() const;

    float width = 0;
    float height = 0;
    Vec2 pivot{0.5f, 0.5f};  ///< 0..1 from the left and the bottom
    Color color;
    int depth = 0;
    bool catchInput = false;
};

}  // namespace platform
