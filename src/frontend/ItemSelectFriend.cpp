/*
 * Fills one row of the friend list and gives access to its checkbox. The tick lives in the toggle
 * alone: Selected and Select go to it each time, and CheckboxChanged only passes the news on.
 */
#include "frontend/ItemSelectFriend.hpp"

#include "frontend/AvatarCache.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/SocialService.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"
#include "platform/widgets/Toggle.hpp"

namespace {
// Null when the node or its toggle is missing; Selected then reports false and Select does
// nothing.
platform::Toggle* Box(platform::Node& row) {
    platform::Node* box = row.FindRequired("Checkbox");
    return box ? box->GetComponent<platform::Toggle>() : nullptr;
}
}  // namespace

void ItemSelectFriend::SetData(const std::string& userId, const std::string& userName, std::function<void()> changed) {
    UserId = userId;
    UserName = userName;
    changed_ = std::move(changed);
    // Only the label is shortened to kNameLimit; UserName keeps the name as given.
    DialogMotion::SetText(GetNode(), "Name", SocialService::PlainName(userName, kNameLimit));
    if (const auto picture = AvatarCache::CachedPicture(userId))
        if (platform::Node* avatar = GetNode().FindRequired("Avatar"))
            if (auto* sprite = avatar->GetComponent<platform::Sprite>()) sprite->SetImage(*picture);
}

void ItemSelectFriend::CheckboxChanged() {
    if (changed_) changed_();
}

bool ItemSelectFriend::Selected() const {
    auto* box = Box(GetNode());
    return box && box->Value();
}

void ItemSelectFriend::Select(bool selected) {
    if (auto* box = Box(GetNode())) box->SetValue(selected, false);
}
