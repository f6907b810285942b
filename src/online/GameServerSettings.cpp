/*
 * Reads the optional score-server and store values from a JSON settings file and builds the
 * address of the help mail. LoadDeployed picks the file and hands it to Load, which checks the
 * values in turn and throws through Refuse at the first wrong one. LoadDeployed turns that throw
 * into a log line and empty settings. An absent file and an absent key both end as empty strings.
 */
#include "online/GameServerSettings.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "online/PayCenterClient.hpp"
#include "online/PayCenterSettings.hpp"
#include "platform/Crypto.hpp"
#include "platform/Log.hpp"

namespace {
using nlohmann::json;

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw PayCenterSettingsError("game server settings " + file.string() + ": " + reason);
}

std::string OptionalText(const json& root, const char* key, const std::filesystem::path& file) {
    if (!root.contains(key)) return "";
    // A present but empty text is refused, because "" is how an absent key is reported:
    // `"store_page": ""` throws instead of quietly switching the service off.
    if (!root[key].is_string() || root[key].get<std::string>().empty())
        Refuse(file, std::string("\"") + key + "\" must be a non-empty text");
    return root[key].get<std::string>();
}

// One "@" between a local part and a domain of plain address characters: nothing that could add
// headers or recipients to the mail.
bool IsPlainMailAddress(const std::string& text) {
    const auto at = text.find('@');
    // For "a@b", `at` is 1 and the size 3, which passes; "@b", "a@" and "a@b@c" are refused.
    if (at == std::string::npos || at == 0 || at + 1 >= text.size() || text.find('@', at + 1) != std::string::npos) return false;
    // ContactUs puts this address unencoded in front of "?subject=", so "?", "&" and "%" must not
    // get through. The cast matters because isalnum is undefined for a negative char.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("@.-_+").find(c) != std::string_view::npos;
    });
}

bool IsElevenAsciiLetters(const std::string& text) {
    return text.size() == 11 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}
}  // namespace

GameServerSettings GameServerSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With the error_code overload a check that fails does not throw; it reads as "no file" and
    // gives empty settings.
    if (!std::filesystem::exists(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) Refuse(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Exceptions are off for this parse, so malformed text comes back as a discarded value and
    // ends in Refuse like the other errors.
    const json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Refuse(file, "the file must hold one JSON object");
    GameServerSettings settings;
    settings.gameServer = OptionalText(root, "game_server", file);
    settings.secretKey = OptionalText(root, "game_server_secret", file);
    settings.storePage = OptionalText(root, "store_page", file);
    settings.helpMail = OptionalText(root, "help_mail", file);
    if (!settings.helpMail.empty() && !IsPlainMailAddress(settings.helpMail)) Refuse(file, "\"help_mail\" must be one plain mail address");
    if (!settings.gameServer.empty() && (!settings.gameServer.starts_with("https://") || !settings.gameServer.ends_with("/")))
        Refuse(file, "\"game_server\" must be an https address ending with \"/\"");
    // The secret's value never goes into a message, only what is wrong with it.
    if (!settings.secretKey.empty() && !IsElevenAsciiLetters(settings.secretKey))
        Refuse(file, "\"game_server_secret\" must be 11 ASCII letters");
    return settings;
}

GameServerSettings GameServerSettings::LoadDeployed() {
    try {
        const std::filesystem::path& file = PayCenterClient::SettingsFile();
        // An empty path means none was chosen for this run, and the default file is read.
        return Load(file.empty() ? PayCenterSettings::DefaultFile() : file);
    } catch (const PayCenterSettingsError& error) {
        platform::Log::Error("{}", error.what());
        return {};
    }
}

std::string GameServerSettings::ContactUs(const std::string& helpAddress, int userId) {
    if (helpAddress.empty()) return "";
    using platform::Crypto;
    // The encoding turns the line breaks into %0D%0A, which keeps the id on a line of its own in
    // the mail body.
    return "mailto:" + helpAddress + "?subject=" + Crypto::PercentEncode("Help Cobblefield") +
           "&body=" + Crypto::PercentEncode("\r\nUser_ID:" + std::to_string(userId) + "\r\n");
}
