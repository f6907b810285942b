/*
 * Builds a product record for a list position and fills it from its element.
 */
#include "mission/ProductData.hpp"

#include "mission/XmlAttributes.hpp"

// The flag only picks the demand marker: -999 for a slot the store made, -1 until a file sets
// numberRequest.
ProductData::ProductData(int id2, int position, bool isFromShop)
    : idProduct(id2), numberRequest(isFromShop ? kRequestFromShop : kRequestFromFile) {
    index = position;
}

void ProductData::Readxml(pugi::xml_node node) {
    XmlAttributes attributes(node);
    idProduct = attributes.FirstId(kFirstProduct, kLastProduct, "a product number");
    startNumber = attributes.Count("startNumber", startNumber);
    targetSell = attributes.Count("targetSell", targetSell);
    targetProduction = attributes.Count("targetProduction", targetProduction);
    numberRequest = attributes.Count("numberRequest", numberRequest);
}
