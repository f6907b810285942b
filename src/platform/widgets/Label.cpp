/*
 * Draws a text and keeps the widget's size in step with it. Configure reads the style and derives
 * the pivot from the alignment, and Draw measures through the canvas before drawing. The measured
 * size is written back into width and height, so it is current only after a visible draw.
 */
#include "platform/widgets/Label.hpp"

#include "platform/LoadContext.hpp"
#include "platform/widgets/Hash.hpp"

namespace platform {

void Label::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    text = context.Text(element, "text", text);
    style.font = context.Text(element, "font", style.font);
    style.size = context.Int(element, "size", style.size);
    style.outline = context.Int(element, "outline", style.outline);
    style.outlineColor = context.ColorValue(element, "outlineColor", style.outlineColor);
    wrap = context.Bool(element, "wrap", wrap);
    std::string alignment = context.Text(element, "align", "center");
    if (alignment == "left")
        align = TextAlign::Left;
    else if (alignment == "right")
        align = TextAlign::Right;
    else if (alignment == "center")
        align = TextAlign::Center;
    else
        context.Fail(element, "align", "alignment is left, center or right");
    // Without an explicit pivotX the node's x marks the edge the text is aligned to: left gives 0,
    // right 1, center 0.5.
    if (!element.attribute("pivotX")) pivot.x = align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
}

std::size_t Label::Signature() const {
    return HashValues(Widget::Signature(), text, style.font, style.size, style.outline, style.outlineColor.r, style.outlineColor.g,
                      style.outlineColor.b, style.outlineColor.a, static_cast<int>(align), wrap);
}

void Label::Draw(Canvas& canvas, const DrawState& state) {
    if (text.empty()) return;
    Color tint = color;
    tint.a *= state.alpha;
    if (tint.a <= 0) return;
    // Unwrapped text is measured on every draw, as its box follows the text. Wrapped text keeps
    // its width and is measured only while a side is not positive.
    if (width <= 0 || height <= 0 || !wrap) {
        Vec2 size = canvas.MeasureText(style, text, wrap ? width : 0);
        if (!wrap) width = size.x;
        height = size.y;
    }
    canvas.DrawText(style, text, state.world, wrap ? width : 0, align, pivot, tint, state.clip);
}

}  // namespace platform
