#include "frontend/AvatarCache.hpp"

#include <algorithm>

#include "platform/Log.hpp"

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
    return dataFolder / "cacheavatar" / (userId + ".jpg");
}
