/*
 * Turns the town's XML catalogues into plain records that the caller can store. Each reader opens
 * its file, walks the child elements and takes values by attribute position with an allowed range,
 * so the order of attributes in the XML matters as much as their text. Shop bonuses are added
 * after the range checks, which therefore judge the file's own numbers. The readers write no
 * shared state; TownScenesController calls them and moves the returned lists into townState.
 */
#include "town/TownCatalogue.hpp"

#include <algorithm>

#include "mission/ReadXML.hpp"
#include "mission/XmlValue.hpp"
#include "platform/DataError.hpp"

namespace {
// The ceiling for each cost read here except costDiamond, which has its own limit of 1000.
constexpr int kMoneyMax = 10000000;
constexpr int kSecondsMax = 100000;

// For whole numbers the test against 99 is a cap at 100: 99 stays 99, while 100 and 108 both give
// 100. Values below are passed through, with no lower limit.
int AtMost100(int value) { return value > 99 ? 100 : value; }
}  // namespace

std::vector<MultimediaInformation> TownCatalogue::ReadMultimedia(const std::string& path, bool bestAds) {
    ReadXML file(path, -1);
    std::vector<MultimediaInformation> types;
    for (auto element : CatalogueRecord::Children(path, file.DocumentElement(), kMediaTypes, "one per advertising type")) {
        CatalogueRecord record(path, element);
        MultimediaInformation type;
        type.iD = record.Int(0, 0, XmlValue::kInt16Max);
        type.engName = record.Text(1);
        type.vieName = record.Text(2);
        type.minRation = record.Int(3, 0, 1000);
        // The minimum just read is the lower limit here, so the two reads must keep this order:
        // with a minimum of 20, a maximum of 15 is out of range.
        type.maxRation = record.Int(4, type.minRation, 1000);
        type.time = record.Int(5, 0, kSecondsMax);
        type.cost = record.Int(6, 0, kMoneyMax);
        // Raised after the checks, so the bonus does not count against the limit of 1000. Both
        // ends move together and the width stays: 20 to 30 becomes 30 to 40.
        if (bestAds) {
            type.minRation += 10;
            type.maxRation += 10;
        }
        types.push_back(std::move(type));
    }
    return types;
}

std::vector<MarketResearchInfoType> TownCatalogue::ReadResearchTypes(const std::string& path, bool vietnamese) {
    ReadXML file(path, -1);
    auto sets = CatalogueRecord::Children(path, file.DocumentElement(), 2, "the English forms, then the Vietnamese ones");
    std::vector<MarketResearchInfoType> forms;
    // Index 1 relies on the two sets asked of Children above. Only the chosen set has its forms
    // read, so a caller that wants both languages calls twice.
    for (auto element : CatalogueRecord::Exactly(path, sets[vietnamese ? 1 : 0], kResearchForms, "one per research form")) {
        CatalogueRecord record(path, element);
        forms.push_back({record.Int(0, 0, XmlValue::kInt16Max), record.Text(1), record.Text(2)});
    }
    return forms;
}

std::vector<MarketResearchItem> TownCatalogue::ReadResearchItems(const std::string& path, bool percentPlus) {
    ReadXML file(path, -1);
    std::vector<MarketResearchItem> offers;
    for (auto element :
         CatalogueRecord::Children(path, file.DocumentElement(), 2 * kOffersPerForm, "five offers for each of the two paid forms")) {
        CatalogueRecord record(path, element);
        MarketResearchItem offer;
        offer.iD = record.Int(0, 0, XmlValue::kInt16Max);
        offer.engName = record.Text(1);
        offer.vieName = record.Text(2);
        offer.precisionMax = record.Int(3, 0, 100);
        // Here the maximum comes first in the file and bounds the minimum, the reverse of the
        // order in ReadMultimedia.
        offer.precisionMin = record.Int(4, 0, offer.precisionMax);
        offer.costDiamond = record.Int(5, 0, 1000);
        offer.costCoin = record.Int(6, 0, kMoneyMax);
        offer.time = record.Int(7, 0, kSecondsMax);
        if (percentPlus) {
            offer.precisionMax += 10;
            offer.precisionMin += 10;
        }
        // The cap has to follow the bonus: 95 and 85 become 105 and 95, then 100 and 95. Capping
        // first would let 100 grow to 110. The minimum still cannot pass the maximum, since both
        // take the same steps.
        offer.precisionMax = AtMost100(offer.precisionMax);
        offer.precisionMin = AtMost100(offer.precisionMin);
        offers.push_back(std::move(offer));
    }
    return offers;
}

// Cuts the text at each ";" and fills the slots from the left. For "3;-1" the first piece ends at
// position 1 and the next starts at 2; no further ";" is found, so the loop stops with {3, -1, 0}.
// An empty attribute gives three zeros.
std::array<int, 3> TownCatalogue::ParseNewProducts(const CatalogueRecord& record, int index) {
    std::array<int, 3> products{};
    std::string text = record.OptionalText(index);
    if (text.empty()) return products;
    size_t start = 0;
    // With "3;" start equals the text's length after the first piece; "<=" still lets the empty
    // last piece reach the number check.
    for (size_t slot = 0; slot < products.size() && start <= text.size(); ++slot) {
        size_t end = text.find(';', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto value = XmlValue::ParseInt(piece, XmlValue::kInt16Min, XmlValue::kInt16Max);
        // The next line dereferences value, so this relies on Fail not returning.
        if (!value) record.Fail(index, "\"" + piece + "\" in \"" + text + "\" is not a product number (pieces are separated by \";\")");
        products[slot] = *value;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return products;
}

std::vector<Technology> TownCatalogue::ReadTechnology(const std::string& path) {
    ReadXML file(path, -1);
    std::vector<Technology> records;
    for (auto element :
         CatalogueRecord::Exactly(path, file.DocumentElement(), kTechnologyObjects, "the three plot kinds, then the four machine types")) {
        CatalogueRecord record(path, element);
        Technology object;
        // Lower and upper limit are the same number, so the IDs must run 1, 2, 3 and so on in
        // document order. A record's index is therefore its iD minus 1.
        int expected = static_cast<int>(records.size()) + 1;
        object.iD = record.Int(0, expected, expected);
        object.name = record.Text(1);
        object.cost = record.Int(2, 0, kMoneyMax);
        object.deltaCost = record.Int(3, 0, kMoneyMax);
        object.newProducts = ParseNewProducts(record, 4);
        records.push_back(std::move(object));
    }
    return records;
}

TownCatalogue::TextTables TownCatalogue::ReadLanguage(const std::string& path) {
    ReadXML file(path, -1);
    TextTables tables;
    for (auto element : XmlValue::ChildElements(file.DocumentElement())) {
        CatalogueRecord record(path, element);
        std::string key = element.name();
        // Looking in the English map is enough, because both maps receive the same keys together.
        if (tables.english.count(key)) record.FailElement("the key \"" + key + "\" is written twice");
        tables.english[key] = record.Text(0);
        tables.vietnamese[key] = record.Text(1);
    }
    return tables;
}

std::vector<int> TownCatalogue::ReadIntroduceLevels(const std::string& path) {
    ReadXML file(path, -1);
    auto blocks = CatalogueRecord::Children(path, file.DocumentElement(), 1, "the missions with a town tutorial");
    std::vector<int> missions;
    // Mission numbers are limited to 1 to 100. A block without elements gives an empty list, which
    // means no mission has a tutorial.
    for (auto element : XmlValue::ChildElements(blocks[0])) missions.push_back(CatalogueRecord(path, element).Int(0, 1, 100));
    return missions;
}
