#pragma once

#include "platform/Component.hpp"

/// One house of the village: a tap queues it for the survey (once per survey).
class OnClickHouse final : public platform::Component {
public:
    int iDHouse = 0;

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void OnClick();
};
