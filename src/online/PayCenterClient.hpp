#pragma once

#include <filesystem>
#include <string>

#include "online/PayCenterSettings.hpp"

class DepositOrders;

/// The pay center as the running game uses it: its settings, read once at start-up, and, once the
/// player's profile is loaded, the client (transfers, signed requests, the player's orders) that
/// the kept payment host moves on every frame. Without a usable settings file the diamond store
/// still shows its packs, and buying says why it cannot.
class PayCenterClient final {
public:
    /// Reads the settings file: none means purchases are not available; a file that cannot be
    /// used is one error naming it (never the secret), and purchases say so.
    static void Start(const std::filesystem::path& file);
    /// Starts with settings already read (the tests' stand-in pay center).
    static void StartWith(PayCenterSettings settings);
    /// Every frame: makes the client once the profile is loaded (its first move asks about every
    /// order left pending by an earlier run), then moves the transfers on.
    static void Update();
    /// The purchase of diamond packs, or nullptr while no pack can be bought.
    static DepositOrders* Deposit();
    /// The settings file this run was started with (empty before Start): the one file of the
    /// deployment's values, also of the score server, the store page and the help mail.
    static const std::filesystem::path& SettingsFile();
    /// What a player who asks to buy is told while Deposit() is nullptr.
    static std::string WhyUnavailable();
    /// Ends every request and forgets the settings (the end of a run, and the statics' reset).
    static void ResetHidden();
};
