/*
 * Holds the rules by which a counter's staff member changes state: training keeps its own pair of
 * idle and serving names, so service can go on while the course runs.
 */
#include "store/Staff.hpp"

#include "mission/DialogShop.hpp"

Staff::Staff(int level)
    : levelStaff(level), timeService(DialogShop::IsBought(ShopItem::SuperHands) ? kServiceSecondsSuperHands : kServiceSeconds) {}

void Staff::SetData(int level, int speed2, int health2, int mental2, int percent, int type) {
    levelStaff = level;
    speed = speed2;
    health = health2;
    mental = mental2;
    percentSick = percent;
    if (type != -1) typeStaff = type;
}

void Staff::Training() { statement = statement == "sell" ? "training" : "training_stand"; }

std::string Staff::NameOfKind(int kind) {
    switch (kind) {
        case 1: return "sakura";
        case 2: return "peter";
        case 3: return "sarah";
        default: return "nam";
    }
}

bool Staff::CanServe() const {
    return statement == "stand" || statement == "sell" || statement == "training" || statement == "training_stand";
}

// A problem or "fix_" state also gives "stand", so only the two training names carry the training
// on.
std::string Staff::IdleState() const { return statement == "training" || statement == "training_stand" ? "training_stand" : "stand"; }
