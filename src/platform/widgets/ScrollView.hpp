#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/Widget.hpp"

namespace platform {

class Panel;

/// Drags the content of a clipping panel (the node it sits on, which also carries the Panel):
/// moving the node and the clip offset in opposite directions keeps the window still while the
/// content slides. The content may be pulled a little past its edges and springs back on release.
class ScrollView final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Awake() override;
    void LateUpdate() override;
    bool CatchesInput() const override { return true; }
    bool ContainsPoint(Vec2 screenPoint) const;

    void BeginDrag();
    void Drag(Vec2 delta);
    void EndDrag();
    /// Moves the content by an offset (positive x moves it right), as a drag would.
    void MoveBy(Vec2 delta);
    /// The mouse wheel over the view, in notches: a vertical list follows the wheel as a page
    /// does, a row takes the wheel's turn as a move along it; the content stops at its edges.
    void Wheel(Vec2 notches);
    /// The distance one notch moves the content.
    static constexpr float kWheelStep = 120;

    bool horizontal = true;
    bool vertical = false;
    /// Where the content stood when the scene was built.
    Vec2 restPosition;

private:
    Rect ContentBounds() const;
    Vec2 Overshoot() const;
    const std::vector<const Widget*>& Content() const;

    Panel* panel_ = nullptr;
    bool dragging_ = false;
    mutable std::vector<const Widget*> content_;  ///< the content's widgets, as of contentVersion_
    mutable std::uint64_t contentVersion_ = ~std::uint64_t{0};
};

}  // namespace platform
