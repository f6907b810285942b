// The farm's two data files: each input goes through both readers, the breeds and the item frame's
// layouts, since a mutated file of one kind is as likely to reach the other's faults.
#include "farm/FarmCatalogue.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    const std::string path = assets.Write(input);
    Refusable([&] { FarmCatalogue::ReadElementFarm(path); });
    Refusable([&] { FarmCatalogue::ReadFrameItem(path); });
}
