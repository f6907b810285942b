#include "StarGoals.hpp"

#include <algorithm>

namespace balance {

namespace {
long long RoundDown(double money) { return static_cast<long long>(money) / StarGoals::kRounding * StarGoals::kRounding; }
}  // namespace

StarGoals StarGoals::Fit(const PlayResult& good, const PlayResult& careless, long long moneyTarget) {
    StarGoals goals;
    goals.threeStar = RoundDown(good.money * kThreeStarShare);
    long long low = careless.targetsMet ? std::min<long long>(careless.money, goals.threeStar) : goals.threeStar * 4 / 5;
    goals.twoStar = std::max(RoundDown((low + goals.threeStar) / 2.0), moneyTarget);
    goals.threeStar = std::max(goals.threeStar, goals.twoStar);
    goals.careless3 = careless.targetsMet && careless.money >= goals.threeStar;
    return goals;
}

std::string StarGoals::Describe() const {
    return std::to_string(twoStar) + " / " + std::to_string(threeStar) + (careless3 ? " (careless reaches 3)" : "");
}

}  // namespace balance
