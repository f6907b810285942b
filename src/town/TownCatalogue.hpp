#pragma once

#include <map>
#include <string>
#include <vector>

#include "mission/CatalogueRecord.hpp"
#include "town/MarketResearchInfoType.hpp"
#include "town/MarketResearchItem.hpp"
#include "town/MultimediaInformation.hpp"
#include "town/Technology.hpp"

/// The readers of the town's catalogue files. Records are the root's child elements in document
/// order, fields their attributes by position. A file the game cannot use is a DataError naming the
/// file, the element and the attribute, and nothing of it is taken.
class TownCatalogue final {
public:
    static constexpr int kMediaTypes = 5;
    static constexpr int kResearchForms = 4;
    static constexpr int kOffersPerForm = 5;
    static constexpr int kTechnologyObjects = 7;

    static inline const std::string kTechnology = "Town/XMLFile/TechnogyData";
    static inline const std::string kResearchTypes = "Town/XMLFile/MaketResearchInforType";
    static inline const std::string kResearchItems = "Town/XMLFile/MaketReseachItem";
    static inline const std::string kMultimedia = "Town/XMLFile/MultimediaInformation";
    static inline const std::string kLanguage = "Town/XMLFile/LanguageTowns";
    static inline const std::string kIntroduceEnglish = "Town/XMLFile/IntroduceTownEng";
    static inline const std::string kIntroduceVietnamese = "Town/XMLFile/IntroduceTownViet";
    static inline const std::string kIntroduceLevel = "Town/XMLFile/IntroduceLevel";

    struct TextTables {
        std::map<std::string, std::string> english;
        std::map<std::string, std::string> vietnamese;
    };

    /// bestAds ("Best Ads" bought): every range is raised by 10 points, without an upper limit.
    static std::vector<MultimediaInformation> ReadMultimedia(const std::string& path, bool bestAds);
    /// The English set (root child 0) or the Vietnamese one (root child 1).
    static std::vector<MarketResearchInfoType> ReadResearchTypes(const std::string& path, bool vietnamese);
    /// percentPlus ("Percent +" bought): both precisions are raised by 10; each then stays at most 100.
    static std::vector<MarketResearchItem> ReadResearchItems(const std::string& path, bool percentPlus);
    static std::vector<Technology> ReadTechnology(const std::string& path);
    /// Key = element name, attribute 0 English, attribute 1 Vietnamese.
    static TextTables ReadLanguage(const std::string& path);
    /// The missions with a town tutorial: the first root child holds one element per mission.
    static std::vector<int> ReadIntroduceLevels(const std::string& path);
    /// "3;-1;15" as {3, -1, 15}; missing pieces stay 0. A piece that is not a 16-bit integer fails.
    static std::array<int, 3> ParseNewProducts(const CatalogueRecord& record, int index);
};
