#pragma once

#include "platform/Component.hpp"

/// The small loading indicator: a spinning mark over an optional dim.
class DialogLoading final : public platform::Component {
public:
    void ShowLoading(bool showLoad);
    void HideLoading();

    bool isShow = false;
};
