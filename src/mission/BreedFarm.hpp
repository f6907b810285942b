#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

// A crop or animal kind the farm offers in this mission (idBreed 1 to 9, also its material number),
// with its harvest target. currentNumber counts the harvests of the breed.
class BreedFarm final : public ItemAbstract {
public:
    static constexpr int kFirstBreed = 1;
    static constexpr int kLastBreed = 9;

    int idBreed = 0;
    int targetNumber = 0;  // harvests to make
    int startNumber = 0;   // ripe crops or animals already standing on the farm at start

    explicit BreedFarm(int id2 = 0) : idBreed(id2) {}

    // Reads "id" (required), "targetPlant" and "startNumber".
    void Readxml(pugi::xml_node node);

    int GetTarget() const override { return typeShow != 0 ? targetNumber : 0; }
    int GetType() const override { return idBreed; }
};
