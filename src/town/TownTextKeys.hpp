/*
 * Gives each fixed key of the town's text table a C++ name, so a mistyped name fails to compile
 * instead of failing at the lookup. What counts at run time is the string:
 * TownCatalogue::ReadLanguage stores each text under its XML element name, and
 * TownScenesController::Text searches for exactly that, case included. Some strings are spelled
 * differently from their constants and must change only together with the table. A new key needs
 * its constant and also an entry in All, which is written by hand; the array lengths follow from
 * their lists.
 */
#pragma once

#include <array>

/// The keys the town looks up in its text table (Town/XMLFile/LanguageTowns, English and Vietnamese
/// in one element per key). The catalogues name further keys (a technology's or a medium's name);
/// their readers check those.
namespace TownTextKey {
// From here to Immediately, each string is the same as its constant's name.
inline constexpr const char* Unlock = "Unlock";
inline constexpr const char* CONGRATULATIONS = "CONGRATULATIONS";
inline constexpr const char* WARNING = "WARNING";
inline constexpr const char* NoteWarning = "NoteWarning";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Time = "Time";
inline constexpr const char* Cost = "Cost";
inline constexpr const char* Percent = "Percent";
// TownScenesController::OfferTimeText shows this when the trimmed time text comes out empty.
inline constexpr const char* Immediately = "Immediately";
// The string lacks the "LO" of the constant. Changing it here alone would make Text log an error
// and show the key itself.
inline constexpr const char* TECHNOLOGY = "TECHNOGY";
inline constexpr const char* Upgrade = "Upgrade";
inline constexpr const char* MaxLevel = "MaxLevel";
// Keys are compared whole, so Level, MaxLevel and NextLevel are three separate entries, and none
// stands in for another.
inline constexpr const char* Level = "Level";
inline constexpr const char* Productivity = "Productivity";
inline constexpr const char* Queue = "Queue";
inline constexpr const char* NextLevel = "NextLevel";
// Spelled "Technogy" like the title key above, but in mixed case; the two are different keys.
inline constexpr const char* UpgradeTechnology = "UpgradeTechnogy";
inline constexpr const char* MARKETRESEARCH = "MARKETRESEARCH";
// "Maket" without the first "r", although MARKETRESEARCH just above has it. The spelling follows
// no common rule, so check each string against the table.
inline constexpr const char* MarketResearchResult = "MaketResearchResult";
// The string ends in "Infor", the constant in Info.
inline constexpr const char* TestingInfo = "TestingInfor";
inline constexpr const char* MULTIMEDIA = "MULTIMEDIA";
inline constexpr const char* IncreaseCustomer = "IncreaseCustomer";
inline constexpr const char* TextTypeMul = "TextTypeMul";
// Both result keys begin with "Mutilmedia", while the title key MULTIMEDIA has the usual spelling.
inline constexpr const char* MultimediaResultOne = "MutilmediaResultOne";
// Differs from its constant twice: "Mutil" at the start and "Tow" at the end.
inline constexpr const char* MultimediaResultTwo = "MutilmediaResultTow";
inline constexpr const char* LOTTERY = "LOTTERY";
inline constexpr const char* FreeSpin = "FreeSpin";
inline constexpr const char* AgainSpin = "AgainSpin";
// The table's key is the short "MAKET", so a search of the XML for the constant's name finds
// nothing.
inline constexpr const char* SUPERMARKET = "MAKET";
inline constexpr const char* VillageHint = "VillageHint";
// The staff keys from here down have strings equal to their constants' names, and the shared
// prefix keeps them apart from general keys such as Level, Cost and Unlock.
inline constexpr const char* StaffTitle = "StaffTitle";
inline constexpr const char* StaffFocus = "StaffFocus";
inline constexpr const char* StaffHealth = "StaffHealth";
inline constexpr const char* StaffMental = "StaffMental";
inline constexpr const char* StaffUnlock = "StaffUnlock";
inline constexpr const char* StaffName = "StaffName";
inline constexpr const char* StaffLevel = "StaffLevel";
inline constexpr const char* StaffCost = "StaffCost";
inline constexpr const char* StaffHire = "StaffHire";
inline constexpr const char* StaffTrain = "StaffTrain";
inline constexpr const char* StaffHireFull = "StaffHireFull";
inline constexpr const char* StaffNoCourse = "StaffNoCourse";
inline constexpr const char* StaffTrainFull = "StaffTrainFull";

/// The six houses' names, in house order.
inline constexpr std::array HouseNames{"HouseName0", "HouseName1", "HouseName2", "HouseName3", "HouseName4", "HouseName5"};

/// Every key above, for the content test.
inline constexpr std::array All{Unlock,
                                CONGRATULATIONS,
                                WARNING,
                                NoteWarning,
                                Apply,
                                Time,
                                Cost,
                                Percent,
                                Immediately,
                                TECHNOLOGY,
                                Upgrade,
                                MaxLevel,
                                Level,
                                Productivity,
                                Queue,
                                NextLevel,
                                UpgradeTechnology,
                                MARKETRESEARCH,
                                MarketResearchResult,
                                TestingInfo,
                                MULTIMEDIA,
                                IncreaseCustomer,
                                TextTypeMul,
                                MultimediaResultOne,
                                MultimediaResultTwo,
                                LOTTERY,
                                FreeSpin,
                                AgainSpin,
                                SUPERMARKET,
                                VillageHint,
                                StaffTitle,
                                StaffFocus,
                                StaffHealth,
                                StaffMental,
                                StaffUnlock,
                                StaffName,
                                StaffLevel,
                                StaffCost,
                                StaffHire,
                                StaffTrain,
                                StaffHireFull,
                                StaffNoCourse,
                                StaffTrainFull};
}  // namespace TownTextKey
