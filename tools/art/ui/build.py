"""Entry point: python3 tools/art/ui/build.py [part ...]  (parts: kit title map dialogs social appicon; default all)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lib  # noqa: E402


def main(argv):
    parts = argv or ["kit", "title", "map", "dialogs", "social", "appicon"]
    for p in parts:
        mod = __import__(p)
        print("building %s" % p)
        mod.build()
        lib.run_all()
        if hasattr(mod, "after"):
            mod.after()


if __name__ == "__main__":
    main(sys.argv[1:])
