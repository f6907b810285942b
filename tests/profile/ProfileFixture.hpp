#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "platform/WallClock.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/VariableSystem.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

/// Collects the log lines written while it lives.
class LogCapture final {
public:
    LogCapture() {
        platform::Log::SetObserver([this](platform::LogLevel level, const std::string& line) { lines_.emplace_back(level, line); });
    }
    ~LogCapture() { platform::Log::SetObserver({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when a line of this level contains every one of the given parts.
    bool Has(platform::LogLevel level, const std::vector<std::string>& parts) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const auto& entry) {
            return entry.first == level && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
                       return entry.second.find(part) != std::string::npos;
                   });
        });
    }
    std::size_t Count(platform::LogLevel level) const {
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const auto& entry) { return entry.first == level; }));
    }
    void Clear() { lines_.clear(); }
    const std::vector<std::pair<platform::LogLevel, std::string>>& Lines() const { return lines_; }

private:
    std::vector<std::pair<platform::LogLevel, std::string>> lines_;
};

/// A fresh profile: empty preference file in its own folder, fresh statics, a fixed clock.
class ProfileTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1'766'000'000.0;

    void SetUp() override {
        ResetAll();
        platform::WallClock::SetFixed(kNow);
        platform::Preferences::Open(StoreFile());
    }
    void TearDown() override {
        platform::Preferences::Close();
        platform::WallClock::UseSystem();
        ResetAll();
    }

    /// Ends the run and starts the game again on the same store, as a restart does.
    void Restart() {
        platform::Preferences::Close();
        ResetAll();
        platform::Preferences::Open(StoreFile());
    }

    std::filesystem::path StoreFile() const { return dir_ / "profile.db"; }

    static void ResetAll() {
        Statics::Reset("VariableSystem.");
        Statics::Reset("DataCache.");
        Statics::Reset("DialogAchievement.");
    }

    TempDir dir_;
    LogCapture log_;
};

}  // namespace testsupport
