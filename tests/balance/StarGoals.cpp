#include "StarGoals.hpp"

#include <algorithm>

namespace balance {

namespace {
long long RoundDown(double money) { return static_cast<long long>(money) / StarGoals::kRounding * StarGoals::kRounding; }
long long RoundUp(double money) { return RoundDown(money + StarGoals::kRounding - 1); }
}  // namespace

StarGoals StarGoals::Fit(const StarEvidence& evidence) {
    int chapter = Chapter(evidence.mission);
    auto start = static_cast<double>(evidence.startMoney);
    auto good = static_cast<double>(evidence.good);
    auto toTheEnd = static_cast<double>(evidence.goodToTheEnd);
    StarGoals goals;
    // The growth two stars share in is the lower of the two plays, so the good player keeps two stars
    // whichever way it answers the early finish.
    double gain = std::max(0.0, std::min(good, toTheEnd) - start);
    goals.twoStar = std::max(RoundUp(start + std::max(static_cast<double>(kRounding), TwoStarGainShare(chapter) * gain)),
                             RoundUp(static_cast<double>(evidence.moneyTarget) + 1));
    double three =
        chapter == 1 ? good * kFirstChapterThreeStarShare : toTheEnd + ThreeStarEarlyShare(chapter) * std::max(0.0, good - toTheEnd);
    goals.threeStar = std::max(RoundDown(std::min(three, good * kHighestThreeStarShare)), goals.twoStar + kRounding);
    goals.goodReachesThree = goals.threeStar <= evidence.good;
    return goals;
}

std::string StarGoals::Describe() const {
    return std::to_string(twoStar) + " / " + std::to_string(threeStar) + (goodReachesThree ? "" : " (beyond the good player)");
}

}  // namespace balance
