/*
 * Draws a tinted picture, or a filled rectangle when no picture is named. The size and nine-slice
 * margins are settled in Configure, and Draw tries the size again in case there was no canvas
 * then. SetImage changes the picture and its margins later.
 */
#include "platform/widgets/Sprite.hpp"

#include "platform/Engine.hpp"
#include "platform/LoadContext.hpp"
#include "platform/widgets/Hash.hpp"
#include "platform/widgets/SliceTable.hpp"

namespace platform {

void Sprite::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    image = context.Text(element, "image", image);
    sized_ = width > 0 && height > 0;
    slices = SliceTable::Lookup(image);
    // The table gives the defaults, and the element may override a single side.
    slices.left = context.Int(element, "sliceLeft", slices.left);
    slices.top = context.Int(element, "sliceTop", slices.top);
    slices.right = context.Int(element, "sliceRight", slices.right);
    slices.bottom = context.Int(element, "sliceBottom", slices.bottom);
    visible = context.Bool(element, "visible", visible);
    // Measured now rather than at the first drawing, so that a button or a scroll view on the
    // same node knows the picture's size from the start.
    if (Canvas* canvas = Engine::GetCanvas()) FitPicture(*canvas);
}

void Sprite::FitPicture(Canvas& canvas) {
    if (sized_ || image.empty()) return;
    Vec2 size = canvas.ImageSize(image);
    // Each side is filled in by itself: width 100 with no height and a 200x50 picture gives
    // 100x50, so the proportions are not kept.
    if (width <= 0) width = size.x;
    if (height <= 0) height = size.y;
    sized_ = true;
}

// A new field that changes the look must be added here, or its change may not trigger a redraw.
std::size_t Sprite::Signature() const {
    return HashValues(Widget::Signature(), image, visible, slices.left, slices.top, slices.right, slices.bottom);
}

void Sprite::SetImage(const std::string& resourcePath) {
    if (image == resourcePath) return;
    image = resourcePath;
    // Margins set in the element belonged to the old picture, so the table's replace them.
    slices = SliceTable::Lookup(image);
}

void Sprite::Draw(Canvas& canvas, const DrawState& state) {
    if (!visible) return;
    FitPicture(canvas);
    Color tint = color;
    tint.a *= state.alpha;
    if (tint.a <= 0) return;
    if (image.empty())
        canvas.FillRect(state.world, {width, height}, pivot, tint, state.clip);
    else
        canvas.DrawImage(image, state.world, {width, height}, pivot, tint, slices, state.clip);
}

}  // namespace platform
