// The factory's catalogue files: each input goes through every one of their readers, since a
// mutated file of one kind is as likely to reach the others' faults.
#include "factory/FactoryCatalogue.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    const std::string path = assets.Write(input);
    // The item flags and the mission number vary with the input, so each is reached somewhere.
    const bool item = input.size() % 2 == 1;
    const int mission = static_cast<int>(input.size() % 101);
    Refusable([&] { FactoryCatalogue::ReadMachinePosition(path); });
    Refusable([&] { FactoryCatalogue::ReadMachineInformation(path, item); });
    Refusable([&] { FactoryCatalogue::ReadProductInformation(path, item); });
    Refusable([&] { FactoryCatalogue::ReadIntroduce(path, mission); });
}
