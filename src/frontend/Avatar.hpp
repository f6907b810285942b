#pragma once

#include <string>

#include "platform/Component.hpp"

/// A player's marker on a map node: the player's cached picture when there is one, else the
/// marker's own picture.
class Avatar final : public platform::Component {
public:
    void SetData(const std::string& userId);

    std::string UserId;
};
