#pragma once

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

/// The speed-up button for one diamond, shared by the farm's growth timer and the staff house's
/// training timer: it calls the farm view when it stands in the farm, else the training timer.
class FasterButtonScript final : public platform::Component {
public:
    /// The farm view above the button; without one the button is the staff house's.
    platform::NodeRef plant;

    void Start() override;
    void Clickme();
};
