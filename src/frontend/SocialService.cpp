/*
 * Gives the friends layer its access to a social network and prepares the texts and id lists
 * exchanged with it. Current hands out the attached service or a built-in empty one, so callers
 * need no null check.
 */
#include "frontend/SocialService.hpp"

#include "frontend/FrontendState.hpp"
#include "frontend/NoSocialService.hpp"
#include "platform/Log.hpp"

// Control characters would break the row's layout; everything else is shown as it is.
std::string SocialService::PlainName(const std::string& text, std::size_t limit) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A stray continuation byte starts no character.
        if (lead >= 0x80 && lead < 0xC0) {
            ++i;
            continue;
        }
        // The lead byte tells the UTF-8 length: 0x41 gives 1, 0xC3 gives 2, 0xE1 gives 3 and 0xF0
        // gives 4.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Tested only when another character follows: with limit 3, "Ann" stays whole and "Anna"
        // becomes "Ann…".
        if (characters == limit) return shown + "…";
        if (lead >= 0x20 && lead != 0x7F) shown += text.substr(i, length), ++characters;
        i += length;
    }
    return shown;
}

namespace {
const char* KindText(const std::string& kind, bool vietnamese) {
    if (kind == "SendLife") return vietnamese ? "tặng bạn 1 tim. Chấp nhận và gửi lại tim!" : "gave you a life. Accept and send back!";
    if (kind == "AskLife") return vietnamese ? "cần giúp đỡ. Chấp nhận để gửi tim!" : "need a life. Accept and send back!";
    // An unknown kind leaves the row with just the name and ": ".
    return "";
}
}  // namespace

std::string SocialService::RequestText(const SocialRequest& request, bool vietnamese, std::size_t nameLimit) {
    return PlainName(request.from.name, nameLimit) + ": " + KindText(request.kind, vietnamese);
}

std::string SocialService::JoinFriendIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        // A comma inside an id would read as two ids: "a", "b,c", "d" gives "a,d".
        if (id.empty() || id.find(',') != std::string::npos) {
            platform::Log::Error("a friend id \"{}\" cannot be sent in a list: it is left out", id);
            continue;
        }
        if (!joined.empty()) joined += ",";
        joined += id;
    }
    return joined;
}

SocialService& SocialService::Current() {
    static NoSocialService none;
    // Attaching a null service brings back the empty one.
    return frontendState.socialService ? *frontendState.socialService : none;
}

void SocialService::Attach(std::shared_ptr<SocialService> service) { frontendState.socialService = std::move(service); }
