"""The installed module: found in PREFIX/lib/python3/dist-packages with
nothing of the build tree on the path, loading the library installed beside
it, and working.

    installed_module.py PREFIX
"""
import os
import sys


def main(prefix):
    import lengthedit

    prefix = os.path.realpath(prefix)
    module = os.path.realpath(lengthedit.__file__)
    assert module.startswith(prefix + os.sep), f"{module} is not under {prefix}"
    with open("/proc/self/maps") as maps:
        libraries = {os.path.realpath(line.split()[-1]) for line in maps
                     if "liblengthedit.so" in line}
    assert libraries, "liblengthedit.so is not loaded"
    assert all(path.startswith(prefix + os.sep) for path in libraries), libraries
    assert lengthedit.WriteLength(66.5, 0, 16) == "5' 6 1/2\""
    from PyQt6.QtWidgets import QApplication
    app = QApplication([])
    field = lengthedit.TMaskLorvan(RoundTo=32)
    field.SetDecInch(66.5)
    assert field.property("DecInch") == 66.5 and field.RoundTo() == 32
    del app
    print(f"lengthedit from {module}, the library from {', '.join(sorted(libraries))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
