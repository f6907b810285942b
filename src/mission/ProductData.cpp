/*
 * Fills a product record from XML; a missing attribute other than the product number keeps the
 * field's present value.
 */
#include "mission/ProductData.hpp"

#include "mission/XmlValue.hpp"

ProductData::ProductData(int id2, int index, bool isFromShop)
    : idProduct(id2), numberRequest(isFromShop ? kRequestFromShop : kRequestFromFile) {
    this->index = index;
}

void ProductData::Readxml(pugi::xml_node node) {
    // Throws when the element has no attributes or the number lies outside 7 to 22.
    idProduct = XmlValue::FirstAttributeId(node, kFirstProduct, kLastProduct, "a product number");
    startNumber = XmlValue::Int16(node, "startNumber", startNumber);
    targetSell = XmlValue::Int16(node, "targetSell", targetSell);
    targetProduction = XmlValue::Int16(node, "targetProduction", targetProduction);
    numberRequest = XmlValue::Int16(node, "numberRequest", numberRequest);
}
