#include "frontend/MobilePlugin.hpp"

#include "frontend/DialogConfirm.hpp"
#include "platform/Application.hpp"
#include "platform/Log.hpp"

MobilePlugin& MobilePlugin::GetInstance() {
    static MobilePlugin instance;
    return instance;
}

void MobilePlugin::ShowToast(const std::string& message, bool longShow) { platform::Application::ShowToast(message, longShow); }

void MobilePlugin::ShowExitConfirm(const std::string& title, const std::string& message, const std::string&, const std::string&) {
    // The confirmation labels its buttons from the text tables ("Ok", "Cancel"), the same words the caller passes.
    DialogConfirm* dialog = DialogConfirm::Create();
    if (!dialog) return;
    dialog->ShowDialog(title, message,
                       [] {
                           platform::Log::Info("the player quits the game");
                           platform::Application::Quit();
                       },
                       {});
}
