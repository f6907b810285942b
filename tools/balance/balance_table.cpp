// Plays missions with the good, the careless, the simple (rule-based) and the idle player and prints one table row per
// mission: the star sums, what each player reached on every seed. With --write it first fits the
// star sums to the good player's plays (balance::StarGoals) and writes them into the mission files;
// with --csv it also writes one line per mission for tools/balance/chart.sh; with --check it exits
// non-zero when a mission breaks the balance rules (docs/MISSIONS.md, "Balance rules").
//
//     build-rel/balance_table [--assets DIR] [--seed N] [--seeds COUNT] [--write] [--check]
//                             [--csv FILE] [--trace] [--shots DIR] [FIRST [LAST]]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "balance/BotSession.hpp"
#include "balance/GoodPlayer.hpp"
#include "balance/StarGoals.hpp"
#include "mission/MissionState.hpp"

namespace {

// Without arguments, missions 1 to 20 are played once each on seed 1. An empty csv or shots turns
// that output off.
struct Arguments {
    std::string assets = "assets";
    std::uint64_t seed = 1;
    // Plays use consecutive seeds: seed 5 with seeds 3 gives 5, 6 and 7.
    int seeds = 1;
    int first = 1;
    int last = 20;
    bool write = false;  ///< fits the star sums and writes them into the mission files
    bool check = false;  ///< fails on a broken balance rule
    std::string csv;     ///< a file for one line per mission
    bool trace = false;  ///< prints each day of the plays
    std::string shots;   ///< a folder for a screenshot at the start of each day and of the result
};

// Fills out from the command line and returns false on anything it can't accept, when out may be
// partly filled. An option that takes a value matches only if another argument follows, so a
// trailing --csv falls through to the last branch and is refused.
bool Parse(int argc, char** argv, Arguments& out) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            out.assets = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            out.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seeds" && i + 1 < argc) {
            out.seeds = std::atoi(argv[++i]);
            if (out.seeds < 1) return false;
        } else if (arg == "--shots" && i + 1 < argc) {
            out.shots = argv[++i];
        } else if (arg == "--csv" && i + 1 < argc) {
            out.csv = argv[++i];
        } else if (arg == "--trace") {
            out.trace = true;
        } else if (arg == "--write") {
            out.write = true;
        } else if (arg == "--check") {
            out.check = true;
        } else if (!arg.empty() && arg[0] != '-' && positional < 2) {
            // Text that is no number becomes 0 here and is refused by the range check.
            int mission = std::atoi(arg.c_str());
            if (mission < 1 || mission > 100) return false;
            (positional++ == 0 ? out.first : out.last) = mission;
            // A single number plays just that mission: 30 gives 30 to 30, where the default last
            // of 20 would fail the final check. With 7 9, last becomes 7 first and then 9.
            if (positional == 1) out.last = mission;
        } else {
            return false;
        }
    }
    return out.first <= out.last;
}

// Copies of the mission's numbers, taken from the global missionState after a play, so that they
// can be used once the session is gone.
struct MissionFigures {
    long long startMoney = 0, moneyTarget = 0, twoStar = 0, threeStar = 0;
};

// Plays one mission in a session and with a player of its own, so plays share neither object. The
// figures are overwritten on each call.
balance::PlayResult PlayOnce(const Arguments& args, std::uint64_t seed, int mission, const balance::PlayStyle& style,
                             MissionFigures& figures) {
    balance::BotSession session(args.assets, seed);
    balance::GoodPlayer player(session.Driver(), style);
    int day = 0;
    // Names the picture by mission, style and moment, so day 3 of mission 12 ends in -day3.png and
    // starts with 12. Takes nothing when no folder is given.
    auto shot = [&](const std::string& what) {
        std::string file = args.shots + "/" + std::to_string(mission) + "-" + style.name + "-" + what + ".png";
        if (!args.shots.empty()) session.Driver().Screenshot(file);
    };
    if (args.trace || !args.shots.empty())
        player.TraceDays([&](const std::string& line) {
            // The trace goes to stderr, which keeps the table on stdout free of it.
            if (args.trace) std::fprintf(stderr, "%s %d %s\n", style.name.c_str(), mission, line.c_str());
            shot("day" + std::to_string(++day));
        });
    balance::PlayResult result = player.Play(mission);
    shot("result");
    // Read only after the play, when missionState holds the records of this mission.
    figures = {missionState.records.targetCommon.startMoney, missionState.records.targetCommon.targetMoney, missionState.records.starMission.twoStar,
               missionState.records.starMission.threeStar};
    return result;
}

// One play for each seed, in seed order. The figures left at the end are those of the last play.
std::vector<balance::PlayResult> PlaySeeds(const Arguments& args, int mission, const balance::PlayStyle& style, MissionFigures& figures) {
    std::vector<balance::PlayResult> results;
    for (int i = 0; i < args.seeds; ++i) results.push_back(PlayOnce(args, args.seed + static_cast<std::uint64_t>(i), mission, style, figures));
    return results;
}

// The worst result over the seeds, where a play that missed its targets counts as 0: 900 with
// targets met and 1200 without give 0. The list must not be empty, which Parse ensures by refusing
// fewer than one seed.
long long LowestMoney(const std::vector<balance::PlayResult>& results) {
    long long lowest = results.front().money;
    for (const balance::PlayResult& result : results) lowest = std::min<long long>(lowest, result.targetsMet ? result.money : 0);
    return lowest;
}

std::string MissionFile(const Arguments& args, int mission) { return args.assets + "/Mission/DataMission" + std::to_string(mission) + ".xml"; }

/// Replaces the two sums of the file's <Star> element and leaves every other byte as it was.
void WriteStarSums(const Arguments& args, int mission, const balance::StarGoals& goals) {
    std::string path = MissionFile(args, mission);
    // Binary mode on reading and writing keeps the line endings as they are. The whole text is in
    // memory before the file is opened again and truncated.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    std::regex two(R"(twoStar="[0-9]+")"), three(R"(threeStar="[0-9]+")");
    // Both sums are looked for before anything is written, so a file that lacks one stays
    // untouched. A file that can't be read gives empty text and ends here too; main turns the
    // exception into an error row.
    if (!std::regex_search(content, two) || !std::regex_search(content, three)) throw std::runtime_error(path + " has no star sums");
    // Only the first match is replaced, so a later attribute of the same name would stay. The new
    // text holds only digits besides the name and quotes, so it has no dollar sign for the regex
    // library to interpret.
    content = std::regex_replace(content, two, "twoStar=\"" + std::to_string(goals.twoStar) + "\"", std::regex_constants::format_first_only);
    content = std::regex_replace(content, three, "threeStar=\"" + std::to_string(goals.threeStar) + "\"",
                                 std::regex_constants::format_first_only);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Fits the sums to the lowest money over all seeds in two styles, the good player and the same
// player playing to the end, so one lucky seed can't raise them. The figures are filled by these
// plays and must not be read before them.
void Fit(const Arguments& args, int mission) {
    MissionFigures figures;
    long long good = LowestMoney(PlaySeeds(args, mission, balance::GoodPlayer::Good(), figures));
    long long toTheEnd = LowestMoney(PlaySeeds(args, mission, balance::GoodPlayer::PlayingToTheEnd(balance::GoodPlayer::Good()), figures));
    balance::StarGoals goals = balance::StarGoals::Fit({mission, figures.startMoney, figures.moneyTarget, good, toTheEnd});
    std::fprintf(stderr, "mission %d: good %lld, to the end %lld: %s\n", mission, good, toTheEnd, goals.Describe().c_str());
    WriteStarSums(args, mission, goals);
}

// Gives, for example, "day 6, 1500 $, 3★ early". A play that did not end has no other part
// described.
std::string Describe(const balance::PlayResult& result) {
    if (!result.ended) return "no result";
    std::string met = result.targetsMet ? "day " + std::to_string(result.dayMet) : "NOT met (" + result.unmet + ")";
    return met + ", " + std::to_string(result.money) + " $, " + std::to_string(result.stars) + "★" + (result.finishedEarly ? " early" : "");
}

std::string DescribeSeeds(const std::vector<balance::PlayResult>& results) {
    std::string text;
    // An HTML line break between the seeds keeps them all in one cell of the Markdown table.
    for (const balance::PlayResult& result : results) text += (text.empty() ? "" : "<br>") + Describe(result);
    return text;
}

int ThreeStarPlays(const std::vector<balance::PlayResult>& results) {
    return static_cast<int>(std::count_if(results.begin(), results.end(), [](const balance::PlayResult& r) { return r.stars == 3; }));
}

// Counts the money of plays that missed their targets as well, unlike LowestMoney. The division
// drops the fraction, so 100 and 101 give 100, and it needs at least one result.
long long MeanMoney(const std::vector<balance::PlayResult>& results) {
    long long sum = 0;
    for (const balance::PlayResult& result : results) sum += result.money;
    return sum / static_cast<long long>(results.size());
}

/// The rules a mission must keep; returns what it broke, empty when nothing.
std::string BrokenRules(const MissionFigures& figures, const std::vector<balance::PlayResult>& good, const balance::PlayResult& idle) {
    std::string broken;
    // One seed short is enough: four plays with three stars out of five break the rule.
    if (ThreeStarPlays(good) < static_cast<int>(good.size())) broken += " the good player missed three stars;";
    if (idle.stars > 0) broken += " the idle player got a star;";
    // Equality breaks the rule too: with a fund of 500, two stars at 500 is refused and at 501
    // accepted.
    if (figures.twoStar <= figures.startMoney) broken += " two stars at or below the starting money;";
    return broken;
}

}  // namespace

// Exits with 2 for bad arguments or a CSV file that can't be opened, with 1 when --check finds the
// balance broken, and with 0 otherwise.
int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: balance_table [--assets DIR] [--seed N] [--seeds COUNT] [--write] [--check] [--csv FILE] [--trace] [--shots DIR]"
                     " [FIRST [LAST]] (missions 1 to 100)\n");
        return 2;
    }
    std::ofstream csv;
    if (!args.csv.empty()) {
        // Opened before the first play, so a bad path stops the run before time is spent on it.
        // Rows are appended, so several runs can add to one file, and no header is written.
        csv.open(args.csv, std::ios::app);
        if (!csv) {
            std::fprintf(stderr, "cannot write %s\n", args.csv.c_str());
            return 2;
        }
    }
    std::printf("| # | days | fund | 2★ / 3★ money | good player | careless player | simple player | idle |\n|---|---|---|---|---|---|---|---|\n");
    int failures = 0, carelessThreeStarMissions = 0, simpleThreeStarMissions = 0;
    for (int mission = args.first; mission <= args.last; ++mission) {
        // An error costs only its own mission: it becomes a table row and a failure, and the loop
        // goes on.
        try {
            // Comes before the plays below, which open new sessions on the same assets folder
            // after the new sums are written.
            if (args.write) Fit(args, mission);
            MissionFigures figures;
            std::vector<balance::PlayResult> good = PlaySeeds(args, mission, balance::GoodPlayer::Good(), figures);
            std::vector<balance::PlayResult> careless = PlaySeeds(args, mission, balance::GoodPlayer::Careless(), figures);
            std::vector<balance::PlayResult> simple = PlaySeeds(args, mission, balance::GoodPlayer::Simple(), figures);
            // The idle player is played on the first seed only. As the last play of the mission,
            // it also leaves the figures used in the row, the CSV line and the rules.
            balance::PlayResult idle = PlayOnce(args, args.seed, mission, balance::GoodPlayer::Idle(), figures);
            std::printf("| %d | %d | %lld | %lld / %lld | %s | %s | %s | %s |\n", mission, good.front().days, figures.startMoney, figures.twoStar,
                        figures.threeStar, DescribeSeeds(good).c_str(), DescribeSeeds(careless).c_str(), DescribeSeeds(simple).c_str(),
                        Describe(idle).c_str());
            // Shows each finished row at once, even when the output goes to a pipe or a file.
            std::fflush(stdout);
            // A mission counts for a weaker player when it takes three stars on most seeds.
            if (mission > 50 && 2 * ThreeStarPlays(careless) > args.seeds) ++carelessThreeStarMissions;
            // Doubling the count avoids a rounded half. With 4 seeds, 2 plays give 4 > 4 and don't
            // count, while 3 do; with one seed, that play decides.
            if (mission > 50 && 2 * ThreeStarPlays(simple) > args.seeds) ++simpleThreeStarMissions;
            // The money columns are means over the seeds, except for the idle player's single
            // play. The simple player's two columns stand last, after the number of seeds.
            if (csv)
                csv << mission << ',' << good.front().days << ',' << figures.startMoney << ',' << figures.twoStar << ',' << figures.threeStar << ',' << MeanMoney(good) << ','
                    << MeanMoney(careless) << ',' << idle.money << ',' << ThreeStarPlays(good) << ',' << ThreeStarPlays(careless) << ','
                    << args.seeds << ',' << MeanMoney(simple) << ',' << ThreeStarPlays(simple) << '\n';
            std::string broken = BrokenRules(figures, good, idle);
            if (!broken.empty()) {
                // Broken rules are reported even without --check, which affects only the exit
                // code.
                std::fprintf(stderr, "mission %d:%s\n", mission, broken.c_str());
                ++failures;
            }
        } catch (const std::exception& error) {
            std::printf("| %d | error: %s |\n", mission, error.what());
            ++failures;
        }
    }
    std::fprintf(stderr,
                 "careless player with three stars in %d, simple player in %d of missions 51-100 played; %d mission(s) broke a rule\n",
                 carelessThreeStarMissions, simpleThreeStarMissions, failures);
    if (!args.check) return 0;
    // The limits are counts, not shares, so they depend on the range played: missions 51 to 60 can
    // reach 10 at most and never exceed them, while an eleventh mission in a longer range fails
    // the check.
    return failures == 0 && carelessThreeStarMissions <= 10 && simpleThreeStarMissions <= 10 ? 0 : 1;
}
