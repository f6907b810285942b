#pragma once

#include <vector>

#include "platform/Component.hpp"

namespace platform {
class Label;
class Sprite;
}  // namespace platform
class ProductInformation;

/// The material panel a held product button shows ("Factory/Material/Material01" or "02"): the
/// product's name and, per material, its picture, the quantity needed and the stock, the stock in
/// red when it is short.
class MaterialFrameController final : public platform::Component {
public:
    platform::Label* nameLabel = nullptr;
    std::vector<platform::Sprite*> materialIcons;
    std::vector<platform::Label*> needLabels;
    std::vector<platform::Label*> stockLabels;

    void Awake() override;
    void Show(const ProductInformation& product);
};
