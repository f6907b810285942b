/*
 * Shows one social request as an inbox row and answers it when its button is pressed. SetData has
 * to come first, because SendButton answers the record stored there and then runs the stored
 * callback.
 */
#include "frontend/ItemReceive.hpp"

#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/AvatarCache.hpp"
#include "frontend/DialogMotion.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"

void ItemReceive::SetData(const SocialRequest& record, std::function<void()> answered) {
    record_ = record;
    answered_ = std::move(answered);
    requestId = record.id;
    data = record.kind;
    userId = record.from.id;
    content = SocialService::RequestText(record, LanguageTables::IsVietnamese(profileState.player.language), kNameLimit);
    DialogMotion::SetText(GetNode(), "Content", content);
    DialogMotion::SetText(GetNode(), "ButtonSend/Label", LanguageTables::Text(TextKey::Send));
    // Only a picture already in the cache is used; without one the row keeps the image it has.
    if (const auto picture = AvatarCache::CachedPicture(userId))
        if (platform::Node* avatar = GetNode().FindRequired("Avatar"))
            if (auto* sprite = avatar->GetComponent<platform::Sprite>()) sprite->SetImage(*picture);
}

void ItemReceive::SendButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    SocialService::Current().Answer(record_);
    GetNode().Destroy();
    // The callback is moved out before it runs, so a second press cannot run it again.
    if (answered_) std::exchange(answered_, {})();
}
