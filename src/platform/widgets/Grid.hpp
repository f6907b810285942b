#pragma once

#include "platform/Component.hpp"

namespace platform {

/// Lays out the active children in rows (or columns), cell by cell from the top left.
class Grid final : public Component {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Start() override { Reposition(); }
    void LateUpdate() override;
    void Reposition();

    float cellWidth = 100;
    float cellHeight = 100;
    int maxPerLine = 0;  ///< 0: one line
    bool vertical = false;
    bool repositionNow = false;
};

}  // namespace platform
