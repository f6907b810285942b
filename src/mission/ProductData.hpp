#pragma once

#include <pugixml.hpp>

#include "mission/ItemAbstract.hpp"

// One product of the mission's store (idProduct 7 to 22, the factory's product numbers): stock at
// start, sale and production targets, and the demand still to come. currentNumber counts the sales,
// currentLevel the units made.
class ProductData final : public ItemAbstract {
public:
    static constexpr int kFirstProduct = 7;
    static constexpr int kLastProduct = 22;
    static constexpr int kRequestFromFile = -1;    // the file sets no demand for the product
    static constexpr int kRequestFromShop = -999;  // a slot the store made for itself

    int idProduct = 0;
    int startNumber = 0;
    int targetSell = 0;
    int targetProduction = 0;
    int numberRequest = kRequestFromFile;  // customers that will still ask for it

    explicit ProductData(int id2 = 0, int position = 0, bool isFromShop = false);

    // The element's first attribute, whatever its name, is the product number; then "startNumber",
    // "targetSell", "targetProduction" and "numberRequest".
    void Readxml(pugi::xml_node node);

    int GetTarget() const override { return typeShow != 0 ? targetSell : targetProduction; }
    int GetType() const override { return idProduct; }
};
