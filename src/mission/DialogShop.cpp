#include "mission/DialogShop.hpp"

void DialogShop::ResetBoughtItem() { BoughtItem.fill(false); }

void DialogShop::ResetStatics() { ResetBoughtItem(); }
