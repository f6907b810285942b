#pragma once

#include <string>

namespace balance {

/// What the star sums of one mission are fitted to: the mission's own money figures and the
/// lowest money the good player ended with over the seeds played, once with its own answer to the
/// early finish and once playing every day to the end.
struct StarEvidence {
    int mission = 1;
    long long startMoney = 0;
    long long moneyTarget = 0;
    long long good = 0;          ///< lowest over the seeds, early finish taken where it pays
    long long goodToTheEnd = 0;  ///< lowest over the seeds, every day played
};

/// The money a mission asks for two and three stars, the same rule for every mission, stricter
/// chapter by chapter (ten missions each):
/// - two stars: the starting money plus a share of what the good player gains (the lower of its
///   two plays) (a quarter in chapter 1, five points more each chapter), at least one step of 50,
///   and above the money target, so two stars always mean the fund grew;
/// - three stars: in chapter 1 (where the player learns), 80 % of the good player's money. From chapter 2 on, the good
///   player's money without the early finish plus a share of what its early finish added (a tenth
///   more each chapter): ending early with a worse play is not enough. At most 99 % of the good
///   player's money, at least one step above two stars.
/// Sums are multiples of 50.
struct StarGoals {
    static constexpr long long kRounding = 50;
    static constexpr int kMissionsPerChapter = 10;
    static constexpr double kFirstChapterThreeStarShare = 0.8;
    static constexpr double kHighestThreeStarShare = 0.99;

    long long twoStar = 0;
    long long threeStar = 0;
    bool goodReachesThree = true;  ///< false: a money target or the steps push three above the good player

    static int Chapter(int mission) { return (mission - 1) / kMissionsPerChapter + 1; }
    /// The share of the good player's gain that two stars ask for in the chapter.
    static double TwoStarGainShare(int chapter) { return 0.25 + 0.05 * (chapter - 1); }
    /// The share of the early finish's extra money that three stars ask for (from chapter 2).
    static double ThreeStarEarlyShare(int chapter) { return 0.1 * (chapter - 1); }

    static StarGoals Fit(const StarEvidence& evidence);
    std::string Describe() const;
};

}  // namespace balance
