#pragma once

#include <string>
#include <vector>

#include "platform/Math.hpp"

namespace platform {
class Canvas;
class SdlCanvas;
class Widget;
}  // namespace platform

namespace testsupport {

/// Reads the screen as a player would: every text drawn this frame must lie inside the picture it
/// is written on (the nearest enclosing picture that holds the text's anchor), and no picture of
/// that same box may be drawn over it, nor another text of that box run into it. Texts are measured with the real fonts, as last drawn.
class LayoutAudit {
public:
    /// One line per fault, naming the text, its box and by how much it misses; empty when all fit.
    /// Draws the current frame on the canvas first, so every text has its measured size.
    static std::vector<std::string> Faults(platform::Canvas& canvas);

    /// The pictures drawn after `widget` (so over it) that cover more than a sliver of `area` (screen
    /// pixels), by node path; the widget's own children, which are part of it, do not count.
    static std::vector<std::string> DrawnOver(platform::Canvas& canvas, const platform::Widget& widget, const platform::Rect& area);

    /// How much of `area` (0 to 1 of its pixels) the pictures drawn after `widget` really hide:
    /// the frame is drawn with them and without them and the pixels compared, so a picture's
    /// see-through margins hide nothing.
    static float HiddenShare(platform::SdlCanvas& canvas, const platform::Widget& widget, const platform::Rect& area);
};

}  // namespace testsupport
