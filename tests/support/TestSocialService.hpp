#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frontend/SocialService.hpp"

namespace testsupport {

/// A network with the player logged in, two friends, their two requests in the inbox and 31
/// friends counted; it keeps what the game hands to it.
class TestSocialService final : public SocialService {
public:
    std::string PlayerId() const override { return "Me"; }
    std::vector<SocialFriend> Friends() const override { return friends; }
    std::vector<SocialRequest> Inbox() const override { return inbox; }
    int FriendCount() const override { return friendCount; }
    void Send(SocialSend what, const std::string& friendIds) override { sent.emplace_back(what, friendIds); }
    void Answer(const SocialRequest& request) override { answered.push_back(request.id); }

    std::vector<SocialFriend> friends{{"lan_01", "Lan"}, {"minh-02", "Minh"}};
    std::vector<SocialRequest> inbox{{"r1", "AskLife", {"lan_01", "Lan"}}, {"r2", "SendLife", {"minh-02", "Minh"}}};
    int friendCount = 31;
    std::vector<std::pair<SocialSend, std::string>> sent;
    std::vector<std::string> answered;
};

}  // namespace testsupport
