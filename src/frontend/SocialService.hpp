#pragma once

#include <memory>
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

/// What the friend list's send buttons hand to the network.
enum class SocialSend { Invite, Life, AskLife };

/// Where the map's social layer gets the player's identity, friends and requests. The game ships
/// with none; a network is attached by giving another implementation.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual std::string PlayerId() const = 0;
    virtual std::vector<SocialFriend> Friends() const = 0;
    virtual std::vector<SocialRequest> Inbox() const = 0;
    virtual int FriendCount() const = 0;
    /// Hands the chosen friends (their ids joined with ",") to the network.
    virtual void Send(SocialSend what, const std::string& friendIds) = 0;
    /// Answers a request of the inbox (takes the heart sent, or sends the one asked for).
    virtual void Answer(const SocialRequest& request) = 0;

    bool LoggedIn() const { return !PlayerId().empty(); }

    /// The service the game runs with (the built-in none until another is attached).
    static SocialService& Current();
    /// Attaches a service for the rest of the run (start-up attaches the none service).
    static void Attach(std::shared_ptr<SocialService> service);

    /// A friend's request as its inbox row reads it: the name, ": " and the kind's text in the
    /// language, the name shown as plain text and shortened to `nameLimit` characters.
    static std::string RequestText(const SocialRequest& request, bool vietnamese, std::size_t nameLimit);
    /// A name a network sent, as plain text (no control characters) of at most `limit` characters.
    static std::string PlainName(const std::string& name, std::size_t limit);
    /// The ids joined with ","; an id holding "," (or an empty one) is left out and logged.
    static std::string JoinFriendIds(const std::vector<std::string>& ids);
};
