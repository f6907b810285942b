#pragma once

#include <string>
#include <vector>

/// A friend of the player as a social network lists them.
struct SocialFriend {
    std::string id;
    std::string name;
};

/// One heart request in the inbox: "SendLife" (a heart sent) or "AskLife" (a heart asked for).
struct SocialRequest {
    std::string id;
    std::string kind;
    SocialFriend from;
};

/// Where the map's social layer gets the player's identity, friends and requests. The game ships
/// with none; a network is attached by giving another implementation.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual std::string PlayerId() const = 0;
    virtual std::vector<SocialFriend> Friends() const = 0;
    virtual std::vector<SocialRequest> Inbox() const = 0;
    virtual int FriendCount() const = 0;

    /// A friend's request as its inbox row reads it: the name, ": " and the kind's text in the
    /// language, the name shown as plain text and shortened to `nameLimit` characters.
    static std::string RequestText(const SocialRequest& request, bool vietnamese, std::size_t nameLimit);
    /// The ids joined with ","; an id holding "," (or an empty one) is left out and logged.
    static std::string JoinFriendIds(const std::vector<std::string>& ids);
};
