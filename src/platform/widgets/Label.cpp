/*
 * Reads a text's style from data, and measures and draws it through the canvas. Draw first asks
 * FittedStyle for a size that respects maxWidth, then measures with that same style, so the
 * widget's size matches what is seen. The style field itself is never shrunk, so a shorter text
 * gets its full size back.
 */
#include "platform/widgets/Label.hpp"

#include <algorithm>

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
    maxWidth = context.Float(element, "maxWidth", maxWidth);
    std::string alignment = context.Text(element, "align", "center");
    if (alignment == "left")
        align = TextAlign::Left;
    else if (alignment == "right")
        align = TextAlign::Right;
    else if (alignment == "center")
        align = TextAlign::Center;
    else
        context.Fail(element, "align", "alignment is left, center or right");
    // Comes after Widget::Configure, as it replaces the horizontal pivot unless the data names
    // one.
    if (!element.attribute("pivotX")) pivot.x = align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
}

std::size_t Label::Signature() const {
    // A new field that changes the text's look must be added here. The colour goes in by
    // component, as std::hash has no version for it by default.
    return HashValues(Widget::Signature(), text, style.font, style.size, style.outline, style.outlineColor.r, style.outlineColor.g,
                      style.outlineColor.b, style.outlineColor.a, static_cast<int>(align), wrap, maxWidth);
}

TextStyle Label::FittedStyle(Canvas& canvas) const {
    TextStyle fitted = style;
    if (wrap || maxWidth <= 0) return fitted;
    const int smallest = std::max(1, style.size * 3 / 5);
    // Size 30, 200 wide with maxWidth 150, becomes 22 and is measured again. Taking at least 1 off
    // each time makes the loop end; at the smallest size (18 here) the text may still be too wide.
    for (float wide = canvas.MeasureText(fitted, text, 0).x; wide > maxWidth && fitted.size > smallest;
         wide = canvas.MeasureText(fitted, text, 0).x)
        fitted.size = std::max(smallest, std::min(fitted.size - 1, static_cast<int>(static_cast<float>(fitted.size) * maxWidth / wide)));
    return fitted;
}

void Label::Draw(Canvas& canvas, const DrawState& state) {
    if (text.empty()) return;
    Color tint = color;
    tint.a *= state.alpha;
    if (tint.a <= 0) return;
    const TextStyle drawn = FittedStyle(canvas);
    // Without wrap this holds on every draw, so the size follows a changed text.
    if (width <= 0 || height <= 0 || !wrap) {
        Vec2 size = canvas.MeasureText(drawn, text, wrap ? width : 0);
        if (!wrap) width = size.x;
        height = size.y;
    }
    canvas.DrawText(drawn, text, state.world, wrap ? width : 0, align, pivot, tint, state.clip);
}

}  // namespace platform
