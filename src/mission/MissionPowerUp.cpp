#include "mission/MissionPowerUp.hpp"

void MissionPowerUp::ResetStatics() {
    MoreMoney = false;
    MoreTime = false;
    DoubleMoney = false;
    PriceDrop = false;
    CustomerIncrease = false;
    FillRateMeter = false;
}
