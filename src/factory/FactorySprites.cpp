/*
 * Reads the factory's picture lists from their resources, checks them and keeps them by path. List
 * does the reading and fills the cache, Entry adds the range check, and EmptySlot picks an entry
 * of the product list by language.
 */
#include "factory/FactorySprites.hpp"

#include <map>

#include "common/LanguageTables.hpp"
#include "mission/ReadXML.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"
#include "platform/Resources.hpp"
#include "profile/ProfileState.hpp"

namespace {
std::map<std::string, std::vector<std::string>>& Lists() {
    static std::map<std::string, std::vector<std::string>> lists;
    return lists;
}
}  // namespace

// A list enters the cache only after all its entries pass, so one that throws is read again on the
// next call. Returned references stay valid until ResetHidden, as a map does not move its
// elements.
const std::vector<std::string>& FactorySprites::List(const std::string& resourcePath) {
    auto& lists = Lists();
    if (auto it = lists.find(resourcePath); it != lists.end()) return it->second;
    ReadXML file(resourcePath, -1);
    std::vector<std::string> pictures;
    for (auto entry : XmlValue::ChildElements(file.DocumentElement())) {
        // A missing attribute is an error, but an empty one is accepted and kept as "", so that
        // later entries keep their numbers.
        if (!entry.attribute("image"))
            throw platform::DataError(resourcePath, XmlValue::PathOf(entry), "image", "every entry names its picture");
        std::string image = entry.attribute("image").value();
        // A picture the list names but the game lacks is reported with the list, not later by the canvas without it.
        if (!image.empty() && !platform::Resources::FindPicture(image))
            throw platform::DataError(resourcePath, XmlValue::PathOf(entry), "image", "there is no picture \"" + image + "\"");
        pictures.push_back(std::move(image));
    }
    return lists[resourcePath] = std::move(pictures);
}

const std::string& FactorySprites::Entry(const std::string& resourcePath, int entry) {
    const auto& list = List(resourcePath);
    if (entry < 0 || entry >= static_cast<int>(list.size()))
        throw platform::DataError(resourcePath, "", "",
                                  "has no entry " + std::to_string(entry) + " (it has " + std::to_string(list.size()) + ")");
    return list[static_cast<size_t>(entry)];
}

// The player's language is read on each call, so a change of language shows at the next one.
const std::string& FactorySprites::EmptySlot() {
    return Entry("Factory/Button/Images/Product",
                 LanguageTables::IsVietnamese(profileState.player.language) ? kEmptySlotVietnamese : kEmptySlotEnglish);
}

void FactorySprites::ResetHidden() { Lists().clear(); }
