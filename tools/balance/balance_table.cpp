// Plays missions with the good and the careless player and prints one table row per mission:
// the star goals, what each player reached, and goals that would fit the good player's result.
//
//     build/balance_table [--assets DIR] [--seed N] [--trace] [--shots DIR] [FIRST [LAST]]

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "balance/BotSession.hpp"
#include "balance/GoodPlayer.hpp"
#include "balance/StarGoals.hpp"
#include "mission/MissionState.hpp"

namespace {

struct Arguments {
    std::string assets = "assets";
    std::uint64_t seed = 1;
    int first = 1;
    int last = 20;
    bool trace = false;  ///< prints each day of the plays
    std::string shots;   ///< a folder for a screenshot at the start of each day and of the result
};

bool Parse(int argc, char** argv, Arguments& out) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            out.assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            out.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--shots" && i + 1 < argc) {
            out.shots = argv[++i];
        } else if (arg == "--trace") {
            out.trace = true;
        } else if (!arg.empty() && arg[0] != '-' && positional < 2) {
            int mission = std::atoi(arg.c_str());
            if (mission < 1 || mission > 100) return false;
            (positional++ == 0 ? out.first : out.last) = mission;
            if (positional == 1) out.last = mission;
        } else {
            return false;
        }
    }
    return out.first <= out.last;
}

struct MissionGoals {
    long long twoStar = 0, threeStar = 0, moneyTarget = 0;
};

balance::PlayResult PlayOnce(const Arguments& args, int mission, const balance::PlayStyle& style, MissionGoals& goals) {
    balance::BotSession session(args.assets, args.seed);
    balance::GoodPlayer player(session.Driver(), style);
    int day = 0;
    auto shot = [&](const std::string& what) {
        std::string file = args.shots + "/" + std::to_string(mission) + "-" + style.name + "-" + what + ".png";
        if (!args.shots.empty()) session.Driver().Screenshot(file);
    };
    if (args.trace || !args.shots.empty())
        player.TraceDays([&](const std::string& line) {
            if (args.trace) std::fprintf(stderr, "%s %d %s\n", style.name.c_str(), mission, line.c_str());
            shot("day" + std::to_string(++day));
        });
    balance::PlayResult result = player.Play(mission);
    shot("result");
    goals = {missionState.records.starMission.twoStar, missionState.records.starMission.threeStar, missionState.records.targetCommon.targetMoney};
    return result;
}

std::string Describe(const balance::PlayResult& result) {
    if (!result.ended) return "no result";
    std::string met = result.targetsMet ? "met day " + std::to_string(result.dayMet) : "NOT met (" + result.unmet + ")";
    return met + ", " + std::to_string(result.money) + " $, " + std::to_string(result.stars) + " stars" + (result.finishedEarly ? ", early" : "");
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fprintf(stderr, "usage: balance_table [--assets DIR] [--seed N] [--trace] [--shots DIR] [FIRST [LAST]] (missions 1 to 100)\n");
        return 2;
    }
    std::printf("| # | days | targets | 2* / 3* money | good player | careless player | goals that fit |\n|---|---|---|---|---|---|---|\n");
    int failures = 0;
    for (int mission = args.first; mission <= args.last; ++mission) {
        try {
            MissionGoals goals;
            balance::PlayResult good = PlayOnce(args, mission, balance::GoodPlayer::Good(), goals);
            balance::PlayResult careless = PlayOnce(args, mission, balance::GoodPlayer::Careless(), goals);
            balance::StarGoals fit = balance::StarGoals::Fit(good, careless, goals.moneyTarget);
            std::printf("| %d | %d | %s | %lld / %lld | %s | %s | %s |\n", mission, good.days, good.targets.c_str(), goals.twoStar, goals.threeStar,
                        Describe(good).c_str(),
                        Describe(careless).c_str(), fit.Describe().c_str());
            std::fflush(stdout);
            if (!good.targetsMet || good.stars < 3) ++failures;
        } catch (const std::exception& error) {
            std::printf("| %d | error: %s |\n", mission, error.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
