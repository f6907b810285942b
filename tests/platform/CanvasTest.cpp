/*
 * Draws small node trees on an offscreen canvas and checks the resulting pixels. Tests build a
 * tree under a stage, set its properties, wake it, render it, and then look at points of a saved
 * PNG through Shot or at the raw pixels from ReadPixels. The first tests cover layout, depth,
 * clipping and missing pictures; later ones check that a frame is redrawn only when and where its
 * look changed, often against a fresh canvas that has no earlier frame to keep. The text tests
 * work the same way but load the game's assets for their fonts.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempDir.hpp"

using platform::Engine;
using platform::Node;
using platform::Vec2;

namespace {

// A colour without alpha, since the checks look at the finished screen. The generated comparison
// lets EXPECT_EQ take it directly.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this operator when a check fails and prints the colours in readable form
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// A screenshot read back, addressed in logical screen space (origin at the centre, y up).
class Shot final {
public:
    // A file that does not load leaves the surface empty, which Valid() reports; freeing a null
    // surface is harmless in SDL. The conversion to ARGB gives At() one fixed layout to take
    // apart, whatever format the PNG was loaded in.
    explicit Shot(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
    bool Valid() const { return surface_ != nullptr; }
    // (100, 50) becomes column 740 and row 310. Nothing checks the range, so the point must lie on
    // the 1280 x 720 screen and the shot must be valid.
    Rgb At(Vec2 p) const {
        int x = static_cast<int>(p.x + 640), y = static_cast<int>(360 - p.y);
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    }
    /// Pixels in a box (logical space) that are close to a colour.
    int CountNear(Vec2 centre, Vec2 half, Rgb colour, int tolerance = 40) const {
        int count = 0;
        // Walks the box in steps of one pixel and leaves out the upper ends, so a half size of
        // (80, 20) looks at 160 x 40 = 6400 points. The tolerance holds for each channel on its
        // own, which lets in softened edges.
        for (float y = centre.y - half.y; y < centre.y + half.y; ++y)
            for (float x = centre.x - half.x; x < centre.x + half.x; ++x) {
                Rgb c = At({x, y});
                count +=
                    std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance && std::abs(c.b - colour.b) <= tolerance;
            }
        return count;
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

class CanvasTest : public testsupport::EngineFixture {
protected:
    static constexpr platform::Color kClear{0.2f, 0.2f, 0.2f, 1};
    // The clear colour as it comes back from the screen: 0.2 x 255 = 51. The two constants must
    // change together.
    static constexpr Rgb kBackground{51, 51, 51};

    // Hands back the node before it is woken, so a test can still turn, fade or resize it.
    Node* Picture(Node& parent, const std::string& name, const std::string& image, Vec2 at, int depth = 0) {
        Node* node = parent.CreateChild(name);
        node->position = {at.x, at.y, 0};
        auto* sprite = node->AddComponent<platform::Sprite>();
        sprite->image = image;
        sprite->depth = depth;
        return node;
    }
    // The same name overwrites the earlier file. A failed save is noted with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::string Render(const std::string& name) {
        Engine::Render(Canvas(), kClear);
        std::string file = (dir_ / (name + ".png")).string();
        EXPECT_TRUE(Canvas().SavePng(file));
        return file;
    }
    Shot RenderShot() { return Shot(Render("shot")); }
    // A file that cannot be opened reads as an empty string, and two empty strings are equal, so a
    // caller must check for emptiness before comparing.
    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    Node* Stage() {
        Node* stage = AddRoot("Stage");
        return stage;
    }

    testsupport::TempDir dir_;
};

TEST_F(CanvasTest, PicturesLandWhereTheLayoutPutsThem) {
    Node* stage = Stage();
    // Spans 80 to 120 across and 40 to 60 up, so the points below sit just inside the corner and
    // just outside the right and upper edges.
    Picture(*stage, "Red", "Pictures/red", {100, 50});  // 40 x 20
    Node* tall = Picture(*stage, "Blue", "Pictures/blue", {-300, -100});
    // The 60 x 60 picture doubles in height about its centre, so it ends 60 above the centre: 55
    // is still blue and 65 is background.
    tall->scale = {1, 2};  // 60 x 120
    stage->AwakeTree();
    Shot shot = RenderShot();
    ASSERT_TRUE(shot.Valid());
    EXPECT_EQ(shot.At({100, 50}), kRed);
    EXPECT_EQ(shot.At({100 - 19, 50 + 9}), kRed);  // top left corner, y up
    EXPECT_EQ(shot.At({100 + 22, 50}), kBackground);
    EXPECT_EQ(shot.At({100, 50 + 12}), kBackground);
    EXPECT_EQ(shot.At({-300, -100 + 55}), kBlue);
    EXPECT_EQ(shot.At({-300, -100 + 65}), kBackground);
    EXPECT_EQ(shot.At({0, 0}), kBackground);
}

TEST_F(CanvasTest, ScreenshotsAreTheSameByteForByte) {
    Node* stage = Stage();
    Picture(*stage, "Red", "Pictures/red", {100, 50});
    // Turning, fading and see-through tints need arithmetic on each pixel, which is where two runs
    // could come out differently.
    Picture(*stage, "Turned", "Pictures/blue", {-200, 80})->rotation = 30;
    Picture(*stage, "Faded", "Pictures/green", {0, -150})->alpha = 0.5f;
    auto* block = stage->CreateChild("Block")->AddComponent<platform::Sprite>();
    block->width = 300;
    block->height = 40;
    block->color = {1, 0.5f, 0, 0.7f};
    stage->AwakeTree();
    std::string first = Bytes(Render("first"));
    std::string second = Bytes(Render("second"));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // A new canvas (a new run) draws the very same picture.
    auto fresh = platform::SdlCanvas::CreateOffscreen();
    // The same tree on a canvas that has drawn nothing before, so the result cannot depend on
    // anything the first canvas kept.
    Engine::Render(*fresh, kClear);
    std::string third = (dir_ / "third.png").string();
    ASSERT_TRUE(fresh->SavePng(third));
    EXPECT_EQ(first, Bytes(third));
}

TEST_F(CanvasTest, DepthDecidesWhatIsOnTop) {
    struct Case {
        const char* what;
        int redDepth, greenDepth;  // green comes later in the tree
        int redPanel, greenPanel;  // panel depths (-1: no panel)
        Rgb expected;
    };
    // Equal depths leave the tree order to decide, and green comes later. In the last case green's
    // widget depth of 9 loses to red's panel depth of 5 against 0: panels are compared first,
    // widgets only after that.
    const Case cases[] = {
        {"the later one", 0, 0, -1, -1, kGreen},
        {"a higher widget depth", 1, 0, -1, -1, kRed},
        {"a higher panel depth", 0, 9, 5, 0, kRed},
    };
    for (const auto& c : cases) {
        Node* stage = Stage();
        for (auto [name, image, depth, panel] : {std::tuple{"RedHolder", "Pictures/red", c.redDepth, c.redPanel},
                                                 std::tuple{"GreenHolder", "Pictures/green", c.greenDepth, c.greenPanel}}) {
            Node* holder = stage->CreateChild(name);
            if (panel >= 0) holder->AddComponent<platform::Panel>()->depth = panel;
            Picture(*holder, "Picture", image, {0, 0}, depth);
        }
        stage->AwakeTree();
        EXPECT_EQ(RenderShot().At({0, 0}), c.expected) << c.what;
        // Removes this case's pictures before the next one; left in place, they would take part in
        // its depth order.
        stage->Destroy();
        Step();
    }
}

TEST_F(CanvasTest, APanelClipsWhatIsInsideIt) {
    Node* stage = Stage();
    auto* panel = stage->AddComponent<platform::Panel>();
    panel->clip = true;
    panel->clipSize = {20, 20};
    // A 20 x 20 box centred on (10, 0) shows x from 0 to 20 and y from -10 to 10. The blue picture
    // reaches 30 each way, so the three background points below lie inside it and only the clip
    // can hide them.
    panel->clipOffset = {10, 0};
    Picture(*stage, "Blue", "Pictures/blue", {0, 0});  // 60 x 60
    stage->AwakeTree();
    Shot shot = RenderShot();
    EXPECT_EQ(shot.At({10, 0}), kBlue);
    EXPECT_EQ(shot.At({1, 8}), kBlue);
    EXPECT_EQ(shot.At({-5, 0}), kBackground);
    EXPECT_EQ(shot.At({25, 0}), kBackground);
    EXPECT_EQ(shot.At({10, 15}), kBackground);
}

TEST_F(CanvasTest, AMissingPictureIsAMagentaBoxAndIsListed) {
    Node* stage = Stage();
    Node* missing = Picture(*stage, "Missing", "Pictures/absent", {0, 0});
    auto* sprite = missing->GetComponent<platform::Sprite>();
    sprite->width = 50;
    sprite->height = 50;
    // A path that leads out of the resource folder is treated like a missing picture, even if such
    // a file exists.
    Picture(*stage, "Escape", "../outside", {200, 0});
    stage->AwakeTree();
    Shot shot = RenderShot();
    Rgb box = shot.At({0, 0});
    // Loose limits: the box only has to look magenta, its exact shade is left open.
    EXPECT_GT(box.r, 180);
    EXPECT_LT(box.g, 80);
    EXPECT_GT(box.b, 180);
    EXPECT_EQ(shot.At({30, 0}), kBackground);
    // Without a size of its own the box has the placeholder's size.
    EXPECT_GT(shot.At({200 + 30, 0}).r, 180);
    EXPECT_EQ(shot.At({200 + 34, 0}), kBackground);
    // The size asked for a missing picture is the placeholder's 64, which is why the box at x =
    // 200 ends 32 to its right, between the two points above.
    EXPECT_FLOAT_EQ(Canvas().ImageSize("Pictures/absent").x, 64);
    // A second drawing must leave the list at the same two names.
    Render("again");
    EXPECT_EQ(Canvas().MissingImages(), (std::set<std::string>{"../outside", "Pictures/absent"}));
    EXPECT_TRUE(Logged({"Pictures/absent"}));
    EXPECT_FLOAT_EQ(Canvas().ImageSize("Pictures/red").x, 40);
    EXPECT_FLOAT_EQ(Canvas().ImageSize("Pictures/red").y, 20);
}

TEST_F(CanvasTest, AProgressBarFillsFromItsLeftEdge) {
    Node* stage = Stage();
    auto* bar = stage->CreateChild("Bar")->AddComponent<platform::ProgressBar>();
    bar->width = 200;
    bar->height = 20;
    // Without an inset the fill can use the full width, which the edge worked out below relies on.
    bar->inset = 0;
    bar->fill = "Pictures/green";
    for (float value : {0.25f, 0.75f}) {
        bar->value = value;
        stage->AwakeTree();
        Shot shot = RenderShot();
        // The bar runs from -100 to 100, so 0.25 puts the edge at -50 and 0.75 puts it at 50.
        // Looking 3 pixels to each side leaves room for a soft edge.
        float edge = -100 + 200 * value;
        EXPECT_EQ(shot.At({-98, 0}), kGreen) << value;
        EXPECT_EQ(shot.At({edge - 3, 0}), kGreen) << value;
        EXPECT_EQ(shot.At({edge + 3, 0}), kBackground) << value;
    }
}

// Three separate switches: the node's alpha, the widget's own visible flag, and a node that is not
// active.
TEST_F(CanvasTest, HiddenAndTransparentWidgetsDrawNothing) {
    Node* stage = Stage();
    Picture(*stage, "Gone", "Pictures/red", {0, 0})->alpha = 0;
    Picture(*stage, "Hidden", "Pictures/red", {100, 0})->GetComponent<platform::Sprite>()->visible = false;
    Picture(*stage, "Off", "Pictures/red", {200, 0})->SetActive(false);
    stage->AwakeTree();
    Shot shot = RenderShot();
    for (float x : {0.0f, 100.0f, 200.0f}) EXPECT_EQ(shot.At({x, 0}), kBackground) << x;
}

// The window draws a frame only when it would look different from the last one: every change
// of look must count as one, and nothing else.
TEST_F(CanvasTest, RenderIfChangedDrawsExactlyWhenTheLookChanges) {
    Node* stage = Stage();
    Node* low = stage->CreateChild("Low");
    low->AddComponent<platform::Panel>()->depth = 1;
    Node* red = Picture(*low, "Red", "Pictures/red", {0, 0});
    Node* high = stage->CreateChild("High");
    auto* highPanel = high->AddComponent<platform::Panel>();
    highPanel->depth = 2;
    highPanel->clip = true;
    highPanel->clipSize = {100, 100};
    Picture(*high, "Green", "Pictures/green", {0, 0});
    stage->AwakeTree();
    // ASSERT, because with no first frame there is nothing for the later calls to be compared
    // with.
    ASSERT_TRUE(Engine::RenderIfChanged(Canvas(), kClear));
    Engine::RenderIfChanged(Canvas(), kClear);  // pictures without a size take theirs when first drawn
    EXPECT_FALSE(Engine::RenderIfChanged(Canvas(), kClear));
    // Time passing without a visible change must not cause a frame either.
    Step(3);
    EXPECT_FALSE(Engine::RenderIfChanged(Canvas(), kClear));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: each case starts from the look the one before it left. The order
    // matters, as the picture is switched off before it is switched on, and the low panel can
    // trade places only because it starts at depth 1, under the other's 2.
    const Case cases[] = {
        {"a move", [&] { red->position.x += 1; }},
        {"a new picture", [&] { red->GetComponent<platform::Sprite>()->SetImage("Pictures/blue"); }},
        {"a tint", [&] { red->GetComponent<platform::Sprite>()->color.g = 0.5f; }},
        {"a fade", [&] { low->alpha = 0.5f; }},
        {"a widget depth", [&] { red->GetComponent<platform::Sprite>()->depth = 3; }},
        {"panels trading places", [&] { low->GetComponent<platform::Panel>()->depth = 5; }},
        {"a clip that widens to the right",
         [&] {
             // Size and offset change together so that a single edge moves: the left one stays at
             // -50 while the right one goes from 50 to 90. A comparison that looked at the near
             // edges alone would miss it.
             highPanel->clipSize.x += 40;
             highPanel->clipOffset.x += 20;
         }},
        {"a clip that grows downwards",
         [&] {
             // The same for the bottom edge, which goes from -50 to -90 while the top stays at 50.
             highPanel->clipSize.y += 40;
             highPanel->clipOffset.y -= 20;
         }},
        {"a picture switched off", [&] { red->SetActive(false); }},
        {"a picture switched on", [&] { red->SetActive(true); }},
        {"another background", [] {}},
    };
    platform::Color clear = kClear;
    for (const auto& c : cases) {
        c.change();
        // The background is an argument of the render call and no part of the tree, so this case's
        // own change is empty and the colour is altered here. It must stay the last case, or later
        // ones would start from this colour too.
        if (std::string(c.what) == "another background") clear.r = 0.5f;
        EXPECT_TRUE(Engine::RenderIfChanged(Canvas(), clear)) << c.what;
        // The look just drawn must have been remembered, so asking again without a change draws
        // nothing.
        EXPECT_FALSE(Engine::RenderIfChanged(Canvas(), clear)) << c.what;
    }
}

// A new run on the same process (a restart, the next test) starts on a new canvas: its first
// frame is drawn even when it looks like the last frame of the run before.
TEST_F(CanvasTest, AFreshEngineDrawsItsFirstFrame) {
    for (int run = 0; run < 2; ++run) {
        // The first round uses the engine the fixture set up; only the second needs a new start.
        if (run > 0) Engine::Initialize();
        Node* stage = Stage();
        // The size is given in full because a picture without one takes it when first drawn, and
        // that would count as a change in the second call below.
        Picture(*stage, "Red", "Pictures/red", {0, 0})->GetComponent<platform::Sprite>()->width = 40;
        stage->GetComponentInChildren<platform::Sprite>()->height = 20;
        stage->AwakeTree();
        EXPECT_TRUE(Engine::RenderIfChanged(Canvas(), kClear)) << "run " << run;
        EXPECT_FALSE(Engine::RenderIfChanged(Canvas(), kClear)) << "run " << run;
    }
}

// A picture turning below another: the frame kept shows what a whole redraw shows, and what an
// opaque picture, or the opaque middle of a picture with a see-through rim, hides is not drawn
// again (a mark scribbled there stays); through a translucent picture or a hole the turning one
// shows, so it is drawn again there.
TEST_F(CanvasTest, WhatAPictureHidesIsNotDrawnAgain) {
    struct Case {
        const char* what;
        const char* image;
        float alpha;
        platform::Slices slices;
        bool hides;
    };
    // The last column tells whether the covering picture's middle is opaque, which decides if the
    // mark under it may stay. Cutting the rounded panel in nine must not alter that.
    const Case cases[] = {
        {"an opaque picture", "Pictures/red", 1, {}, true},
        {"a translucent picture", "Pictures/red", 0.5f, {}, false},
        {"a panel with rounded corners", "Pictures/rounded", 1, {}, true},
        {"the panel cut in nine", "Pictures/rounded", 1, {24, 24, 24, 24}, true},
        {"a ring, clear in its middle", "Pictures/ring", 1, {}, false},
    };
    for (const auto& c : cases) {
        Node* stage = Stage();
        Node* turning = Picture(*stage, "Turning", "Pictures/blue", {0, 0});
        // 60 x 5 = 300 each way. At any angle this square contains a circle of radius 150, and the
        // cover's corners are only about 113 from the centre, so the turning picture lies under
        // the whole cover in both frames.
        turning->scale = {5, 5};
        turning->rotation = 10;
        Node* cover = Picture(*stage, "Cover", c.image, {0, 0});
        auto* sprite = cover->GetComponent<platform::Sprite>();
        sprite->width = 160;  // inside the turning picture's 300 x 300
        sprite->height = 160;
        sprite->slices = c.slices;
        cover->alpha = c.alpha;
        stage->AwakeTree();
        Engine::Render(Canvas(), kClear);
        // Paints a 6 x 6 magenta mark straight onto the canvas, without the engine knowing.
        // RedrawOnly limits the frame to the mark and leaves the rest of the last picture alone.
        // Since the tree holds no such mark, it survives the next render only where the canvas
        // does not draw again.
        Canvas().BeginFrame(kClear);
        const platform::Rect mark{-3, -3, 3, 3};
        Canvas().RedrawOnly(&mark);
        Canvas().FillRect({}, {6, 6}, {0.5f, 0.5f}, {1, 0, 1, 1}, nullptr);
        Canvas().EndFrame();
        // Only the picture below changes, so the next render has to decide whether the part under
        // the cover needs drawing.
        turning->rotation = 35;
        Engine::Render(Canvas(), kClear);
        std::vector<std::uint32_t> kept, whole;
        ASSERT_TRUE(Canvas().ReadPixels(kept));
        // A new canvas has no frame to keep and draws everything, which makes it the reference.
        auto fresh = platform::SdlCanvas::CreateOffscreen();
        Engine::Render(*fresh, kClear);
        ASSERT_TRUE(fresh->ReadPixels(whole));
        ASSERT_EQ(kept.size(), whole.size());
        int markedLeft = 0, otherwiseDifferent = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (kept[i] == whole[i]) continue;
            // Turns the index back into column and row around the screen centre (640, 360). The
            // area is a pixel wider than the mark on two sides, but a pixel counts as left over
            // only if it is magenta as well.
            bool inMark = std::abs(static_cast<int>(i % 1280) - 640) <= 3 && std::abs(static_cast<int>(i / 1280) - 360) <= 3;
            (inMark && kept[i] == 0xffff00ffu ? markedLeft : otherwiseDifferent)++;
        }
        EXPECT_EQ(otherwiseDifferent, 0) << c.what;
        // 6 x 6 = 36 pixels when the hidden middle was skipped; none when the area was drawn
        // again.
        EXPECT_EQ(markedLeft, c.hides ? 36 : 0) << c.what;
        stage->Destroy();
        Step();
    }
}

// Text needs the game's fonts.
class CanvasTextTest : public CanvasTest {
protected:
    // The base class goes first, so that nothing in its set-up can replace the resource root
    // chosen here.
    void SetUp() override {
        CanvasTest::SetUp();
        platform::Resources::SetRoot(COBBLEFIELD_ASSETS);
    }
    // Makes the label a root of its own and returns it awake; tests change it afterwards, and the
    // next render picks the changes up.
    platform::Label* Caption(const std::string& text) {
        Node* node = AddRoot("Caption");
        auto* label = node->AddComponent<platform::Label>();
        label->text = text;
        label->style.size = 40;
        node->AwakeTree();
        return label;
    }
};

TEST_F(CanvasTextTest, ALabelIsMeasuredAndDrawnInItsColour) {
    platform::TextStyle style;
    // A last argument of 0 measures the text on one line without a limit; 120 below makes it wrap,
    // which shows as extra height.
    Vec2 short_ = Canvas().MeasureText(style, "Farm", 0);
    Vec2 long_ = Canvas().MeasureText(style, "Farm and factory", 0);
    EXPECT_GT(short_.x, 0);
    EXPECT_GT(long_.x, short_.x * 2);
    Vec2 wrapped = Canvas().MeasureText(style, "Farm and factory and town", 120);
    EXPECT_GT(wrapped.y, long_.y * 1.5f);

    auto* label = Caption("Cobblefield");
    label->color = {1, 1, 0, 1};
    Shot shot = RenderShot();
    // The width is filled in by rendering, so it can be read only after the shot is taken.
    EXPECT_GT(label->width, 100);
    EXPECT_GT(shot.CountNear({0, 0}, {label->width / 2, 20}, {255, 255, 0}), 100);
}

// A line with a width limit is drawn smaller until it fits, never below 60 % of its size; a short
// line keeps its size.
TEST_F(CanvasTextTest, ALineWiderThanItsLimitIsDrawnSmallerUntilItFits) {
    struct Case {
        const char* text;
        float maxWidth;
        bool fits;
    };
    for (Case c : {Case{"Farm", 400, true}, Case{"Sell 5 products with a weather gift", 400, true},
                   Case{"Sell 5 products with a weather gift", 40, false}}) {
        auto* label = Caption(c.text);
        // The width at full size depends on the font, so it is measured here, and the branches
        // below go by it rather than by a number in the table.
        const float natural = Canvas().MeasureText(label->style, c.text, 0).x;
        label->maxWidth = c.maxWidth;
        Engine::Render(Canvas(), kClear);
        if (natural <= c.maxWidth) {
            EXPECT_FLOAT_EQ(label->width, natural) << c.text;
        } else if (c.fits) {
            EXPECT_LE(label->width, c.maxWidth) << c.text;
            // Shrinking must also stop in time: with a limit of 400 the line has to end up between
            // 320 and 400.
            EXPECT_GT(label->width, c.maxWidth * 0.8f) << c.text;
        } else {
            // A limit of 40 is out of reach, so the size stops at 60 % of the natural width. Font
            // sizes and glyph widths do not scale evenly, hence the allowance from 50 to 70 %.
            EXPECT_NEAR(label->width, natural * 0.6f, natural * 0.1f) << "the smallest size: " << c.text;
        }
        EXPECT_EQ(label->style.size, 40) << "the label's own size stays";
        // Takes the caption away before the next one is made, so two never stand on screen
        // together.
        label->GetNode().Destroy();
        Engine::Render(Canvas(), kClear);
    }
}

// Outlined text makes two textures per text; a label whose text changes every frame (a clock)
// fills the text cache, and it must still be drawn in full when the cache starts over.
TEST_F(CanvasTextTest, OutlinedTextStaysWholeWhenTheTextCacheStartsOver) {
    auto* label = Caption("0");
    label->style.outline = 3;
    label->style.outlineColor = {0, 0, 0, 1};
    // A new text in each of 420 frames asks for 840 textures. Only frames 320 to 360 are saved and
    // examined; the others just keep the cache filling.
    for (int frame = 0; frame < 420; ++frame) {
        // Starting at 100000 keeps six digits in each text, so its width hardly changes and it
        // stays in the box that is counted.
        label->text = std::to_string(100000 + frame);
        Engine::Render(Canvas(), kClear);
        if (frame < 320 || frame > 360) continue;
        std::string file = (dir_ / "clock.png").string();
        ASSERT_TRUE(Canvas().SavePng(file));
        // The outline is black, so white pixels prove that the letters themselves were drawn; a
        // frame with the outline alone would count close to none.
        EXPECT_GT(Shot(file).CountNear({0, 0}, {80, 20}, {255, 255, 255}), 50) << "frame " << frame;
    }
}

}  // namespace
