/*
 * Places the node's children by their order, at the start and again when asked. Setting
 * repositionNow puts the work off to LateUpdate, so several requests before it cost one layout.
 */
#include "platform/widgets/Grid.hpp"

#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"

namespace platform {

void Grid::Configure(const pugi::xml_node& element, const LoadContext& context) {
    cellWidth = context.Float(element, "cellWidth", cellWidth);
    cellHeight = context.Float(element, "cellHeight", cellHeight);
    maxPerLine = context.Int(element, "maxPerLine", maxPerLine);
    vertical = context.Text(element, "arrangement", "horizontal") == "vertical";
}

void Grid::LateUpdate() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

void Grid::Reposition() {
    int index = 0;
    for (const auto& child : GetNode().Children()) {
        // A skipped child does not advance index, so it leaves no gap.
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        auto line = static_cast<float>(maxPerLine > 0 ? index / maxPerLine : 0);
        auto cell = static_cast<float>(maxPerLine > 0 ? index % maxPerLine : index);
        if (vertical)
            child->position = {line * cellWidth, -cell * cellHeight, child->position.z};
        else
            child->position = {cell * cellWidth, -line * cellHeight, child->position.z};
        ++index;
    }
}

}  // namespace platform
