#pragma once

#include <string>

#include "GoodPlayer.hpp"

namespace balance {

/// The money a mission should ask for two and three stars, from what a good and a careless
/// player held at the end. Three stars at 90 % of the good player's money, so that a good player
/// reaches them with a margin; where the careless player would still reach that, half-way
/// between the two players (at most 95 % of the good player's money). Two stars at 80 % of the
/// good player's money and above the mission's money target; three stars at least one step above
/// two. Sums are multiples of 50.
struct StarGoals {
    static constexpr double kThreeStarShare = 0.9;
    static constexpr double kHighestThreeStarShare = 0.95;
    static constexpr double kTwoStarShare = 0.8;
    static constexpr long long kRounding = 50;

    long long twoStar = 0;
    long long threeStar = 0;
    bool carelessReachesThree = false;

    static StarGoals Fit(const PlayResult& good, const PlayResult& careless, long long moneyTarget);
    std::string Describe() const;
};

}  // namespace balance
