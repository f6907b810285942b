/*
 * Logs every failed preference write it is told of, but shows the player one toast at most until
 * Install runs again. Install clears that mark before registering Report as the handler; Remove
 * registers an empty one.
 */
#include "profile/SaveFailureNotice.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "platform/Application.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/ProfileState.hpp"

void SaveFailureNotice::Install() {
    profileState.saveFailureTold = false;
    platform::Preferences::SetWriteFailureHandler(Report);
}

void SaveFailureNotice::Remove() { platform::Preferences::SetWriteFailureHandler({}); }

bool SaveFailureNotice::Told() { return profileState.saveFailureTold; }

void SaveFailureNotice::Report(const std::string& reason) {
    platform::Log::Error("profile: a save failed, the game goes on with what it holds: {}", reason);
    if (profileState.saveFailureTold) return;
    // Set before the toast, so a failure reported while the texts load is only logged.
    profileState.saveFailureTold = true;
    // The first save of a new profile comes before any screen has loaded its texts.
    LanguageTables::EnsureGeneral();
    platform::Application::ShowToast(LanguageTables::Text(TextKey::Save_failed), true);
}
