#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Routine.hpp"

/// The client of the game's score and progress server. The game runs on local data: every
/// routine waits one frame and ends without calling either callback, so callers treat a call as
/// fire-and-forget. A real connection fills the routines in and keeps that contract.
class DHS final {
public:
    /// The finished request's response text and error.
    using WebCallback = std::function<void(const std::string& response, const std::string& error)>;

    static constexpr int kTimeOut = 5;  ///< seconds allowed per request

    /// The server's endpoints, built from its base address.
    struct Endpoints {
        std::string hostName;
        std::string addMeURL;
        std::string addScoreURL;
        std::string highscoreURL;
        std::string getLevelURL;
        std::string postLevelURL;
        std::string getMeInfoURL;
    };
    /// The endpoints under `hostName` (ending in "/"); nullopt when there is no server.
    static std::optional<Endpoints> EndpointsFor(const std::string& hostName);

    /// The MD5 digest of the UTF-8 bytes of `text`: 32 lowercase hexadecimal digits.
    static std::string Md5Sum(const std::string& text);

    static platform::Routine PostMeInfo(std::string fbId, std::string name, std::string locate, std::string lastName,
                                        WebCallback callbackSuccess, WebCallback callbackError);
    static platform::Routine PostMeInfoUpdate(std::string fbId, std::string diamond, std::string achievement, std::string dailyGift,
                                              WebCallback callbackSuccess, WebCallback callbackError);
    static platform::Routine PostMeInfoMissionUpdate(std::string fbId, std::string missionData, WebCallback callbackSuccess,
                                                     WebCallback callbackError);
    static platform::Routine GetRankingMission(int mission, std::string fbIds, WebCallback callbackSuccess, WebCallback callbackError);
    static platform::Routine PostMeCurrentMission(int mission, WebCallback callbackSuccess, WebCallback callbackError);
    static platform::Routine GetAllCurrentMission(std::string fbIds, WebCallback callbackSuccess, WebCallback callbackError);
    static platform::Routine GetMeInfo(std::string fbId, WebCallback callbackSuccess, WebCallback callbackError);

    /// Runs PostMeCurrentMission on the long-lived sound player, so a scene change does not cut it.
    static void StartPostMeCurrentMission(int mission);

    /// The key for request digests, from the settings file; empty without one.
    std::string secretKey;
};
