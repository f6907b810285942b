/*
 * Picks a customer's kind and starting patience, and holds the rules that turn a mission into
 * kinds and patience into stars.
 */
#include "store/Customer.hpp"

#include <array>
#include <string_view>

#include "mission/DialogShop.hpp"
#include "platform/Random.hpp"
#include "profile/ProfileState.hpp"

namespace {
constexpr std::array<std::string_view, Customer::kKinds> kNames{"oanh", "bubu",  "monkey", "anna",  "james",
                                                                "haru", "panda", "adam",   "tippi", "kevin"};
}  // namespace

// The draw reads the mission from the profile, so the mission must be set first. In mission 25 the
// remainder by 7 gives kinds 0 to 6.
Customer::Customer(int kind)
    : typeCustomer(kind == -1 ? platform::Random::Range(0, 1249) % KindsInMission(profileState.player.mission) : kind),
      timeWait(DialogShop::IsBought(ShopItem::Radio) ? kPatienceRadio : kPatience) {}

std::string Customer::NameOf(int kind) {
    if (kind < 0 || kind >= kKinds) return std::string(kNames[0]);
    return std::string(kNames[static_cast<size_t>(kind)]);
}

int Customer::KindsInMission(int mission) {
    if (mission < 10) return 5;
    if (mission < 20) return 6;
    if (mission < 30) return 7;
    if (mission < 40) return 8;
    if (mission < 50) return 9;
    return 10;
}

// 15.9 s gives 4 stars; zero or less still gives 1.
int Customer::StarsFor(float patience) {
    if (patience >= 16) return 5;
    if (patience >= 12) return 4;
    if (patience >= 8) return 3;
    if (patience >= 4) return 2;
    return 1;
}
