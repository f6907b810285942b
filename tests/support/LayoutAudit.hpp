#pragma once

#include <string>
#include <vector>

namespace platform {
class Canvas;
}

namespace testsupport {

/// Reads the screen as a player would: every text drawn this frame must lie inside the picture it
/// is written on (the nearest enclosing picture that holds the text's anchor), and no picture of
/// that same box may be drawn over it. Texts are measured with the real fonts, as last drawn.
class LayoutAudit {
public:
    /// One line per fault, naming the text, its box and by how much it misses; empty when all fit.
    /// Draws the current frame on the canvas first, so every text has its measured size.
    static std::vector<std::string> Faults(platform::Canvas& canvas);
};

}  // namespace testsupport
