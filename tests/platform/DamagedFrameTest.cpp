#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "factory/FactoryFixture.hpp"
#include "level/LevelState.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/SceneManager.hpp"
#include "platform/WholeFrames.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "profile/ProfileState.hpp"

namespace {

using platform::Engine;

// Where the game's canvas keeps its frame: offscreen, or as a window keeps it (in a texture of its
// own, or in the software renderer's pixels without the canvas reaching them itself, both on a
// software renderer over a surface), or in a real window's surface (SDL's dummy video driver shows
// nothing), which the software renderer and the canvas itself both draw into.
enum class KeptIn { Offscreen, WindowTexture, WindowRenderer, WindowSurface };

std::string KeptInName(const ::testing::TestParamInfo<KeptIn>& info) {
    switch (info.param) {
        case KeptIn::Offscreen: return "Offscreen";
        case KeptIn::WindowTexture: return "WindowTexture";
        case KeptIn::WindowRenderer: return "WindowRenderer";
        case KeptIn::WindowSurface: return "WindowSurface";
    }
    return "";
}

// A canvas of the kind asked for, with the surface and renderer it draws into (let go after it).
struct CanvasStandIn {
    explicit CanvasStandIn(KeptIn kept) {
        if (kept == KeptIn::Offscreen) {
            canvas = platform::SdlCanvas::CreateOffscreen();
            return;
        }
        if (kept == KeptIn::WindowSurface) {
            OpenWindow();
            return;
        }
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) return;
        auto frame =
            kept == KeptIn::WindowTexture ? platform::SdlCanvas::WindowFrame::InTexture : platform::SdlCanvas::WindowFrame::InRenderer;
        canvas = platform::SdlCanvas::CreateForWindow(renderer.get(), frame);
    }
    ~CanvasStandIn() {
        canvas.reset();
        renderer.reset();
        if (window) {
            window.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    void OpenWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!video) return;
        window.reset(SDL_CreateWindow("frame", 0, 0, 1280, 720, 0));
        if (!window) return SDL_QuitSubSystem(SDL_INIT_VIDEO);
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (renderer) canvas = platform::SdlCanvas::CreateForWindow(renderer.get(), platform::SdlCanvas::WindowFrame::InRenderer);
    }
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<platform::SdlCanvas> canvas;
};

// The game played through its screens; at each look the frame drawn by redrawing only what changed
// (on the game's own canvas, which keeps its frame) must equal, pixel for pixel, the same frame
// drawn whole on a second canvas of the same kind.
class DamagedFrameTest : public factorytest::FactoryFixture, public ::testing::WithParamInterface<KeptIn> {
protected:
    void SetUp() override {
        factorytest::FactoryFixture::SetUp();
        ASSERT_TRUE(wholeStandIn_.canvas);
        if (GetParam() == KeptIn::Offscreen) return;
        ASSERT_TRUE(damagedStandIn_.canvas && damagedStandIn_.canvas->KeepsFrame());
        runnersCanvas_ = Engine::GetCanvas();
        Engine::SetCanvas(damagedStandIn_.canvas.get());
    }
    void TearDown() override {
        if (runnersCanvas_) Engine::SetCanvas(runnersCanvas_);
        factorytest::FactoryFixture::TearDown();
    }

    /// Plays frames one by one, comparing each.
    void Play(const std::string& where, int frames = 1) {
        // The macros in Compare leave only Compare itself, so the loop has to look for a failure.
        // Otherwise later frames would go on failing and overwrite the saved pictures.
        for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
            // The step is fixed, so 90 frames are 1.5 seconds of game time however long the
            // drawing takes.
            Engine::Frame(1.0f / 60);
            Compare(where + ", frame " + std::to_string(frame + 1));
        }
    }
    void Compare(const std::string& where) {
        // The cast is unchecked: the engine must be running on an SdlCanvas.
        auto& damaged = *static_cast<platform::SdlCanvas*>(Engine::GetCanvas());
        // No frame is advanced between the two renders, so both draw the same game state.
        Engine::Render(damaged);
        Engine::Render(whole_);
        ASSERT_TRUE(damaged.ReadPixels(damagedPixels_));
        ASSERT_TRUE(wholeCanvas_->ReadPixels(wholePixels_));
        ASSERT_EQ(damagedPixels_.size(), wholePixels_.size());
        size_t differ = 0, first = 0;
        // The right side of && runs for differing pixels alone, so differ counts them and first
        // keeps the lowest index.
        for (size_t i = 0; i < wholePixels_.size(); ++i)
            if (damagedPixels_[i] != wholePixels_[i] && differ++ == 0) first = i;
        if (differ == 0) return;
        damaged.SavePng((ProfileDir() / "damaged.png").string());
        wholeCanvas_->SavePng((ProfileDir() / "whole.png").string());
        // Turning an index into a place assumes rows of 1280 pixels: index 2570 is x 10, y 2.
        FAIL() << where << " (" << platform::SceneManager::LoadedSceneName() << "): " << differ << " pixels differ, the first at x "
               << first % 1280 << ", y " << first / 1280 << ": " << std::hex << damagedPixels_[first] << " drawn, " << wholePixels_[first]
               << " whole; pictures in " << ProfileDir();
    }
    void TapAndPlay(const std::string& path, int frames) {
        Tap(path);
        Play(path, frames);
    }
    void DragAndPlay(platform::Vec2 from, platform::Vec2 to, const std::string& where) {
        platform::Input::PointerDown(from);
        Play(where + " pressed", 2);
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps, one frame each: a drag from y -200 to 150 moves 35 at a time, first
            // to -165 and last exactly to 150.
            float t = static_cast<float>(step) / 10;
            platform::Input::PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Play(where + " dragged", 1);
        }
        platform::Input::PointerUp(to);
        // Half a second more is compared after the release, to cover movement that outlasts the
        // drag.
        Play(where + " let go", 30);
    }

    CanvasStandIn damagedStandIn_{GetParam()}, wholeStandIn_{GetParam()};
    platform::SdlCanvas* wholeCanvas_ = wholeStandIn_.canvas.get();
    platform::WholeFrames whole_{*wholeCanvas_};
    std::vector<std::uint32_t> damagedPixels_, wholePixels_;
    platform::Canvas* runnersCanvas_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(KeptFrames, DamagedFrameTest,
                         ::testing::Values(KeptIn::Offscreen, KeptIn::WindowTexture, KeptIn::WindowRenderer, KeptIn::WindowSurface),
                         KeptInName);

TEST_P(DamagedFrameTest, StartTitleAndMap) {
    Play("start-up", 90);
    ASSERT_TRUE(WaitForScene("Menu"));
    Play("title", 150);
    TapAndPlay("UI Root/Menu/Title", 1);
    ASSERT_TRUE(WaitForLoad("Mission"));
    Play("map appearing", 60);
    DragAndPlay({0, -200}, {0, 150}, "map scrolled");
    DragAndPlay({0, 150}, {0, -250}, "map scrolled back");
}

TEST_P(DamagedFrameTest, EveryPlaceOfALevel) {
    GoToMenu();
    StartMission(5);
    ASSERT_TRUE(WaitForLoad("Farm") || WaitForLoad("Factory") || WaitForLoad("Store"));
    Play("level opening", 120);
    for (const char* place : {"Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Farm"}) {
        std::string button = std::string("CommonObject/") + place;
        if (!Exists(button)) continue;
        CloseNewItems();
        Tap(button);
        Play(std::string("after ") + place, 150);
        CloseNewItems();
        Play(std::string("playing after ") + place, 60);
    }
    DragAndPlay({300, 0}, {-200, 100}, "farm dragged");
    TapAndPlay("CommonObject/Btn_Storage", 60);
    TapAndPlay("CommonObject/PanelStorage/BtnProduct", 30);
    TapAndPlay("CommonObject/PanelStorage/Close", 60);
    TapAndPlay("CommonObject/Btn_Pause", 60);
    TapAndPlay("CommonObject/PanelPause/Main/PanelRight/Play", 60);
}

// The town's popups over the map: the market research forms (sliced buttons, one enlarged) as the
// popup grows in, and the lottery wheel with its prizes turning.
TEST_P(DamagedFrameTest, TownPopupsAndTheTurningWheel) {
    StartMission(21);
    ASSERT_TRUE(WaitForLoad("Farm") || WaitForLoad("Factory") || WaitForLoad("Store"));
    ASSERT_TRUE(WaitForScene(Scene()));
    CloseNewItems();
    Tap("CommonObject/Btn_City");
    ASSERT_TRUE(WaitForScene("Town"));
    Play("town", 30);
    TapAndPlay("UI Root/Town/Houses/House3", 40);
    TapAndPlay("UI Root/Town/Popups/PopupMarketResearch/Main/Close", 40);
    profileState.player.diamond = 100;
    TapAndPlay("UI Root/Town/Houses/House4", 40);
    TapAndPlay("UI Root/Town/Popups/PopupLottery/Main/Spin", 150);
}

TEST_P(DamagedFrameTest, FactoryAtWorkWithAPopup) {
    PlayInFactory(8);
    Play("factory", 60);
    levelState.arrayMaterials.fill(9);
    ASSERT_TRUE(Press(Cell(4)));
    Play("position popup", 60);
    ASSERT_TRUE(Press(Cell(4) + "/Cicle/buttonView/Button1"));
    Play("bought", 30);
    ASSERT_TRUE(Press(MachinePath(4)));
    Play("machine popup", 60);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press(MachinePath(4) + "/buttonView/Button0"));
    Play("making", 600);
}

}  // namespace
