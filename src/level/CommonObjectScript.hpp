#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
class ProgressBar;
class Sprite;
class Button;
}  // namespace platform

/// The level controller on the heads-up frame "CommonObject" that every level scene carries: the
/// day clock (24 s a day), weekdays, weather, the level money, the rating stars, the power-ups,
/// the command buttons, the moves between the four places, pause and time-out. One controller
/// lives for the whole play; its state is process-wide so every place can reach it.
class CommonObjectScript final : public platform::Component {
public:
    enum Button { Farm = 0, Factory = 1, Shop = 2, City = 3, Store = 4, Result = 5 };

    static constexpr float kSecondsPerDay = 24.0f;

    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
    /// The running controller, or nullptr outside a level.
    static CommonObjectScript* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Money, diamonds and stars.
    void AddDollar(int amount);
    static void AddDollarStatic(int amount);
    void AddDiamond(int diamonds);
    void AddStar(int star);
    /// Pays the price from the level's money. With too little money it takes nothing, runs
    /// `beforeOffer` (a panel that closes first) and offers diamonds for the money short in the
    /// exchange panel. True when paid.
    static bool Pay(int price, const std::function<void()>& beforeOffer = {});
    /// The player lacks `moneyNeeded`: offers diamonds for money in the exchange panel.
    void ChangeDolar(int moneyNeeded);
    /// Ends the play (its days have run out): closes what is open, lets nothing of the level take
    /// input but the way out (the pause panel and the back key), and opens the result.
    void EndPlay();

    // Frame signals.
    void Storage_Active();
    void Star_Active();
    void Coin_Active();
    void WarningVisible(int buttonName);
    void WarningInvisible(int buttonName);
    void ResultButtonVisible();
    void SetActiveButton(bool farm, bool factory, bool shop, bool city, bool storage, bool task, bool pause, bool diamond);
    static void CompleteGuide();
    /// A tutorial that starts in the scene shown holds the level: the clock stops and every
    /// command button is disabled until it ends.
    static void StartGuide();
    /// The end of a tutorial: recorded, and every command button enabled again.
    static void EndGuide();
    int GetMaxCustomer(int maxDay) const;
    void CallNewItem();
    std::string GetNameDay(int id) const;
    /// The weather of the next day from today's (a forecast comes true; otherwise a new draw).
    static std::string GetNextDay(const std::string& today);
    /// "5 Days to go!" / "Còn lại 5 ngày!".
    static std::string DaysLeftText(float days);
    /// The length of a mission with the extra-time power-up: half as many days again, rounded up.
    static float DaysWithMoreTime(int days);
    /// 1234567 as "1,234,567".
    static std::string MoneyText(long long value);

    // Button handlers.
    void Farm_Click();
    void Shop_Click();
    void Factory_Click();
    void City_Click();
    void Task_Click();
    void Storage_Click();
    void Result_Click();
    void MoreDiamond_Click();
    void Pause_Click();

    // Instance state, shown to scripts and tests.
    bool isOpenStorage = false;
    bool isOpennew = false;
    int currentStar = 0;
    int targetStar = 0;
    std::string weatherDay = "may";
    float countTimeOneDay = 0;
    float storageActiveTime = 0;
    float starActiveTime = 0;
    float coinActiveTime = 0;
    std::string itemSelected;
    int typeReasearch = 0;
    bool isPlayHetGio = false;
    platform::NodeRef maketResearchResult;
    /// The money the exchange panel is asked to cover; the panel reads it when it opens.
    int coinNeedForExchange = 0;

private:
    static constexpr int kResultTutorialMission = 11;
    static constexpr int kResultTutorialStep = 11;
    /// Marks the mission's guide as done, in memory and in the stored profile.
    static void MarkGuided(int mission);
    /// The mission's first play: its tutorial has not been completed.
    bool FirstPlay() const;
    void FindFrame();
    void CheckItemPowerUp();
    void Nextday();
    void TimeOut();
    void RunClock();
    void RunPulses();
    void HandleBackKey();
    void CloseStorage();
    void ShowWeather();
    void SetLabel(int index, const std::string& text);
    void SetLabelColor(int index, float r, float g, float b);
    void GoTo(const std::string& scene, Button which);
    void OpenPause();
    void ClosePlotPanel();
    bool AskBeforeClosing();
    void FoldSidePanels();
    void StartBackgroundMusic();
    static void Pulse(platform::Sprite* sprite, float& time, float restWidth, float step);

    std::vector<platform::NodeRef> buttonsCommon_;
    std::array<platform::NodeRef, 6> arrayButton_;
    std::array<platform::Label*, 4> labelsInCommon_{};
    platform::Sprite* btnStorage_ = nullptr;
    platform::ProgressBar* starBar_ = nullptr;
    platform::Sprite* starIcon_ = nullptr;
    platform::Sprite* coinIcon_ = nullptr;
    platform::ProgressBar* clockBar_ = nullptr;
    platform::NodeRef iconWeather_;
    platform::NodeRef panelPause_;
    platform::NodeRef panelChangeDolar_;
    platform::NodeRef panelStorage_;
    platform::NodeRef playOver_;
    bool duplicate_ = false;
    int languageSeen_ = -1;
};
