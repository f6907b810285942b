#pragma once

#include <filesystem>
#include <memory>

#include "platform/headless/ScriptDriver.hpp"
#include "support/TempDir.hpp"

namespace platform {
class HeadlessRunner;
}

namespace balance {

/// One fresh game for one play: a new profile in a temporary folder (the guides of every mission
/// done, a few diamonds saved up, as a player who has come this far), the fixed 1/60 s step, the
/// seed and the wall clock fixed. Shuts the game down and removes the profile when it goes.
class BotSession final {
public:
    static constexpr double kClock = 1800000000;  // 2027-01-15, a Friday
    static constexpr int kDiamonds = 20;

    BotSession(const std::filesystem::path& assets, std::uint64_t seed);
    ~BotSession();
    BotSession(const BotSession&) = delete;
    BotSession& operator=(const BotSession&) = delete;

    platform::ScriptDriver& Driver();

private:
    void WriteProfile() const;

    testsupport::TempDir profile_;
    std::unique_ptr<platform::HeadlessRunner> runner_;
};

}  // namespace balance
