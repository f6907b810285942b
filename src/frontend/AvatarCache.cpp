/*
 * Turns player ids into picture paths inside one cache folder. The file path and the resource path
 * both pass the same id check, so an id such as "../x" yields neither. UseDataFolder mounts the
 * folder under the name that CachedPicture puts in front of the id.
 */
#include "frontend/AvatarCache.hpp"

#include <algorithm>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"

namespace {
constexpr const char* kFolder = "cacheavatar";
}  // namespace

bool AvatarCache::IsSafeId(const std::string& userId) {
    return !userId.empty() && std::all_of(userId.begin(), userId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<std::filesystem::path> AvatarCache::PictureFile(const std::filesystem::path& dataFolder, const std::string& userId) {
    if (!IsSafeId(userId)) {
        if (!userId.empty()) platform::Log::Error("a player id \"{}\" cannot name a picture file: refused", userId);
        return std::nullopt;
    }
    return dataFolder / kFolder / (userId + ".jpg");
}

void AvatarCache::UseDataFolder(const std::filesystem::path& dataFolder) { platform::Resources::Mount(kFolder, dataFolder / kFolder); }

std::optional<std::string> AvatarCache::CachedPicture(const std::string& userId) {
    // Called for its id check and log line alone; the path built on an empty folder is dropped.
    if (!PictureFile("", userId)) return std::nullopt;
    std::string picture = std::string(kFolder) + "/" + userId;
    if (!platform::Resources::Find(picture, {".jpg"})) return std::nullopt;
    return picture;
}
