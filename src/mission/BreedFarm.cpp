/*
 * Fills a breed record from its XML element, handing each optional reading the present value as
 * its fallback.
 */
#include "mission/BreedFarm.hpp"

#include "mission/XmlValue.hpp"

void BreedFarm::Readxml(pugi::xml_node node) {
    idBreed = XmlValue::RequiredId(node, "id", kFirstBreed, kLastBreed, "a breed");
    targetNumber = XmlValue::Int16(node, "targetPlant", targetNumber);
    startNumber = XmlValue::Int16(node, "startNumber", startNumber);
}
