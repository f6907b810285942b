#pragma once

#include <functional>
#include <string>

#include "common/TemplateNames.hpp"
#include "frontend/SocialService.hpp"
#include "platform/Component.hpp"

/// One row of the inbox: a friend's heart sent or asked for, and the button that answers it.
class ItemReceive final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::ItemReceive;
    /// The longest sender name a row shows whole (a longer one is shortened).
    static constexpr std::size_t kNameLimit = 16;

    /// Fills the row; `answered` runs once the player has answered it.
    void SetData(const SocialRequest& record, std::function<void()> answered);
    /// Hands the request to the social network and takes the row away.
    void SendButton();

    std::string requestId;
    std::string content;
    std::string data;
    std::string userId;

private:
    SocialRequest record_;
    std::function<void()> answered_;
};
