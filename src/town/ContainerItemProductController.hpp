#pragma once

#include "platform/Component.hpp"

/// One product button of the supermarket: a tap buys one unit.
class ContainerItemProductController final : public platform::Component {
public:
    int IDProduct = 0;
    int costProduct = 0;

    void OnClick();
};
