// The cost of a frame of the diamond store on the map, as a player buys a pack: the store open,
// a pack's deposit page with its order creation hanging on a pay center that never answers (the
// busy overlay up), and the panel that waits while the player pays in the browser with a query of
// the order hanging. Each frame is Engine::Frame at 1/60 s (which moves the pay center's
// transfers) plus Engine::Render on the headless software canvas, as played (what changed is
// redrawn) and drawn whole, set against the 60 Hz budget and the target of a median under 2 ms.

#include <cstdio>
#include <string>

#include "online/DepositOrders.hpp"
#include "online/LGoTarget.hpp"
#include "online/PayCenterClient.hpp"
#include "online/PendingOrders.hpp"
#include "online/ShopDetailUICtr.hpp"
#include "platform/WholeFrames.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include "BenchSupport.hpp"
#include "SilentListener.hpp"

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr double kTargetMs = 2.0;

PayCenterSettings HangingPayCenter(const bench::SilentListener& listener) {
    PayCenterSettings settings;
    settings.baseUrl = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/api/v1/";
    settings.appKey = "BenchKey";
    settings.appSecret = "BenchSecret";
    settings.loopbackHttp = true;
    return settings;
}

void Tap(bench::HeadlessGame& game, const std::string& path) {
    if (auto error = game.Driver().Tap(path)) throw std::runtime_error("tapping " + path + ": " + *error);
    game.Driver().StepSeconds(1);
}

}  // namespace

int main(int argc, char** argv) {
    auto assets = bench::RequireAssets(argc, argv, "Frame time of the diamond store and its deposit page against the 60 Hz budget.");
    return bench::Guard(argv[0], [&] {
        const bench::SilentListener listener;
        bench::HeadlessGame game(assets);
        PayCenterClient::StartWith(HangingPayCenter(listener));
        game.GoToMission();
        if (game.Driver().Exists("UI Root/Mission/Dialog/DialogDailyGift/Main/Close"))
            Tap(game, "UI Root/Mission/Dialog/DialogDailyGift/Main/Close");
        auto wholeCanvas = platform::SdlCanvas::CreateOffscreen();
        platform::WholeFrames whole(*wholeCanvas);
        bench::Table table({"screen", "median ms", "p95 ms", "max ms", "median/16.67 ms", "median/2 ms target"});
        bool metAsPlayed = true;
        bool metWhole = true;
        auto measure = [&](const char* what) {
            bench::TimeFrames(game.Canvas(), kWarmUpFrames);
            for (auto [how, canvas] : {std::pair<const char*, platform::Canvas*>{"as played", &game.Canvas()}, {"drawn whole", &whole}}) {
                const auto frames = bench::Summarise(bench::TimeFrames(*canvas, kFrames));
                bool& met = canvas == &whole ? metWhole : metAsPlayed;
                met = met && frames.median < kTargetMs;
                table.Row({std::string(what) + ", " + how, bench::Fixed(frames.median), bench::Fixed(frames.p95), bench::Fixed(frames.max),
                           bench::Fixed(frames.median / bench::kFrameBudgetMs * 100, 1) + " %",
                           bench::Fixed(frames.median / kTargetMs, 2) + " x"});
            }
        };

        Tap(game, "UI Root/Mission/Button/Diamond/Add");
        measure("store open");
        Tap(game, "AudioControl/DialogInapp/Main/3/buy");
        game.Driver().Tap("AudioControl/UIShopDetail/content/detail/method/btn_paypal");
        if (!LGoTarget::Share() || !LGoTarget::Share()->WaitingShows()) throw std::runtime_error("the order creation is not waiting");
        measure("deposit page, creation hanging");
        // The creation made, the player pays in the browser while the pay center is asked about an
        // order of an earlier run: a new client (as at the next start) asks about it at once.
        PendingOrders::Add({"1", "PC1", 1, 200, platform::WallClock::NowSeconds(), 1e18, 10, OrderState::Pending});
        PayCenterClient::StartWith(HangingPayCenter(listener));
        game.Driver().Step(1);
        if (!PayCenterClient::Deposit() || !PayCenterClient::Deposit()->Busy()) throw std::runtime_error("the query is not waiting");
        LGoTarget::Share()->OpenWebView("https://pay.example/checkout", {}, {});
        measure("waiting panel, query hanging");

        std::printf("the diamond store over the map of a new player, %s\n", bench::MachineLoad().c_str());
        std::printf(
            "%d frames each of Engine::Frame(1/60 s) + Engine::Render on the offscreen software canvas, after %d to warm up;\n"
            "'as played' redraws what changed, 'drawn whole' redraws every pixel of every frame\n\n",
            kFrames, kWarmUpFrames);
        table.Print();
        std::printf("target: median under %.1f ms: %s as played, %s drawn whole\n", kTargetMs, metAsPlayed ? "met" : "NOT met",
                    metWhole ? "met" : "NOT met");
        return 0;
    });
}
