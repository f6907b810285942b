/*
 * Changes and queries the money, stock and flags of a LevelState that the caller passes in;
 * nothing is kept here. Stock calls take the game's numbers, check their range and only then turn
 * them into array slots. Adding stock also enters the kind in the storage order, while taking it
 * leaves that order alone.
 */
#include "level/LevelRules.hpp"

#include <cstddef>

namespace {
constexpr int kFirstMaterial = 1;
constexpr int kFirstProduct = 7;

size_t MaterialSlot(int material) { return static_cast<size_t>(material - kFirstMaterial); }
// Product 7 becomes slot 0 and product 22 slot 15. A number below 7 would wrap to a huge index, so
// callers check IsProduct first.
size_t ProductSlot(int product) { return static_cast<size_t>(product - kFirstProduct); }

// The first free place of the storage's order takes the slot, unless the slot is listed already.
template <size_t kN>
void Remember(std::array<int, kN>& order, int slot) {
    // A negative entry marks a free place, and places fill from the front: with 2, -1, -1, slot 5
    // gives 2, 5, -1. A full list drops a new slot silently.
    for (int& entry : order) {
        if (entry == slot) return;
        if (entry < 0) {
            entry = slot;
            return;
        }
    }
}
}  // namespace

Payment TakeMoney(LevelState& level, int price) {
    // With 30 in hand and a price of 50, the result is unpaid with a shortfall of 20.
    if (level.dollar < price) return {false, price - level.dollar};
    level.dollar -= price;
    return {true, 0};
}

bool IsMaterial(int material) { return material >= kFirstMaterial && material < kFirstMaterial + LevelState::kMaterialCount; }
bool IsProduct(int product) { return product >= kFirstProduct && product < kFirstProduct + LevelState::kProductCount; }

int MaterialCount(const LevelState& level, int material) { return IsMaterial(material) ? level.arrayMaterials[MaterialSlot(material)] : 0; }
int ProductCount(const LevelState& level, int product) { return IsProduct(product) ? level.arrayProducts[ProductSlot(product)] : 0; }

bool HasMaterial(const LevelState& level, int material, int count) {
    // The range check matters for a count of 0: an unknown number counts as 0 in stock and would
    // otherwise pass.
    return IsMaterial(material) && MaterialCount(level, material) >= count;
}
bool HasProduct(const LevelState& level, int product, int count) { return IsProduct(product) && ProductCount(level, product) >= count; }

void AddMaterial(LevelState& level, int material, int count) {
    if (!IsMaterial(material)) return;
    level.arrayMaterials[MaterialSlot(material)] += count;
    MarkMaterialSeen(level, material - kFirstMaterial);
}

void AddProduct(LevelState& level, int product, int count) {
    if (!IsProduct(product)) return;
    level.arrayProducts[ProductSlot(product)] += count;
    MarkProductSeen(level, product - kFirstProduct);
}

bool TakeMaterial(LevelState& level, int material, int count) {
    // This also rejects numbers out of range, so the index below is valid.
    if (!HasMaterial(level, material, count)) return false;
    level.arrayMaterials[MaterialSlot(material)] -= count;
    return true;
}

bool TakeProduct(LevelState& level, int product, int count) {
    if (!HasProduct(level, product, count)) return false;
    level.arrayProducts[ProductSlot(product)] -= count;
    return true;
}

void SetProductStock(LevelState& level, int product, int count) {
    // Overwrites the stock instead of adding, and leaves the storage order untouched.
    if (IsProduct(product)) level.arrayProducts[ProductSlot(product)] = count;
}

// Expects a zero-based slot, not a material number, and does not check its range.
void MarkMaterialSeen(LevelState& level, int slot) { Remember(level.storage.memoryMaterial, slot); }
void MarkProductSeen(LevelState& level, int slot) { Remember(level.storage.memoryProduct, slot); }

void SetEarlyFinishAsked(LevelState& level, bool asked) { level.isViewComplete = asked; }

void EndTheLevel(LevelState& level) { level.isEndGame = true; }

void EndTheGuide(LevelState& level) { level.isGuide = false; }
