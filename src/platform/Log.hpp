#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// The game's log: information, warning and error lines, written through spdlog.
class Log final {
public:
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Every line also goes to this observer (tests collect lines with it); empty to stop.
    static void SetObserver(std::function<void(LogLevel, const std::string&)> observer);
    /// Lines below this level are not printed (the observer still sees them).
    static void SetPrintLevel(LogLevel level);
};

}  // namespace platform
