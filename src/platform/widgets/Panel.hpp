#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/Screen.hpp"

namespace platform {

/// A drawing group: its depth orders it against other panels (higher draws on top, and catches
/// input first), and with clipping on, its children show only inside its clip rectangle.
class Panel final : public Component {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    /// The clip rectangle in screen space.
    Rect ClipRect() const;

    int depth = 0;
    bool clip = false;
    Vec2 clipSize = Screen::Size();
    Vec2 clipOffset;  ///< centre of the clip rectangle in the panel's own space
};

}  // namespace platform
