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
/// (1280 x 720, origin at the centre, y up). Implemented over SDL's renderer.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The size of a picture in pixels; for a missing one the size of the placeholder box drawn instead.
    virtual Vec2 ImageSize(const std::string& resourcePath) = 0;
    virtual Vec2 MeasureText(const TextStyle& style, const std::string& text, float wrapWidth) = 0;

    virtual void DrawImage(const std::string& resourcePath, const Affine& world, Vec2 size, Vec2 pivot, Color color,
                           const Slices& slices, const Rect* clip) = 0;
    virtual void DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrapWidth,
                          TextAlign align, Vec2 pivot, Color color, const Rect* clip) = 0;
    virtual void FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;
    /// Writes the last drawn frame as a PNG; false on failure.
    virtual bool SavePng(const std::string& file) = 0;
};

}  // namespace platform
