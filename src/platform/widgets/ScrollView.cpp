#include "platform/widgets/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Panel.hpp"

namespace platform {

void ScrollView::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    std::string movement = context.Text(element, "movement", "horizontal");
    // A value other than these two words turns both directions on.
    horizontal = movement != "vertical";
    vertical = movement != "horizontal";
}

void ScrollView::Awake() {
    // Without a Panel on this node there are no edges: Overshoot returns zero, drags are unlimited
    // and nothing springs back.
    panel_ = GetNode().GetComponent<Panel>();
    restPosition = {GetNode().position.x, GetNode().position.y};
}

bool ScrollView::ContainsPoint(Vec2 screenPoint) const { return panel_ ? panel_->ClipRect().Contains(screenPoint) : Contains(screenPoint); }

namespace {
// The widgets inside the content (active nodes, the scroll view itself left out).
void CollectContent(const Node& node, std::vector<const Widget*>& content) {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && !dynamic_cast<const ScrollView*>(widget)) content.push_back(widget);
    }
    for (const auto& child : node.Children()) CollectContent(*child, content);
}
}  // namespace

const std::vector<const Widget*>& ScrollView::Content() const {
    // The content's widgets are found again only when some node was added, removed or switched:
    // the spring back asks for the content's bounds every frame.
    if (contentVersion_ != Node::TreeVersion()) {
        content_.clear();
        for (const auto& child : GetNode().Children()) CollectContent(*child, content_);
        contentVersion_ = Node::TreeVersion();
    }
    return content_;
}

Rect ScrollView::ContentBounds() const {
    Rect bounds;
    bool any = false;
    for (const Widget* widget : Content()) {
        if (widget->width <= 0) continue;
        Affine toPanel;
        for (const Node* node = &widget->GetNode(); node && node != &GetNode(); node = node->Parent())
            toPanel = node->LocalTransform() * toPanel;
        float left = -widget->pivot.x * widget->width, bottom = -widget->pivot.y * widget->height;
        for (Vec2 corner : {Vec2{left, bottom}, Vec2{left + widget->width, bottom + widget->height}}) {
            Vec2 p = toPanel.Apply(corner);
            if (!any) bounds = {p.x, p.y, p.x, p.y};
            any = true;
            bounds.left = std::min(bounds.left, p.x);
            bounds.right = std::max(bounds.right, p.x);
            bounds.bottom = std::min(bounds.bottom, p.y);
            bounds.top = std::max(bounds.top, p.y);
        }
    }
    return bounds;
}

// How far the window stands past the content's edges, in the panel's own space.
Vec2 ScrollView::Overshoot() const {
    if (!panel_) return {};
    Rect content = ContentBounds();
    Vec2 half{panel_->clipSize.x / 2, panel_->clipSize.y / 2};
    Vec2 result;
    // Content smaller than the window rests at its start: a row at its left edge, a column at its top.
    auto axis = [](float low, float high, float contentLow, float contentHigh, bool startsHigh) {
        // The result is what must be added to the window to bring it back. A window from -100 to
        // 100 over content from -50 to 250 gives 50: the content was pulled 50 too far right. This
        // case comes first, since a window larger than the content would always be past some edge.
        if (high - low >= contentHigh - contentLow) return startsHigh ? contentHigh - high : contentLow - low;
        if (low < contentLow) return contentLow - low;
        if (high > contentHigh) return contentHigh - high;
        return 0.0f;
    };
    if (horizontal) result.x = axis(panel_->clipOffset.x - half.x, panel_->clipOffset.x + half.x, content.left, content.right, false);
    if (vertical) result.y = axis(panel_->clipOffset.y - half.y, panel_->clipOffset.y + half.y, content.bottom, content.top, true);
    return result;
}

void ScrollView::MoveBy(Vec2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    GetNode().position.x += delta.x;
    GetNode().position.y += delta.y;
    if (panel_) {
        panel_->clipOffset.x -= delta.x;
        panel_->clipOffset.y -= delta.y;
    }
}

void ScrollView::Wheel(Vec2 notches) {
    // Turning the wheel towards the player shows what lies below (a list) or to the right (a row).
    Vec2 delta;
    if (vertical) delta.y = -notches.y * kWheelStep;
    if (horizontal) delta.x = (vertical ? -notches.x : notches.y - notches.x) * kWheelStep;
    MoveBy(delta);
    Vec2 over = Overshoot();
    MoveBy({-over.x, -over.y});
}

void ScrollView::BeginDrag() { dragging_ = true; }

void ScrollView::Drag(Vec2 delta) {
    // Past an edge the content follows the finger at half speed, so the edge is felt.
    Vec2 over = Overshoot();
    // Only movement further out is halved. With over.x at 30, a delta of 10 moves 5, while -10
    // moves the full 10 back.
    if ((over.x > 0 && delta.x > 0) || (over.x < 0 && delta.x < 0)) delta.x *= 0.5f;
    if ((over.y > 0 && delta.y > 0) || (over.y < 0 && delta.y < 0)) delta.y *= 0.5f;
    MoveBy(delta);
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::LateUpdate() {
    if (dragging_ || !panel_) return;
    Vec2 over = Overshoot();
    if (over.x == 0 && over.y == 0) return;
    // Spring back: close most of the gap each frame, snap when it is small.
    float k = 1 - std::exp(-12.0f * Time::state.unscaledDeltaTime);
    Vec2 step{std::abs(over.x) < 0.5f ? over.x : over.x * k, std::abs(over.y) < 0.5f ? over.y : over.y * k};
    MoveBy({-step.x, -step.y});
}

}  // namespace platform
