#pragma once

#include <string>
#include <vector>

/// The factory's picture lists, each a resource that names its pictures in entry order
/// (<Sprites><Sprite image="PATH"/>...): "Factory/Button/Images/Material" (entry id - 1),
/// "Product" (entry id - 7, then the empty queue place in English and in Vietnamese),
/// "ProductBlackWhite" (entry id - 7) and "Machine" (entry (type - 1) x 4 + (level - 1)).
/// Each list is read once; an entry outside a list is a DataError naming the list.
class FactorySprites final {
public:
    static constexpr int kEmptySlotEnglish = 16;
    static constexpr int kEmptySlotVietnamese = 17;

    static const std::vector<std::string>& List(const std::string& resourcePath);
    static const std::string& Entry(const std::string& resourcePath, int entry);

    static const std::string& Material(int materialId) { return Entry("Factory/Button/Images/Material", materialId - 1); }
    static const std::string& Product(int productId) { return Entry("Factory/Button/Images/Product", productId - 7); }
    static const std::string& ProductGrey(int productId) { return Entry("Factory/Button/Images/ProductBlackWhite", productId - 7); }
    /// The picture of an empty queue place in the current language ("" when the slot shows none).
    static const std::string& EmptySlot();
    /// machineType 1..4, level 1..4.
    static const std::string& Machine(int machineType, int level) {
        return Entry("Factory/Button/Images/Machine", (machineType - 1) * 4 + (level - 1));
    }

    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
};
