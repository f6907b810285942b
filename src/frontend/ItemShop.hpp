#pragma once

#include "platform/Component.hpp"

/// One tile of the item shop (or, as the icon copy, the large picture of the item selected).
class ItemShop final : public platform::Component {
public:
    static inline const char* kBought = "Mission/item shop/tick";
    static inline const char* kSelect = "Mission/item shop/khung-chon";

    void Update() override;

    /// Makes the tile item id (1..17); an icon copy takes no presses and shows no frame.
    void SetId(int id, bool icon);
    void ButtonSelect();
    void AddItemInfo();
    void SetBuy();

    bool isIcon = false;
    int Id = 1;
    int Price = 0;
    bool isBought = false;
};
