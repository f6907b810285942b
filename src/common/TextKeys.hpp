/*
 * Gives the rest of the program named constants for the keys of two sets of text tables, so that a
 * mistyped key is a compile error and not a lookup with the wrong string. Identifier and string
 * are spelled alike, which lets a key be searched for in code and tables by one word. TextKey and
 * FactoryTextKey belong to different tables, so a key should go only to the table its namespace
 * stands for. The arrays are built from the constants declared before them and hold the same
 * pointers, not copies of the text. A new key therefore takes three steps: the tables, a constant
 * here and an entry in All.
 */
#pragma once

#include <array>

/// The keys the code looks up in the general text tables (Mission/Language/EN and VI).
namespace TextKey {
// These are plain pointers to string literals, which live as long as the program and are never
// freed. Compare them by text, for instance through std::string or strcmp, because == on two const
// char* compares addresses. Being inline, a constant is one variable for the whole program,
// however many source files include the header.
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Check_Network = "Check_Network";
// This key and Heart_full are two entries with their own texts. Neither is cut from the other by
// code here, so a change to one text in the tables leaves the other as it was.
inline constexpr const char* Heart_full_short = "Heart_full_short";
// LOGIN and Login differ in case alone and are two keys. A lookup that ignored case would merge
// them, and the same goes for REFILL and Refill further down.
inline constexpr const char* LOGIN = "LOGIN";
inline constexpr const char* Login = "Login";
inline constexpr const char* MISSION = "MISSION";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* PAUSED = "PAUSED";
inline constexpr const char* Quit = "Quit";
// Quit, Reset_progress and Fire_staff have a partner that adds "_detail" to the same word, so
// "Quit" goes with "Quit_detail". The pairing is a habit of naming and nothing in the header
// enforces it, so use the constants and do not build the second key from the first.
inline constexpr const char* Quit_detail = "Quit_detail";
inline constexpr const char* Reset_progress = "Reset_progress";
inline constexpr const char* Reset_progress_detail = "Reset_progress_detail";
inline constexpr const char* Save_failed = "Save_failed";
inline constexpr const char* Level_not_loaded = "Level_not_loaded";
inline constexpr const char* TOUCH_START = "TOUCH_START";
inline constexpr const char* Try_Again = "Try_Again";
// The small first letters matter. Adding "_detail" to Try_Again gives "Try_Again_detail", which is
// not a key here, while the key is "try_again_detail". This pair is the reason a general rule for
// making detail keys would fail.
inline constexpr const char* try_again_detail = "try_again_detail";
inline constexpr const char* Fire_staff = "Fire_staff";
inline constexpr const char* Fire_staff_detail = "Fire_staff_detail";
inline constexpr const char* Tip = "Tip";

inline constexpr const char* ACHIEVEMENTS = "ACHIEVEMENTS";
inline constexpr const char* All_target = "All_target";
inline constexpr const char* Ask_friends = "Ask_friends";
// The four machine keys (BBQ, Bakery, Dairy and Fruit) are spread through this block, and each has
// a partner with "_one" added near the end of the namespace: BBQ_machine goes with
// BBQ_machine_one. When a machine key is added or renamed, its partner has to follow.
inline constexpr const char* BBQ_machine = "BBQ_machine";
inline constexpr const char* Bakery_machine = "Bakery_machine";
inline constexpr const char* Bonus_customer_rate = "Bonus_customer_rate";
inline constexpr const char* Buy = "Buy";
inline constexpr const char* COMPLETE = "COMPLETE";
inline constexpr const char* Customers_rate_is = "Customers_rate_is";
inline constexpr const char* DAILY_GIFT = "DAILY_GIFT";
inline constexpr const char* Dairy_machine = "Dairy_machine";
// Day and Days are two complete keys, and the header holds no rule for choosing between them. The
// caller has to look at its number and pick one. They do not use the "_one" ending that other
// counted words have, so there is no Day_one to ask for.
inline constexpr const char* Day = "Day";
inline constexpr const char* Days = "Days";
inline constexpr const char* Description = "Description";
// The six power-up descriptions are numbered from 1 and, unlike the shop's item details, have no
// array of their own. Code that walks through them by number has to name the constants itself, and
// a zero-based index i belongs to the key ending in i + 1, so index 0 means
// "Description_item_powerup_1".
inline constexpr const char* Description_item_powerup_1 = "Description_item_powerup_1";
inline constexpr const char* Description_item_powerup_2 = "Description_item_powerup_2";
inline constexpr const char* Description_item_powerup_3 = "Description_item_powerup_3";
inline constexpr const char* Description_item_powerup_4 = "Description_item_powerup_4";
inline constexpr const char* Description_item_powerup_5 = "Description_item_powerup_5";
inline constexpr const char* Description_item_powerup_6 = "Description_item_powerup_6";
inline constexpr const char* Earned = "Earned";
inline constexpr const char* Fruit_machine = "Fruit_machine";
inline constexpr const char* Fund = "Fund";
inline constexpr const char* Get = "Get";
inline constexpr const char* HELP = "HELP";
inline constexpr const char* Contact_us = "Contact_us";
inline constexpr const char* RATE = "RATE";
inline constexpr const char* Rate_Content = "Rate_Content";
inline constexpr const char* RATE_IT = "RATE_IT";
inline constexpr const char* NO_THANK = "NO_THANK";
inline constexpr const char* Harvest = "Harvest";
inline constexpr const char* Heart_full = "Heart_full";
inline constexpr const char* Humburger = "Humburger";
inline constexpr const char* INFO = "INFO";
inline constexpr const char* ITEM = "ITEM";
inline constexpr const char* Incomplete = "Incomplete";
inline constexpr const char* Language_setting = "Language_setting";
inline constexpr const char* Login_content = "Login_content";
inline constexpr const char* Music = "Music";
// A namespace does not keep macros out. If a header included earlier defines OFF or ON as a macro,
// the preprocessor replaces the name before the compiler sees the namespace. With ON defined as 1,
// the declaration would read "const char* 1" and fail to compile. The same holds for other short
// names in capitals here.
inline constexpr const char* OFF = "OFF";
inline constexpr const char* ON = "ON";
inline constexpr const char* Open = "Open";
inline constexpr const char* POWER_UP = "POWER_UP";
inline constexpr const char* Produce = "Produce";
inline constexpr const char* Quest_finish_detail = "Quest_finish_detail";
// REFILL, Refill and refill_heart are three separate keys. Take care with completion in an editor:
// choosing the wrong one compiles without a warning, since they all have the same type, and shows
// another entry's text.
inline constexpr const char* REFILL = "REFILL";
inline constexpr const char* Rank = "Rank";
inline constexpr const char* Refill = "Refill";
inline constexpr const char* Require = "Require";
inline constexpr const char* Reward = "Reward";
inline constexpr const char* SETTING = "SETTING";
inline constexpr const char* START = "START";
inline constexpr const char* Sell = "Sell";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Spin_lucky_wheel_in = "Spin_lucky_wheel_in";
inline constexpr const char* Time_limit = "Time_limit";
inline constexpr const char* Training = "Training";
inline constexpr const char* Unlock = "Unlock";
// The capitals after "Upgrade_" are not uniform. BBQ, Dairy and Fruit keep the capital of their
// machine keys, while bakery, barns, fields and ponds are written small. Joining "Upgrade_" to the
// first word of Bakery_machine gives "Upgrade_Bakery", which is not a key here, so choose the
// constant by a switch or a table and not by joining strings.
inline constexpr const char* Upgrade_BBQ = "Upgrade_BBQ";
inline constexpr const char* Upgrade_Dairy = "Upgrade_Dairy";
inline constexpr const char* Upgrade_Fruit = "Upgrade_Fruit";
inline constexpr const char* Upgrade_bakery = "Upgrade_bakery";
inline constexpr const char* Upgrade_barns = "Upgrade_barns";
inline constexpr const char* Upgrade_fields = "Upgrade_fields";
inline constexpr const char* Upgrade_ponds = "Upgrade_ponds";
inline constexpr const char* Your_Score = "Your_Score";
// The plural of a counted noun. Its partner for a count of one is barn_one, which drops the "s"
// before the ending, as field_one and pond_one do for fields and ponds. Adding "_one" to this
// string would give "barns_one", which is not a key.
inline constexpr const char* barns = "barns";
inline constexpr const char* breads = "breads";
inline constexpr const char* butter = "butter";
// The spelling of a key is an identifier and not text for the player, so it has to agree letter
// for letter with the tables. Changing a string here, in this or another product key, means
// changing it in the EN and VI tables in the same step. Renaming only the C++ constant is harmless
// to the lookup, but then name and string no longer match in a search.
inline constexpr const char* cheess = "cheess";
inline constexpr const char* chicken_roast = "chicken_roast";
inline constexpr const char* chicken_thighs = "chicken_thighs";
inline constexpr const char* cookie = "cookie";
// The form for a count of one is day_reamain_equal_one, made by adding "_one" to the whole key.
// The two strings share their first part exactly, so a change of spelling here belongs in both.
inline constexpr const char* day_reamain_equal = "day_reamain_equal";
inline constexpr const char* fields = "fields";
inline constexpr const char* fish_roast = "fish_roast";
inline constexpr const char* fishs = "fishs";
inline constexpr const char* fresh_milk = "fresh_milk";
// Grapes and strawberry come in four keys: the plain word and the ones ending in "_field", "_milk"
// and "_pie". Tomato has only the plain word and "_field". Code that joins a crop's name to an
// ending would therefore make "tomato_pie", for which there is no constant.
inline constexpr const char* grapes = "grapes";
inline constexpr const char* grapes_field = "grapes_field";
inline constexpr const char* grapes_milk = "grapes_milk";
inline constexpr const char* grapes_pie = "grapes_pie";
inline constexpr const char* milk_crates = "milk_crates";
inline constexpr const char* pock = "pock";
inline constexpr const char* ponds = "ponds";
inline constexpr const char* position_put_machine = "position_put_machine";
inline constexpr const char* products = "products";
inline constexpr const char* products_with_weather_gift = "products_with_weather_gift";
inline constexpr const char* refill_heart = "refill_heart";
inline constexpr const char* shirmp_cake = "shirmp_cake";
inline constexpr const char* shrimph = "shrimph";
inline constexpr const char* staffs_to_level = "staffs_to_level";
inline constexpr const char* star = "star";
inline constexpr const char* strawberry = "strawberry";
inline constexpr const char* strawberry_field = "strawberry_field";
inline constexpr const char* strawberry_milk = "strawberry_milk";
inline constexpr const char* strawberry_pie = "strawberry_pie";
// POSIX has a function of the same name, times, in sys/times.h. The namespace keeps the two apart
// as long as this one is written TextKey::times. With a using-directive for the namespace and that
// header included, the bare name would be ambiguous.
inline constexpr const char* times = "times";
inline constexpr const char* tomato = "tomato";
inline constexpr const char* tomato_field = "tomato_field";
inline constexpr const char* wheat = "wheat";
inline constexpr const char* Weekend_gift_detail = "Weekend_gift_detail";
inline constexpr const char* Weekend_gift_teaser = "Weekend_gift_teaser";

// The order of the seven matters once they are in the Weekdays array: Monday is index 0 and Sunday
// is index 6. The C library's tm_wday counts from Sunday as 0, so such a value has to be turned
// first with (wday + 6) % 7. Sunday then goes from 0 to 6, and Monday from 1 to 0.
inline constexpr const char* Weekday_Mon = "Weekday_Mon";
inline constexpr const char* Weekday_Tue = "Weekday_Tue";
inline constexpr const char* Weekday_Wed = "Weekday_Wed";
inline constexpr const char* Weekday_Thu = "Weekday_Thu";
inline constexpr const char* Weekday_Fri = "Weekday_Fri";
inline constexpr const char* Weekday_Sat = "Weekday_Sat";
inline constexpr const char* Weekday_Sun = "Weekday_Sun";
inline constexpr const char* Time_out = "Time_out";
// The singular and plural differ inside the key, at the first word, and not by an ending.
// Harvest_breed_once and Harvest_breed_times differ in yet another way. A helper that finds the
// singular by adding "_one" cannot serve these pairs, so the caller has to name both constants.
inline constexpr const char* Day_to_go = "Day_to_go";
inline constexpr const char* Days_to_go = "Days_to_go";
inline constexpr const char* New_item_new = "New_item_new";
inline constexpr const char* New_item_title = "New_item_title";
inline constexpr const char* New_item_unlocked = "New_item_unlocked";
inline constexpr const char* New_item_close = "New_item_close";
inline constexpr const char* Weekend_gift_event = "Weekend_gift_event";
// Apart from Tip, which is a key of its own. Looking for "Tip" in the sources finds both, so check
// the whole word before removing either.
inline constexpr const char* Tip_prefix = "Tip_prefix";
inline constexpr const char* Farm_locked = "Farm_locked";
inline constexpr const char* Farm_cannot_unlock = "Farm_cannot_unlock";
inline constexpr const char* Farm_warning_sick = "Farm_warning_sick";
inline constexpr const char* Farm_warning_harvest = "Farm_warning_harvest";
inline constexpr const char* Improve_title = "Improve_title";
inline constexpr const char* Improve_question = "Improve_question";
// Improve_ok and Improve_cancel are kept apart from the general Ok and Cancel. The wording of this
// one question's answers can be changed in the tables without touching the places that use the
// general keys.
inline constexpr const char* Improve_ok = "Improve_ok";
inline constexpr const char* Improve_cancel = "Improve_cancel";
// The shop's details are numbered from 1, but the ShopItemDetails array counts from 0: the first
// item's text is ShopItemDetails[0] and the seventeenth is ShopItemDetails[16]. Operator [] of
// std::array does not check its index, so an item number has to be brought into 0 to 16 before it
// is used. An eighteenth detail needs a constant here and an entry in both that array and All.
inline constexpr const char* Shop_item_detail_1 = "Shop_item_detail_1";
inline constexpr const char* Shop_item_detail_2 = "Shop_item_detail_2";
inline constexpr const char* Shop_item_detail_3 = "Shop_item_detail_3";
inline constexpr const char* Shop_item_detail_4 = "Shop_item_detail_4";
inline constexpr const char* Shop_item_detail_5 = "Shop_item_detail_5";
inline constexpr const char* Shop_item_detail_6 = "Shop_item_detail_6";
inline constexpr const char* Shop_item_detail_7 = "Shop_item_detail_7";
inline constexpr const char* Shop_item_detail_8 = "Shop_item_detail_8";
inline constexpr const char* Shop_item_detail_9 = "Shop_item_detail_9";
// From here the number has two digits, and sorting the keys as strings no longer gives the order
// of the items: "Shop_item_detail_10" comes before "Shop_item_detail_2". Take the order from the
// ShopItemDetails array and not from a sorted container of keys.
inline constexpr const char* Shop_item_detail_10 = "Shop_item_detail_10";
inline constexpr const char* Shop_item_detail_11 = "Shop_item_detail_11";
inline constexpr const char* Shop_item_detail_12 = "Shop_item_detail_12";
inline constexpr const char* Shop_item_detail_13 = "Shop_item_detail_13";
inline constexpr const char* Shop_item_detail_14 = "Shop_item_detail_14";
inline constexpr const char* Shop_item_detail_15 = "Shop_item_detail_15";
inline constexpr const char* Shop_item_detail_16 = "Shop_item_detail_16";
inline constexpr const char* Shop_item_detail_17 = "Shop_item_detail_17";
inline constexpr const char* Storage_no_materials = "Storage_no_materials";
inline constexpr const char* Storage_no_products = "Storage_no_products";
inline constexpr const char* First_play_diamonds = "First_play_diamonds";
inline constexpr const char* Harvest_breed_times = "Harvest_breed_times";
inline constexpr const char* Harvest_breed_once = "Harvest_breed_once";
inline constexpr const char* Breed_chickens = "Breed_chickens";
inline constexpr const char* Breed_pigs = "Breed_pigs";
inline constexpr const char* Breed_cows = "Breed_cows";
inline constexpr const char* Win_mission_first = "Win_mission_first";
inline constexpr const char* Next_gift_in = "Next_gift_in";
inline constexpr const char* Finish_now = "Finish_now";
inline constexpr const char* RESOURCE = "RESOURCE";
// The pack names are reached by position through PackNames, where pack n stands at index n - 1:
// package1 is at 0 and package6 at 5. The array's order is written by hand, so exchanging two
// entries there would put the wrong name on two packs with no error from the compiler.
inline constexpr const char* package1 = "package1";
inline constexpr const char* package2 = "package2";
inline constexpr const char* package3 = "package3";
inline constexpr const char* package4 = "package4";
inline constexpr const char* package5 = "package5";
inline constexpr const char* package6 = "package6";
inline constexpr const char* Purchases_not_available = "Purchases_not_available";
// Deposit_success, Deposit_failed, Deposit_not_confirmed and Deposit_cancelled are four separate
// keys, the last two declared further down. Nothing here falls back from one to another, so the
// code that reports a deposit has to tell the cases apart itself.
inline constexpr const char* Deposit_success = "Deposit_success";
inline constexpr const char* Deposit_failed = "Deposit_failed";
inline constexpr const char* CONNECT = "CONNECT";
inline constexpr const char* Send = "Send";
inline constexpr const char* Invite_friend_detail = "Invite_friend_detail";
inline constexpr const char* Help_friend_detail = "Help_friend_detail";
// Here the word is "friend", while the key Ask_friends has an "s". Adding "_detail" to that key
// gives "Ask_friends_detail", which does not exist here.
inline constexpr const char* Ask_friend_detail = "Ask_friend_detail";
inline constexpr const char* Friend_list = "Friend_list";
inline constexpr const char* Select_all = "Select_all";
inline constexpr const char* MESSAGE = "MESSAGE";
inline constexpr const char* Inbox_receive = "Inbox_receive";
inline constexpr const char* Inbox_request = "Inbox_request";
inline constexpr const char* Inbox_empty = "Inbox_empty";
inline constexpr const char* Friend_list_empty = "Friend_list_empty";
// The capitals make this a key apart from the two that begin with "Friend_event_". A search for
// the group has to ignore case to find all three.
inline constexpr const char* FRIEND_EVENT = "FRIEND_EVENT";
inline constexpr const char* Friend_event_goal = "Friend_event_goal";
inline constexpr const char* Friend_event_empty = "Friend_event_empty";
inline constexpr const char* Deposit_title = "Deposit_title";
inline constexpr const char* Deposit_amount = "Deposit_amount";
inline constexpr const char* Deposit_earn = "Deposit_earn";
inline constexpr const char* Deposit_after = "Deposit_after";
inline constexpr const char* Pay_with_paypal = "Pay_with_paypal";
inline constexpr const char* Please_wait = "Please_wait";
inline constexpr const char* Payment_title = "Payment_title";
inline constexpr const char* Payment_in_browser = "Payment_in_browser";
inline constexpr const char* Payment_done = "Payment_done";
inline constexpr const char* Deposit_not_confirmed = "Deposit_not_confirmed";
inline constexpr const char* Deposit_cancelled = "Deposit_cancelled";
inline constexpr const char* Pay_center_settings_bad = "Pay_center_settings_bad";
inline constexpr const char* Orders_waiting = "Orders_waiting";
inline constexpr const char* Ask_again = "Ask_again";
// The four Money keys are declared here, straight after Ask_again, but stand at the very end of
// All, behind the ten keys for a count of one. All is thus a set to walk through and not a list
// whose positions mean something, so do not index it or rely on its order.
inline constexpr const char* Money_you_have = "Money_you_have";
inline constexpr const char* Money_more_for_two = "Money_more_for_two";
inline constexpr const char* Money_more_for_three = "Money_more_for_three";
inline constexpr const char* Money_enough_for_three = "Money_enough_for_three";

/// The names of the diamond store's packs, first to sixth.
inline constexpr std::array PackNames{package1, package2, package3, package4, package5, package6};

// The singular forms of the counted nouns above, for a count of one.
inline constexpr const char* field_one = "field_one";
// Chosen by the number shown: a count of 1 takes barn_one and a count of 2 takes barns. The text
// is looked up under a second key because the word itself can change with the count, which joining
// a number to one fixed word cannot express.
inline constexpr const char* barn_one = "barn_one";
inline constexpr const char* pond_one = "pond_one";
// From this key on, the ending is added to the unchanged key, as in position_put_machine and
// position_put_machine_one. The three before it drop an "s" first, so no single rule leads from a
// plural key to its partner.
inline constexpr const char* position_put_machine_one = "position_put_machine_one";
inline constexpr const char* Bakery_machine_one = "Bakery_machine_one";
inline constexpr const char* BBQ_machine_one = "BBQ_machine_one";
inline constexpr const char* Fruit_machine_one = "Fruit_machine_one";
inline constexpr const char* Dairy_machine_one = "Dairy_machine_one";
inline constexpr const char* times_one = "times_one";
// A constant added after this one still has to be entered in All by hand. The arrays take their
// element type and length from their lists, so a forgotten key gives no compile error: the array
// is just one shorter, and code that walks through All never meets the key. A key entered twice
// compiles as well. The arrays must stay below the constants they name, since a name has to be
// declared before it is used.
inline constexpr const char* day_reamain_equal_one = "day_reamain_equal_one";

/// The weekdays from Monday, as the play frame's calendar counts them.
inline constexpr std::array Weekdays{Weekday_Mon, Weekday_Tue, Weekday_Wed, Weekday_Thu, Weekday_Fri, Weekday_Sat, Weekday_Sun};
/// The item shop's descriptions, by item from the first.
inline constexpr std::array ShopItemDetails{
    Shop_item_detail_1,  Shop_item_detail_2,  Shop_item_detail_3,  Shop_item_detail_4,  Shop_item_detail_5,  Shop_item_detail_6,
    Shop_item_detail_7,  Shop_item_detail_8,  Shop_item_detail_9,  Shop_item_detail_10, Shop_item_detail_11, Shop_item_detail_12,
    Shop_item_detail_13, Shop_item_detail_14, Shop_item_detail_15, Shop_item_detail_16, Shop_item_detail_17};

/// Every key above, for the content test.
inline constexpr std::array All{Cancel,
                                Check_Network,
                                Heart_full_short,
                                LOGIN,
                                Login,
                                MISSION,
                                Ok,
                                PAUSED,
                                Quit,
                                Quit_detail,
                                Reset_progress,
                                Reset_progress_detail,
                                Save_failed,
                                Level_not_loaded,
                                TOUCH_START,
                                Try_Again,
                                try_again_detail,
                                Fire_staff,
                                Fire_staff_detail,
                                Tip,
                                ACHIEVEMENTS,
                                All_target,
                                Ask_friends,
                                BBQ_machine,
                                Bakery_machine,
                                Bonus_customer_rate,
                                Buy,
                                COMPLETE,
                                Customers_rate_is,
                                DAILY_GIFT,
                                Dairy_machine,
                                Day,
                                Days,
                                Description,
                                Description_item_powerup_1,
                                Description_item_powerup_2,
                                Description_item_powerup_3,
                                Description_item_powerup_4,
                                Description_item_powerup_5,
                                Description_item_powerup_6,
                                Earned,
                                Fruit_machine,
                                Fund,
                                Get,
                                HELP,
                                Contact_us,
                                RATE,
                                Rate_Content,
                                RATE_IT,
                                NO_THANK,
                                Harvest,
                                Heart_full,
                                Humburger,
                                INFO,
                                ITEM,
                                Incomplete,
                                Language_setting,
                                Login_content,
                                Music,
                                OFF,
                                ON,
                                Open,
                                POWER_UP,
                                Produce,
                                Quest_finish_detail,
                                REFILL,
                                Rank,
                                Refill,
                                Require,
                                Reward,
                                SETTING,
                                START,
                                Sell,
                                Sound,
                                Spin_lucky_wheel_in,
                                Time_limit,
                                Training,
                                Unlock,
                                Upgrade_BBQ,
                                Upgrade_Dairy,
                                Upgrade_Fruit,
                                Upgrade_bakery,
                                Upgrade_barns,
                                Upgrade_fields,
                                Upgrade_ponds,
                                Your_Score,
                                barns,
                                breads,
                                butter,
                                cheess,
                                chicken_roast,
                                chicken_thighs,
                                cookie,
                                day_reamain_equal,
                                fields,
                                fish_roast,
                                fishs,
                                fresh_milk,
                                grapes,
                                grapes_field,
                                grapes_milk,
                                grapes_pie,
                                milk_crates,
                                pock,
                                ponds,
                                position_put_machine,
                                products,
                                products_with_weather_gift,
                                refill_heart,
                                shirmp_cake,
                                shrimph,
                                staffs_to_level,
                                star,
                                strawberry,
                                strawberry_field,
                                strawberry_milk,
                                strawberry_pie,
                                times,
                                tomato,
                                tomato_field,
                                wheat,
                                Weekend_gift_detail,
                                Weekend_gift_teaser,
                                Weekday_Mon,
                                Weekday_Tue,
                                Weekday_Wed,
                                Weekday_Thu,
                                Weekday_Fri,
                                Weekday_Sat,
                                Weekday_Sun,
                                Time_out,
                                Day_to_go,
                                Days_to_go,
                                New_item_new,
                                New_item_title,
                                New_item_unlocked,
                                New_item_close,
                                Weekend_gift_event,
                                Tip_prefix,
                                Farm_locked,
                                Farm_cannot_unlock,
                                Farm_warning_sick,
                                Farm_warning_harvest,
                                Improve_title,
                                Improve_question,
                                Improve_ok,
                                Improve_cancel,
                                Shop_item_detail_1,
                                Shop_item_detail_2,
                                Shop_item_detail_3,
                                Shop_item_detail_4,
                                Shop_item_detail_5,
                                Shop_item_detail_6,
                                Shop_item_detail_7,
                                Shop_item_detail_8,
                                Shop_item_detail_9,
                                Shop_item_detail_10,
                                Shop_item_detail_11,
                                Shop_item_detail_12,
                                Shop_item_detail_13,
                                Shop_item_detail_14,
                                Shop_item_detail_15,
                                Shop_item_detail_16,
                                Shop_item_detail_17,
                                Storage_no_materials,
                                Storage_no_products,
                                First_play_diamonds,
                                Harvest_breed_times,
                                Harvest_breed_once,
                                Breed_chickens,
                                Breed_pigs,
                                Breed_cows,
                                Win_mission_first,
                                Next_gift_in,
                                Finish_now,
                                RESOURCE,
                                package1,
                                package2,
                                package3,
                                package4,
                                package5,
                                package6,
                                Purchases_not_available,
                                Deposit_success,
                                Deposit_failed,
                                CONNECT,
                                Send,
                                Invite_friend_detail,
                                Help_friend_detail,
                                Ask_friend_detail,
                                Friend_list,
                                Select_all,
                                MESSAGE,
                                Inbox_receive,
                                Inbox_request,
                                Inbox_empty,
                                Friend_list_empty,
                                FRIEND_EVENT,
                                Friend_event_goal,
                                Friend_event_empty,
                                Deposit_title,
                                Deposit_amount,
                                Deposit_earn,
                                Deposit_after,
                                Pay_with_paypal,
                                Please_wait,
                                Payment_title,
                                Payment_in_browser,
                                Payment_done,
                                Deposit_not_confirmed,
                                Deposit_cancelled,
                                Pay_center_settings_bad,
                                Orders_waiting,
                                Ask_again,
                                field_one,
                                barn_one,
                                pond_one,
                                position_put_machine_one,
                                Bakery_machine_one,
                                BBQ_machine_one,
                                Fruit_machine_one,
                                Dairy_machine_one,
                                times_one,
                                day_reamain_equal_one,
                                Money_you_have,
                                Money_more_for_two,
                                Money_more_for_three,
                                Money_enough_for_three};
}  // namespace TextKey

/// The keys the code looks up in the factory text tables (Factory/XMLFile/EN and VI).
namespace FactoryTextKey {
// These keys need their own namespace because both sets have an array called All. Write the
// namespace out at the place of use: with using-directives for both, the bare name All would be
// ambiguous.
inline constexpr const char* AGREE = "AGREE";
inline constexpr const char* CANCEL = "CANCEL";
inline constexpr const char* CHANGEDOLAR = "CHANGEDOLAR";
// The beginnings of these keys are not uniform: CHANGEDOLAR, EXIT and UNLOCKPOSITION follow
// "COMFIR", but SELLMACHINE follows "COMFIRM". Joining "COMFIR" to SELLMACHINE would miss by one
// letter, so use the constants.
inline constexpr const char* COMFIRCHANGEDOLAR = "COMFIRCHANGEDOLAR";
inline constexpr const char* COMFIREXIT = "COMFIREXIT";
inline constexpr const char* COMFIRMSELLMACHINE = "COMFIRMSELLMACHINE";
inline constexpr const char* COMFIRUNLOCKPOSITION = "COMFIRUNLOCKPOSITION";
// Differs from TextKey::Day only in case, but belongs to the other tables. Both are const char*,
// so the compiler cannot notice when one is passed where the other is meant.
inline constexpr const char* DAY = "DAY";
inline constexpr const char* DAYS = "DAYS";
inline constexpr const char* EXIT = "EXIT";
inline constexpr const char* FULLQUEU = "FULLQUEU";
inline constexpr const char* HOUR = "HOUR";
inline constexpr const char* HOURS = "HOURS";
inline constexpr const char* LACKOFMATERIAL = "LACKOFMATERIAL";
inline constexpr const char* LOCKED = "LOCKED";
inline constexpr const char* MACHINEFAIL = "MACHINEFAIL";
// The one key of this namespace with small letters. Code that turns a factory key into capitals
// before the lookup would change "Level" into "LEVEL", which is not declared here.
inline constexpr const char* Level = "Level";
inline constexpr const char* SELLMACHINE = "SELLMACHINE";
inline constexpr const char* UNLOCKPOSITION = "UNLOCKPOSITION";
// Unlike UNLOCKPOSITION, this key has no partner beginning with "COMFIR".
inline constexpr const char* UNLOCKPRODUCT = "UNLOCKPRODUCT";
// A key added below this one also goes into this namespace's own All, which now holds 21 entries.
// Putting it in TextKey's array would list it among the keys of the wrong tables.
inline constexpr const char* TAPANDHOLD = "TAPANDHOLD";

/// Every key above, for the content test.
inline constexpr std::array All{AGREE,
                                CANCEL,
                                CHANGEDOLAR,
                                COMFIRCHANGEDOLAR,
                                COMFIREXIT,
                                COMFIRMSELLMACHINE,
                                COMFIRUNLOCKPOSITION,
                                DAY,
                                DAYS,
                                EXIT,
                                FULLQUEU,
                                HOUR,
                                HOURS,
                                LACKOFMATERIAL,
                                LOCKED,
                                MACHINEFAIL,
                                Level,
                                SELLMACHINE,
                                UNLOCKPOSITION,
                                UNLOCKPRODUCT,
                                TAPANDHOLD};
}  // namespace FactoryTextKey
