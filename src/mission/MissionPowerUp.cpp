#include "mission/MissionPowerUp.hpp"
