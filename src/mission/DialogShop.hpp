#pragma once

#include <array>
#include <string_view>

#include "mission/ShopItem.hpp"

// The mission item shop. This part is process-wide: which of the 17 items the player owns for the
// next play, and the item table (names, descriptions, prices in diamonds, pictures). Item k is entry
// k - 1 of every array.
class DialogShop final {
public:
    static constexpr int kItemCount = kShopItemCount;

    // The name is shown in English in both languages.
    static constexpr std::array<std::string_view, kItemCount> en_name{
        "Super Seeds", "Grown Faster", "Amazing Machine", "Super Hands", "Radio",         "Save Money",
        "Sale-off",    "Automatic",    "Machine Guide",   "Star Bonus",  "Dr. X",         "Mechanic",
        "Take Care",   "Best Ads",     "Percent +",       "15% Off",     "Weather Gifts",
    };
    static constexpr std::array<std::string_view, kItemCount> en_detail{
        "Decrease 20% the time to plant crop",
        "Decrease 10% the time to raise cattle",
        "Decrease 10% the time of producing machine",
        "Increase 40% the staff's speed",
        "Increase 20% the time for waiting of customer",
        "Decrease 10% the price of seed, cattle",
        "Decrease 10% the price of machine",
        "Automatic harvest",
        "Complete the upgrading of all machines immediately",
        "Add 1 star for each customers who bought product in shop",
        "Automatic heal the crop or cattle",
        "Automatic fix the machine",
        "Automatic care all staffs when they have strange expression (lazy, sleepy or sick)",
        "Increase 10% ability to attract customers by ads",
        "Increase 10% accurately ability for specialist method and research company method",
        "Discount 10% the price in Supermarket",
        "Add 50% to customer's bill if they get weather gifts",
    };
    static constexpr std::array<std::string_view, kItemCount> vi_detail{
        "Giảm 20% thời gian trồng cây",
        "Giảm 20% thời gian nuôi con vật",
        "Giảm 10% thời gian sản xuất của máy móc",
        "Tăng 40% tốc độ phục vụ của nhân viên",
        "Tăng thêm 20% thời gian chờ đợi của khách",
        "Giảm 10% giá bán của các loại giống, vật nuôi",
        "Giảm 10% giá bán của các loại máy",
        "Tự động thu hoạch",
        "Hoàn thành việc nâng cấp toàn bộ máy móc ngay lập tức",
        "Tăng thêm một sao cho mỗi khách hàng khi họ được phục vụ",
        "Phòng ngừa bệnh tật 100 % cho cây trồng, vật nuôi",
        "Máy móc không bị hỏng trong quá trình sản xuất",
        "Tăng 100% sự tập trung, thể lực, tinh thần cho nhân viên",
        "Tăng thêm 10% khả năng thu hút khách hàng của các loại hình quảng cáo",
        "Tăng thêm 10% khả năng chính xác của phương pháp hỏi chuyên gia và công ty nghiên cứu",
        "Giảm giá 10% các mặt hàng trong Super Market",
        "Cộng thêm 50% tổng hóa đơn của một khách hàng khi nhận được tặng quà",
    };
    static constexpr std::array<int, kItemCount> prices{2, 2, 2, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2};
    static constexpr std::array<std::string_view, kItemCount> pictures{
        "Mission/item shop/item01", "Mission/item shop/item02", "Mission/item shop/item03", "Mission/item shop/item04",
        "Mission/item shop/item05", "Mission/item shop/item06", "Mission/item shop/item07", "Mission/item shop/item08",
        "Mission/item shop/item09", "Mission/item shop/item10", "Mission/item shop/item11", "Mission/item shop/item12",
        "Mission/item shop/item13", "Mission/item shop/item14", "Mission/item shop/item15", "Mission/item shop/item16",
        "Mission/item shop/item17",
    };

    /// Whether the player owns the item for the next (or running) play.
    static bool IsBought(ShopItem item);
    /// The item is owned for the next play (bought in the shop or given by a daily gift).
    static void Grant(ShopItem item);
    /// No item is owned any more (every entry to the mission map, and the end or abandon of a play).
    static void ResetBoughtItem();
};
