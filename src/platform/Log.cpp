/*
 * Passes each line to the observer, if one is set, and then to a spdlog logger if its level
 * reaches the print level. The observer, logger and level are function-local statics, built on
 * first use, so logging does not depend on the order in which globals are initialised.
 */
#include "platform/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
std::function<void(LogLevel, const std::string&)>& Observer() {
    static std::function<void(LogLevel, const std::string&)> observer;
    return observer;
}
// The log goes to standard error: standard output belongs to the answers of headless scripts.
spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("cobblefield");
    return *logger;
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
        // The message goes in as an argument, so braces inside it are not parsed as a format.
        case LogLevel::Info: Logger().info("{}", message); break;
        case LogLevel::Warning: Logger().warn("{}", message); break;
        case LogLevel::Error: Logger().error("{}", message); break;
    }
}

void Log::SetObserver(std::function<void(LogLevel, const std::string&)> observer) { Observer() = std::move(observer); }

void Log::SetPrintLevel(LogLevel level) { PrintLevel() = level; }

}  // namespace platform
