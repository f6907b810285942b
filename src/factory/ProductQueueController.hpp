#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Sprite;
}

/// The production queue of the selected machine ("Factory/Queue/ProductQueueLevel" + level, with
/// 2 x level + 3 places): the queued products in order, head first, then empty places.
class ProductQueueController final : public platform::Component {
public:
    std::vector<platform::Sprite*> arrayProductQueue;
    std::vector<std::string> arrayProductSprite;
    platform::NodeRef machineSelected;
    int countArrayProductQueue = 0;
    int count = 0;

    /// The shown display shrinks away and goes.
    static void Collapse();

    void Awake() override;
    void Update() override;

    /// Shows the selected machine's queue now.
    void CreateProductInQueue();
    /// End of the collapse.
    void EndCollapse();
    /// Where the pay button goes: just right of the last place.
    float PayButtonX() const { return payX_; }
    /// Half the width of the strip behind the places.
    float HalfWidth() const { return halfWidth_; }

private:
    float payX_ = 0;
    float halfWidth_ = 0;
};
