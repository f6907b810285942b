#pragma once

#include <string>

/// One place in a counter's queue. An empty place holds a Customer whose product is -1.
class Customer final {
public:
    static constexpr int kKinds = 10;
    static constexpr float kPatience = 24;
    static constexpr float kPatienceRadio = 28.8f;
    static constexpr int kFullStars = 5;

    int indexRow = 0;
    int typeCustomer = 0;
    float timeWait = kPatience;
    int indexProduct = -1;
    int star = kFullStars;

    /// A customer of the kind; -1 draws one of the kinds the mission has unlocked. The patience
    /// follows the bought "Radio".
    explicit Customer(int kind = 0);

    bool IsEmpty() const { return indexProduct < 0; }
    /// The figure's name by kind ("oanh", "bubu", ...).
    std::string Name() const { return NameOf(typeCustomer); }
    static std::string NameOf(int kind);
    /// How many customer kinds mission m has: 5 below 10, one more every ten missions, 10 at most.
    static int KindsInMission(int mission);
    /// The stars patience left still earns: 5 from 16 s up, then one fewer every 4 s.
    static int StarsFor(float patience);
};
