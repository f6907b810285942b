#pragma once

#include <string>

#include "platform/Math.hpp"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Nunito-Bold";  ///< a file of assets/Fonts without ".ttf"
    int size = 28;
    int outline = 0;  ///< outline width in pixels
    Color outlineColor{0, 0, 0, 1};
    bool operator==(const TextStyle&) const = default;
};

/// Nine-slice margins of a picture, in source pixels.
struct Slices {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left || top || right || bottom; }
};

/// Where widgets draw: pictures by resource path and shaped text, in logical screen space
/// (platform::Screen, origin at the centre, y up). Implemented over SDL's renderer.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The size of a picture in pixels; for a missing one the size of the placeholder box drawn instead.
    virtual Vec2 ImageSize(const std::string& resourcePath) = 0;
    virtual Vec2 MeasureText(const TextStyle& style, const std::string& text, float wrapWidth) = 0;

    virtual void DrawImage(const std::string& resourcePath, const Affine& world, Vec2 size, Vec2 pivot, Color color, const Slices& slices,
                           const Rect* clip) = 0;
    virtual void DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrapWidth, TextAlign align,
                          Vec2 pivot, Color color, const Rect* clip) = 0;
    virtual void FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    /// True when the canvas keeps its pixels from one frame to the next, so a frame may redraw
    /// only the places that changed.
    virtual bool KeepsFrame() const { return false; }
    /// On a canvas that keeps its frame, between BeginFrame and EndFrame: the draws that follow change
    /// only the pixels inside `area` (whole pixels, logical space; nullptr for the whole screen),
    /// which is cleared before its first draw unless that draw covers it with an opaque picture.
    virtual void RedrawOnly(const Rect* /*area*/) {}

    /// What the draws between BeginMeasure and EndMeasure would touch; they draw nothing.
    struct Footprint {
        Rect box;           ///< the pixels they would touch, clip applied (logical space)
        bool any = false;   ///< false when they would touch nothing
        bool exact = true;  ///< false when a draw cut by a clip would differ from the same draw uncut
        /// Pixels the draws surely paint opaque, hiding whatever was drawn there before (logical
        /// space, whole pixels; the largest such box when there are several).
        Rect cover;
        bool covers = false;  ///< false when no draw surely hides what lies below it
    };
    virtual void BeginMeasure() {}
    virtual Footprint EndMeasure() { return {}; }
    /// Writes the last drawn frame as a PNG; false on failure.
    virtual bool SavePng(const std::string& file) = 0;
};

}  // namespace platform
