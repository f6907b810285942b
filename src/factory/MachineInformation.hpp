#pragma once

#include <string>
#include <vector>

/// One machine type of the factory catalogue ("Factory/XMLFile/MachineInformation"), in type order.
class MachineInformation final {
public:
    int IDMachine = 0;
    std::string machineNameVie;
    std::string machineNameEng;
    /// Purchase price, already lowered by the "Sale-off" item when it was bought for the mission.
    int machineCost = 0;
    /// Product ids this type can make, in catalogue order.
    std::vector<int> listProductOfMachine;
    /// Failure ratio per level, entry level - 1.
    std::vector<int> listRatioFail;

    const std::string& Name(bool vietnamese) const { return vietnamese ? machineNameVie : machineNameEng; }
};
