#pragma once

/// A product of this mission as the factory offers it: which product, where it stands in the
/// store mission's product list, and the lowest machine level that makes it.
class ProductForMachine final {
public:
    int iDType = 0;
    int indexInList = 0;
    int levelMachineUnlock = 1;

    /// Orders by unlock level, lowest first.
    int CompareTo(const ProductForMachine& other) const { return levelMachineUnlock - other.levelMachineUnlock; }
};
