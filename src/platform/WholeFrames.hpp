#pragma once

#include <string>

#include "platform/Canvas.hpp"

namespace platform {

/// A canvas that hands every call to another one but says it does not keep its frame, so the
/// engine draws every frame on it whole: for comparing a frame that redrew only what changed with
/// the full frame, and for timing the full frame.
class WholeFrames final : public Canvas {
public:
    explicit WholeFrames(Canvas& inner) : inner_(inner) {}

    Vec2 ImageSize(const std::string& path) override { return inner_.ImageSize(path); }
    Vec2 MeasureText(const TextStyle& style, const std::string& text, float wrap) override { return inner_.MeasureText(style, text, wrap); }
    void DrawImage(const std::string& path, const Affine& world, Vec2 size, Vec2 pivot, Color color, const Slices& slices,
                   const Rect* clip) override {
        inner_.DrawImage(path, world, size, pivot, color, slices, clip);
    }
    void DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrap, TextAlign align, Vec2 pivot,
                  Color color, const Rect* clip) override {
        inner_.DrawText(style, text, world, wrap, align, pivot, color, clip);
    }
    void FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) override {
        inner_.FillRect(world, size, pivot, color, clip);
    }
    void BeginFrame(Color clear) override { inner_.BeginFrame(clear); }
    void EndFrame() override { inner_.EndFrame(); }
    bool SavePng(const std::string& file) override { return inner_.SavePng(file); }

private:
    Canvas& inner_;
};

}  // namespace platform
