#pragma once

#include <string>
#include <vector>

#include "profile/Achievement.hpp"

/// The reader of the achievement table "Mission/Language/Achievement": one element per group, in
/// group order, each with its ladder of levels (title, English and Vietnamese description, reward
/// in diamonds, counter target).
class AchievementTable final {
public:
    static inline const std::string kPath = "Mission/Language/Achievement";

    /// The groups of a table text; entry g - 1 holds the levels of group g in level order. A text
    /// that does not read, a group out of order, a level out of place or a bad number is a
    /// DataError naming the resource, the element and the attribute.
    static std::vector<std::vector<Achievement>> Parse(const std::string& text, const std::string& resource);
    /// The same for the resource at path.
    static std::vector<std::vector<Achievement>> Read(const std::string& path = kPath);
    /// Puts the game's table into the profile's achievement ladders when none is there yet (again
    /// when forced); a table that does not read is logged once and leaves them empty, and is not
    /// tried again in this run.
    static void EnsureRead(bool force = false);
};
