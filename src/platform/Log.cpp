#include "platform/Log.hpp"

#include <spdlog/spdlog.h>

namespace platform {

namespace {
std::function<void(LogLevel, const std::string&)>& Observer() {
    static std::function<void(LogLevel, const std::string&)> observer;
    return observer;
}
LogLevel& PrintLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (Observer()) Observer()(level, std::string(message));
    if (level < PrintLevel()) return;
    switch (level) {
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
}

void Log::SetObserver(std::function<void(LogLevel, const std::string&)> observer) {
    Observer() = std::move(observer);
}

void Log::SetPrintLevel(LogLevel level) { PrintLevel() = level; }

}  // namespace platform
