#pragma once

#include <memory>
#include <string>

class SocialService;

/// What the menus, the mission map and its dialogs keep between scenes in a run. A run starts
/// from FrontendState{}.
struct FrontendState final {
    struct MissionMap final {  // MissionControl
        int max_mission = 0;
        int countShowDialogLogin = 0;
        int countShowRate = 0;
        std::string IdUserFriends;
        bool showDialogTryAgain = false;
    };
    struct StartMenu final {  // LoadingStartMenu
        bool showGift = true;
        bool goMenu = false;
        int firstMission = 0;
    };
    struct MissionServer final {  // DataMissionControlNew
        bool test = false;
        bool debug = false;
        bool getFriendlistFinish = false;
    };
    struct TaskList final {     // DialogTask
        bool complete = false;  // every target is met
        int countStar = 0;      // the stars the money held now would give
    };

    MissionMap missionControl;
    StartMenu startMenu;
    MissionServer missionServer;
    TaskList taskList;
    bool dailyGiftHasGift = false;                 // DialogDailyGift: today's gift is not claimed yet
    bool specialGiftShown = false;                 // DialogSpecialGift: the weekday teaser has been dealt with in this run
    int shopPanelItem = 1;                         // DialogShopPanel: the item selected, 1..17
    int missionRightPowerUp = 0;                   // DialogMissionRight: the power-up selected, 0 for none
    bool achievementTableFailed = false;           // AchievementTable: the game's table did not read in this run
    std::string openedAddress;                     // ExternalPage: the last address handed to the system
    std::shared_ptr<SocialService> socialService;  // SocialService: the network attached at start-up
    bool friendEventChanged = false;               // DialogEventFriend.hasEvent: the friend count moved, check the milestones
};

inline FrontendState frontendState;
