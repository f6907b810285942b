#pragma once

#include <array>

/// The keys the code looks up in the general text tables (Mission/Language/EN and VI).
namespace TextKey {
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Check_Network = "Check_Network";
inline constexpr const char* Heart_full_short = "Heart_full_short";
inline constexpr const char* LOGIN = "LOGIN";
inline constexpr const char* Login = "Login";
inline constexpr const char* MISSION = "MISSION";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* PAUSED = "PAUSED";
inline constexpr const char* Quit = "Quit";
inline constexpr const char* Quit_detail = "Quit_detail";
inline constexpr const char* Reset_progress = "Reset_progress";
inline constexpr const char* Reset_progress_detail = "Reset_progress_detail";
inline constexpr const char* Save_failed = "Save_failed";
inline constexpr const char* TOUCH_START = "TOUCH_START";
inline constexpr const char* Try_Again = "Try_Again";
inline constexpr const char* try_again_detail = "try_again_detail";
inline constexpr const char* Fire_staff = "Fire_staff";
inline constexpr const char* Fire_staff_detail = "Fire_staff_detail";

/// Every key above, for the content test.
inline constexpr std::array All{Cancel, Check_Network, Heart_full_short, LOGIN, Login, MISSION, Ok, PAUSED, Quit, Quit_detail, Reset_progress, Reset_progress_detail, Save_failed, TOUCH_START, Try_Again, try_again_detail, Fire_staff, Fire_staff_detail};
}  // namespace TextKey

/// The keys the code looks up in the factory text tables (Factory/XMLFile/EN and VI).
namespace FactoryTextKey {
inline constexpr const char* AGREE = "AGREE";
inline constexpr const char* CANCEL = "CANCEL";
inline constexpr const char* CHANGEDOLAR = "CHANGEDOLAR";
inline constexpr const char* COMFIRCHANGEDOLAR = "COMFIRCHANGEDOLAR";
inline constexpr const char* COMFIREXIT = "COMFIREXIT";
inline constexpr const char* COMFIRMSELLMACHINE = "COMFIRMSELLMACHINE";
inline constexpr const char* COMFIRUNLOCKPOSITION = "COMFIRUNLOCKPOSITION";
inline constexpr const char* DAY = "DAY";
inline constexpr const char* DAYS = "DAYS";
inline constexpr const char* EXIT = "EXIT";
inline constexpr const char* FULLQUEU = "FULLQUEU";
inline constexpr const char* HOUR = "HOUR";
inline constexpr const char* HOURS = "HOURS";
inline constexpr const char* LACKOFMATERIAL = "LACKOFMATERIAL";
inline constexpr const char* LOCKED = "LOCKED";
inline constexpr const char* Level = "Level";
inline constexpr const char* SELLMACHINE = "SELLMACHINE";
inline constexpr const char* UNLOCKPOSITION = "UNLOCKPOSITION";
inline constexpr const char* UNLOCKPRODUCT = "UNLOCKPRODUCT";

/// Every key above, for the content test.
inline constexpr std::array All{AGREE, CANCEL, CHANGEDOLAR, COMFIRCHANGEDOLAR, COMFIREXIT, COMFIRMSELLMACHINE, COMFIRUNLOCKPOSITION, DAY, DAYS, EXIT, FULLQUEU, HOUR, HOURS, LACKOFMATERIAL, LOCKED, Level, SELLMACHINE, UNLOCKPOSITION, UNLOCKPRODUCT};
}  // namespace FactoryTextKey
