"""Checks that each font has every glyph of a set of Vietnamese test strings."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import Font  # noqa: E402

SAMPLES = ["Nhiệm vụ", "Đồng ý", "Kim cương", "Thêm trò chơi", "Góp ý", "Chạm để bắt đầu",
           "ĂÂÊÔƠƯĐ ăâêôơưđ", "áàảãạ ấầẩẫậ ắằẳẵặ éèẻẽẹ ếềểễệ íìỉĩị óòỏõọ ốồổỗộ ớờởỡợ úùủũụ ứừửữự ýỳỷỹỵ",
           "ÁÀẢÃẠ ẤẦẨẪẬ ẮẰẲẴẶ ÉÈẺẼẸ ẾỀỂỄỆ ÍÌỈĨỊ ÓÒỎÕỌ ỐỒỔỖỘ ỚỜỞỠỢ ÚÙỦŨỤ ỨỪỬỮỰ ÝỲỶỸỴ",
           "0123456789 ,.:;!?%+-/()"]
bad = 0
for path in sys.argv[1:]:
    f = Font(path)
    miss = sorted(set(c for s in SAMPLES for c in f.missing(s)))
    if miss:
        bad += 1
        print("%s lacks %s" % (os.path.basename(path), " ".join(miss)))
    else:
        print("%s: all Vietnamese test letters present (%d code points)" % (os.path.basename(path), len(f.cmap)))
sys.exit(1 if bad else 0)
