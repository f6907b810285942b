// Reading a mission: MissionData::READ_XML over missions 1 to 10, and what it does once the file's
// bytes are in memory (MissionData::ReadText: parse and every record) against a bare pugixml parse
// of the same bytes. The file load (Resources::RequireText: finding the file, opening and reading
// it) is timed on its own. Target: the read from memory under 3 times the bare parse.
//
// Both sides pay for one document built and one torn down per read: the game's read lets go of the
// previous mission's document, the bare parse's document goes at the end of its timed block.
//
//   mission_read_bench ASSETS_FOLDER [ROUNDS]
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "mission/MissionData.hpp"
#include "mission/MissionState.hpp"
#include "platform/Resources.hpp"

#include "BenchSupport.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstMission = 1;
constexpr int kLastMission = 10;
constexpr double kTargetRatio = 3.0;

double Microseconds(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

std::string PathOf(int mission) { return "Mission/DataMission" + std::to_string(mission); }

struct Timings {
    Clock::duration whole{};   // READ_XML: file, parse and records
    Clock::duration file{};    // the file load alone
    Clock::duration memory{};  // the read once the bytes are in memory: parse and records
    Clock::duration parse{};   // pugixml alone: the document built and torn down
    Clock::duration build{};   // the same up to the document built
};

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

    std::vector<std::string> paths;
    std::vector<std::string> texts;
    try {
        for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
            paths.push_back(PathOf(mission));
            texts.push_back(platform::Resources::RequireText(paths.back()));
            MissionData::READ_XML(mission);  // also warms the file cache
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot read the missions: %s\n", error.what());
        return 1;
    }

    Timings time;
    std::size_t checksum = 0;  // keeps the work from being optimised away
    for (int round = 0; round < rounds; ++round) {
        for (int mission = kFirstMission; mission <= kLastMission; ++mission) {
            const auto slot = static_cast<std::size_t>(mission - kFirstMission);
            const auto& path = paths[slot];
            const auto& text = texts[slot];

            auto start = Clock::now();
            MissionData::READ_XML(mission);
            time.whole += Clock::now() - start;
            checksum += missionState.records.shopDataMission.listProducts.size();

            start = Clock::now();
            auto bytes = platform::Resources::RequireText(path);
            time.file += Clock::now() - start;
            checksum += bytes.size() % 2;

            start = Clock::now();
            MissionData::ReadText(path, text);
            time.memory += Clock::now() - start;
            checksum += missionState.records.factoryDataMission.machinedatas.size();

            start = Clock::now();
            {
                pugi::xml_document document;
                checksum += document.load_buffer(text.data(), text.size()) ? 1U : 0U;
                time.build += Clock::now() - start;
            }
            time.parse += Clock::now() - start;
        }
    }

    const double reads = static_cast<double>(rounds) * (kLastMission - kFirstMission + 1);
    const double whole = Microseconds(time.whole) / reads;
    const double file = Microseconds(time.file) / reads;
    const double memory = Microseconds(time.memory) / reads;
    const double parse = Microseconds(time.parse) / reads;
    const double build = Microseconds(time.build) / reads;
    const double records = memory - parse;
    std::printf("mission_read_bench: missions %d-%d, %d rounds, %.0f reads of each kind (checksum %zu)\n", kFirstMission, kLastMission,
                rounds, reads, checksum);
    std::printf("machine: %s\n\n", bench::MachineLoad().c_str());
    std::printf("MissionData::READ_XML (file, parse, records)  mean %7.2f us\n", whole);
    std::printf("  the file alone (find, open, read)           mean %7.2f us  (%.1f x the parse; outside the target)\n", file,
                file / parse);
    std::printf("read from memory (MissionData::ReadText)      mean %7.2f us\n", memory);
    std::printf("  parse (pugixml on the same bytes)           mean %7.2f us  (%.2f us of it until the document is built)\n", parse, build);
    std::printf("  records (read from memory less the parse)   mean %7.2f us  (%.2f parses)\n", records, records / parse);
    const double ratio = parse > 0 ? memory / parse : 0.0;
    std::printf("\nread from memory / parse: %.2f x (target under %.0f x): %s; against the parse without its teardown %.2f x\n", ratio,
                kTargetRatio, ratio < kTargetRatio ? "met" : "NOT met", build > 0 ? memory / build : 0.0);
    return 0;
}
