// Cold start to the first presented frame of the title screen ("Menu"), against a bare SDL program
// that opens the same window and renderer and draws one line of text with the same font. Both run
// in this one process, alternately, so that they see the same machine, display and file cache.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Engine.hpp"
#include "platform/SceneManager.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kDefaultRounds = 7;
constexpr double kTargetRatio = 1.3;
constexpr int kFrameLimit = 5000;  // far more than the start-up needs; stops a scene that never loads
constexpr const char* kFont = "Fonts/Baloo2-ExtraBold.ttf";

struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The window and renderer exactly as SdlWindowRunner makes them, except without vsync: with it,
// both sides would be rounded up to the display's refresh and the comparison would say nothing.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

Window OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Window w;
    w.window = SDL_CreateWindow("Cobblefield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(w.renderer, kWidth, kHeight);
    return w;
}

void CloseWindow(Window& w) {
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w = {};
    SDL_Quit();
}

// The window runner empties the event queue every frame; an unread queue would also grow.
void DrainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
}

// Where a game frame falls in the start-up; the breakdown table is kept per phase.
enum Phase { kFirstFrame, kWaiting, kBuildingMenu, kFirstMenuFrame, kPhases };
constexpr const char* kPhaseNames[kPhases] = {
    "frame 1: splash scene built and first drawn",
    "frames waiting (no scene load in progress)",
    "frames building Menu (one root per frame)",
    "first Menu frame (loaded scene is Menu)",
};

struct PhaseCost {
    int frames = 0;
    double update = 0;   ///< Engine::Frame
    double render = 0;   ///< Engine::Render (queues draws, decodes pictures the first time)
    double present = 0;  ///< events + SDL_RenderPresent (the GL driver executes the queued draws here)
};

struct Round {
    double total = 0;      ///< from SDL_Init to the end of the first wanted SDL_RenderPresent
    double window = 0;     ///< SDL_Init, window and renderer
    double content = 0;    ///< baseline: font, text and drawing; game: SdlCanvas and GameHost::Boot
    double present = 0;    ///< baseline: its one present; game: all presents up to the first Menu frame
    double frames = 0;     ///< game only: the frames up to and including the first Menu frame
    double rePresent = 0;  ///< baseline only, outside the total: the same frame drawn and presented again
    int frameCount = 0;
    PhaseCost phases[kPhases];
};

// What one more frame costs a bare program once everything is loaded: the floor under every game
// frame on this display (not part of the baseline's total).
double RePresent(Window& w, SDL_Texture* text, const SDL_Rect& where) {
    constexpr int kRepeats = 9;
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        auto start = bench::Clock::now();
        SDL_RenderClear(w.renderer);
        SDL_RenderCopy(w.renderer, text, nullptr, &where);
        DrainEvents();
        SDL_RenderPresent(w.renderer);
        times.push_back(bench::MsSince(start));
    }
    return bench::Median(times);
}

Round Baseline(const bench::fs::path& assets) {
    Round r;
    auto start = bench::Clock::now();
    Window w = OpenWindow();
    r.window = bench::MsSince(start);
    auto contentStart = bench::Clock::now();
    if (TTF_Init() != 0) throw std::runtime_error(std::string("the text library does not start: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont((assets / kFont).c_str(), 48);
    if (!font) throw std::runtime_error(std::string("cannot open ") + kFont + ": " + TTF_GetError());
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "Cobblefield", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = surface ? SDL_CreateTextureFromSurface(w.renderer, surface) : nullptr;
    if (!text) throw std::runtime_error(std::string("cannot draw the text: ") + SDL_GetError());
    SDL_Rect where{(kWidth - surface->w) / 2, (kHeight - surface->h) / 2, surface->w, surface->h};
    SDL_SetRenderDrawColor(w.renderer, 20, 26, 36, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, text, nullptr, &where);
    r.content = bench::MsSince(contentStart);
    auto presentStart = bench::Clock::now();
    DrainEvents();
    SDL_RenderPresent(w.renderer);
    r.present = bench::MsSince(presentStart);
    r.total = bench::MsSince(start);
    r.rePresent = RePresent(w, text, where);

    SDL_DestroyTexture(text);
    SDL_FreeSurface(surface);
    TTF_CloseFont(font);
    TTF_Quit();
    CloseWindow(w);
    return r;
}

Phase PhaseOf(int frameNumber) {
    if (platform::SceneManager::LoadedSceneName() == "Menu") return kFirstMenuFrame;
    if (frameNumber == 1) return kFirstFrame;
    return platform::SceneManager::IsLoading() ? kBuildingMenu : kWaiting;
}

// Frames as the window runner runs them (wall-clock step, at most 0.1 s; unchanged frames are not
// presented), until the first one presented while "Menu" is the loaded scene.
void RunToMenu(Window& w, platform::SdlCanvas& canvas, Round& r) {
    auto last = bench::Clock::now();
    while (r.frameCount < kFrameLimit) {
        auto frameStart = bench::Clock::now();
        float dt = std::min(0.1f, static_cast<float>(bench::MsBetween(last, frameStart) / 1000));
        last = frameStart;
        platform::Engine::Frame(dt);
        auto rendered = bench::Clock::now();
        // As the window runner does: a frame that looks like the last one is neither drawn nor presented.
        bool drawn = platform::Engine::RenderIfChanged(canvas);
        auto presented = bench::Clock::now();
        DrainEvents();
        if (drawn) SDL_RenderPresent(w.renderer);
        auto end = bench::Clock::now();
        PhaseCost& phase = r.phases[PhaseOf(++r.frameCount)];
        ++phase.frames;
        phase.update += bench::MsBetween(frameStart, rendered);
        phase.render += bench::MsBetween(rendered, presented);
        phase.present += bench::MsBetween(presented, end);
        r.present += bench::MsBetween(presented, end);
        if (drawn && platform::SceneManager::LoadedSceneName() == "Menu") return;
    }
    throw std::runtime_error("the title screen (\"Menu\") was not reached in " + std::to_string(kFrameLimit) + " frames");
}

Round Game(const bench::fs::path& assets) {
    Round r;
    bench::TempProfile profile;  // a first start: nothing saved yet
    Options options = bench::GameOptions(assets, profile.Path());
    auto start = bench::Clock::now();
    Window w = OpenWindow();
    r.window = bench::MsSince(start);
    {
        auto contentStart = bench::Clock::now();
        platform::SdlCanvas canvas(w.renderer);
        platform::Engine::SetCanvas(&canvas);
        GameHost::Boot(options);
        r.content = bench::MsSince(contentStart);
        auto framesStart = bench::Clock::now();
        RunToMenu(w, canvas, r);
        r.frames = bench::MsSince(framesStart);
        r.total = bench::MsSince(start);

        GameHost::Shutdown();
        platform::Engine::SetCanvas(nullptr);
    }
    IMG_Quit();
    TTF_Quit();
    CloseWindow(w);
    return r;
}

struct Series {
    std::vector<Round> rounds;
    template <typename Field>
    double MedianOf(Field field) const {
        std::vector<double> values;
        for (const Round& r : rounds) values.push_back(field(r));
        return bench::Median(values);
    }
};

std::string Ms(double value) { return bench::Fixed(value, 2); }

void PrintRounds(const Series& baseline, const Series& game) {
    bench::Table table({"round", "baseline ms", "game ms", "game/baseline", "game frames"});
    for (size_t i = 0; i < baseline.rounds.size(); ++i) {
        const Round& a = baseline.rounds[i];
        const Round& b = game.rounds[i];
        table.Row(
            {std::to_string(i + 1), Ms(a.total), Ms(b.total), bench::Fixed(b.total / a.total, 2) + " x", std::to_string(b.frameCount)});
    }
    table.Print();
}

void PrintBreakdown(const Series& baseline, const Series& game) {
    auto median = [](const Series& series, auto field) { return Ms(series.MedianOf(field)); };
    bench::Table table({"step (median of the rounds)", "baseline ms", "game ms"});
    table.Row({"SDL_Init + window + renderer", median(baseline, [](const Round& r) { return r.window; }),
               median(game, [](const Round& r) { return r.window; })});
    table.Row({"baseline: font + one line drawn | game: SdlCanvas + GameHost::Boot",
               median(baseline, [](const Round& r) { return r.content; }), median(game, [](const Round& r) { return r.content; })});
    table.Row({"frames up to the first Menu frame", "-", median(game, [](const Round& r) { return r.frames; })});
    table.Row({"SDL_RenderPresent, all of them", median(baseline, [](const Round& r) { return r.present; }),
               median(game, [](const Round& r) { return r.present; })});
    table.Row({"frames presented", "1", bench::Fixed(game.MedianOf([](const Round& r) { return r.frameCount; }), 0)});
    table.Row({"one more bare frame (clear, one line, present)", median(baseline, [](const Round& r) { return r.rePresent; }), "-"});
    table.Print();

    std::printf("\ngame frames by phase (medians; Frame = Engine::Frame, Render = Engine::Render, Present = SDL_RenderPresent)\n");
    bench::Table phases({"phase", "frames", "Frame ms", "Render ms", "Present ms", "sum ms"});
    for (int p = 0; p < kPhases; ++p) {
        auto cost = [p](auto member) { return [p, member](const Round& r) { return r.phases[p].*member; }; };
        double update = game.MedianOf(cost(&PhaseCost::update));
        double render = game.MedianOf(cost(&PhaseCost::render));
        double present = game.MedianOf(cost(&PhaseCost::present));
        phases.Row({kPhaseNames[p], bench::Fixed(game.MedianOf([p](const Round& r) { return r.phases[p].frames; }), 0), Ms(update),
                    Ms(render), Ms(present), Ms(update + render + present)});
    }
    phases.Print();
}

struct Display {
    std::string driver;
    std::string renderer;
};

// Which video driver and renderer the rounds will use. Without a display server SDL quietly falls
// back to its offscreen driver; that is measured only when asked for, so that a run is never
// reported as a window when it was not.
Display Probe() {
    Window probe = OpenWindow();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(probe.renderer, &info);
    Display display{SDL_GetCurrentVideoDriver(), info.name ? info.name : "?"};
    CloseWindow(probe);
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool headless = display.driver == "offscreen" || display.driver == "dummy";
    if (headless && (!asked || display.driver != asked))
        throw NoDisplay("no display server was found and SDL fell back to its \"" + display.driver + "\" driver");
    return display;
}

int Run(const bench::fs::path& assets, int rounds) {
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    Display display = Probe();
    // Unmeasured: the first round of each fills the OS file cache and loads the GL driver, so the
    // measured rounds compare warm against warm.
    Baseline(assets);
    Game(assets);
    Series baseline, game;
    for (int i = 0; i < rounds; ++i) {
        baseline.rounds.push_back(Baseline(assets));
        game.rounds.push_back(Game(assets));
    }

    double a = baseline.MedianOf([](const Round& r) { return r.total; });
    double b = game.MedianOf([](const Round& r) { return r.total; });
    std::printf("startup_bench: SDL_Init to the first presented frame, video driver \"%s\", renderer \"%s\", no vsync\n",
                display.driver.c_str(), display.renderer.c_str());
    std::printf("%d rounds each, alternating baseline/game, after one unmeasured warm-up round of each (warm file cache)\n", rounds);
    std::printf("machine: %s (at the end)\n\n", bench::MachineLoad().c_str());
    PrintRounds(baseline, game);
    std::printf("\n");
    PrintBreakdown(baseline, game);
    std::printf("\nmedian baseline (bare SDL, one line of Baloo2-ExtraBold): %s ms\n", Ms(a).c_str());
    std::printf("median game (GameHost::Boot to the first presented \"Menu\" frame): %s ms\n", Ms(b).c_str());
    std::printf("ratio game/baseline: %.2f x (target at most %.1f x): %s\n", b / a, kTargetRatio,
                b / a <= kTargetRatio ? "met" : "NOT met");
    return 0;
}

int Rounds(int argc, char** argv) {
    if (argc < 3) return kDefaultRounds;
    int rounds = std::atoi(argv[2]);
    if (rounds < 1) {
        std::fprintf(stderr, "startup_bench: ROUNDS must be a positive number, not \"%s\"\n", argv[2]);
        std::exit(2);
    }
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv,
                                       "times the start to the first title-screen frame against a bare SDL program (needs a display;\n  "
                                       "ROUNDS, default 7, is the number of measured rounds of each)",
                                       " [ROUNDS]");
    int rounds = Rounds(argc, argv);
    try {
        return Run(assets, rounds);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr,
                     "startup_bench: no display (%s).\nRun it under a display server, for example:\n"
                     "  xvfb-run -a %s %s\n  SDL_VIDEODRIVER=offscreen %s %s\n",
                     error.what(), argv[0], argv[1], argv[0], argv[1]);
        return 3;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: cannot run: %s\n", error.what());
        return 1;
    }
}
