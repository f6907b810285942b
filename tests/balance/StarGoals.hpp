#pragma once

#include <string>

#include "GoodPlayer.hpp"

namespace balance {

/// The money a mission should ask for two and three stars, from what a good and a careless
/// player held at the end: three stars at 90 % of the good player's money (so a good player
/// reaches them with a margin) and above the careless player's, two stars half-way between the
/// careless player's money and the three-star sum; both rounded down to 50, and never below
/// the mission's money target.
struct StarGoals {
    static constexpr double kThreeStarShare = 0.9;
    static constexpr int kRounding = 50;

    long long twoStar = 0;
    long long threeStar = 0;
    bool careless3 = false;  ///< the careless player would still reach three stars

    static StarGoals Fit(const PlayResult& good, const PlayResult& careless, long long moneyTarget = 0);
    std::string Describe() const;
};

}  // namespace balance
