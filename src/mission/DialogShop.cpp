/*
 * Marks all items as unowned; the constant item table is untouched.
 */
#include "mission/DialogShop.hpp"

void DialogShop::ResetBoughtItem() { BoughtItem.fill(false); }
