#pragma once

#include "tutorial/GuideScript.hpp"

/// The farm's guide, on the farm scene object "GuideFarmController": missions 1, 3, 4 (from the
/// step the store hands over), 7, 8, 11, 15, 18, 21, 26, 38 and 50.
class GuideFarmScript final : public GuideScript {
public:
    GuideFarmScript() : GuideScript(GuidePlace::Farm) {}
};
