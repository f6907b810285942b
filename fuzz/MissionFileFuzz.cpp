// Mission files ("Mission/DataMission<N>") through the mission reader.
#include "mission/MissionData.hpp"

#include "FuzzAssets.hpp"
#include "FuzzTarget.hpp"

void fuzzing::ReadOne(std::string_view input) {
    static const FuzzAssets assets("Fuzz");
    MissionData::ReadResource(assets.Write(input));
}
