#pragma once

#include <filesystem>
#include <string>

/// Where the score server and the store page of this copy of the game are: optional deployment
/// values kept in the same settings file as the pay center's (`pay-center.json`), never built into
/// the program. A key that is absent means the service is not there.
struct GameServerSettings {
    std::string gameServer;  ///< "game_server": the score server's base address, https, ending in "/"
    std::string secretKey;   ///< "game_server_secret": 11 ASCII letters; never logged or shown
    std::string storePage;   ///< "store_page": the address the rating prompt's Rate opens
    std::string helpMail;    ///< "help_mail": the address the settings' Help writes to

    /// The values of the file; all empty when there is no such file. A file that cannot be read,
    /// or a key present with a wrong value, throws PayCenterSettingsError naming the file.
    static GameServerSettings Load(const std::filesystem::path& file);
    /// The values of the settings file this run started with (--pay-center, or the default one);
    /// a file that cannot be used is logged and counts as absent, so the game plays on without
    /// these services.
    static GameServerSettings LoadDeployed();
    /// The mail to the help address with the player's id, every part percent-encoded; empty
    /// without a help address.
    static std::string ContactUs(const std::string& helpAddress, int userId);
};
