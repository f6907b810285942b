/*
 * Loads the town's data for a level and answers questions about texts, times and pictures. Awake
 * runs SetUpLevel, which reads the catalogues into local variables and then moves them into
 * townState.scenes. Texts and research forms are kept in both languages; FollowLanguage copies the
 * player's one into the fields in use, and Text calls it before each lookup, so a language switch
 * takes effect at the next text.
 */
#include "town/TownScenesController.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "level/TimeLeftText.hpp"
#include "mission/DialogShop.hpp"
#include "platform/Log.hpp"
#include "profile/ProfileState.hpp"
#include "town/LotteryController.hpp"
#include "town/TownCatalogue.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"

void TownScenesController::Awake() { SetUpLevel(this); }

// The owner may be null: townState is filled all the same, and only the tutorial nodes, which live
// in the component, are left out.
void TownScenesController::SetUpLevel(TownScenesController* owner) {
    TownState::Scenes& scenes = townState.scenes;
    SetLanguage();
    bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    // Everything is read before anything is taken, so a bad file leaves the last level's data whole.
    auto introduceLevels = TownCatalogue::ReadIntroduceLevels(TownCatalogue::kIntroduceLevel);
    // The purchase is looked up at this moment and its bonus becomes part of the stored numbers,
    // so the list has to be read again to reflect a change.
    auto media = TownCatalogue::ReadMultimedia(TownCatalogue::kMultimedia, DialogShop::IsBought(ShopItem::BestAds));
    auto formsEnglish = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, false);
    auto formsVietnamese = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, true);
    auto offers = TownCatalogue::ReadResearchItems(TownCatalogue::kResearchItems, DialogShop::IsBought(ShopItem::PercentPlus));
    auto technology = TownCatalogue::ReadTechnology(TownCatalogue::kTechnology);
    // A tutorial already running stays on. Otherwise the guide must be enabled and the mission
    // listed: with missions 3 and 7 in the list, mission 7 gives true and mission 5 false.
    bool help = scenes.isHelp || (levelState.isGuide && std::find(introduceLevels.begin(), introduceLevels.end(),
                                                                  profileState.player.mission) != introduceLevels.end());
    CatalogueRecord::Introduce introduce;
    // Without a tutorial introduce stays empty, so the lines stored below are empty too.
    if (help)
        introduce = CatalogueRecord::ReadIntroduce(vietnamese ? TownCatalogue::kIntroduceVietnamese : TownCatalogue::kIntroduceEnglish,
                                                   profileState.player.mission);

    scenes.isCreated = true;
    scenes.queuePopup.clear();
    scenes.townsBusy = {};
    scenes.ListLevelIntroduce = std::move(introduceLevels);
    scenes.isHelp = help;
    // The lottery tutorial's spin is free.
    if (scenes.isHelp && profileState.player.mission == 7) townState.lottery.countSpin = 0;
    scenes.ListTextIntroduce = introduce.lines;
    scenes.ListMultimediaInformation = std::move(media);
    scenes.MarketResearchInfoTypeEN = std::move(formsEnglish);
    scenes.MarketResearchInfoTypeVI = std::move(formsVietnamese);
    // SetLanguage has already marked this language as shown, with the research forms held before
    // this set-up. Without the clearing, FollowLanguage would return early and the new forms would
    // never reach MarketResearchInfoType.
    scenes.languageShown.clear();
    FollowLanguage();
    scenes.ListMarketResearchItem = std::move(offers);
    scenes.ListTechnologyData = std::move(technology);
    if (owner) {
        // Copied before the next line moves introduce away. The nodes are handles that do not own
        // their XML, so the document behind them must live as long as they are used.
        owner->levelNodeListIntroduce = introduce.nodes;
        owner->introduce_ = std::move(introduce);
    }
}

void TownScenesController::SetLanguage() {
    TownState::Scenes& scenes = townState.scenes;
    // The town's time texts take their day and hour words from the factory's table.
    LanguageTables::EnsureFactory();
    // An empty table in use marks the texts as not loaded yet; later levels skip the file.
    if (scenes.languageTowns.empty()) {
        auto tables = TownCatalogue::ReadLanguage(TownCatalogue::kLanguage);
        scenes.languageTownsEN = std::move(tables.english);
        scenes.languageTownsVI = std::move(tables.vietnamese);
    }
    scenes.languageShown.clear();
    FollowLanguage();
}

void TownScenesController::FollowLanguage() {
    TownState::Scenes& scenes = townState.scenes;
    bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    const char* language = vietnamese ? "Vietnamese" : "English";
    // Text comes through here on each call, so this return spares copying whole tables when the
    // language is unchanged.
    if (scenes.languageShown == language) return;
    scenes.languageShown = language;
    scenes.languageTowns = vietnamese ? scenes.languageTownsVI : scenes.languageTownsEN;
    scenes.MarketResearchInfoType = vietnamese ? scenes.MarketResearchInfoTypeVI : scenes.MarketResearchInfoTypeEN;
}

std::string TownScenesController::Text(const std::string& key) {
    FollowLanguage();
    auto found = townState.scenes.languageTowns.find(key);
    if (found != townState.scenes.languageTowns.end()) return found->second;
    platform::Log::Error("the town text table \"{}\" has no key \"{}\"", TownCatalogue::kLanguage, key);
    return key;
}

int TownScenesController::SetPercent(int value) { return value > 99 ? 100 : value; }

// The cast drops the fraction: 50.9 seconds count as 50, which is 2 days and 2 hours.
std::string TownScenesController::ChangeTimeToText(float seconds) { return TimeLeftText(static_cast<int>(seconds)); }

std::string TownScenesController::OfferTimeText(int seconds) {
    std::string text = TimeLeftTextTrimmed(seconds);
    return text.empty() ? Text(TownTextKey::Immediately) : text;
}

int TownScenesController::PictureLevel(int highestMission, int spot) {
    // The first mission at which each spot, in order, shows its second picture.
    static constexpr std::array<int, kHouses> kSecondFrom{4, 9, 13, 17, 20, 23};
    // At mission 9, spot 1 (from 9) gives 2 and spot 2 (from 13) gives 1. Clamping comes before
    // the cast, as a negative spot would turn into a huge index; spot 8 is treated as 5. Spots are
    // not the house indices: kSupermarket is 1, but spot 1 is the lottery.
    return highestMission >= kSecondFrom[static_cast<size_t>(std::clamp(spot, 0, kHouses - 1))] ? 2 : 1;
}
