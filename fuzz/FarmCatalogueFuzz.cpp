// The farm's two data files: each input goes through both readers, the breeds and the item frame's
// layouts, since a mutated file of one kind is as likely to reach the other's faults.
#include <functional>

#include "farm/FarmCatalogue.hpp"
#include "platform/DataError.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

namespace {
void Refusable(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::DataError&) {
        // refused as bad data; the next reader still gets the input
    }
}
}  // namespace

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    const std::string path = assets.Write(input);
    Refusable([&] { FarmCatalogue::ReadElementFarm(path); });
    Refusable([&] { FarmCatalogue::ReadFrameItem(path); });
}
