/*
 * Reads the box, tint and depth shared by drawable components and does the geometry for them. The
 * box is laid out around the node's origin by the pivot; Contains brings a screen point into that
 * local space, while ScreenBounds takes the box's corners out to the screen.
 */
#include "platform/widgets/Widget.hpp"

#include <algorithm>

#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Hash.hpp"

namespace platform {

void Widget::Configure(const pugi::xml_node& element, const LoadContext& context) {
    width = context.Float(element, "width", width);
    height = context.Float(element, "height", height);
    pivot.x = context.Float(element, "pivotX", pivot.x);
    pivot.y = context.Float(element, "pivotY", pivot.y);
    color = context.ColorValue(element, "color", color);
    // Read after the colour, so that an explicit opacity wins over the alpha that came with it.
    color.a = context.Float(element, "opacity", color.a);
    depth = context.Int(element, "depth", depth);
    catchInput = context.Bool(element, "collider", catchInput);
}

std::size_t Widget::Signature() const { return HashValues(width, height, pivot.x, pivot.y, color.r, color.g, color.b, color.a, depth); }

bool Widget::Contains(Vec2 screenPoint) const {
    // A box without area (no size yet, or a node scaled to nothing, which some panels use to hide)
    // holds no point: the inverse of a flat transform would put every point at its centre.
    Affine world = GetNode().WorldTransform();
    if (width <= 0 || height <= 0 || world.a * world.d - world.b * world.c == 0) return false;
    Vec2 local = world.Inverse(screenPoint);
    // The origin sits at the pivot: width 100 with pivot.x 0.25 runs from -25 to 75.
    float left = -pivot.x * width, bottom = -pivot.y * height;
    return local.x >= left && local.x <= left + width && local.y >= bottom && local.y <= bottom + height;
}

Rect Widget::ScreenBounds() const {
    Affine world = GetNode().WorldTransform();
    float left = -pivot.x * width, bottom = -pivot.y * height;
    // All four corners are needed, because under rotation any of them can be the outermost.
    Vec2 corners[4] = {world.Apply({left, bottom}), world.Apply({left + width, bottom}), world.Apply({left, bottom + height}),
                       world.Apply({left + width, bottom + height})};
    // Starts from a real corner, since a zero rectangle would stretch the bounds to the screen
    // origin.
    Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (auto& c : corners) {
        r.left = std::min(r.left, c.x);
        r.right = std::max(r.right, c.x);
        r.bottom = std::min(r.bottom, c.y);
        r.top = std::max(r.top, c.y);
    }
    return r;
}

}  // namespace platform
