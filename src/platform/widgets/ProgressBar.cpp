/*
 * Draws a bar as two sliced pictures, the track first and the fill over it, both with the same
 * tint and clip. The fill's width comes from value at draw time.
 */
#include "platform/widgets/ProgressBar.hpp"

#include <algorithm>

#include "platform/LoadContext.hpp"
#include "platform/widgets/Hash.hpp"
#include "platform/widgets/SliceTable.hpp"

namespace platform {

void ProgressBar::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    track = context.Text(element, "track", track);
    fill = context.Text(element, "fill", fill);
    value = context.Float(element, "value", value);
    inset = context.Float(element, "inset", inset);
}

std::size_t ProgressBar::Signature() const { return HashValues(Widget::Signature(), track, fill, value, inset); }

void ProgressBar::Draw(Canvas& canvas, const DrawState& state) {
    Color tint = color;
    tint.a *= state.alpha;
    if (!track.empty()) canvas.DrawImage(track, state.world, {width, height}, pivot, tint, SliceTable::Lookup(track), state.clip);
    float v = std::clamp(value, 0.0f, 1.0f);
    // With width 200, inset 4 and value 0.5 the fill is 96 wide. Under 1 nothing is drawn, which
    // also covers a track narrower than its two insets.
    float inner = (width - 2 * inset) * v;
    if (fill.empty() || inner < 1) return;
    // The fill grows from the track's left edge.
    float left = -pivot.x * width + inset;
    // The pivot is undone here, so the fill can be drawn from its own corner with pivot 0, 0.
    float bottom = -pivot.y * height + inset;
    Affine at = state.world * Affine::Make({left, bottom, 0}, {1, 1}, 0);
    canvas.DrawImage(fill, at, {inner, height - 2 * inset}, {0, 0}, tint, SliceTable::Lookup(fill), state.clip);
}

}  // namespace platform
