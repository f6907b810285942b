/*
 * Finds, reads and checks the deployment settings of the pay center. Load separates a file that
 * does not exist, which gives nullopt, from one that is present but unusable, which throws through
 * Refuse with the file's name. Read fills the structure and then checks the values against each
 * other, so a returned PayCenterSettings has passed every check. AllowsAddress serves both this
 * check and each request about to be sent.
 */
#include "online/PayCenterSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw PayCenterSettingsError("pay-center settings " + file.string() + ": " + reason);
}

// False for an empty text. The cast matters because isalnum is undefined for negative char values,
// which bytes above 127 can be.
bool IsLettersAndDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string RequiredText(const json& root, const char* key, const std::filesystem::path& file) {
    if (!root.contains(key) || !root[key].is_string() || root[key].get<std::string>().empty()) {
        Refuse(file, std::string("\"") + key + "\" must be a non-empty text");
    }
    return root[key].get<std::string>();
}

// Only an absent key gets the fallback; a present value that is zero, negative or not a number is
// refused, so a mistyped setting does not pass unnoticed.
double OptionalPositive(const json& root, const char* key, double fallback, const std::filesystem::path& file) {
    if (!root.contains(key)) return fallback;
    if (!root[key].is_number() || !(root[key].get<double>() > 0)) Refuse(file, std::string("\"") + key + "\" must be a positive number");
    return root[key].get<double>();
}

std::string HostOf(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return "";
    const std::string rest = url.substr(start + 3);
    // An IPv6 host holds colons, so it is cut at "]" and keeps its brackets: "[::1]:8080/" gives
    // "[::1]". Without a "]", npos + 1 wraps to 0 and the host comes out empty.
    if (rest.starts_with("[")) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find_first_of(":/?#"));
}

PayCenterSettings Read(const json& root, const std::filesystem::path& file) {
    if (!root.is_object()) Refuse(file, "the file must hold one JSON object");
    PayCenterSettings settings;
    settings.baseUrl = RequiredText(root, "base_url", file);
    settings.appKey = RequiredText(root, "app_key", file);
    settings.appSecret = RequiredText(root, "app_secret", file);
    if (root.contains("ca_file")) {
        if (!root["ca_file"].is_string()) Refuse(file, "\"ca_file\" must be a text");
        settings.caFile = root["ca_file"].get<std::string>();
    }
    if (root.contains("loopback_http")) {
        if (!root["loopback_http"].is_boolean()) Refuse(file, "\"loopback_http\" must be true or false");
        settings.loopbackHttp = root["loopback_http"].get<bool>();
    }
    // The fallbacks are the structure's own initial values, 24 hours here and 30 seconds below, so
    // the defaults are kept in one place.
    settings.orderExpiryHours = OptionalPositive(root, "order_expiry_hours", settings.orderExpiryHours, file);
    settings.timeoutSeconds = OptionalPositive(root, "timeout_seconds", settings.timeoutSeconds, file);
    if (!IsLettersAndDigits(settings.appKey)) Refuse(file, "\"app_key\" must be letters and digits");
    // The secret's value never goes into a message, only what is wrong with it.
    if (!IsLettersAndDigits(settings.appSecret)) Refuse(file, "\"app_secret\" must be letters and digits");
    // Request paths are appended as they are: a base ending in "api/" plus "client/orders/query"
    // gives "api/client/orders/query".
    if (!settings.baseUrl.ends_with("/")) Refuse(file, "\"base_url\" must end with \"/\"");
    // Needs loopbackHttp to be set already, so this check must stay after the reading of
    // "loopback_http".
    if (!settings.AllowsAddress(settings.baseUrl)) {
        Refuse(file, "\"base_url\" must be an https address (plain http only on this machine, with \"loopback_http\")");
    }
    if (!settings.caFile.empty() && !std::filesystem::is_regular_file(settings.caFile)) {
        Refuse(file, "\"ca_file\" " + settings.caFile + " is not a readable file");
    }
    return settings;
}
}  // namespace

std::filesystem::path PayCenterSettings::DefaultFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    // A variable that is set but empty is treated like an unset one. Without HOME too, the folder
    // is ".config" under the working directory.
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home ? home : ".") / ".config";
    }
    return folder / "cobblefield" / "pay-center.json";
}

std::optional<PayCenterSettings> PayCenterSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form does not throw; when the path cannot be examined, exists returns false
    // and the file counts as absent.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) Refuse(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
    // into the one error type callers catch.
    const json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) Refuse(file, "is not valid JSON");
    return Read(root, file);
}

bool PayCenterSettings::AllowsAddress(const std::string& url) const {
    if (url.starts_with("https://")) return !HostOf(url).empty();
    if (!loopbackHttp || !url.starts_with("http://")) return false;
    const std::string host = HostOf(url);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
