#pragma once

#include <string>

#include "platform/Canvas.hpp"
#include "platform/widgets/Widget.hpp"

namespace platform {

/// A line (or, with wrap, a block) of shaped text.
class Label final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Draw(Canvas& canvas, const DrawState& state) override;
    std::size_t Signature() const override;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value; }

    std::string text;
    TextStyle style;
    TextAlign align = TextAlign::Center;
    bool wrap = false;  ///< wraps at width
    /// A line wider than this is drawn in a smaller size until it fits, down to 60 % of the size
    /// (0: no limit). Lines only: a wrapping label wraps instead.
    float maxWidth = 0;

private:
    TextStyle FittedStyle(Canvas& canvas) const;
};

}  // namespace platform
