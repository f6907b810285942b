/*
 * Fills one breed from its XML element; the id is read against the range 1 to 9.
 */
#include "mission/BreedFarm.hpp"

#include "mission/XmlAttributes.hpp"

void BreedFarm::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    idBreed = attributes.RequiredId("id", kFirstBreed, kLastBreed, "a breed");
    targetNumber = attributes.Count("targetPlant", targetNumber);
    startNumber = attributes.Count("startNumber", startNumber);
}
