#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Where the game's files are read from.
struct ResourcesState {
    std::filesystem::path root = "assets";
    /// Folders outside the assets that answer for a first path part (pictures the game keeps in its data folder).
    std::map<std::string, std::filesystem::path> mounted;
};

/// Game content by resource path: "Mission/Language/EN" is assets/Mission/Language/EN.xml (or .txt),
/// "Mission/item shop/item01" is assets/Mission/item shop/item01.png. Resource paths are trusted
/// content names, but a path that would leave the assets folder is refused.
class Resources final {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    /// Resource paths that start with "name/" are read from folder instead of the assets (the
    /// same refusal of a path that would leave it holds there).
    static void Mount(const std::string& name, std::filesystem::path folder);

    /// The text of a text resource (XML or plain text); nullopt when absent.
    static std::optional<std::string> LoadText(const std::string& resourcePath);
    /// The same, but a missing resource is a DataError naming it.
    static std::string RequireText(const std::string& resourcePath);
    /// The file of a resource with one of the given extensions (".png", ".ogg", ...); nullopt when absent.
    static std::optional<std::filesystem::path> Find(const std::string& resourcePath, const std::vector<std::string>& extensions);
    /// The file of a picture resource (".png" or ".jpg"); nullopt when absent.
    static std::optional<std::filesystem::path> FindPicture(const std::string& resourcePath);
    /// The image files of a folder resource in number order ("Menu/pig/walk" -> walk/0.png, 1.png, ...).
    static std::vector<std::filesystem::path> ImageFolder(const std::string& resourcePath);

private:
    static inline ResourcesState state_;
};

}  // namespace platform
