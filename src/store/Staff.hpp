#pragma once

#include <string>

/// The staff member at one store counter. An empty counter holds a Staff whose kind is 0.
/// States: "stand" and "sell" (idle and serving), "training_stand" and "training" (the same while
/// in training), the problems "sick", "lazy" and "sleep" that stop the counter, and "fix_" followed
/// by a problem while the player's care works.
class Staff final {
public:
    static constexpr float kServiceSeconds = 5;
    static constexpr float kServiceSecondsSuperHands = 3;
    static constexpr float kCareSeconds = 3;

    int typeStaff = 0;
    int levelStaff = 1;
    std::string statement = "stand";
    float timeService = kServiceSeconds;
    float curtimeService = 0;
    int percentSick = 0;
    int speed = 0;
    int health = 0;
    int mental = 0;
    float countTimeHealing = kCareSeconds;
    int countToCheck = 0;

    /// An empty counter's record at level; its service time follows the bought "Super Hands".
    explicit Staff(int level = 1);

    /// Level, attributes and problem chance; the kind too unless type is -1.
    void SetData(int level, int speed2, int health2, int mental2, int percent, int type);
    /// Into training: "sell" becomes "training", any other state "training_stand".
    void Training();
    /// The figure's name by kind: "sakura", "peter", "sarah", "nam".
    std::string GetName() const { return NameOfKind(typeStaff); }
    /// The name of kind 1-4 (any other kind: "nam"); its store figures and staff-house portraits are
    /// named after it.
    static std::string NameOfKind(int kind);

    bool IsHired() const { return typeStaff != 0; }
    bool IsServing() const { return statement == "sell" || statement == "training"; }
    bool CanServe() const;
    bool HasProblem() const { return statement == "sick" || statement == "lazy" || statement == "sleep"; }
    bool IsBeingCaredFor() const { return statement.rfind("fix_", 0) == 0; }
    /// The state to return to when a service ends or cannot go on: "stand" or "training_stand".
    std::string IdleState() const;
};
