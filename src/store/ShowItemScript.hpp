#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

/// The store's shelves (on "UI Root/Shelves"): one place per product slot, shown while the storage
/// holds that product, with a picture of as many pieces as there are (up to the slot's picture
/// count) and the stock on a label.
class ShowItemScript final : public platform::Component {
public:
    static constexpr int kSlots = 16;
    /// How many pictures of growing stock each slot has ("Shop/Product/item<slot>_1" ..).
    static constexpr std::array<int, kSlots> kPictureCounts{6, 9, 6, 6, 1, 1, 1, 1, 9, 6, 9, 6, 6, 1, 6, 9};

    void Awake() override;
    void Update() override;

    /// The picture of a slot holding stock pieces.
    static std::string Picture(int slot, int stock);

private:
    std::array<platform::NodeRef, kSlots> items_;
    std::array<int, kSlots> shownStock_{};
};
