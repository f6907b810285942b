#pragma once

#include <string>

/// Leaves the game for an address (a mail, the store page) in the system's own application.
class ExternalPage final {
public:
    /// Does nothing for an empty address; the address is kept as the last one opened.
    static void Open(const std::string& address);
};
