/*
 * Swaps a map marker's sprite for the player's cached picture; with an empty id, no cached picture
 * or no sprite the marker keeps its image.
 */
#include "frontend/Avatar.hpp"

#include "frontend/AvatarCache.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"

void Avatar::SetData(const std::string& userId) {
    UserId = userId;
    if (UserId.empty()) return;
    const auto picture = AvatarCache::CachedPicture(UserId);
    auto* sprite = GetNode().GetComponent<platform::Sprite>();
    if (!picture || !sprite) return;
    sprite->SetImage(*picture);
}
