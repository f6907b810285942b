#pragma once

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class ProgressBar;
}

/// The repair of a broken machine ("Factory/Machine/RePair", a child of the machine): it clears
/// the factory button's warning mark, works for repairSeconds seconds of game time, then the machine
/// works again and the repair goes.
class RepairController final : public platform::Component {
public:
    int sortingLayerID = 0;
    float repairSeconds = 5.0f;
    float repairElapsed = 0;
    platform::NodeRef commonObject;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::ProgressBar* bar_ = nullptr;
};
