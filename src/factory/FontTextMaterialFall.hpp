#pragma once

#include "platform/Component.hpp"

class ProductInformation;

/// The materials of a queued product falling into the machine ("Factory/Material/MaterialFall01"
/// or "02"): per material its picture and "-" and the quantity. It goes on its own.
class FontTextMaterialFall final : public platform::Component {
public:
    static constexpr float kFallSeconds = 1.1f;

    void Show(const ProductInformation& product);
    void Start() override;
};
