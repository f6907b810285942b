#!/usr/bin/env python3
"""Writes assets/Mission/Language/Achievement.xml, the achievement table: 22 groups, each a ladder of
levels with its title, English and Vietnamese description, diamond reward and counter target.

What feeds each group is the game's code (docs/MISSIONS.md lists it). Rerun after editing:
    python3 tools/content/make_achievements.py
"""
from pathlib import Path
from xml.sax.saxutils import quoteattr

# group: (English title, Vietnamese title, English detail with {n}, Vietnamese detail with {n}, [(target, reward) ...])
GROUPS = [
    ("Winner", "Người chiến thắng", "Win {n} missions", "Chiến thắng {n} màn chơi",
     [(1, 1), (5, 2), (15, 3), (30, 5), (60, 8), (100, 12)]),
    ("Star collector", "Nhà sưu tầm sao", "Collect {n} stars on the map", "Thu thập {n} sao trên bản đồ",
     [(10, 2), (30, 3), (60, 5), (120, 8), (200, 10), (300, 15)]),
    ("Never give up", "Không bỏ cuộc", "Try a mission again {n} times", "Chơi lại một màn {n} lần",
     [(1, 1), (5, 2), (20, 3), (50, 5)]),
    ("Big spender", "Tay chơi", "Spend diamonds {n} times", "Tiêu kim cương {n} lần",
     [(1, 1), (10, 2), (30, 3), (100, 5)]),
    ("Diamond hands", "Bàn tay kim cương", "Spend {n} diamonds", "Tiêu {n} kim cương",
     [(10, 1), (50, 3), (200, 5), (500, 10)]),
    ("Lucky spinner", "Vòng quay may mắn", "Spin the lucky wheel {n} times", "Quay vòng may mắn {n} lần",
     [(5, 1), (20, 2), (50, 4), (100, 6)]),
    ("Baker", "Thợ làm bánh", "Sell {n} breads", "Bán {n} ổ bánh mì",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Milkman", "Người bán sữa", "Sell {n} bottles of fresh milk", "Bán {n} chai sữa tươi",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Pink delight", "Ngọt ngào sắc hồng", "Sell {n} strawberry milks", "Bán {n} sữa dâu",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Roast master", "Vua nướng", "Sell {n} roast chickens", "Bán {n} gà nướng",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Shopkeeper", "Chủ tiệm", "Sell {n} products in the store", "Bán {n} sản phẩm ở cửa hàng",
     [(50, 1), (200, 2), (600, 4), (1500, 6), (4000, 10)]),
    ("Explorer", "Nhà thám hiểm", "Start {n} village surveys", "Bắt đầu {n} cuộc khảo sát làng",
     [(1, 1), (10, 2), (30, 4), (80, 6)]),
    ("Researcher", "Nhà nghiên cứu", "Buy {n} timed market researches", "Mua {n} nghiên cứu thị trường có thời hạn",
     [(1, 1), (10, 2), (30, 4), (80, 6)]),
    ("Quick thinker", "Nhanh trí", "Buy {n} instant market researches", "Mua {n} nghiên cứu thị trường tức thì",
     [(1, 1), (10, 2), (30, 4), (80, 6)]),
    ("Weather wise", "Am hiểu thời tiết", "Make {n} sales with a weather gift", "Bán {n} lần kèm quà thời tiết",
     [(5, 1), (30, 2), (100, 4), (300, 6)]),
    ("Fishmonger", "Người bán cá", "Sell {n} roast fish", "Bán {n} cá nướng",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Burger boss", "Ông chủ burger", "Sell {n} hamburgers", "Bán {n} bánh hamburger",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("Grape picker", "Người hái nho", "Sell {n} bunches of grapes", "Bán {n} chùm nho",
     [(20, 1), (100, 2), (300, 4), (800, 6)]),
    ("High scorer", "Điểm cao", "Score {n} money over all missions", "Đạt tổng {n} tiền qua mọi màn chơi",
     [(10000, 1), (50000, 2), (200000, 4), (1000000, 6), (5000000, 10)]),
    ("Crowd pleaser", "Được lòng khách", "Earn {n} rating stars", "Nhận {n} sao đánh giá",
     [(50, 1), (250, 2), (1000, 4), (3000, 6), (8000, 10)]),
    ("Hard worker", "Chăm chỉ", "Play {n} days", "Chơi {n} ngày",
     [(10, 1), (50, 2), (150, 3), (400, 5), (1000, 8)]),
    ("Faithful friend", "Người bạn trung thành", "Claim {n} daily gifts", "Nhận {n} quà hằng ngày",
     [(1, 1), (5, 2), (12, 4)]),
]


SINGULAR = {"missions": "mission", "times": "time", "surveys": "survey", "researches": "research", "gifts": "gift"}


def number(n):
    return f"{n:,}"


def english(detail, n):
    text = detail.format(n=number(n))
    if n == 1:
        text = " ".join(SINGULAR.get(word, word) for word in text.split(" "))
    return text


def main():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The achievement table. Made by tools/content/make_achievements.py; edit it there. -->",
             "<Achievements>"]
    for group, (title, title_vi, detail, detail_vi, ladder) in enumerate(GROUPS, 1):
        lines.append(f'  <Group level="{group}">')
        for level, (target, reward) in enumerate(ladder, 1):
            roman = ["I", "II", "III", "IV", "V", "VI"][level - 1]
            lines.append(
                f'    <Level level="{level}" title={quoteattr(title + " " + roman)} title2={quoteattr(title_vi + " " + roman)}'
                f' detail1={quoteattr(english(detail, target))} detail2={quoteattr(detail_vi.format(n=number(target).replace(",", ".")))}'
                f' reward="{reward}" target="{target}"/>')
        lines.append("  </Group>")
    lines.append("</Achievements>")
    out = Path(__file__).resolve().parents[2] / "assets/Mission/Language/Achievement.xml"
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
