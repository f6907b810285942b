#pragma once

#include "frontend/SocialService.hpp"

/// No social network: nobody is logged in, every list is empty, the friend count is 0, nothing is sent.
class NoSocialService final : public SocialService {
public:
    std::string PlayerId() const override { return ""; }
    std::vector<SocialFriend> Friends() const override { return {}; }
    std::vector<SocialRequest> Inbox() const override { return {}; }
    int FriendCount() const override { return 0; }
    void Send(SocialSend, const std::string&) override {}
    void Answer(const SocialRequest&) override {}
};
