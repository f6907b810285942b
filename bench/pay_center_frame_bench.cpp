// The pay center's share of a frame: DepositOrders::Update (curl's multi interface and the
// pending-order check) with nothing in flight, with an order creation hanging on a server that
// never answers, and with a pending order on the books; against the 2 ms a store frame may give it.

#include "online/DepositOrders.hpp"
#include "online/LAPI.hpp"
#include "online/PendingOrders.hpp"
#include "platform/CurlHttpService.hpp"
#include "platform/Preferences.hpp"

#include "BenchSupport.hpp"
#include "SilentListener.hpp"

namespace {

std::vector<double> TimeUpdates(DepositOrders& deposit, int frames) {
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i) {
        const auto start = bench::Clock::now();
        deposit.Update();
        samples.push_back(bench::MsSince(start));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return samples;
}

void Row(const char* what, const std::vector<double>& samples) {
    const auto s = bench::Summarise(samples);
    std::printf("%-44s %9.4f %9.4f %9.4f %8.1fx\n", what, s.median, s.p95, s.max, 2.0 / std::max(s.median, 1e-6));
}

}  // namespace

int main(int argc, char** argv) {
    bench::RequireAssets(argc, argv, "the pay center's cost per frame while a request is in flight or hanging");
    bench::TempProfile profile;
    platform::Preferences::Open(profile.Path() / "profile.db");
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    const bench::SilentListener listener;

    PayCenterSettings settings;
    settings.baseUrl = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/api/v1/";
    settings.appKey = "BenchKey";
    settings.appSecret = "BenchSecret";
    settings.loopbackHttp = true;
    platform::CurlHttpService http;
    LAPI api(http, settings, "1");
    DepositOrders deposit(api, {});
    constexpr int kFrames = 3000;

    std::printf("%-44s %9s %9s %9s %9s\n", "pay center Update (ms)", "median", "p95", "max", "2ms/med");
    Row("nothing in flight", TimeUpdates(deposit, kFrames));
    deposit.Buy(1, 5, 200);
    Row("order creation hanging", TimeUpdates(deposit, kFrames));
    PendingOrders::Add({"1", "PC1", 1, 200, platform::WallClock::NowSeconds(), 1e18, 10, OrderState::Pending});
    Row("creation hanging, one order pending", TimeUpdates(deposit, kFrames));
    std::printf("load average: ");
    std::fflush(stdout);
    std::system("cut -d' ' -f1-3 /proc/loadavg");
    platform::Preferences::Close();
    return 0;
}
