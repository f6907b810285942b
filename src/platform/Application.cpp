/*
 * Writes each notice to the log and then passes it to one replaceable handler; while no handler is
 * set, the notice is only logged.
 */
#include "platform/Application.hpp"

#include "platform/Log.hpp"

namespace platform {

namespace {
std::function<void(const std::string&, bool)>& ToastHandler() {
    static std::function<void(const std::string&, bool)> handler;
    return handler;
}
}  // namespace

void Application::ShowToast(const std::string& message, bool longShow) {
    Log::Info("notice: {}", message);
    if (ToastHandler()) ToastHandler()(message, longShow);
}

void Application::SetToastHandler(std::function<void(const std::string&, bool)> handler) { ToastHandler() = std::move(handler); }

}  // namespace platform
