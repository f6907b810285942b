#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "factory/MachineInformation.hpp"
#include "factory/PositionMachine.hpp"
#include "factory/ProductInformation.hpp"
#include "mission/CatalogueRecord.hpp"

/// The readers of the factory's catalogue files. Records are the child elements of the root in
/// document order and their fields are attributes taken by position, so element and attribute
/// names are free. Because the game addresses records by position (type - 1, id - 7, position - 1),
/// a file that lacks a record, holds them out of order or holds a value the game cannot use is a
/// DataError naming the file, the element and the attribute; nothing of it is taken.
class FactoryCatalogue final {
public:
    static constexpr int kMachineTypes = 4;
    static constexpr int kPositions = 6;
    static constexpr int kLevels = 4;
    static constexpr int kMaterials = 9;
    static inline const std::string kMachines = "Factory/XMLFile/MachineInformation";
    static inline const std::string kProducts = "Factory/XMLFile/ProductInfomation";

    struct MachinePositions {
        /// [type - 1][position - 1]: where that machine type stands on that position.
        std::vector<std::vector<PositionMachine>> machines;
        /// Missions that have a factory tutorial.
        std::vector<int> tutorialMissions;
    };
    using Introduce = CatalogueRecord::Introduce;

    static MachinePositions ReadMachinePosition(const std::string& path);
    /// saleOff: the "Sale-off" item lowers every price to 90 %, truncated.
    static std::vector<MachineInformation> ReadMachineInformation(const std::string& path, bool saleOff);
    /// amazingMachine: the "Amazing Machine" item makes every production 10 % faster.
    static std::vector<ProductInformation> ReadProductInformation(const std::string& path, bool amazingMachine);
    /// The lines of the last mission element whose first attribute is the mission number; none
    /// when the file has no such mission.
    static Introduce ReadIntroduce(const std::string& path, int mission);
};
