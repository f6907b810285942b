#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/ScriptDriver.hpp"

namespace balance {

class BotHands;

/// How attentive a player is.
struct PlayStyle {
    std::string name;
    float idleSeconds = 0;          ///< looks away this long between two rounds
    float storeSeconds = 0;         ///< stays in the store this long each round (0: never goes there)
    bool acts = true;               ///< false: opens the mission and only watches the days go by
    bool takesEarlyFinish = true;   ///< false: always plays on to the last day
    bool simpleRules = false;       ///< plays the fixed rules of balance::SimpleRules instead of a plan
    bool weighsEarlyFinish = true;  ///< false: takes the early finish whenever it is offered
};

/// What one play came to.
struct PlayResult {
    int mission = 0;
    bool ended = false;       ///< the result dialog showed
    bool targetsMet = false;  ///< every target ticked at the end
    int dayMet = -1;          ///< the day of play on which every target was first met (1 = the first)
    int days = 0;             ///< the mission's days
    bool finishedEarly = false;
    int money = 0;  ///< money held at the end, with an early finish's bonus
    int stars = 0;
    std::string targets;  ///< the target rows, "text; text; ..."
    std::string unmet;    ///< the target rows not ticked at the end, "text current/target; ..."
};

/// A headless player of one mission through the real game: the same scenes, controllers and
/// rules, fixed 1/60 s steps, acting only by tapping the buttons a player taps. Its rounds walk
/// the farm, the factory, the store and, when it has an errand there, the town. At the early
/// finish question it takes the bonus (200 a day left) when that beats what the customers still
/// to come would pay.
class GoodPlayer final {
public:
    static PlayStyle Good();
    static PlayStyle Careless();
    static PlayStyle Idle();
    /// The rule-based player of balance::SimpleRules, taking every early finish offered.
    static PlayStyle Simple();
    /// The same player, declining the early finish: what its play earns without the bonus.
    static PlayStyle PlayingToTheEnd(PlayStyle style);

    GoodPlayer(platform::ScriptDriver& driver, PlayStyle style) : driver_(driver), style_(std::move(style)) {}

    PlayResult Play(int mission);
    /// Receives one line at the start of every day of play: money, storage and target rows.
    void TraceDays(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }

    /// The share of a mission's regular customers still to come when this share of the play is
    /// left (the store's four arrival phases: 15, 20, 30 and 35 %, none in the last twentieth).
    static float CustomersStillToComeShare(float playLeft);
    /// Whether taking the early finish pays more than playing on: the customers still to come pay
    /// the whole price for what is already on the shelves, less for what is still to be made.
    static bool EarlyFinishPays(int daysLeft, float customersToCome, int productsInStock);

private:
    bool Start(int mission, BotHands& hands);
    void Round(BotHands& hands);
    /// Watches between frames: notes the day the targets were met, answers the early-finish
    /// question; true once the result shows or the days are long over.
    bool Watch();
    void AnswerEarlyFinish();
    int DayOfPlay() const;
    void ReadResult();
    void TraceDay();
    /// Reads the target list's rows: every row's text, and the rows not ticked with their progress.
    void ReadTargetRows();

    platform::ScriptDriver& driver_;
    PlayStyle style_;
    PlayResult result_;
    std::int64_t frameLimit_ = 0;
    std::function<void(const std::string&)> trace_;
    int tracedDay_ = 0;
};

}  // namespace balance
