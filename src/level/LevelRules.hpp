#pragma once

#include "level/LevelState.hpp"

/// What a price came to: paid, or the money short of it (then nothing was taken).
struct Payment {
    bool paid = false;
    int shortfall = 0;
};

/// Takes `price` from the level's money when it holds that much; otherwise takes nothing and
/// says how much is missing.
Payment TakeMoney(LevelState& level, int price);

/// The moments of a play that other screens mark: the early-finish question shown or gone, the
/// result reached (the play takes no more changes), a guided start that turns out unguided.
void SetEarlyFinishAsked(LevelState& level, bool asked);
void EndTheLevel(LevelState& level);
void EndTheGuide(LevelState& level);
/// The step the guide of the next place starts from.
void CarryGuideStep(LevelState& level, int step);

/// The stock, by the game's numbers: materials 1..9, products 7..22. A number outside them holds
/// nothing and takes nothing.
bool IsMaterial(int material);
bool IsProduct(int product);
int MaterialCount(const LevelState& level, int material);
int ProductCount(const LevelState& level, int product);
bool HasMaterial(const LevelState& level, int material, int count = 1);
bool HasProduct(const LevelState& level, int product, int count = 1);
/// Adds to the stock and lists the kind in the storage panel (in the order kinds first came in).
void AddMaterial(LevelState& level, int material, int count);
void AddProduct(LevelState& level, int product, int count);
/// Takes `count` when the stock holds that many; false (nothing taken) when it does not.
bool TakeMaterial(LevelState& level, int material, int count);
bool TakeProduct(LevelState& level, int product, int count = 1);
/// A mission's start stock of a product, listed in the storage panel only once it is seen.
void SetProductStock(LevelState& level, int product, int count);
/// The storage panel lists the kind (a slot: material - 1, product - 7) after those seen before it.
void MarkMaterialSeen(LevelState& level, int slot);
void MarkProductSeen(LevelState& level, int slot);
