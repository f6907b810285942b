#include "support/LayoutAudit.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Screen.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"

namespace testsupport {

namespace {

// Anti-aliased glyph edges and rounded frame corners: a pixel or two is not a fault a player sees.
constexpr float kSlack = 2;

struct Drawn {
    const platform::Widget* widget;
    int panelDepth;
    int depth;
    int order;
    float alpha;
};

void Collect(const platform::Node& node, int panelDepth, float alpha, int& order, std::vector<Drawn>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed() || node.scale.x == 0 || node.scale.y == 0) return;
    alpha *= node.alpha;
    if (auto* panel = node.GetComponent<platform::Panel>()) panelDepth = panel->depth;
    for (const auto& component : node.Components())
        if (auto* widget = dynamic_cast<const platform::Widget*>(component.get()); widget && widget->enabled && widget->awoken)
            out.push_back({widget, panelDepth, widget->depth, order++, alpha});
    for (const auto& child : node.Children()) Collect(*child, panelDepth, alpha, order, out);
}

std::vector<Drawn> DrawOrder() {
    std::vector<Drawn> items;
    int order = 0;
    for (platform::Node* container : {platform::SceneManager::SceneContainer(), platform::SceneManager::KeptContainer()})
        for (const auto& root : container->Children()) Collect(*root, 0, 1, order, items);
    std::stable_sort(items.begin(), items.end(), [](const Drawn& a, const Drawn& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    return items;
}

const platform::Sprite* ShownPicture(const platform::Node& node) {
    auto* sprite = node.GetComponent<platform::Sprite>();
    if (!sprite || !sprite->visible || sprite->image.empty() || sprite->color.a <= 0 || !sprite->enabled) return nullptr;
    return sprite;
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack && inner.bottom >= outer.bottom - kSlack &&
           inner.top <= outer.top + kSlack;
}

bool Holds(const platform::Node& node, platform::Vec2 anchor) {
    const platform::Sprite* picture = ShownPicture(node);
    return picture && picture->ScreenBounds().Contains(anchor);
}

/// The picture the text is written on: the nearest enclosing node whose picture holds its anchor,
/// or, where a dialog lays its board beside its texts rather than above them, the last picture
/// before them among the children of that enclosing node (the one drawn just beneath the text).
const platform::Node* BoxOf(const platform::Node& labelNode) {
    const platform::Vec2 anchor = labelNode.WorldPosition();
    const platform::Node* branch = &labelNode;
    for (const platform::Node* node = labelNode.Parent(); node; branch = node, node = node->Parent()) {
        if (Holds(*node, anchor)) return node;
        const platform::Node* beneath = nullptr;
        for (const auto& child : node->Children()) {
            if (child.get() == branch) break;
            if (child->ActiveSelf() && !child->IsDestroyed() && child->scale.x != 0 && Holds(*child, anchor)) beneath = child.get();
        }
        if (beneath) return beneath;
    }
    return nullptr;
}

/// A text wholly off the screen (a dialog slid out of view) is nothing the player reads.
bool OnScreen(const platform::Label& label) {
    const platform::Rect text = label.ScreenBounds();
    return text.right > -platform::Screen::kHalfWidth && text.left < platform::Screen::kHalfWidth &&
           text.top > -platform::Screen::kHalfHeight && text.bottom < platform::Screen::kHalfHeight;
}

bool Below(const platform::Node& node, const platform::Node& ancestor) {
    for (const platform::Node* up = node.Parent(); up; up = up->Parent())
        if (up == &ancestor) return true;
    return false;
}

std::string Describe(const platform::Label& label) { return "\"" + label.text + "\" at " + label.GetNode().Path(); }

/// Where text may go on a picture: a framed panel keeps its side borders clear and a button the
/// rounded ends of its face. Either is about a third of the picture's slice margin (the rest is the
/// corner's curve). Heights are not narrowed: a line's box holds the font's whole ascent and
/// descent, more than its letters.
platform::Rect WritableArea(const platform::Sprite& picture) {
    platform::Rect area = picture.ScreenBounds();
    const float across = std::abs(picture.GetNode().WorldTransform().ScaleX()) / 3;
    area.left += static_cast<float>(picture.slices.left) * across;
    area.right -= static_cast<float>(picture.slices.right) * across;
    return area;
}

void CheckInsideBox(const platform::Label& label, const platform::Node& box, std::vector<std::string>& faults) {
    const platform::Rect text = label.ScreenBounds();
    const platform::Rect frame = WritableArea(*ShownPicture(box));
    if (Inside(text, frame)) return;
    std::ostringstream line;
    line << Describe(label) << " runs out of " << box.Path() << " (text " << text.left << ".." << text.right << " x " << text.bottom << ".."
         << text.top << ", box " << frame.left << ".." << frame.right << " x " << frame.bottom << ".." << frame.top << ")";
    faults.push_back(line.str());
}

float Width(const platform::Rect& r) { return r.right - r.left; }

/// An icon set beside a text (its sibling, or a child of the text's node) and narrower than it: if
/// they touch, the icon hides a letter even when drawn first. A picture behind the whole text, or a
/// count written on a picture, is part of the design.
bool IconBeside(const platform::Node& icon, const platform::Rect& iconBounds, const platform::Label& label) {
    const platform::Node& textNode = label.GetNode();
    bool beside = icon.Parent() == textNode.Parent() || icon.Parent() == &textNode;
    return beside && Width(iconBounds) < Width(label.ScreenBounds());
}

/// More of `area` than a pixel or two of an anti-aliased edge.
bool CoversPart(const platform::Rect& bounds, const platform::Rect& area) {
    platform::Rect covered = area.Intersect(bounds);
    return !covered.Empty() && Width(covered) > kSlack * 2 && covered.top - covered.bottom > kSlack * 2;
}

bool ShownInDrawing(const Drawn& drawn) {
    auto* picture = dynamic_cast<const platform::Sprite*>(drawn.widget);
    return picture && drawn.alpha > 0 && picture == ShownPicture(picture->GetNode());
}

void CheckNotCovered(const platform::Label& label, const platform::Node& box, const std::vector<Drawn>& drawn, size_t labelAt,
                     std::vector<std::string>& faults) {
    const platform::Rect text = label.ScreenBounds();
    for (size_t at = 0; at < drawn.size(); ++at) {
        if (!ShownInDrawing(drawn[at])) continue;
        const platform::Node& node = drawn[at].widget->GetNode();
        if (!Below(node, box) || Below(label.GetNode(), node)) continue;
        const platform::Rect bounds = drawn[at].widget->ScreenBounds();
        if (at < labelAt && !IconBeside(node, bounds, label)) continue;
        if (!CoversPart(bounds, text)) continue;
        faults.push_back(Describe(label) + (at < labelAt ? " touches the icon " : " lies under ") + node.Path());
    }
}

struct Written {
    const platform::Label* label;
    const platform::Node* box;
};

/// Two texts that cross by more than half a line's height: lines stacked close only share the
/// blank part of their boxes (the font's ascent above and descent below the letters).
bool OnOneLine(const platform::Rect& one, const platform::Rect& other) {
    const platform::Rect covered = one.Intersect(other);
    const float line = std::min(one.top - one.bottom, other.top - other.bottom);
    return !covered.Empty() && Width(covered) > kSlack * 2 && covered.top - covered.bottom > line / 2;
}

/// Two texts written on one box must not run into each other (a long target into its count): the
/// letters of one would hide those of the other.
void CheckTextsApart(const std::vector<Written>& texts, std::vector<std::string>& faults) {
    for (size_t first = 0; first < texts.size(); ++first)
        for (size_t second = first + 1; second < texts.size(); ++second) {
            const platform::Label& one = *texts[first].label;
            const platform::Label& other = *texts[second].label;
            if (texts[first].box != texts[second].box || Below(one.GetNode(), other.GetNode()) || Below(other.GetNode(), one.GetNode()))
                continue;
            if (OnOneLine(one.ScreenBounds(), other.ScreenBounds())) faults.push_back(Describe(one) + " runs into " + Describe(other));
        }
}

}  // namespace

std::vector<std::string> LayoutAudit::Faults(platform::Canvas& canvas) {
    platform::Engine::Render(canvas);
    std::vector<std::string> faults;
    const std::vector<Drawn> drawn = DrawOrder();
    std::vector<Written> texts;
    for (size_t at = 0; at < drawn.size(); ++at) {
        auto* label = dynamic_cast<const platform::Label*>(drawn[at].widget);
        if (!label || label->text.empty() || drawn[at].alpha <= 0 || label->color.a <= 0 || label->width <= 0 || !OnScreen(*label))
            continue;
        const platform::Node* box = BoxOf(label->GetNode());
        if (!box) continue;
        CheckInsideBox(*label, *box, faults);
        CheckNotCovered(*label, *box, drawn, at, faults);
        texts.push_back({label, box});
    }
    CheckTextsApart(texts, faults);
    return faults;
}

std::vector<std::string> LayoutAudit::DrawnOver(platform::Canvas& canvas, const platform::Widget& widget, const platform::Rect& area) {
    platform::Engine::Render(canvas);
    const std::vector<Drawn> drawn = DrawOrder();
    auto self = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& item) { return item.widget == &widget; });
    std::vector<std::string> over;
    if (self == drawn.end()) return {"(" + widget.GetNode().Path() + " is not drawn)"};
    for (auto at = self + 1; at != drawn.end(); ++at) {
        const platform::Node& node = at->widget->GetNode();
        if (ShownInDrawing(*at) && !Below(node, widget.GetNode()) && CoversPart(at->widget->ScreenBounds(), area))
            over.push_back(node.Path());
    }
    return over;
}

namespace {

/// The frame's pixels inside `area`, row by row.
std::vector<std::uint32_t> PixelsIn(platform::SdlCanvas& canvas, const platform::Rect& area) {
    platform::Engine::Render(canvas);
    std::vector<std::uint32_t> frame;
    if (!canvas.ReadPixels(frame)) return {};
    const int left = std::max(0, static_cast<int>(area.left + platform::Screen::kHalfWidth));
    const int right = std::min(platform::Screen::kWidth, static_cast<int>(area.right + platform::Screen::kHalfWidth));
    const int top = std::max(0, static_cast<int>(platform::Screen::kHalfHeight - area.top));
    const int bottom = std::min(platform::Screen::kHeight, static_cast<int>(platform::Screen::kHalfHeight - area.bottom));
    std::vector<std::uint32_t> inside;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            inside.push_back(frame[static_cast<size_t>(row * platform::Screen::kWidth + column)]);
    return inside;
}

}  // namespace

float LayoutAudit::HiddenShare(platform::SdlCanvas& canvas, const platform::Widget& widget, const platform::Rect& area) {
    platform::Engine::Render(canvas);
    const std::vector<Drawn> drawn = DrawOrder();
    auto self = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& item) { return item.widget == &widget; });
    if (self == drawn.end()) return 1;
    const std::vector<std::uint32_t> seen = PixelsIn(canvas, area);
    // The test's own objects: switched off for one drawing and back on.
    std::vector<platform::Widget*> over;
    for (auto at = self + 1; at != drawn.end(); ++at)
        if (!Below(at->widget->GetNode(), widget.GetNode())) over.push_back(const_cast<platform::Widget*>(at->widget));
    for (platform::Widget* item : over) item->enabled = false;
    const std::vector<std::uint32_t> alone = PixelsIn(canvas, area);
    for (platform::Widget* item : over) item->enabled = true;
    if (seen.empty() || seen.size() != alone.size()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != alone[i]) ++changed;
    return static_cast<float>(changed) / static_cast<float>(seen.size());
}

}  // namespace testsupport
