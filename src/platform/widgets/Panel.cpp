/*
 * Holds a panel's depth and clip settings, and converts the clip rectangle from the panel's own
 * space to the screen.
 */
#include "platform/widgets/Panel.hpp"

#include <algorithm>

#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"

namespace platform {

void Panel::Configure(const pugi::xml_node& element, const LoadContext& context) {
    depth = context.Int(element, "depth", depth);
    clip = context.Bool(element, "clip", clip);
    clipSize.x = context.Float(element, "clipWidth", clipSize.x);
    clipSize.y = context.Float(element, "clipHeight", clipSize.y);
    clipOffset.x = context.Float(element, "clipX", clipOffset.x);
    clipOffset.y = context.Float(element, "clipY", clipOffset.y);
}

Rect Panel::ClipRect() const {
    Affine world = GetNode().WorldTransform();
    // Two opposite corners are enough to span the box. The default 1280 x 720 with no offset gives
    // (-640, -360) and (640, 360); min and max below restore their order when a negative scale
    // swaps them.
    Vec2 a = world.Apply({clipOffset.x - clipSize.x / 2, clipOffset.y - clipSize.y / 2});
    Vec2 b = world.Apply({clipOffset.x + clipSize.x / 2, clipOffset.y + clipSize.y / 2});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace platform
