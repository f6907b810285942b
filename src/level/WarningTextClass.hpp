#pragma once

#include <string>

/// One line of the warning ticker: the text shown and the kind of problem it reports. Smaller
/// types are more urgent; the queue holds at most one message of each type.
class WarningTextClass final {
public:
    std::string text;
    int type = 0;
};
