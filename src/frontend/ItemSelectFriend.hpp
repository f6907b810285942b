#pragma once

#include <functional>
#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// One row of the friend list: the friend's picture and name, and the box that chooses them.
class ItemSelectFriend final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::ItemSelectFriend;
    /// The longest name a row shows whole (a longer one is shortened).
    static constexpr std::size_t kNameLimit = 24;

    /// Fills the row; `changed` runs whenever the player ticks or clears its box.
    void SetData(const std::string& userId, const std::string& userName, std::function<void()> changed);
    void CheckboxChanged();
    bool Selected() const;
    void Select(bool selected);

    std::string UserId;
    std::string UserName;

private:
    std::function<void()> changed_;
};
