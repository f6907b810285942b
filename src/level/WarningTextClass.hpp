#pragma once

#include <string>

/// One line of the warning ticker: the text key of the message and the kind of problem it reports.
/// Smaller types are more urgent; the queue holds at most one message of each type. The key is
/// kept, not the text, so a message queued before the player switches language shows in the new one.
class WarningTextClass final {
public:
    /// The text table the key is in: the general one or the factory's.
    enum class Table { General, Factory };

    std::string key;
    Table table = Table::General;
    int type = 0;

    /// The message in the player's language now (English for an empty or unknown one).
    std::string Text() const;
};
