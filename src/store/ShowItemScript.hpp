#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

/// The store's shelves (on "UI Root/Shelves"): one picture per product slot, shown while the storage
/// holds that product, with as many pieces as there are (up to the slot's picture count) and the
/// stock on a label. A product in stock keeps its shelf place; a newly stocked one takes the first
/// free place, so what is in view stays in view.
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
    static constexpr int kNoPlace = -1;

    void ShowStock(int slot, int stock);
    void TakePlace(int slot, int place);
    int FirstFreePlace() const;
    /// A product that had to stand behind the staff moves into a place in view as soon as one frees.
    void BringIntoView();

    std::array<platform::NodeRef, kSlots> items_;
    std::array<int, kSlots> shownStock_{};
    std::array<int, kSlots> placeOf_{};
};
