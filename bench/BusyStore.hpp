#pragma once

// The store of a play as a crowd keeps it: every staffed counter's queue full of customers who
// ask for the mission's products again and again, and a player who tends a staff member as soon
// as one falls sick, lazy or asleep. Shared by the store frame and level benchmarks.

#include <stdexcept>
#include <string>

#include "mission/MissionState.hpp"
#include "store/ShopCenterScript.hpp"

namespace bench {

/// The running play's store with a staff member on each of its counters.
inline ShopCenterScript& StaffedStore() {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    if (!shop) throw std::runtime_error("the play has no store");
    if (shop->numberOfStaff != ShopCenterScript::kCounters)
        throw std::runtime_error("the store has " + std::to_string(shop->numberOfStaff) + " staff, not one on each counter");
    return *shop;
}

/// Fills every staffed counter's queue; the products stay in demand however many were asked for.
inline void KeepTheQueuesFull(ShopCenterScript& shop) {
    for (auto& product : missionState.records.shopDataMission.listProducts) product.numberRequest = 100;
    while (shop.CreateCustomer(-1)) {}
}

/// Taps every staff member with a problem, as a player does who keeps the counters serving.
inline void TendTheStaff(ShopCenterScript& shop) {
    for (int counter = 0; counter < ShopCenterScript::kCounters; ++counter) {
        if (shop.staffDatas[static_cast<size_t>(counter)].HasProblem()) shop.Care(counter);
    }
}

}  // namespace bench
