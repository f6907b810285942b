#pragma once

#include <string>

#include "platform/Component.hpp"

namespace platform {
class Label;
class ProgressBar;
}  // namespace platform

/// One running research of a town house. It lives across scene loads and counts down in every
/// place of the level (the town alone shows it), can be finished at once for one diamond, and at
/// its end creates the house's result and queues it. Going to the mission map loses it.
class TimerController final : public platform::Component {
public:
    static inline const std::string kTemplate = "Town/PrefabsConmon/TimerResearch";
    static inline const std::string kTechnology = "TimerTechnogy";
    static inline const std::string kMarketResearch = "TimerMaketResearch";
    static inline const std::string kMultimedia = "TimerMutilMedia";
    static inline const std::string kMultimediaResult = "Town/PrefabsConmon/MultimediaResult";
    static inline const std::string kMarketResearchResult = "Town/PrefabsConmon/MaketResearchResult";
    static inline const std::string kTechnologyResult = "Town/PrefabsConmon/TechnogyResult";

    float time = 0;
    float timeLeft = 0;
    float timeCount = 0;
    bool isEffect = false;
    float timeDelay = 1.1f;
    float countTimeDelay = 0;
    int minRation = 0;
    int maxRation = 0;
    int levelNext = 0;

    /// Starts a research of a kind (kTechnology, kMarketResearch, kMultimedia) at the house's place.
    static TimerController* Begin(const std::string& kind, float seconds, int minRation, int maxRation);
    /// The running timer of a kind, or nullptr.
    static TimerController* Running(const std::string& kind);
    /// A technology research of object id ended: the mission entry of that plot kind or machine
    /// type goes one level up; the farm follows the entry, the factory is told. The new level, or 0 when no
    /// entry carries the id.
    static int ApplyTechnology(int objectId);

    void Awake() override;
    void Update() override;
    /// The timer's button: one diamond finishes the research 1.1 s later (in the town only).
    void UseDiamond();

private:
    void ShowTime(float seconds);
    void CreateResult();

    platform::Label* labelTimeLeft_ = nullptr;
    platform::ProgressBar* valTime_ = nullptr;
};
