#!/usr/bin/env python3
"""Writes assets/Mission/DialogHelp.xml, the help book: sixteen pages, each in English and Vietnamese.

The texts live here, next to the layout, so a page is edited in one place: python3 tools/scenes/help_pages.py
"""
from pathlib import Path
from xml.sax.saxutils import quoteattr

PAGE_WIDTH = 760
PAGES = [
    ("Common/icons/trophy", ("Welcome to Cobblefield", "Every mission gives you money, a number of days and a list of targets. Meet them all before the days run out to win."),
     ("Chào mừng đến Cobblefield", "Mỗi màn chơi cho bạn tiền vốn, số ngày và danh sách mục tiêu. Hoàn thành tất cả trước khi hết ngày để chiến thắng.")),
    ("Common/icons/heart", ("Map and hearts", "Tap an open mission on the map. Starting a mission costs a heart; a win gives it back. A heart returns every 10 minutes."),
     ("Bản đồ và trái tim", "Chạm vào một màn đã mở trên bản đồ. Bắt đầu màn chơi tốn một trái tim; thắng sẽ được trả lại. Cứ 10 phút lại có thêm một trái tim.")),
    ("Level/btn_task", ("The mission dialog", "It shows the days, the starting money, the star goals and every target. Press START when you are ready."),
     ("Bảng nhiệm vụ", "Bảng cho biết số ngày, tiền vốn, mốc sao và mọi mục tiêu. Nhấn BẮT ĐẦU khi bạn đã sẵn sàng.")),
    ("Mission/powerup/3", ("Power-ups", "Spend diamonds on a power-up before you start: more money, more days, double pay and more. It lasts one play."),
     ("Vật phẩm hỗ trợ", "Dùng kim cương mua vật phẩm hỗ trợ trước khi chơi: thêm tiền, thêm ngày, nhân đôi tiền bán... Chỉ dùng cho một lượt chơi.")),
    ("Mission/item shop/item04", ("The item shop", "Seventeen items help the farm, the factory, the store and the town. Each one is bought for the next play only."),
     ("Cửa hàng vật phẩm", "Mười bảy vật phẩm giúp nông trại, nhà máy, cửa hàng và thị trấn. Mỗi vật phẩm chỉ dùng cho lượt chơi kế tiếp.")),
    ("Level/icon_calendar", ("Days and money", "A day lasts 24 seconds. The top of the screen shows the weekday, the days left, your money and your diamonds."),
     ("Ngày và tiền", "Một ngày kéo dài 24 giây. Phía trên màn hình là thứ trong tuần, số ngày còn lại, tiền và kim cương của bạn.")),
    ("Goods/material/1", ("The farm", "Buy seeds and young animals, wait for them to grow and tap them to harvest. The harvest goes to your storage."),
     ("Nông trại", "Mua hạt giống và con giống, chờ chúng lớn rồi chạm để thu hoạch. Sản phẩm thu hoạch được cất vào kho.")),
    ("Goods/material/7", ("Animals and ponds", "Pens raise chickens, pigs and cows; ponds raise fish and shrimp. Treat them quickly when they fall sick."),
     ("Vật nuôi và ao", "Chuồng nuôi gà, heo và bò; ao nuôi cá và tôm. Hãy chữa ngay khi chúng bị bệnh.")),
    ("Level/btn_factory", ("The factory", "Buy machines, queue products and collect them. Each recipe takes materials from your storage."),
     ("Nhà máy", "Mua máy, xếp hàng sản phẩm rồi thu về. Mỗi công thức lấy nguyên liệu từ kho của bạn.")),
    ("Level/btn_storage", ("Storage", "The storage button shows every material and product you hold. Keep enough in stock for your customers."),
     ("Kho hàng", "Nút kho cho biết mọi nguyên liệu và sản phẩm bạn đang có. Hãy giữ đủ hàng cho khách.")),
    ("Level/btn_shop", ("The store", "Customers come to the counters, ask for a product, wait and pay. Happy customers give you rating stars."),
     ("Cửa hàng", "Khách đến quầy, hỏi mua sản phẩm, chờ và trả tiền. Khách vui lòng sẽ tặng bạn sao đánh giá.")),
    ("Level/btn_city", ("The town", "Hire and train staff, research new machines, advertise and spin the lucky wheel."),
     ("Thị trấn", "Thuê và đào tạo nhân viên, nghiên cứu máy mới, quảng cáo và quay vòng may mắn.")),
    ("Mission/ui/tick", ("Targets", "The task button opens the target list. A row is ticked when its target is met; with all ticked you may finish early for a bonus."),
     ("Mục tiêu", "Nút nhiệm vụ mở danh sách mục tiêu. Mỗi dòng được đánh dấu khi đạt; khi đạt hết bạn có thể kết thúc sớm để nhận thưởng.")),
    ("Common/icons/star", ("Stars and diamonds", "All targets give one star. Hold the two-star or three-star money at the end for more stars and more diamonds."),
     ("Sao và kim cương", "Hoàn thành mọi mục tiêu được một sao. Giữ đủ tiền mốc hai sao hoặc ba sao khi kết thúc để được thêm sao và kim cương.")),
    ("Common/icons/gift", ("Gifts", "Come back every day: the calendar opens one more gift a day. At the weekend a gift of diamonds waits."),
     ("Quà tặng", "Hãy quay lại mỗi ngày: lịch mở thêm một món quà mỗi ngày. Cuối tuần có quà kim cương đang chờ.")),
    ("Common/icons/gear", ("Achievements and settings", "Achievements pay diamonds as you play. In the settings you switch sound, music and the language."),
     ("Thành tích và cài đặt", "Thành tích trả kim cương khi bạn chơi. Trong cài đặt bạn bật tắt âm thanh, nhạc và đổi ngôn ngữ.")),
]


def face(name, title, text):
    return f'''          <Node name="{name}">
            <Node name="Title" y="150">
              <Label text={quoteattr(title)} font="Baloo2-ExtraBold" size="36" color="#6b3d14"/>
            </Node>
            <Node name="Text" y="-110">
              <Label text={quoteattr(text)} font="Nunito-Bold" size="26" color="#5b3b1f" wrap="true" width="640"/>
            </Node>
          </Node>'''


def page(number, icon, en, vi):
    return f'''        <Node name="{number}" x="{(number - 1) * PAGE_WIDTH}">
          <Node name="Icon" y="40">
            <Sprite image="{icon}" width="150" height="150"/>
          </Node>
{face("En", *en)}
{face("Vi", *vi)}
        </Node>'''


def indicator(number):
    x = (number - 8.5) * 34
    return f'''        <Node name="{number}" x="{x:g}">
          <Sprite image="Mission/ui/page_dot_off" width="24" height="24"/>
          <Node name="On"><Sprite image="Mission/ui/page_dot_on" width="24" height="24"/></Node>
        </Node>'''


def main():
    pages = "\n".join(page(i + 1, *p) for i, p in enumerate(PAGES))
    dots = "\n".join(indicator(i + 1) for i in range(len(PAGES)))
    xml = f'''<?xml version="1.0" encoding="utf-8"?>
<!-- The help book: sixteen pages, swiped or turned with the arrows. Made by tools/scenes/help_pages.py. -->
<Template>
  <Node name="DialogHelp">
    <Panel depth="96"/>
    <DialogHelp/>
    <Node name="BgBlack">
      <Sprite color="#000000a0" width="1280" height="720" collider="true"/>
    </Node>
    <Node name="Main" y="-10">
      <Sprite image="Common/ui/panel" width="900" height="620" collider="true"/>
      <Node name="Logo" y="290">
        <Sprite image="Common/ui/ribbon" width="420" height="104"/>
        <Node name="Title" y="12">
          <Label font="Baloo2-ExtraBold" size="40" color="#ffffff" outline="3" outlineColor="#8c3b12"/>
        </Node>
      </Node>
      <Node name="Scroll View" y="6">
        <Panel depth="97" clip="true" clipWidth="{PAGE_WIDTH}" clipHeight="460"/>
        <ScrollView movement="horizontal"/>
{pages}
      </Node>
      <Node name="Page" y="-256">
{dots}
      </Node>
      <Node name="Previous" x="-408" y="6">
        <Sprite image="Mission/ui/arrow_left" width="72" height="96"/>
        <Button onClick="DialogHelp.PreviousButton"/>
      </Node>
      <Node name="Next" x="408" y="6">
        <Sprite image="Mission/ui/arrow_right" width="72" height="96"/>
        <Button onClick="DialogHelp.NextButton"/>
      </Node>
      <Node name="Close" x="432" y="282">
        <Sprite image="Common/ui/button_round_close" width="76" height="76"/>
        <Button onClick="DialogHelp.Close"/>
      </Node>
    </Node>
  </Node>
</Template>
'''
    out = Path(__file__).resolve().parents[2] / "assets/Mission/DialogHelp.xml"
    out.write_text(xml, encoding="utf-8")


if __name__ == "__main__":
    main()
