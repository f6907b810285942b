/*
 * Keeps the interface of the online score and user requests while sending nothing: each request
 * ignores its arguments and returns a routine that ends after one frame. Neither callback is
 * called, so a caller must not wait for one. Only the address building and the digest padding
 * compute a result.
 */
#include "online/DHS.hpp"

#include "platform/Crypto.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "profile/AudioControl.hpp"

namespace {
// No request is built or sent: the game keeps to its local data and answers after one frame.
platform::Routine IdleRequest() { co_await platform::NextFrame(); }
}  // namespace

std::optional<DHS::Endpoints> DHS::EndpointsFor(const std::string& hostName) {
    // An empty host name gives no endpoints at all, so callers have to test the result before
    // using it.
    if (hostName.empty()) return std::nullopt;
    // The host name is joined as it stands and must bring its own closing slash: "host/" gives
    // "host/add_user.php?", ready for a query.
    return Endpoints{hostName,
                     hostName + "add_user.php?",
                     hostName + "post_score_mission.php?",
                     hostName + "get_score_mission.php?",
                     hostName + "get_current_mission.php?",
                     hostName + "post_current_mission.php?",
                     hostName + "get_user_info.php?"};
}

std::string DHS::Md5Sum(const std::string& text) {
    std::string digest = platform::Crypto::Md5Hex(text);
    // Left padding keeps the digest at 32 characters or more: one of 30 gets "00" in front.
    if (digest.size() < 32) digest.insert(0, 32 - digest.size(), '0');
    return digest;
}

platform::Routine DHS::PostMeInfo(std::string, std::string, std::string, std::string, WebCallback, WebCallback) { return IdleRequest(); }

platform::Routine DHS::PostMeInfoUpdate(std::string, std::string, std::string, std::string, WebCallback, WebCallback) {
    return IdleRequest();
}

platform::Routine DHS::PostMeInfoMissionUpdate(std::string, std::string, WebCallback, WebCallback) { return IdleRequest(); }

platform::Routine DHS::GetRankingMission(int, std::string, WebCallback, WebCallback) { return IdleRequest(); }

platform::Routine DHS::PostMeCurrentMission(int, WebCallback, WebCallback) { return IdleRequest(); }

platform::Routine DHS::GetAllCurrentMission(std::string, WebCallback, WebCallback) { return IdleRequest(); }

platform::Routine DHS::GetMeInfo(std::string, WebCallback, WebCallback) { return IdleRequest(); }

void DHS::StartPostMeCurrentMission(int mission) {
    AudioControl* player = AudioControl::Instance();
    // The routine runs on the player's node, so without a player the request is logged and
    // dropped.
    if (!player) {
        platform::Log::Error("no sound player to run the current mission {} on", mission);
        return;
    }
    player->GetNode().StartRoutine(PostMeCurrentMission(mission, nullptr, nullptr));
}
