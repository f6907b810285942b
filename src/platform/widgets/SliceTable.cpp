/*
 * Answers nine-slice margins by image path from one shared map. The first Lookup walks the whole
 * resource folder to fill it, and later calls only search it.
 */
#include "platform/widgets/SliceTable.hpp"

#include <filesystem>

#include <pugixml.hpp>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"

namespace platform {

void SliceTable::Load() {
    // Set before the walk, so a missing folder or a bad list is not tried again at each lookup;
    // after ResetStatics the next Lookup reads afresh.
    state_.loaded = true;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(Resources::Root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() != "slices.xml") continue;
        pugi::xml_document document;
        if (!document.load_file(it->path().c_str())) {
            Log::Error("slice list \"{}\" does not parse", it->path().string());
            continue;
        }
        for (auto slice : document.document_element().children("Slice")) {
            // A missing margin reads as 0, and an image listed twice keeps the entry read last.
            state_.table[slice.attribute("image").value()] = {slice.attribute("left").as_int(), slice.attribute("top").as_int(),
                                                              slice.attribute("right").as_int(), slice.attribute("bottom").as_int()};
        }
    }
}

Slices SliceTable::Lookup(const std::string& image) {
    if (!state_.loaded) Load();
    auto it = state_.table.find(image);
    return it == state_.table.end() ? Slices{} : it->second;
}

}  // namespace platform
