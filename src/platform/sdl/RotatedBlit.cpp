#include "platform/sdl/RotatedBlit.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_surface.h>

#include "platform/sdl/ArgbLayout.hpp"

namespace platform {

namespace {

constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

// Where a target pixel's centre falls in the picture: u and v (picture pixels) are linear in the
// target's x and y.
struct Mapping {
    double u0 = 0, v0 = 0;  ///< at the centre of target pixel (0, 0)
    double dudx = 0, dvdx = 0, dudy = 0, dvdy = 0;
};

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;  ///< right and bottom excluded
};

// The box in whole target pixels, as the software renderer cuts it before it turns a picture.
SDL_Rect WholeBox(const SDL_FRect& box) {
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)};
}

Mapping MapBack(const TurnedDraw& draw, const SDL_Rect& box, int width, int height) {
    double radians = draw.angle * M_PI / 180.0;
    double cs = std::cos(radians), sn = std::sin(radians);
    double su = (draw.flipX ? -1.0 : 1.0) * width / box.w, sv = (draw.flipY ? -1.0 : 1.0) * height / box.h;
    double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    // Turned back about the centre (the target's y points down, so a positive angle turns clockwise),
    // then scaled and mirrored into the picture.
    Mapping map;
    map.dudx = su * cs;
    map.dudy = su * sn;
    map.dvdx = -sv * sn;
    map.dvdy = sv * cs;
    double rx = 0.5 - cx, ry = 0.5 - cy;
    map.u0 = width / 2.0 + map.dudx * rx + map.dudy * ry;
    map.v0 = height / 2.0 + map.dvdx * rx + map.dvdy * ry;
    return map;
}

Bounds TurnedBounds(const TurnedDraw& draw, const SDL_Rect& box, const SDL_Surface& target) {
    double radians = draw.angle * M_PI / 180.0;
    double cs = std::abs(std::cos(radians)), sn = std::abs(std::sin(radians));
    double halfW = box.w / 2.0, halfH = box.h / 2.0;
    double extentX = halfW * cs + halfH * sn, extentY = halfW * sn + halfH * cs;
    double cx = box.x + halfW, cy = box.y + halfH;
    Bounds bounds{static_cast<int>(std::floor(cx - extentX)), static_cast<int>(std::floor(cy - extentY)),
                  static_cast<int>(std::ceil(cx + extentX)), static_cast<int>(std::ceil(cy + extentY))};
    bounds.left = std::max({bounds.left, draw.clip.x, 0});
    bounds.top = std::max({bounds.top, draw.clip.y, 0});
    bounds.right = std::min({bounds.right, draw.clip.x + draw.clip.w, target.w});
    bounds.bottom = std::min({bounds.bottom, draw.clip.y + draw.clip.h, target.h});
    return bounds;
}

// The pixels of target row y (from `from` to `to`, counted from `left`) within a blended picture's
// reach of its box's centre, wider by what rounding the box and sampling between pixels can add
// (two target pixels and one picture pixel).
void NarrowToReach(const TurnedDraw& draw, const SDL_Rect& box, const SDL_Surface& picture, int y, int left, int& from, int& to) {
    if (!draw.blend || !std::isfinite(draw.reach)) return;
    double picturePixel = std::max(static_cast<double>(box.w) / picture.w, static_cast<double>(box.h) / picture.h);
    double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    double limit = draw.reach + 2 + picturePixel, dy = y + 0.5 - cy;
    if (std::abs(dy) >= limit) {
        to = from;
        return;
    }
    double half = std::sqrt(limit * limit - dy * dy);
    from = std::max(from, static_cast<int>(std::floor(cx - half)) - left);
    to = std::min(to, static_cast<int>(std::ceil(cx + half)) - left);
}

// The pixels i of a row (0 <= i < count) where start + i * step may lie in [0, limit): a pixel
// wider on each side than the exact answer; the caller checks each pixel itself.
void NarrowSpan(double start, double step, double limit, int& from, int& to) {
    if (std::abs(step) < 1e-12) {
        if (start < -1 || start > limit + 1) to = from;
        return;
    }
    double a = (-1 - start) / step, b = (limit + 1 - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, static_cast<int>(std::max(std::floor(a), -1.0)));
    to = std::min(to, static_cast<int>(std::min(std::ceil(b), static_cast<double>(to))) + 1);
}

std::uint32_t Modulated(std::uint32_t pixel, const TurnedDraw& draw) {
    auto scale = [](std::uint32_t channel, std::uint32_t by) { return (channel * by + 127) / 255; };
    // A fading picture keeps its colours: only its alpha is scaled.
    if ((draw.r & draw.g & draw.b) == 255) return scale(pixel >> 24, draw.a) << 24 | (pixel & 0xffffff);
    return scale(pixel >> 24, draw.a) << 24 | scale((pixel >> 16) & 0xff, draw.r) << 16 | scale((pixel >> 8) & 0xff, draw.g) << 8 |
           scale(pixel & 0xff, draw.b);
}

// Straight (not premultiplied) alpha over the target's pixel, as the canvas's blend mode does:
// each colour channel source * alpha + target * (255 - alpha), the alpha alpha + target alpha *
// (255 - alpha) (the same sum with 255 for the source), all / 255 rounded to the nearest. Two
// channels are summed at once, 16 bits apart (no sum reaches 65536), and divided as
// (t + 1 + (t >> 8)) >> 8, which is t / 255 rounded down for every such t.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
    std::uint32_t alpha = source >> 24;
    if (alpha == 0) return target;
    if (alpha == 255) return source;
    constexpr std::uint32_t kLanes = 0x00ff00ff, kHalf = 0x007f007f, kOnes = 0x00010001;
    std::uint32_t keep = 255 - alpha;
    auto divide = [](std::uint32_t t) { return ((t + kOnes + ((t >> 8) & kLanes)) >> 8) & kLanes; };
    std::uint32_t redBlue = (source & kLanes) * alpha + (target & kLanes) * keep + kHalf;
    std::uint32_t alphaGreen = (((source >> 8) & 0xff) | 0x00ff0000) * alpha + ((target >> 8) & kLanes) * keep + kHalf;
    return divide(alphaGreen) << 8 | divide(redBlue);
}

const std::uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
}

// Two of a pixel's channels 32 bits apart (blue and red, or green and alpha with `shift` 8), so that
// one 64-bit sum weighs both: no lane of the sums below reaches 2^32.
inline std::uint64_t Lanes(std::uint32_t pixel, int shift) {
    return ((pixel >> shift) & 0xff) | static_cast<std::uint64_t>((pixel >> (shift + 16)) & 0xff) << 32;
}

// The four pixels around a point weighed by its distance to them, each channel apart (as SDL's
// smooth turn does); the picture's edge pixels stand in for those beyond it.
std::uint32_t Bilinear(const SDL_Surface& picture, std::int32_t u, std::int32_t v) {
    constexpr std::int32_t kHalf = 1 << (kFractionBits - 1);
    u -= kHalf;
    v -= kHalf;
    int x0 = std::clamp(u >> kFractionBits, 0, picture.w - 1), y0 = std::clamp(v >> kFractionBits, 0, picture.h - 1);
    int x1 = std::min(x0 + 1, picture.w - 1), y1 = std::min(y0 + 1, picture.h - 1);
    std::uint64_t fx = u < 0 ? 0 : (static_cast<std::uint32_t>(u) >> (kFractionBits - 8)) & 0xff;
    std::uint64_t fy = v < 0 ? 0 : (static_cast<std::uint32_t>(v) >> (kFractionBits - 8)) & 0xff;
    const std::uint32_t* top = Row(picture, y0);
    const std::uint32_t* bottom = Row(picture, y1);
    std::uint32_t p00 = top[x0], p10 = top[x1], p01 = bottom[x0], p11 = bottom[x1];
    std::uint32_t result = 0;
    for (int shift = 0; shift < 16; shift += 8) {
        std::uint64_t upper = Lanes(p00, shift) * (256 - fx) + Lanes(p10, shift) * fx;
        std::uint64_t lower = Lanes(p01, shift) * (256 - fx) + Lanes(p11, shift) * fx;
        std::uint64_t both = (upper * (256 - fy) + lower * fy) >> 16;
        result |= static_cast<std::uint32_t>(both & 0xff) << shift | static_cast<std::uint32_t>((both >> 32) & 0xff) << (shift + 16);
    }
    return result;
}

template <bool kSmooth, bool kBlend, bool kTinted>
void DrawRow(const SDL_Surface& picture, std::uint32_t* out, int count, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
             const TurnedDraw& draw) {
    const auto width = static_cast<std::uint32_t>(picture.w), height = static_cast<std::uint32_t>(picture.h);
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        auto x = static_cast<std::uint32_t>(u >> kFractionBits), y = static_cast<std::uint32_t>(v >> kFractionBits);
        if (x >= width || y >= height) continue;  // outside the picture (negative values wrap to large ones)
        std::uint32_t pixel = kSmooth ? Bilinear(picture, u, v) : Row(picture, static_cast<int>(y))[x];
        // A clear pixel blended changes nothing, tinted or not (most of a burst of rays is clear).
        if constexpr (kBlend)
            if ((pixel >> 24) == 0) continue;
        if constexpr (kTinted) pixel = Modulated(pixel, draw);
        if constexpr (kBlend)
            out[i] = Over(pixel, out[i]);
        else
            out[i] = pixel;
    }
}

using RowDrawer = void (*)(const SDL_Surface&, std::uint32_t*, int, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                           const TurnedDraw&);

template <bool kSmooth>
RowDrawer PickRow(bool blend, bool tinted) {
    if (blend) return tinted ? DrawRow<kSmooth, true, true> : DrawRow<kSmooth, true, false>;
    return tinted ? DrawRow<kSmooth, false, true> : DrawRow<kSmooth, false, false>;
}

std::int64_t Fixed(double value) { return std::llround(value * kOne); }

}  // namespace

bool DrawTurned(const SDL_Surface& picture, SDL_Surface& target, const TurnedDraw& draw) {
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888 || !ArgbLayout(target)) return false;
    if (SDL_MUSTLOCK(&picture) || SDL_MUSTLOCK(&target) || !picture.pixels || !target.pixels) return false;
    SDL_Rect box = WholeBox(draw.box);
    // Past this size the fixed-point picture coordinates would overflow; nothing the game draws comes near.
    constexpr int kLargest = 8192;
    if (box.w <= 0 || box.h <= 0 || picture.w <= 0 || picture.h <= 0) return true;
    if (picture.w > kLargest || picture.h > kLargest || box.w > kLargest || box.h > kLargest) return false;
    Bounds bounds = TurnedBounds(draw, box, target);
    if (bounds.left >= bounds.right || bounds.top >= bounds.bottom) return true;
    Mapping map = MapBack(draw, box, picture.w, picture.h);
    bool tinted = (draw.r & draw.g & draw.b & draw.a) != 255;
    RowDrawer drawRow = draw.smooth ? PickRow<true>(draw.blend, tinted) : PickRow<false>(draw.blend, tinted);
    // Each pixel's place in the picture is counted in whole steps from the start of its target
    // row, wherever the clip starts drawing: a pixel comes out the same, cut or not.
    const std::int64_t du = Fixed(map.dudx), dv = Fixed(map.dvdx);
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const std::int64_t rowU = Fixed(map.u0 + map.dudy * y), rowV = Fixed(map.v0 + map.dvdy * y);
        int from = 0, to = bounds.right - bounds.left;
        NarrowSpan(static_cast<double>(rowU + du * bounds.left) / kOne, map.dudx, picture.w, from, to);
        NarrowSpan(static_cast<double>(rowV + dv * bounds.left) / kOne, map.dvdx, picture.h, from, to);
        NarrowToReach(draw, box, picture, y, bounds.left, from, to);
        from = std::max(from, 0);
        if (from >= to) continue;
        const int x = bounds.left + from;
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch) + x;
        drawRow(picture, out, to - from, static_cast<std::int32_t>(rowU + du * x), static_cast<std::int32_t>(rowV + dv * x),
                static_cast<std::int32_t>(du), static_cast<std::int32_t>(dv), draw);
    }
    return true;
}

}  // namespace platform
