#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

/// A settings file of the pay center that cannot be used; the message names the file.
class PayCenterSettingsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the pay center is and how this copy of the game signs its requests: deployment values
/// read from `pay-center.json`, never built into the program.
struct PayCenterSettings {
    std::string baseUrl;    ///< "base_url": the API root, ending in "/"
    std::string appKey;     ///< "app_key": letters and digits
    std::string appSecret;  ///< "app_secret": letters and digits; never logged or shown
    std::string caFile;     ///< "ca_file": optional CA bundle instead of the system's
    /// "loopback_http": plain http is accepted, for a stand-in on this machine only.
    bool loopbackHttp = false;
    /// "order_expiry_hours": how long an unpaid order is asked about before it is given up.
    double orderExpiryHours = 24;
    /// "timeout_seconds": how long one transfer may take.
    double timeoutSeconds = 30;

    /// `pay-center.json` in $XDG_CONFIG_HOME/cobblefield/, else ~/.config/cobblefield/.
    static std::filesystem::path DefaultFile();
    /// The settings of the file; nullopt when there is no such file (purchases are then not
    /// available). A file that cannot be read or holds wrong values throws PayCenterSettingsError.
    static std::optional<PayCenterSettings> Load(const std::filesystem::path& file);
    /// True for an https address, or an http one on this machine when loopbackHttp is set.
    bool AllowsAddress(const std::string& url) const;
};
