#include "StarGoals.hpp"

#include <algorithm>

namespace balance {

namespace {
long long RoundDown(double money) { return static_cast<long long>(money) / StarGoals::kRounding * StarGoals::kRounding; }
long long RoundUp(double money) { return RoundDown(money + StarGoals::kRounding - 1); }
}  // namespace

StarGoals StarGoals::Fit(const PlayResult& good, const PlayResult& careless, long long moneyTarget) {
    StarGoals goals;
    double best = good.money;
    goals.threeStar = RoundDown(best * kThreeStarShare);
    if (careless.targetsMet && careless.money >= goals.threeStar)
        goals.threeStar = std::min(RoundUp((careless.money + best) / 2.0), RoundDown(best * kHighestThreeStarShare));
    goals.twoStar = std::max(RoundDown(best * kTwoStarShare), RoundUp(static_cast<double>(moneyTarget) + 1));
    // A money target near the good player's money lifts both sums above it.
    goals.threeStar = std::max(goals.threeStar, goals.twoStar + kRounding);
    goals.carelessReachesThree = careless.targetsMet && careless.money >= goals.threeStar;
    return goals;
}

std::string StarGoals::Describe() const {
    return std::to_string(twoStar) + " / " + std::to_string(threeStar) + (carelessReachesThree ? " (careless reaches 3)" : "");
}

}  // namespace balance
