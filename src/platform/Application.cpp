#include "platform/Application.hpp"

#include "platform/Log.hpp"

namespace platform {

namespace {
std::function<void(const std::string&, bool)>& ToastHandler() {
    static std::function<void(const std::string&, bool)> handler;
    return handler;
}
std::function<bool()>& CloseHandler() {
    static std::function<bool()> handler;
    return handler;
}
}  // namespace

void Application::RequestClose() {
    if (CloseHandler() && CloseHandler()()) return;
    Quit();
}

void Application::SetCloseHandler(std::function<bool()> handler) { CloseHandler() = std::move(handler); }

void Application::ShowToast(const std::string& message, bool longShow) {
    Log::Info("notice: {}", message);
    if (ToastHandler()) ToastHandler()(message, longShow);
}

void Application::SetToastHandler(std::function<void(const std::string&, bool)> handler) { ToastHandler() = std::move(handler); }

}  // namespace platform
