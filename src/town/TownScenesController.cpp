#include "town/TownScenesController.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "level/LevelState.hpp"
#include "level/TimeLeftText.hpp"
#include "mission/DialogShop.hpp"
#include "platform/Log.hpp"
#include "profile/VariableSystem.hpp"
#include "town/LotteryController.hpp"
#include "town/TownCatalogue.hpp"

void TownScenesController::Awake() { SetUpLevel(this); }

void TownScenesController::SetUpLevel(TownScenesController* owner) {
    SetLaguage();
    bool vietnamese = LanguageTables::IsVietnamese(VariableSystem::language);
    // Everything is read before anything is taken, so a bad file leaves the last level's data whole.
    auto introduceLevels = TownCatalogue::ReadIntroduceLevels(TownCatalogue::kIntroduceLevel);
    auto media = TownCatalogue::ReadMultimedia(TownCatalogue::kMultimedia, DialogShop::IsBought(ShopItem::BestAds));
    auto formsEnglish = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, false);
    auto formsVietnamese = TownCatalogue::ReadResearchTypes(TownCatalogue::kResearchTypes, true);
    auto offers = TownCatalogue::ReadResearchItems(TownCatalogue::kResearchItems, DialogShop::IsBought(ShopItem::PercentPlus));
    auto technology = TownCatalogue::ReadTechnology(TownCatalogue::kTechnology);
    bool help = isHelp || (levelState.isGuide &&
                           std::find(introduceLevels.begin(), introduceLevels.end(), VariableSystem::mission) != introduceLevels.end());
    CatalogueRecord::Introduce introduce;
    if (help)
        introduce = CatalogueRecord::ReadIntroduce(vietnamese ? TownCatalogue::kIntroduceVietnamese : TownCatalogue::kIntroduceEnglish,
                                                   VariableSystem::mission);

    isCreat = true;
    queuePopup.clear();
    townsBusy = {};
    ListLevelIntroduce = std::move(introduceLevels);
    isHelp = help;
    // The lottery tutorial's spin is free.
    if (isHelp && VariableSystem::mission == 7) LotteryController::countSpin = 0;
    ListTextIntroduce = introduce.lines;
    ListMutilmediaInfomation = std::move(media);
    MaketResearchInforTypeEN = std::move(formsEnglish);
    MaketResearchInforTypeVI = std::move(formsVietnamese);
    languageShown.clear();
    FollowLanguage();
    ListMaketResearchItem = std::move(offers);
    ListTechnogyData = std::move(technology);
    if (owner) {
        owner->levelNodeListIntroduce = introduce.nodes;
        owner->introduce_ = std::move(introduce);
    }
}

void TownScenesController::SetLaguage() {
    // The town's time texts take their day and hour words from the factory's table.
    LanguageTables::EnsureFactory();
    if (languageTowns.empty()) {
        auto tables = TownCatalogue::ReadLanguage(TownCatalogue::kLanguage);
        languageTownsEN = std::move(tables.english);
        languageTownsVI = std::move(tables.vietnamese);
    }
    languageShown.clear();
    FollowLanguage();
}

void TownScenesController::FollowLanguage() {
    bool vietnamese = LanguageTables::IsVietnamese(VariableSystem::language);
    const char* language = vietnamese ? "Vietnamese" : "English";
    if (languageShown == language) return;
    languageShown = language;
    languageTowns = vietnamese ? languageTownsVI : languageTownsEN;
    MaketResearchInforType = vietnamese ? MaketResearchInforTypeVI : MaketResearchInforTypeEN;
}

std::string TownScenesController::Text(const std::string& key) {
    FollowLanguage();
    auto found = languageTowns.find(key);
    if (found != languageTowns.end()) return found->second;
    platform::Log::Error("the town text table \"{}\" has no key \"{}\"", TownCatalogue::kLanguage, key);
    return key;
}

int TownScenesController::SetPercent(int value) { return value > 99 ? 100 : value; }

std::string TownScenesController::ChangeTimeToText(float seconds) { return TimeLeftText(static_cast<int>(seconds)); }

std::string TownScenesController::OfferTimeText(int seconds) {
    std::string text = TimeLeftTextTrimmed(seconds);
    return text.empty() ? Text("Immediately") : text;
}

int TownScenesController::PictureLevel(int highestMission, int spot) {
    // The first mission at which each spot, in order, shows its second picture.
    static constexpr std::array<int, kHouses> kSecondFrom{4, 9, 13, 17, 20, 23};
    return highestMission >= kSecondFrom[static_cast<size_t>(std::clamp(spot, 0, kHouses - 1))] ? 2 : 1;
}
