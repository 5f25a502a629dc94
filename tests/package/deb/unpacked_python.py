"""The module lengthedit from the unpacked packages, run by the interpreter it
is built for (/usr/bin/python3) with PYTHONPATH and LD_LIBRARY_PATH into the
unpacked root:

    unpacked_python.py --root ROOT [--designer-plugin FILE]

The module and the control's library it loads both come from ROOT, and the
control works: a length written, read back and shown. With --designer-plugin,
PyQt6 loads the Designer plugin from ROOT too, against the same library.
"""

import argparse
import os
import sys


def fail(message):
    print("unpacked_python: " + message, file=sys.stderr)
    sys.exit(1)


def loaded_control_libraries():
    with open("/proc/self/maps", encoding="utf-8") as f:
        return {line.split()[-1] for line in f if "liblengthedit.so" in line}


def check_from_root(root, what, paths):
    if not paths or not all(os.path.realpath(path).startswith(root + "/") for path in paths):
        fail(f"{what} not from {root}: {sorted(paths)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--designer-plugin")
    args = parser.parse_args()
    root = os.path.realpath(args.root)

    import lengthedit

    check_from_root(root, "the module lengthedit", {lengthedit.__file__})
    check_from_root(root, "the control's library", loaded_control_libraries())

    from PyQt6.QtWidgets import QApplication

    app = QApplication(["unpacked_python", "-platform", "offscreen"])
    field = lengthedit.TMaskLorvan(RoundTo=32)
    field.SetDecInch(66.5)
    if field.property("DecFt") != 66.5 / 12:
        fail(f"DecFt is {field.property('DecFt')} after SetDecInch(66.5)")
    try:
        field.SetDecInch(1e9)
        fail("SetDecInch(1e9) was taken")
    except lengthedit.ELorvanError:
        pass
    read = lengthedit.ReadLengthNotation("5' 6-1/2\"")
    if read != 66.5:
        fail(f"ReadLengthNotation(\"5' 6-1/2\\\"\") gave {read}")
    written = lengthedit.WriteLength(66.5, 0, 16)
    if written != "5' 6 1/2\"":
        fail(f"WriteLength(66.5, 0, 16) gave {written!r}")
    print(f"lengthedit from {lengthedit.__file__} works, with "
          f"{', '.join(sorted(loaded_control_libraries()))}")

    if args.designer_plugin:
        from PyQt6.QtCore import QPluginLoader

        loader = QPluginLoader(args.designer_plugin)
        plugin = loader.instance()
        if plugin is None:
            fail(f"the Designer plugin did not load: {loader.errorString()}")
        name = plugin.metaObject().className()
        if name != "TMaskLorvanPlugin":
            fail(f"the Designer plugin is a {name}, not the control's TMaskLorvanPlugin")
        check_from_root(root, "the control's library, with the plugin",
                        loaded_control_libraries())
        print(f"the Designer plugin {args.designer_plugin} loads ({name})")
    del field
    app.quit()


if __name__ == "__main__":
    main()
