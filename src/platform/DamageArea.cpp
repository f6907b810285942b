/*
 * Keeps a short list of separate whole-pixel rectangles to redraw. Add rounds a box outwards and
 * merges it with what it overlaps; AddUncovered first cuts away what the covers hide, then passes
 * the remaining pieces to Add. Touches and Holds let the caller test a box against the list.
 */
#include "platform/DamageArea.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// Rounds outwards so that partly touched pixels are included: 10.2 to 19.5 becomes 10 to 20.
Rect WholePixels(const Rect& box) { return {std::floor(box.left), std::floor(box.bottom), std::ceil(box.right), std::ceil(box.top)}; }
// The whole pixels a box holds entirely.
Rect PixelsWithin(const Rect& box) { return {std::ceil(box.left), std::ceil(box.bottom), std::floor(box.right), std::floor(box.top)}; }

// What of each piece lies outside the cover: above and below it across the piece's width, then
// beside it within the cover's height.
std::vector<Rect> Uncovered(const std::vector<Rect>& pieces, const Rect& cover) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        Rect hidden = piece.Intersect(cover);
        if (hidden.Empty()) {
            left.push_back(piece);
            continue;
        }
        // For a piece 0,0,10,10 (left, bottom, right, top) and a cover 2,3,6,7, the parts are
        // 0,7,10,10 above, 0,0,10,3 below, 0,3,2,7 left and 6,3,10,7 right. They never overlap;
        // empty ones are dropped.
        for (const Rect& part :
             {Rect{piece.left, hidden.top, piece.right, piece.top}, Rect{piece.left, piece.bottom, piece.right, hidden.bottom},
              Rect{piece.left, hidden.bottom, hidden.left, hidden.top}, Rect{hidden.right, hidden.bottom, piece.right, hidden.top}})
            if (!part.Empty()) left.push_back(part);
    }
    return left;
}
}  // namespace

void DamageArea::Add(const Rect& box) {
    Rect grown = WholePixels(box);
    if (grown.Empty()) return;
    // A union may reach rectangles the box alone did not: merge until none overlaps it.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (it->Intersect(grown).Empty()) continue;
            grown = Union(grown, *it);
            rects_.erase(it);
            merged = true;
            // The erase ended the iterator's validity and the box has grown, so the scan restarts.
            // Each merge removes a rectangle, so the loop ends.
            break;
        }
    }
    rects_.push_back(grown);
    if (rects_.size() <= kMaxRects) return;
    Rect all = rects_.front();
    for (const Rect& rect : rects_) all = Union(all, rect);
    rects_.assign(1, all);
}

void DamageArea::AddUncovered(const Rect& box, const std::vector<Rect>& covers) {
    std::vector<Rect> pieces{WholePixels(box)};
    for (const Rect& cover : covers) {
        std::vector<Rect> left = Uncovered(pieces, PixelsWithin(cover));
        // At most 4 pieces are kept. A hole inside a lone box leaves 4; a second hole inside one
        // of those would leave 7, so that cover is skipped and later ones are still tried.
        if (left.size() <= kMaxRects / 2) pieces = std::move(left);
    }
    for (const Rect& piece : pieces) Add(piece);
}

bool DamageArea::Touches(const Rect& box) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& rect) { return !rect.Intersect(box).Empty(); });
}

bool DamageArea::Holds(const Rect& box) const {
    // Shared edges count as held. A box from 4 to 6 across rectangles 0 to 5 and 5 to 10 is not
    // held, though both together contain it.
    return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& rect) {
        return rect.left <= box.left && rect.bottom <= box.bottom && rect.right >= box.right && rect.top >= box.top;
    });
}

}  // namespace platform
