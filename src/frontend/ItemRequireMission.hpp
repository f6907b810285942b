#pragma once

#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

class ItemAbstract;

/// One target line of the mission dialog ("- Sell 10 cookies"); setting it also adds the
/// matching row to the target list of the play.
class ItemRequireMission final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::ItemRequireMission;

    void SetData(const std::string& text, ItemAbstract* record);

    int id = 0;  // the record's type when the line was set
};
