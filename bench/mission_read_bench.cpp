// Times MissionData::READ_XML over missions 1 to 10 (file load, parse and every record) against a
// bare pugixml parse of the same bytes once they are in memory, and splits the read into its file
// load, its parse and its records (the read less the other two). Target: the read under 3 times
// the bare parse.
//
//   mission_read_bench ASSETS_FOLDER [ROUNDS]
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "mission/MissionData.hpp"
#include "platform/Resources.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstMission = 1;
constexpr int kLastMission = 10;
constexpr double kTargetRatio = 3.0;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER [ROUNDS]\n", argv[0]);
        return 2;
    }
    platform::Resources::SetRoot(argv[1]);
    int rounds = 2000;
    try {
        if (argc > 2) rounds = std::stoi(argv[2]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "ROUNDS must be a number, not \"%s\"\n", argv[2]);
        return 2;
    }
    if (rounds < 1) rounds = 1;

    std::vector<std::string> texts;
    try {
        for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
            texts.push_back(platform::Resources::RequireText("Mission/DataMission" + std::to_string(mission)));
            MissionData::READ_XML(mission);  // also warms the file cache
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot read the missions: %s\n", error.what());
        return 1;
    }

    Clock::duration reader{};
    Clock::duration parser{};
    Clock::duration loader{};
    std::size_t checksum = 0;  // keeps the parses from being optimised away
    for (int round = 0; round < rounds; ++round) {
        for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
            auto start = Clock::now();
            MissionData::READ_XML(mission);
            reader += Clock::now() - start;
            checksum += MissionData::shopDataMission.listProducts.size();

            const auto& text = texts[mission - kFirstMission];
            start = Clock::now();
            pugi::xml_document document;
            auto result = document.load_buffer(text.data(), text.size());
            parser += Clock::now() - start;
            checksum += result ? 1 : 0;

            start = Clock::now();
            auto bytes = platform::Resources::LoadText("Mission/DataMission" + std::to_string(mission));
            loader += Clock::now() - start;
            checksum += bytes ? bytes->size() % 2 : 0;
        }
    }

    const double reads = static_cast<double>(rounds) * (kLastMission - kFirstMission + 1);
    const double readerMean = Microseconds(reader) / reads;
    const double parserMean = Microseconds(parser) / reads;
    std::printf("missions %d-%d, %d rounds, %.0f reads (checksum %zu)\n", kFirstMission, kLastMission, rounds, reads,
                checksum);
    const double loaderMean = Microseconds(loader) / reads;
    const double recordsMean = readerMean - loaderMean - parserMean;
    std::printf("MissionData::READ_XML   mean %8.2f us per read\n", readerMean);
    std::printf("  file load             mean %8.2f us (%4.1f %%)\n", loaderMean, loaderMean / readerMean * 100);
    std::printf("  parse (pugixml)       mean %8.2f us (%4.1f %%)\n", parserMean, parserMean / readerMean * 100);
    std::printf("  records (the rest)    mean %8.2f us (%4.1f %%)\n", recordsMean, recordsMean / readerMean * 100);
    double ratio = parserMean > 0 ? readerMean / parserMean : 0.0;
    std::printf("ratio read / parse      %8.2f (target under %.0f): %s; without the file load %.2f\n", ratio, kTargetRatio,
                ratio < kTargetRatio ? "met" : "NOT met", parserMean > 0 ? (readerMean - loaderMean) / parserMean : 0.0);
    return 0;
}
