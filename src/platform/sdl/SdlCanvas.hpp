#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "platform/Canvas.hpp"
#include "platform/Screen.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

/// The canvas over an SDL renderer: the window's, or a software renderer on a surface for
/// headless runs and screenshots. Pictures and text textures are cached.
class SdlCanvas final : public Canvas {
public:
    /// Draws into a window's renderer (not owned).
    explicit SdlCanvas(SDL_Renderer* renderer);
    /// Where a window's canvas keeps its frame between presents, so that it redraws only what changed.
    enum class WindowFrame {
        InTexture,   ///< in a texture of its own, copied to the window on each present
        InRenderer,  ///< in the renderer's own pixels (SDL's software renderer keeps the window surface)
    };
    /// Draws into a window's renderer (not owned), keeping its frame there; a renderer that cannot
    /// keep one in a texture draws every frame whole.
    static std::unique_ptr<SdlCanvas> CreateForWindow(SDL_Renderer* renderer, WindowFrame frame);
    /// Draws offscreen with the software renderer (headless).
    static std::unique_ptr<SdlCanvas> CreateOffscreen(int width = Screen::kWidth, int height = Screen::kHeight);
    ~SdlCanvas() override;

    Vec2 ImageSize(const std::string& resourcePath) override;
    Vec2 MeasureText(const TextStyle& style, const std::string& text, float wrapWidth) override;
    void DrawImage(const std::string& resourcePath, const Affine& world, Vec2 size, Vec2 pivot, Color color, const Slices& slices,
                   const Rect* clip) override;
    void DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrapWidth, TextAlign align, Vec2 pivot,
                  Color color, const Rect* clip) override;
    void FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool SavePng(const std::string& file) override;
    bool KeepsFrame() const override { return keepsFrame_; }
    /// Whether a frame was drawn since the last present: a kept frame with nothing changed is not shown again.
    bool HasNewFrame() const { return frame_ != presentedFrame_; }
    /// Shows the frame in the window.
    void Present();
    void RedrawOnly(const Rect* area) override;
    void BeginMeasure() override;
    Footprint EndMeasure() override;

    /// The last drawn frame's pixels (ARGB, row by row); false when they cannot be read.
    bool ReadPixels(std::vector<std::uint32_t>& pixels);

    /// Pictures that were asked for but do not exist (each is drawn as a striped box).
    const std::set<std::string>& MissingImages() const { return missing_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;        ///< every pixel opaque: it is copied, not blended, and hides what lies below
        std::int64_t lastUsed = 0;  ///< texts: the frame it was last asked for
        int opaqueInset = -1;       ///< the centred box this far in from every edge is opaque (0: all of it; -1: no such box)
    };
    /// A picture as drawn at one size and tint, made once and kept while it is drawn.
    struct Baked {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;  ///< the frame it was last drawn in
    };
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    /// The picture file's pixels (converted to ARGB8888 when asked); empty, with the reason logged, when it does not load.
    static Surface ReadPicture(const std::string& resourcePath, bool argb);
    const Picture* LoadPicture(const std::string& resourcePath);
    /// The pixels the software renderer draws into, when the canvas may draw into them itself
    /// (offscreen, or a window at the frame's size); null otherwise.
    SDL_Surface* OwnPixels() const;
    /// On its own pixels, a see-through fill is blended by the canvas itself (as SDL blends it, faster);
    /// false when it cannot (then SDL fills).
    bool FillBlended(const SDL_FRect& rect, Color color);
    struct TurnedPicture {
        Surface pixels;
        float reach;  ///< how far from the centre its visible pixels go (picture pixels)
    };
    /// The pixels the canvas turns a picture from (read on its first turned draw); null when the
    /// canvas does not turn pictures itself or the picture does not load.
    const TurnedPicture* Turnable(const std::string& resourcePath);
    /// How far from its box's centre a turned picture drawn in `rect` can change pixels (infinite
    /// when the canvas does not turn it itself).
    float TurnedReach(const std::string& resourcePath, const Picture& picture, const SDL_FRect& rect);
    /// On its own pixels, a turned or mirrored picture is drawn by the canvas itself, straight from its pixels
    /// (kept for the pictures drawn that way): SDL's software renderer would build two temporary
    /// surfaces for each such copy. False when it cannot (then SDL draws it).
    bool DrawTurned(const std::string& resourcePath, const Picture& picture, const SDL_FRect& rect, double angle, SDL_RendererFlip flip,
                    Color color);
    TTF_Font* Font(const std::string& name, int size, int outline);
    /// Text is rendered in its colour (not white and tinted on every draw); the key holds the colour.
    const Picture* TextPicture(const TextStyle& style, const std::string& text, float wrapWidth, TextAlign align, bool outline,
                               Color color);
    void ApplyClip(const Rect* clip);
    /// Shows a frame kept in the renderer, sending the window only what was redrawn when it can.
    void PresentRedrawn();
    /// The software renderer scales a blended picture through a fresh temporary surface, and
    /// modulates it pixel by pixel, on every copy: a picture drawn at another size or tint is drawn
    /// from a copy made at that size and tint, kept while it goes on being drawn.
    /// A sliced picture's copy is made of its nine pieces.
    SDL_Texture* BakedCopy(const std::string& resourcePath, const Picture& picture, int width, int height, Color color,
                           const Slices& slices);
    /// The nine pieces of a sliced picture laid into a box, with the picture's current tint and blend.
    void DrawSlices(const Picture& picture, const Slices& slices, const SDL_Rect& box);
    void DropUnusedCopies();
    /// Texts not asked for in the last few seconds (a clock's past values) are let go.
    void DropUnusedTexts();
    /// The frame's clear happens before the first draw, unless that draw covers the area being
    /// redrawn with an opaque picture (most screens start with one).
    void ClearUnlessCovered(const Picture* picture, const SDL_FRect* rect, Color color, const Rect* clip, bool upright);
    void DrawMissing(const Affine& world, Vec2 size, Vec2 pivot, const Rect* clip);
    /// In measuring mode: counts a box (screen pixels, y down) turned by `angle` degrees, cut by the
    /// clip; `exact` is false when cutting it would change its pixels. A turned box counts no farther
    /// from its centre than `reach` (screen pixels) on either axis.
    void Measure(const SDL_FRect& rect, double angle, const Rect* clip, bool exact, float reach = std::numeric_limits<float>::infinity());
    /// Notes an upright opaque draw of `rect` (target pixels), less `inset` on each side, as hiding what lies below it.
    void MeasureCover(const SDL_FRect& rect, Vec2 inset, const Rect* clip);
    /// Notes what of an upright draw of the picture into `rect` (cut in nine by `slices` when given)
    /// surely hides what lies below it.
    void MeasurePictureCover(const SDL_FRect& rect, const Picture& picture, const Slices* slices, const Rect* clip);
    /// How far inside its box an opaque draw is sure to cover (the renderer rounds the box's edges).
    static constexpr float kCoverMargin = 2;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  ///< owned in offscreen mode
    bool ownsRenderer_ = false;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Vec2> headerSizes_;  ///< sizes of pictures not decoded when asked for
    std::unordered_map<std::string, Picture> texts_;
    std::unordered_map<std::string, Picture> retiredTexts_;
    std::unordered_map<std::string, Baked> baked_;                   ///< by path, size and tint
    std::unordered_map<std::string, TurnedPicture> turnedPictures_;  ///< pictures drawn turned, by path (no pixels: they do not load)
    bool software_ = false;
    std::map<std::string, TTF_Font*> fonts_;
    std::set<std::string> missing_;
    bool clearPending_ = false;
    Color clearColor_;
    SDL_Rect area_{0, 0, 0, 0};  ///< the pixels this frame redraws
    bool partial_ = false;       ///< the frame redraws areas set by RedrawOnly
    std::int64_t frame_ = 0;
    std::int64_t presentedFrame_ = 0;
    bool keepsFrame_ = false;
    SDL_Texture* frameTexture_ = nullptr;  ///< owned: the window's kept frame, when kept in a texture
    std::vector<SDL_Rect> redrawn_;        ///< the areas redrawn since the last present (screen pixels)
    bool measuring_ = false;
    Footprint footprint_;
};

}  // namespace platform
