#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The friends' pictures on the map, kept as "<id>.jpg" in "cacheavatar" under the game's data
/// folder. An id names a file only when it is letters, digits, "-" and "_": nothing else a
/// network sends can reach the file system.
class AvatarCache final {
public:
    static bool IsSafeId(const std::string& userId);
    /// The picture's file, or nullopt for an id that cannot name one.
    static std::optional<std::filesystem::path> PictureFile(const std::filesystem::path& dataFolder, const std::string& userId);
    /// Makes the cache of that data folder the one the game's pictures read ("cacheavatar/<id>").
    static void UseDataFolder(const std::filesystem::path& dataFolder);
    /// The picture of a player as a resource path, or nullopt when the id cannot name one or no
    /// picture of it is cached.
    static std::optional<std::string> CachedPicture(const std::string& userId);
};
