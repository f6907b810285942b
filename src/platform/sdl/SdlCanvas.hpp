#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/Canvas.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace platform {

/// The canvas over an SDL renderer: the window's, or a software renderer on a surface for
/// headless runs and screenshots. Pictures and text textures are cached.
class SdlCanvas final : public Canvas {
public:
    /// Draws into a window's renderer (not owned).
    explicit SdlCanvas(SDL_Renderer* renderer);
    /// Draws offscreen with the software renderer (headless).
    static std::unique_ptr<SdlCanvas> CreateOffscreen(int width = 1280, int height = 720);
    ~SdlCanvas() override;

    Vec2 ImageSize(const std::string& resourcePath) override;
    Vec2 MeasureText(const TextStyle& style, const std::string& text, float wrapWidth) override;
    void DrawImage(const std::string& resourcePath, const Affine& world, Vec2 size, Vec2 pivot, Color color,
                   const Slices& slices, const Rect* clip) override;
    void DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrapWidth, TextAlign align,
                  Vec2 pivot, Color color, const Rect* clip) override;
    void FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    bool SavePng(const std::string& file) override;

    /// Pictures that were asked for but do not exist (each is drawn as a striped box).
    const std::set<std::string>& MissingImages() const { return missing_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  ///< no alpha channel: it hides whatever lies below it
    };
    const Picture* LoadPicture(const std::string& resourcePath);
    TTF_Font* Font(const std::string& name, int size, int outline);
    const Picture* TextPicture(const TextStyle& style, const std::string& text, float wrapWidth, TextAlign align, bool outline);
    void ApplyClip(const Rect* clip);
    /// The software renderer scales a blended picture through a fresh temporary surface on every
    /// copy; a picture drawn again and again at one other size gets a copy made at that size once.
    SDL_Texture* ScaledCopy(const std::string& resourcePath, const Picture& picture, int width, int height);
    /// The frame's clear happens before the first draw, unless that draw covers the whole screen
    /// with an opaque picture (most screens start with one).
    void ClearUnlessCovered(const Picture* picture, const SDL_FRect* rect, Color color, const Rect* clip, bool upright);
    void DrawMissing(const Affine& world, Vec2 size, Vec2 pivot, const Rect* clip);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr;  ///< owned in offscreen mode
    bool ownsRenderer_ = false;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Picture> texts_;
    std::unordered_map<std::string, Picture> retiredTexts_;
    std::unordered_map<std::string, SDL_Texture*> scaled_;     ///< by path and size
    std::unordered_map<std::string, int> scaleRequests_;       ///< sizes asked for, not yet made
    bool software_ = false;  ///< dropped from the cache, freed next frame
    std::map<std::string, TTF_Font*> fonts_;
    std::set<std::string> missing_;
    bool clearPending_ = false;
    Color clearColor_;
};

}  // namespace platform
