#pragma once

#include <string>

/// The running tutorial as scripts and tests read it (`get Guide.target`): where it runs, its
/// step, its line and the control it waits for, whichever guide or panel schedule drives it.
namespace GuideValues {
/// "Farm", "Store", "Factory", "Town" or "VilageResearch"; "" between places; "none" outside a tutorial.
std::string Place();
/// The running guide's step, or the factory/town/village step counter; -1 outside a tutorial.
int Step();
/// The line on the help panel; "" while it is hidden or none is shown.
std::string Line();
/// The path of the control the tutorial waits for (the panel's next button when it waits for a
/// tap on the panel); "" while nothing can be tapped (a scene loading, no tutorial).
std::string Target();
/// The target must be held rather than tapped (the factory's tap-and-hold steps).
bool TargetNeedsHold();
/// Declares the values above to scripts.
void Expose();
}  // namespace GuideValues
