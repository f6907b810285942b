/*
 * Gathers changed boxes into a short list of rectangles that do not overlap. Add rounds a box
 * outward, absorbs the rectangles it meets and stores the result, which Touches and Holds then
 * query.
 */
#include "platform/DamageArea.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}
}  // namespace

void DamageArea::Add(const Rect& box) {
    // Rounding outward keeps partly covered pixels: an extent from 0.2 to 1.5 becomes 0 to 2.
    Rect grown{std::floor(box.left), std::floor(box.bottom), std::ceil(box.right), std::ceil(box.top)};
    if (grown.Empty()) return;
    // A union may reach rectangles the box alone did not: merge until none overlaps it.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (it->Intersect(grown).Empty()) continue;
            grown = Union(grown, *it);
            rects_.erase(it);
            merged = true;
            // The erase invalidated the iterator and the box has grown, so the scan starts over.
            break;
        }
    }
    rects_.push_back(grown);
    // With a limit of 8, a ninth separate rectangle collapses the list to one bounding box.
    if (rects_.size() <= kMaxRects) return;
    Rect all = rects_.front();
    for (const Rect& rect : rects_) all = Union(all, rect);
    rects_.assign(1, all);
}

bool DamageArea::Touches(const Rect& box) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& rect) { return !rect.Intersect(box).Empty(); });
}

bool DamageArea::Holds(const Rect& box) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& rect) {
        return rect.left <= box.left && rect.bottom <= box.bottom && rect.right >= box.right && rect.top >= box.top;
    });
}

}  // namespace platform
