#include "mission/MissionPowerUp.hpp"

