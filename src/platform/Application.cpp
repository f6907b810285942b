/*
 * Keeps the desktop languages and the two handlers the game installs, and routes close requests
 * and notices through them. Resetting the statics clears only the quit flag, so handlers and
 * languages stay.
 */
#include "platform/Application.hpp"

#include "platform/Log.hpp"

namespace platform {

namespace {
// Returned by reference, so the setter and the caller share one handler, built on first use.
std::function<void(const std::string&, bool)>& ToastHandler() {
    static std::function<void(const std::string&, bool)> handler;
    return handler;
}
std::function<bool()>& CloseHandler() {
    static std::function<bool()> handler;
    return handler;
}
std::vector<std::string>& Languages() {
    static std::vector<std::string> languages;
    return languages;
}
}  // namespace

const std::vector<std::string>& Application::SystemLanguages() { return Languages(); }

void Application::SetSystemLanguages(std::vector<std::string> languages) { Languages() = std::move(languages); }

void Application::RequestClose() {
    // With no handler, or one that answers false, the quit flag is set.
    if (CloseHandler() && CloseHandler()()) return;
    Quit();
}

void Application::SetCloseHandler(std::function<bool()> handler) { CloseHandler() = std::move(handler); }

void Application::ShowToast(const std::string& message, bool longShow) {
    // Logged first, so a notice leaves a trace even when no overlay is installed.
    Log::Info("notice: {}", message);
    if (ToastHandler()) ToastHandler()(message, longShow);
}

void Application::SetToastHandler(std::function<void(const std::string&, bool)> handler) { ToastHandler() = std::move(handler); }

}  // namespace platform
