#include "profile/VariableSystem.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <utility>

#include "common/DString.hpp"
#include "platform/Application.hpp"
#include "platform/Crypto.hpp"
#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"

using platform::Log;
using platform::Preferences;

namespace {

const std::string kKeyLanguage = "language";
const std::string kKeyHeart = "heart";
const std::string kKeyDiamond = "diamond";
const std::string kKeyUserId = "user_id";
const std::string kKeyAppUserId = "app_user_id";
constexpr std::string_view kAppUserIdLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kAppUserIdLength = 32;
const std::string kKeyGuidedLevels = "guidedLevels";
const std::string kKeyGuideBonusPaid = "guideBonusPaid";

constexpr int kGroupDiamondPurchases = 4;
constexpr int kGroupDiamondsSpent = 5;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A stored number outside what the game ever writes is refused like a damaged table: logged, and
// the nearest value the game accepts is used; the next save replaces the stored one.
int StoredCount(const std::string& key, int defaultValue, int min, int max) {
    const int stored = Preferences::GetInt(key, defaultValue);
    const int repaired = std::clamp(stored, min, max);
    if (repaired != stored) {
        Log::Error("{}: the stored value {} is outside {} to {}; using {}", key, stored, min, max, repaired);
    }
    return repaired;
}

// A new player meets the game in the first language of the desktop's that the game speaks; once a
// language is stored (the player's choice, or any save), that one is kept.
std::string FirstStartLanguage() {
    for (const std::string& code : platform::Application::SystemLanguages()) {
        if (code == "vi") return "Vietnamese";
        if (code == "en") return "English";
    }
    return "English";
}

}  // namespace

void VariableSystem::Start() {
    profileState.player.loaded = false;
    profileState.player.language = Preferences::GetString(kKeyLanguage, FirstStartLanguage());
    profileState.player.heart = StoredCount(kKeyHeart, kMaxHearts, 0, kMaxHearts);
    profileState.player.diamond = StoredCount(kKeyDiamond, 8, 0, std::numeric_limits<int>::max());
    profileState.player.mission = 0;
    // The pay center tells players apart by app_user_id, so it is drawn once, from the
    // cryptographic source, for a new profile; a profile from before it keeps the id it was known by.
    const bool existingProfile = Preferences::HasKey(kKeyUserId);
    if (!Preferences::HasKey(kKeyAppUserId))
        Preferences::SetString(kKeyAppUserId, existingProfile ? std::to_string(Preferences::GetInt(kKeyUserId, 0))
                                                              : platform::Crypto::RandomText(kAppUserIdLetters, kAppUserIdLength));
    profileState.player.app_user_id = Preferences::GetString(kKeyAppUserId, "");
    // The first user_id is kept for good.
    if (!existingProfile) Preferences::SetInt(kKeyUserId, DString::GetTimeNow());
    profileState.player.user_id = Preferences::GetInt(kKeyUserId, DString::GetTimeNow());
    profileState.player.isNeedUpdateValueDiamond = true;
    profileState.player.guidedLevels = ParseFlags(kKeyGuidedLevels, Preferences::GetString(kKeyGuidedLevels, ""));
    profileState.player.guideBonusPaid = ParseFlags(kKeyGuideBonusPaid, Preferences::GetString(kKeyGuideBonusPaid, ""));
    profileState.player.loaded = true;
}

void VariableSystem::SetMission(int mission) { profileState.player.mission = mission; }

void VariableSystem::SetLanguage(const std::string& language) {
    profileState.player.language = language;
    SaveData();
}

void VariableSystem::KeepWithinRange() {
    if (profileState.player.language.empty()) profileState.player.language = "English";
    if (profileState.player.heart < 0) profileState.player.heart = 0;
}

bool VariableSystem::TakeDiamondChange() { return std::exchange(profileState.player.isNeedUpdateValueDiamond, false); }

void VariableSystem::AddDiamond(int value) {
    const std::int64_t result = static_cast<std::int64_t>(profileState.player.diamond) + value;
    if (result < 0) {
        Log::Error("diamonds: taking {} from {} would leave less than none; refused", -value, profileState.player.diamond);
        return;
    }
    if (result > std::numeric_limits<int>::max()) {
        Log::Error("diamonds: {} + {} does not fit, the balance stays {}", profileState.player.diamond, value, profileState.player.diamond);
        return;
    }
    // The balance and the achievement counters that spending moves are stored together.
    Preferences::Transaction payment;
    profileState.player.diamond = static_cast<int>(result);
    profileState.player.isNeedUpdateValueDiamond = true;
    if (value < 0) {
        DialogAchievement::AddDataAchievement(kGroupDiamondPurchases, 1);
        DialogAchievement::AddDataAchievement(kGroupDiamondsSpent, -value);
    }
    Preferences::SetInt(kKeyDiamond, profileState.player.diamond);
}

bool VariableSystem::IsLoaded() { return profileState.player.loaded; }

void VariableSystem::SaveData() {
    // Defaults that were never loaded must not replace the player's stored profile.
    if (!profileState.player.loaded) {
        Log::Warning("profile: not loaded in this run, so profileState.player.language, hearts and diamonds are not saved");
        return;
    }
    Preferences::Transaction save;
    Preferences::SetString(kKeyLanguage, profileState.player.language);
    Preferences::SetInt(kKeyHeart, profileState.player.heart);
    Preferences::SetInt(kKeyDiamond, profileState.player.diamond);
}

void VariableSystem::SaveGuide() { Preferences::SetString(kKeyGuidedLevels, FlagsText(profileState.player.guidedLevels)); }

bool VariableSystem::GuideBonusPaid(int mission) {
    const auto& paid = profileState.player.guideBonusPaid;
    return mission >= 1 && static_cast<size_t>(mission) <= paid.size() && paid[static_cast<size_t>(mission - 1)];
}

void VariableSystem::MarkGuideBonusPaid(int mission) {
    if (mission < 1) return;
    auto& paid = profileState.player.guideBonusPaid;
    if (paid.size() < static_cast<size_t>(mission)) paid.resize(static_cast<size_t>(mission), false);
    paid[static_cast<size_t>(mission - 1)] = true;
    Preferences::SetString(kKeyGuideBonusPaid, FlagsText(paid));
}

std::string VariableSystem::FlagsText(const std::vector<bool>& flags) {
    std::string text;
    for (const bool done : flags) text += done ? "True;" : "False;";
    return text;
}

std::vector<bool> VariableSystem::ParseFlags(const std::string& key, const std::string& text) {
    std::vector<bool> levels;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(';', start), text.size());
        const std::string piece = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        const std::string word = Lowered(piece);
        // An unreadable entry only means that tutorial is offered again; its place is kept so the
        // entries after it still belong to their missions.
        if (word != "true" && word != "false") {
            Log::Error("{}: entry {} is \"{}\", not True or False; read as False", key, levels.size() + 1, piece);
        }
        levels.push_back(word == "true");
    }
    return levels;
}
