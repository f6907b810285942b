#pragma once

#include <vector>

#include "platform/Math.hpp"

namespace platform {

/// The parts of the screen a frame must redraw: a few rectangles in whole pixels (logical space)
/// that never overlap, so no pixel is drawn twice. Rectangles that would overlap become one; past
/// a handful they all become one, as many small passes cost more than the pixels they spare.
class DamageArea final {
public:
    static constexpr std::size_t kMaxRects = 8;

    void Add(const Rect& box);
    /// Adds what of the box no cover hides. A cover that would cut it into more pieces than a
    /// frame should draw in is passed over: the box is then redrawn under that cover too.
    void AddUncovered(const Rect& box, const std::vector<Rect>& covers);
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }
    bool Touches(const Rect& box) const;
    /// True when one rectangle holds all of the box.
    bool Holds(const Rect& box) const;
    const std::vector<Rect>& Rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

}  // namespace platform
