#pragma once

#include "tutorial/GuideScript.hpp"

/// The store's guide, on the store scene object "GuideShopController": missions 2, 4, 6 and 9.
class GuideShopScript final : public GuideScript {
public:
    GuideShopScript() : GuideScript(GuidePlace::Store) {}
};
