#pragma once

#include "platform/Component.hpp"

/// One house of the village: a tap queues it for the survey (once per survey).
class OnClickHouse final : public platform::Component {
public:
    // The survey tutorial of mission 50 has the player tap houses 0 to 4 in turn, the first at
    // this step.
    static constexpr int kSurveyTutorialMission = 50;
    static constexpr int kTutorialHouses = 5;
    static constexpr int kFirstTutorialStep = 2;

    int iDHouse = 0;

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void OnClick();
};
