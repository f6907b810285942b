#pragma once

#include "frontend/SocialService.hpp"

/// No social network: nobody is logged in, every list is empty, the friend count is 0.
class NoSocialService final : public SocialService {
public:
    std::string PlayerId() const override { return ""; }
    std::vector<SocialFriend> Friends() const override { return {}; }
    std::vector<SocialRequest> Inbox() const override { return {}; }
    int FriendCount() const override { return 0; }
};
