#include "platform/sdl/SdlCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Screen.hpp"
#include "platform/sdl/BlendedFill.hpp"
#include "platform/sdl/RotatedBlit.hpp"

namespace platform {

namespace {
constexpr size_t kTextCacheLimit = 1024;
// A header giving a larger side is not trusted: the picture is decoded to find out.
constexpr std::uint32_t kLargestPicture = 16384;
constexpr float kLargestCopy = 4096;  ///< pixels across: a picture's copy at a size is made up to this

SDL_FPoint ToScreen(Vec2 p) { return {p.x + Screen::kHalfWidth, Screen::kHalfHeight - p.y}; }

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The tint is state of the texture, shared by all draws of it, so it has to be set again before
// each use.
void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// The destination rectangle (screen space) of a box of the given size, its rotation and flips.
struct Placement {
    // The box before rotation; SDL turns it about its centre.
    SDL_FRect rect;
    // Degrees clockwise, as SDL counts them.
    double angle;
    SDL_RendererFlip flip;
};

// Whether every pixel of a picture has full alpha (its format says so, or an ARGB8888 picture's pixels do).
bool Opaque(const SDL_Surface& surface) {
    // A format without alpha can still have see-through pixels: those of a colour key, or palette
    // entries with an alpha of their own.
    if (!SDL_ISPIXELFORMAT_ALPHA(surface.format->format) && !SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) {
        const SDL_Palette* palette = surface.format->palette;
        return !palette || std::none_of(palette->colors, palette->colors + palette->ncolors, [](const SDL_Color& c) { return c.a != 255; });
    }
    // Other formats with alpha count as not opaque without a look at their pixels; such a picture
    // is merely blended.
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may exceed four times the width, so the row start is found on
        // a byte pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

bool OpaqueWithin(const SDL_Surface& surface, int inset) {
    for (int y = inset; y < surface.h - inset; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = inset; x < surface.w - inset; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// How far in from every edge the centred box of a picture is all opaque (a panel with rounded
// corners hides what lies below all but its rim); -1 when not even its middle is. Pictures too
// small to hide much are not searched.
int OpaqueInset(const SDL_Surface& surface, bool opaque) {
    if (opaque) return 0;
    constexpr int kSmallest = 64;
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w < kSmallest || surface.h < kSmallest) return -1;
    // The smallest inset that works, found by halving: a box inside an opaque box is opaque too.
    int low = 1, high = std::min(surface.w, surface.h) / 2 - 1;
    if (high < low || !OpaqueWithin(surface, high)) return -1;
    while (low < high) {
        int middle = (low + high) / 2;
        if (OpaqueWithin(surface, middle))
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

// The width and height a PNG file's header gives; nothing when the file is no PNG or too short.
std::optional<Vec2> PngHeaderSize(const std::filesystem::path& file) {
    // The signature, the IHDR chunk's length and type, then its width and height (big-endian).
    static constexpr unsigned char kSignature[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || !std::equal(std::begin(kSignature), std::end(kSignature), header))
        return std::nullopt;
    auto bigEndian = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 | std::uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > kLargestPicture || height > kLargestPicture) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

// How far from its centre a picture's farthest visible pixel reaches (its corner, in picture pixels):
// turned by any angle, the picture changes nothing beyond that.
float Reach(const SDL_Surface& surface) {
    double farthest = 0, cx = surface.w / 2.0, cy = surface.h / 2.0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        int first = 0, last = surface.w - 1;
        while (first <= last && (row[first] >> 24) == 0) ++first;
        while (last >= first && (row[last] >> 24) == 0) --last;
        if (first > last) continue;
        double dy = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
        double dx = std::max({std::abs(first - cx), std::abs(first + 1 - cx), std::abs(last - cx), std::abs(last + 1 - cx)});
        farthest = std::max(farthest, std::hypot(dx, dy));
    }
    return static_cast<float>(farthest);
}

// A picture drawn upright at its own size on whole pixels is copied pixel for pixel: filtering it
// would only blur it (and costs a software rasteriser half as much again); a scaled or turned one is smoothed.
// A renderer that batches its draws reads a texture's filter when it runs them: the draws already
// asked for are run first, or a picture drawn twice in a frame would take its second filter twice.
void ChooseFilter(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& rect, double angle) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    bool onePixelPerPixel = std::abs(angle) < 0.01 && std::abs(rect.w - static_cast<float>(width)) < 0.01f &&
                            std::abs(rect.h - static_cast<float>(height)) < 0.01f && rect.x == std::floor(rect.x) &&
                            rect.y == std::floor(rect.y);
    SDL_ScaleMode wanted = onePixelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear, now;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return;
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

// Alpha is not looked at; the caller tests it separately.
bool White(Color color) { return color.r >= 1.0f && color.g >= 1.0f && color.b >= 1.0f; }

// A picture is copied when it hides what lies below it; otherwise blended.
void SetBlend(SDL_Texture* texture, bool opaque) { SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND); }

std::string ColourKey(Color color) {
    return std::to_string(Channel(color.r)) + "," + std::to_string(Channel(color.g)) + "," + std::to_string(Channel(color.b)) + "," +
           std::to_string(Channel(color.a));
}

template <typename Pictures>
void DestroyTextures(Pictures& pictures) {
    for (auto& [_, picture] : pictures)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    pictures.clear();
}

// A box on whole pixels: its edges rounded, so that boxes that meet still meet.
SDL_Rect WholePixels(const SDL_FRect& rect) {
    int left = static_cast<int>(std::lround(rect.x)), top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left, static_cast<int>(std::lround(rect.y + rect.h)) - top};
}

// Finds the unrotated screen box around the transformed centre. A 100 by 50 box with pivot (0, 0),
// moved to (10, 20), has its centre at (60, 45), on screen (700, 315), so its rectangle starts at
// (650, 290).
Placement Place(const Affine& world, Vec2 size, Vec2 pivot) {
    float sx = world.ScaleX(), sy = world.ScaleY();
    // A mirrored node keeps its pivot point: the box centre is found in the node's own space.
    Vec2 centre = world.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    float w = size.x * std::abs(sx), h = size.y * std::abs(sy);
    SDL_FPoint c = ToScreen(centre);
    int flip = SDL_FLIP_NONE;
    // A mirrored box always carries this flip, so DrawImage never treats it as upright: it is
    // neither sliced nor baked.
    if (sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    float angle = world.RotationDegrees();
    if (sx < 0) angle += 180.0f;
    // The angle changes sign because y points down on the screen.
    return {{c.x - w / 2, c.y - h / 2, w, h}, -angle, static_cast<SDL_RendererFlip>(flip)};
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Baked copies are made by drawing into a texture, so the software path also requires a
    // renderer that supports texture targets.
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("the text library does not start: {}", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    // FillRect relies on this mode for translucent colours; ClearUnlessCovered switches it off for
    // its fill and must put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlCanvas> SdlCanvas::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("cannot create the offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    auto canvas = std::make_unique<SdlCanvas>(renderer);
    canvas->surface_ = surface;
    canvas->ownsRenderer_ = true;
    canvas->keepsFrame_ = true;
    return canvas;
}

std::unique_ptr<SdlCanvas> SdlCanvas::CreateForWindow(SDL_Renderer* renderer, WindowFrame frame) {
    auto canvas = std::make_unique<SdlCanvas>(renderer);
    if (frame == WindowFrame::InTexture) {
        canvas->frameTexture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Screen::kWidth, Screen::kHeight);
        if (!canvas->frameTexture_ || SDL_SetRenderTarget(renderer, canvas->frameTexture_) != 0) {
            // Without a texture to keep it in, every frame is drawn whole, as it is shown.
            Log::Warning("the window redraws every frame whole: no frame texture ({})", SDL_GetError());
            return canvas;
        }
        SDL_SetTextureBlendMode(canvas->frameTexture_, SDL_BLENDMODE_NONE);
    }
    canvas->keepsFrame_ = true;
    return canvas;
}

void SdlCanvas::Present() {
    presentedFrame_ = frame_;
    if (!frameTexture_) return PresentRedrawn();
    SDL_SetRenderTarget(renderer_, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The window's bars around a frame of another shape are black; the frame is smoothed only when scaled.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureScaleMode(frameTexture_,
                            width == Screen::kWidth && height == Screen::kHeight ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frameTexture_);
}

void SdlCanvas::PresentRedrawn() {
    SDL_Window* window = keepsFrame_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    int width = 0, height = 0;
    if (window) SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The software renderer's present sends the whole window surface to the display (a 3.5 MB
    // image for each frame): at the frame's own size only what was redrawn is sent.
    if (!window || width != Screen::kWidth || height != Screen::kHeight || redrawn_.empty() || SDL_RenderFlush(renderer_) != 0 ||
        SDL_UpdateWindowSurfaceRects(window, redrawn_.data(), static_cast<int>(redrawn_.size())) != 0)
        SDL_RenderPresent(renderer_);
    redrawn_.clear();
}

SdlCanvas::~SdlCanvas() {
    for (auto& [_, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    DestroyTextures(texts_);
    DestroyTextures(retiredTexts_);
    std::set<TTF_Font*> open;
    for (auto& [_, font] : fonts_)
        if (font) open.insert(font);
    for (TTF_Font* font : open) TTF_CloseFont(font);
    for (auto& [_, copy] : baked_) SDL_DestroyTexture(copy.texture);
    turnedPictures_.clear();
    if (frameTexture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(frameTexture_);
    }
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SdlCanvas::Surface SdlCanvas::ReadPicture(const std::string& resourcePath, bool argb) {
    Surface surface(nullptr, SDL_FreeSurface);
    auto file = Resources::FindPicture(resourcePath);
    if (!file) return surface;
    surface.reset(IMG_Load(file->c_str()));
    // A palette picture is converted for a GPU too: that costs less than SDL's conversion on upload
    // (the title's background: 2.7 ms instead of 4 ms).
    if (surface && (argb || SDL_ISPIXELFORMAT_INDEXED(surface->format->format)))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) Log::Error("picture \"{}\" does not load: {}", file->string(), IMG_GetError());
    return surface;
}

const SdlCanvas::Picture* SdlCanvas::LoadPicture(const std::string& resourcePath) {
    if (auto it = pictures_.find(resourcePath); it != pictures_.end()) return it->second.texture ? &it->second : nullptr;
    Picture picture;
    // The software renderer keeps pictures in the canvas's own pixel order (palettes, colour keys
    // and RGBA files all become ARGB): a copy in another order goes through SDL's slow per-pixel
    // converting blitter. A GPU takes RGBA as it is, and blends at no cost.
    if (Surface surface = ReadPicture(resourcePath, software_)) {
        picture.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        picture.width = surface->w;
        picture.height = surface->h;
        picture.opaque = Opaque(*surface);
        picture.opaqueInset = OpaqueInset(*surface, picture.opaque);
    }
    if (!picture.texture && missing_.insert(resourcePath).second) Log::Error("missing picture \"{}\"", resourcePath);
    auto& stored = pictures_[resourcePath] = picture;
    return stored.texture ? &stored : nullptr;
}

Vec2 SdlCanvas::ImageSize(const std::string& resourcePath) {
    // A picture's size is asked for when its sprite is built, often long before it is first drawn
    // (a hidden node, one that grows in later): the file's header tells it without decoding.
    if (auto it = headerSizes_.find(resourcePath); it != headerSizes_.end()) return it->second;
    if (!pictures_.contains(resourcePath)) {
        if (auto file = Resources::FindPicture(resourcePath)) {
            if (auto size = PngHeaderSize(*file)) return headerSizes_[resourcePath] = *size;
        }
    }
    const Picture* picture = LoadPicture(resourcePath);
    return picture ? Vec2{static_cast<float>(picture->width), static_cast<float>(picture->height)} : Vec2{64, 64};
}

// The outline width is part of the key because it is a setting of the font object: body and rim of
// the same text need two separate objects.
TTF_Font* SdlCanvas::Font(const std::string& name, int size, int outline) {
    std::string key = name + "/" + std::to_string(size) + "/" + std::to_string(outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (auto file = Resources::Find("Fonts/" + name, {".ttf", ".otf"})) font = TTF_OpenFont(file->c_str(), size);
    if (!font) {
        // Logged once; the key then holds the body font (or nothing), so later texts do not retry.
        Log::Error("font \"{}\" does not load: {}", name, TTF_GetError());
        // The recursion goes one level deep at most, since the body font has no fallback itself
        // and yields null.
        font = name != "Nunito-Bold" ? Font("Nunito-Bold", size, outline) : nullptr;
        fonts_[key] = font;
        return font;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

// Returns the texture of a rendered text, made on first use, or null when the font or the
// rendering fails. The pointer leads into the cache, so it is for use within the current draw, not
// for keeping.
const SdlCanvas::Picture* SdlCanvas::TextPicture(const TextStyle& style, const std::string& text, float wrapWidth, TextAlign align,
                                                 bool outline, Color color) {
    int outlineWidth = outline ? style.outline : 0;
    // Alpha is left out of the ink and the key, so a fading text keeps one texture and the caller
    // sets the alpha on it. A change of red, green or blue renders a new one.
    SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    // The text comes last, so a bar inside it cannot be taken for the end of a field. The wrap
    // width is cut to a whole number here and in the rendering alike.
    std::string key = style.font + "|" + std::to_string(style.size) + "|" + std::to_string(outlineWidth) + "|" +
                      std::to_string(static_cast<int>(wrapWidth)) + "|" + std::to_string(static_cast<int>(align)) + "|" +
                      std::to_string(ink.r) + "," + std::to_string(ink.g) + "," + std::to_string(ink.b) + "|" + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(style.font, style.size, outlineWidth);
    if (!font) return nullptr;
    if (texts_.size() > kTextCacheLimit) {
        // The cache starts over, but a text being drawn may still hold one of its textures (the
        // body while its outline is made): they go at the start of the next frame. Moving the map
        // keeps its entries where they are.
        DestroyTextures(retiredTexts_);
        retiredTexts_ = std::move(texts_);
        // A moved-from map is valid but its content is unspecified; this makes it surely empty.
        texts_.clear();
    }
    SDL_Surface* rendered = nullptr;
    if (wrapWidth > 0) {
        // The font object is shared by texts of different alignment, so the alignment is set
        // before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, static_cast<Uint32>(wrapWidth));
    } else {
        rendered = TTF_RenderUTF8_Blended(font, text.c_str(), ink);
    }
    // Failures are not cached: the next call tries again.
    if (!rendered) return nullptr;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0),
                                                                     SDL_FreeSurface);
    SDL_FreeSurface(rendered);
    if (!surface) return nullptr;
    Picture picture{SDL_CreateTextureFromSurface(renderer_, surface.get()), surface->w, surface->h, false, frame_};
    if (!picture.texture) return nullptr;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return &(texts_[key] = picture);
}

// Measures by rendering, so it leaves a texture in the cache under the default colour; drawing in
// another colour renders again. The outline is not counted, and an empty text is as high as the
// font size.
Vec2 SdlCanvas::MeasureText(const TextStyle& style, const std::string& text, float wrapWidth) {
    if (text.empty()) return {0, static_cast<float>(style.size)};
    const Picture* picture = TextPicture(style, text, wrapWidth, TextAlign::Left, false, {});
    if (!picture) return {0, 0};
    return {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

SDL_Texture* SdlCanvas::BakedCopy(const std::string& resourcePath, const Picture& picture, int width, int height, Color color,
                                  const Slices& slices) {
    // Past this many copies, those not drawn in this frame go: a run of one-off sizes (a tween)
    // cannot fill the memory.
    constexpr size_t kLimit = 256;
    if (width <= 0 || height <= 0 || static_cast<float>(width) > kLargestCopy || static_cast<float>(height) > kLargestCopy) return nullptr;
    std::string key = resourcePath + "|" + std::to_string(width) + "x" + std::to_string(height) + "|" + ColourKey(color);
    if (slices.Any())
        key += "|" + std::to_string(slices.left) + "," + std::to_string(slices.top) + "," + std::to_string(slices.right) + "," +
               std::to_string(slices.bottom);
    if (auto it = baked_.find(key); it != baked_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (baked_.size() >= kLimit)
        std::erase_if(baked_, [this](auto& entry) {
            if (entry.second.lastUsed == frame_) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The copy takes the picture's pixels scaled and tinted, not blended with anything.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    Tint(picture.texture, color);
    if (slices.Any())
        DrawSlices(picture, slices, {0, 0, width, height});
    else
        SDL_RenderCopy(renderer_, picture.texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SetBlend(copy, picture.opaque && color.a >= 1.0f);
    baked_[key] = {copy, frame_};
    return copy;
}

void SdlCanvas::DropUnusedCopies() {
    // A copy not drawn in the last frame belongs to something that moved on (or is not on the
    // screen any more); a still screen keeps all of its copies.
    std::erase_if(baked_, [this](auto& entry) {
        // Runs after BeginFrame has counted up: when frame 10 starts, a copy used in frame 9 stays
        // and one used in frame 8 goes.
        if (entry.second.lastUsed >= frame_ - 1) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlCanvas::DropUnusedTexts() {
    constexpr std::int64_t kKeptFrames = 600;
    // The sweep runs every 600th frame only. At frame 1200 a text last used in frame 600 stays and
    // one from 599 goes, so an unused text lasts 601 to 1200 frames, unless the cache starts over
    // first.
    if (frame_ % kKeptFrames != 0) return;
    std::erase_if(texts_, [this](auto& entry) {
        if (entry.second.lastUsed >= frame_ - kKeptFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// Limits drawing to the current area, cut further by the clip when there is one; a clip can never
// reach outside the area being redrawn.
void SdlCanvas::ApplyClip(const Rect* clip) {
    SDL_Rect rect = area_;
    if (clip) {
        SDL_FPoint topLeft = ToScreen({clip->left, clip->top});
        // The corner rounds down and the size rounds up: left -0.5 and right 9.6 give x 639 and
        // width 11.
        SDL_Rect cut{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                     static_cast<int>(std::ceil(clip->right - clip->left)), static_cast<int>(std::ceil(clip->top - clip->bottom))};
        // With nothing in common an empty rectangle is set, not null, because null would turn
        // clipping off.
        if (!SDL_IntersectRect(&area_, &cut, &rect)) rect = {0, 0, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlCanvas::ClearUnlessCovered(const Picture* picture, const SDL_FRect* rect, Color color, const Rect* clip, bool upright) {
    if (!clearPending_) return;
    clearPending_ = false;
    const SDL_FRect area{static_cast<float>(area_.x), static_cast<float>(area_.y), static_cast<float>(area_.w),
                         static_cast<float>(area_.h)};
    bool covers = picture && picture->opaque && rect && !clip && upright && color.a >= 1.0f && rect->x <= area.x && rect->y <= area.y &&
                  rect->x + rect->w >= area.x + area.w && rect->y + rect->h >= area.y + area.h;
    if (covers) return;
    // A fill, not SDL_RenderClear: a clear ignores the clip, and a partial frame clears its area only.
    SDL_RenderSetClipRect(renderer_, &area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor_.r), Channel(clearColor_.g), Channel(clearColor_.b), 255);
    SDL_RenderFillRect(renderer_, &area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::DrawMissing(const Affine& world, Vec2 size, Vec2 pivot, const Rect* clip) {
    FillRect(world, size, pivot, {1, 0, 1, 0.8f}, clip);
}

void SdlCanvas::Measure(const SDL_FRect& rect, double angle, const Rect* clip, bool exact, float reach) {
    float halfW = rect.w / 2, halfH = rect.h / 2;
    if (std::abs(angle) >= 0.01) {
        double radians = angle * 3.14159265358979 / 180.0;
        float cs = static_cast<float>(std::abs(std::cos(radians))), sn = static_cast<float>(std::abs(std::sin(radians)));
        float w = halfW * cs + halfH * sn, h = halfW * sn + halfH * cs;
        // A round picture (a wheel) turned stays inside its circle, whatever the corners of its box do.
        halfW = std::min(w, reach);
        halfH = std::min(h, reach);
    }
    float cx = rect.x + rect.w / 2 - Screen::kHalfWidth, cy = Screen::kHalfHeight - (rect.y + rect.h / 2);
    // Two pixels more on each side: the renderer rounds positions, filters and turns pictures.
    constexpr float kMargin = 2;
    Rect box{std::floor(cx - halfW - kMargin), std::floor(cy - halfH - kMargin), std::ceil(cx + halfW + kMargin),
             std::ceil(cy + halfH + kMargin)};
    box = box.Intersect(Screen::Area());
    if (clip)
        box =
            box.Intersect({std::floor(clip->left) - 1, std::floor(clip->bottom) - 1, std::ceil(clip->right) + 1, std::ceil(clip->top) + 1});
    if (box.Empty()) return;
    if (footprint_.any) {
        Rect& all = footprint_.box;
        box = {std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right), std::max(all.top, box.top)};
    }
    footprint_.box = box;
    footprint_.any = true;
    footprint_.exact = footprint_.exact && exact;
}

void SdlCanvas::MeasureCover(const SDL_FRect& rect, Vec2 inset, const Rect* clip) {
    float left = rect.x - Screen::kHalfWidth, top = Screen::kHalfHeight - rect.y;
    Rect cover{std::ceil(left + inset.x), std::ceil(top - rect.h + inset.y), std::floor(left + rect.w - inset.x),
               std::floor(top - inset.y)};
    if (clip) cover = cover.Intersect({std::ceil(clip->left), std::ceil(clip->bottom), std::floor(clip->right), std::floor(clip->top)});
    if (cover.Empty()) return;
    auto area = [](const Rect& r) { return (r.right - r.left) * (r.top - r.bottom); };
    if (footprint_.covers && area(footprint_.cover) >= area(cover)) return;
    footprint_.cover = cover;
    footprint_.covers = true;
}

void SdlCanvas::MeasurePictureCover(const SDL_FRect& rect, const Picture& picture, const Slices* slices, const Rect* clip) {
    auto inset = static_cast<float>(picture.opaqueInset);
    if (slices) {
        // The corners keep their size or shrink, each piece copied on its own: a rim within the
        // corners is at most as wide in the box, plus the pixel the pieces' edges are rounded by.
        if (picture.opaqueInset > std::min({slices->left, slices->top, slices->right, slices->bottom})) return;
        return MeasureCover(rect, {inset + kCoverMargin + 1, inset + kCoverMargin + 1}, clip);
    }
    float sx = rect.w / static_cast<float>(picture.width), sy = rect.h / static_cast<float>(picture.height);
    // The picture's rim, two pixels more and a picture pixel: the renderer rounds the box's edges
    // and filters a scaled picture's pixels with their neighbours.
    float margin = kCoverMargin + std::max({1.0f, sx, sy});
    MeasureCover(rect, {inset * sx + margin, inset * sy + margin}, clip);
}

void SdlCanvas::DrawImage(const std::string& resourcePath, const Affine& world, Vec2 size, Vec2 pivot, Color color, const Slices& slices,
                          const Rect* clip) {
    // Nothing of a draw at no size or no opacity shows: its picture is not even decoded (the
    // title's logo grows in from nothing after its first frames).
    Placement place = Place(world, size, pivot);
    if (place.rect.w <= 0 || place.rect.h <= 0 || color.a <= 0) return;
    const Picture* picture = LoadPicture(resourcePath);
    if (!picture) return DrawMissing(world, size, pivot, clip);
    bool upright = std::abs(place.angle) < 0.01 && place.flip == SDL_FLIP_NONE;
    // At its own size a sliced picture is just the picture: one copy instead of nine.
    bool nativeSize = std::abs(place.rect.w - static_cast<float>(picture->width)) < 0.5f &&
                      std::abs(place.rect.h - static_cast<float>(picture->height)) < 0.5f;
    bool sliced = slices.Any() && upright && !nativeSize;
    bool baked = software_ && upright && (sliced || !nativeSize || !White(color) || color.a < 1.0f);
    if (measuring_) {
        float reach = upright ? std::numeric_limits<float>::infinity() : TurnedReach(resourcePath, *picture, place.rect);
        // Cut by a clip, a stretched piece samples its source from another start, and SDL turns a
        // picture cut: their pixels move. A copy made at the box's size, or a picture the canvas
        // turns itself, come out the same whatever cuts them.
        bool exact =
            sliced ? baked && place.rect.w <= kLargestCopy && place.rect.h <= kLargestCopy : upright || !software_ || std::isfinite(reach);
        if (upright && picture->opaqueInset >= 0 && color.a >= 1.0f)
            MeasurePictureCover(place.rect, *picture, sliced ? &slices : nullptr, clip);
        return Measure(place.rect, place.angle, clip, exact, reach);
    }
    ClearUnlessCovered(picture, &place.rect, color, clip, upright);
    ApplyClip(clip);
    if (baked) {
        // Cut to whole pixels as the software renderer cuts the box it would scale the picture into;
        // a sliced picture is laid on whole pixels, as its pieces are.
        SDL_FRect at{place.rect.x, place.rect.y, std::trunc(place.rect.w), std::trunc(place.rect.h)};
        if (sliced) {
            SDL_Rect box = WholePixels(place.rect);
            at = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w), static_cast<float>(box.h)};
        }
        if (SDL_Texture* copy =
                BakedCopy(resourcePath, *picture, static_cast<int>(at.w), static_cast<int>(at.h), color, sliced ? slices : Slices{})) {
            ChooseFilter(renderer_, copy, at, 0);
            SDL_RenderCopyF(renderer_, copy, nullptr, &at);
            return;
        }
    }
    Tint(picture->texture, color);
    SetBlend(picture->texture, picture->opaque && color.a >= 1.0f);
    if (!sliced) {
        if (!upright && DrawTurned(resourcePath, *picture, place.rect, place.angle, place.flip, color)) return;
        ChooseFilter(renderer_, picture->texture, place.rect, place.angle);
        SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &place.rect, place.angle, nullptr, place.flip);
        return;
    }
    DrawSlices(*picture, slices, WholePixels(place.rect));
}

void SdlCanvas::DrawSlices(const Picture& picture, const Slices& slices, const SDL_Rect& box) {
    // Nine pieces: corners keep their size (shrunk together when the box is smaller), edges stretch.
    // Every edge falls on a whole pixel, so that neighbouring pieces meet without a gap between them.
    float scale = std::min({1.0f, static_cast<float>(box.w) / static_cast<float>(slices.left + slices.right),
                            static_cast<float>(box.h) / static_cast<float>(slices.top + slices.bottom)});
    auto scaled = [scale](int margin) { return static_cast<int>(std::lround(static_cast<float>(margin) * scale)); };
    int srcX[4] = {0, slices.left, picture.width - slices.right, picture.width};
    int srcY[4] = {0, slices.top, picture.height - slices.bottom, picture.height};
    int dstX[4] = {box.x, box.x + scaled(slices.left), box.x + box.w - scaled(slices.right), box.x + box.w};
    int dstY[4] = {box.y, box.y + scaled(slices.top), box.y + box.h - scaled(slices.bottom), box.y + box.h};
    dstX[2] = std::max(dstX[2], dstX[1]);
    dstY[2] = std::max(dstY[2], dstY[1]);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            SDL_Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, picture.texture, &src, &dst);
        }
    }
}

SDL_Surface* SdlCanvas::OwnPixels() const {
    if (!software_) return nullptr;
    if (surface_) return surface_;
    // The window's software renderer draws into the window surface; the canvas reaches it too while
    // the window shows the frame at its own size (a resized window's renderer scales every draw).
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* pixels = window ? SDL_GetWindowSurface(window) : nullptr;
    return pixels && pixels->w == Screen::kWidth && pixels->h == Screen::kHeight ? pixels : nullptr;
}

const SdlCanvas::TurnedPicture* SdlCanvas::Turnable(const std::string& resourcePath) {
    if (!OwnPixels()) return nullptr;
    auto [it, added] = turnedPictures_.try_emplace(resourcePath, TurnedPicture{Surface(nullptr, SDL_FreeSurface), 0});
    if (added) {
        it->second.pixels = ReadPicture(resourcePath, true);
        if (it->second.pixels) it->second.reach = Reach(*it->second.pixels);
    }
    return it->second.pixels ? &it->second : nullptr;
}

float SdlCanvas::TurnedReach(const std::string& resourcePath, const Picture& picture, const SDL_FRect& rect) {
    const TurnedPicture* turned = Turnable(resourcePath);
    if (!turned) return std::numeric_limits<float>::infinity();
    return turned->reach * std::max(rect.w / static_cast<float>(picture.width), rect.h / static_cast<float>(picture.height));
}

bool SdlCanvas::DrawTurned(const std::string& resourcePath, const Picture& picture, const SDL_FRect& rect, double angle,
                           SDL_RendererFlip flip, Color color) {
    SDL_Surface* target = SDL_GetRenderTarget(renderer_) ? nullptr : OwnPixels();
    const TurnedPicture* turned = target ? Turnable(resourcePath) : nullptr;
    if (!turned) return false;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(picture.texture, &scaling);
    TurnedDraw draw;
    draw.box = rect;
    draw.angle = angle;
    draw.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    draw.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    draw.r = Channel(color.r);
    draw.g = Channel(color.g);
    draw.b = Channel(color.b);
    draw.a = Channel(color.a);
    draw.blend = !(picture.opaque && color.a >= 1.0f);
    draw.smooth = scaling != SDL_ScaleModeNearest;
    draw.reach = TurnedReach(resourcePath, picture, rect);
    draw.clip = {0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &draw.clip);
    // What the renderer still holds is drawn first: the picture goes over it.
    SDL_RenderFlush(renderer_);
    return platform::DrawTurned(*turned->pixels, *target, draw);
}

void SdlCanvas::DrawText(const TextStyle& style, const std::string& text, const Affine& world, float wrapWidth, TextAlign align, Vec2 pivot,
                         Color color, const Rect* clip) {
    const Picture* body = TextPicture(style, text, wrapWidth, align, false, color);
    if (!body) return;
    if (!measuring_) {
        ClearUnlessCovered(nullptr, nullptr, color, clip, false);
        ApplyClip(clip);
    }
    Vec2 size{static_cast<float>(body->width), static_cast<float>(body->height)};
    if (wrapWidth > 0) size.x = std::max(size.x, wrapWidth);
    if (style.outline > 0) {
        if (const Picture* rim = TextPicture(style, text, wrapWidth, align, true, style.outlineColor)) {
            Vec2 rimSize{static_cast<float>(rim->width), static_cast<float>(rim->height)};
            // The outline texture is larger by the outline on each side; centre it on the body.
            Vec2 bodyCentre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
            Affine at = world * Affine::Make({bodyCentre.x, bodyCentre.y, 0}, {1, 1}, 0);
            Placement place = Place(at, rimSize, {0.5f, 0.5f});
            if (measuring_) {
                Measure(place.rect, place.angle, clip, true);
            } else {
                SDL_SetTextureAlphaMod(rim->texture, Channel(style.outlineColor.a * color.a));
                ChooseFilter(renderer_, rim->texture, place.rect, place.angle);
                SDL_RenderCopyExF(renderer_, rim->texture, nullptr, &place.rect, place.angle, nullptr, place.flip);
            }
        }
    }
    Vec2 bodySize{static_cast<float>(body->width), static_cast<float>(body->height)};
    Vec2 offset{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    Affine at = world * Affine::Make({offset.x, offset.y, 0}, {1, 1}, 0);
    Placement place = Place(at, bodySize, {0.5f, 0.5f});
    if (measuring_) return Measure(place.rect, place.angle, clip, true);
    SDL_SetTextureAlphaMod(body->texture, Channel(color.a));
    ChooseFilter(renderer_, body->texture, place.rect, place.angle);
    SDL_RenderCopyExF(renderer_, body->texture, nullptr, &place.rect, place.angle, nullptr, place.flip);
}

void SdlCanvas::FillRect(const Affine& world, Vec2 size, Vec2 pivot, Color color, const Rect* clip) {
    Placement place = Place(world, size, pivot);
    if (measuring_) {
        if (color.a >= 1.0f) MeasureCover(place.rect, {kCoverMargin, kCoverMargin}, clip);
        return Measure(place.rect, 0, clip, true);
    }
    ClearUnlessCovered(nullptr, nullptr, color, clip, false);
    ApplyClip(clip);
    if (color.a < 1.0f && FillBlended(place.rect, color)) return;
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderFillRectF(renderer_, &place.rect);
}

bool SdlCanvas::FillBlended(const SDL_FRect& rect, Color color) {
    SDL_Surface* target = SDL_GetRenderTarget(renderer_) ? nullptr : OwnPixels();
    if (!target) return false;
    // The software renderer's rectangle: cut to whole pixels, at least one wide and high, then clipped.
    SDL_Rect box{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                 std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect clip{0, 0, target->w, target->h}, cut;
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&clip, &bounds, &clip) || !SDL_IntersectRect(&box, &clip, &cut)) return true;
    // What the renderer still holds is drawn first: the fill goes over it.
    SDL_RenderFlush(renderer_);
    return platform::FillBlended(*target, cut, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

void SdlCanvas::BeginFrame(Color clear) {
    DestroyTextures(retiredTexts_);
    ++frame_;
    DropUnusedCopies();
    DropUnusedTexts();
    clearColor_ = clear;
    clearPending_ = true;
    area_ = {0, 0, Screen::kWidth, Screen::kHeight};
    partial_ = false;
}

void SdlCanvas::RedrawOnly(const Rect* area) {
    // The area before it is cleared even when nothing was drawn in it.
    if (partial_) ClearUnlessCovered(nullptr, nullptr, {}, nullptr, false);
    partial_ = true;
    clearPending_ = true;
    if (!area) {
        area_ = {0, 0, Screen::kWidth, Screen::kHeight};
        return;
    }
    SDL_FPoint topLeft = ToScreen({area->left, area->top});
    area_ = {static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
             static_cast<int>(std::ceil(area->right - area->left)), static_cast<int>(std::ceil(area->top - area->bottom))};
    // One pixel wider on each side: the box's edges were rounded outwards only on its top-left.
    const SDL_Rect screen{0, 0, Screen::kWidth, Screen::kHeight}, wider{area_.x - 1, area_.y - 1, area_.w + 2, area_.h + 2};
    if (SDL_Rect sent; SDL_IntersectRect(&screen, &wider, &sent)) redrawn_.push_back(sent);
}

void SdlCanvas::EndFrame() {
    if (!partial_) redrawn_.assign(1, {0, 0, Screen::kWidth, Screen::kHeight});
    ClearUnlessCovered(nullptr, nullptr, {}, nullptr, false);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Until EndMeasure the draw calls put nothing on the screen and leave a pending clear alone, but
// they still load pictures and render texts into the caches.
void SdlCanvas::BeginMeasure() {
    measuring_ = true;
    footprint_ = {};
}

Canvas::Footprint SdlCanvas::EndMeasure() {
    measuring_ = false;
    return footprint_;
}

// Fills the vector with ARGB pixels, top row first, at the renderer's output size. A clear still
// pending is not done here, so call it after EndFrame. On failure the vector may already be
// resized.
bool SdlCanvas::ReadPixels(std::vector<std::uint32_t>& pixels) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
}

bool SdlCanvas::SavePng(const std::string& file) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!shot) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The surface's own pitch is passed, since its rows may be padded.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) return false;
    return IMG_SavePNG(shot.get(), file.c_str()) == 0;
}

}  // namespace platform
