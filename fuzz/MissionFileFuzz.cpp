// Mission files ("Mission/DataMission<N>") through the mission reader.
#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"
#include "mission/MissionData.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    MissionData::ReadResource(assets.Write(input));
}
