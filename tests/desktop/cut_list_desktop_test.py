"""The cut list on a real X server, under a window manager or none.

    cut_list_desktop_test.py PROGRAM [--window-manager openbox]

A piece is typed into the table with real X keys, the list exported as a
PDF through the File menu and Qt's file dialog, by keys alone, and the PDF
read back with pdftotext (Debian package poppler-utils).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402

OPTIONS = None
SERVER = None

# The keys of the characters of a path beyond those the session knows.
PATH_KEYS = dict(ds.KEY_NAMES, _="underscore")


def setUpModule():
    global SERVER
    SERVER = ds.XServer(OPTIONS.window_manager)


def tearDownModule():
    if SERVER is not None:
        SERVER.stop()


def visible_windows(pid, title):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", title], capture_output=True, text=True)
    return found.stdout.split()


def active_window():
    found = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return found.stdout.strip()


def pdf_lines(path):
    """The PDF's lines as laid out, runs of spaces made one; none while it
    cannot be read (not written yet, or not whole)."""
    read = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", path, "-"],
                          capture_output=True)
    if read.returncode != 0:
        return None
    return [" ".join(line.split()) for line in read.stdout.decode().splitlines() if line.strip()]


class CutListDesktopTest(unittest.TestCase):

    def setUp(self):
        # The totals are written with a point, whatever the suite's locale.
        self.process = subprocess.Popen([OPTIONS.program], env=ds.program_environment())
        self.addCleanup(self.stop)
        self.folder = tempfile.mkdtemp(prefix="cutlist", dir=os.environ["XDG_RUNTIME_DIR"])
        self.addCleanup(shutil.rmtree, self.folder, True)

    def stop(self):
        # The list has unsaved changes: closing would ask about them.
        ds.stop_process(self.process)

    def running(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the cut list ended with exit code {self.process.returncode}")
        return True

    def window(self, title):
        """The program's window of that title, once shown and holding the
        keyboard: a window manager gives it to a new window, else the test does."""
        found = ds.wait_for(lambda: self.running() and visible_windows(self.process.pid, title),
                            f"a window {title!r} of the cut list")[0]
        if OPTIONS.window_manager is None:
            ds.xdotool("windowfocus", "--sync", found)
        else:
            ds.wait_for(lambda: active_window() == found, f"the window {title!r} to be active")
        # Mapped and focused is not yet painted and taking keys in order:
        # the program has its events to handle first.
        ds.pump(0.5)
        return found

    def test_a_piece_typed_in_is_in_the_exported_pdf(self):
        self.window("Cut list$")
        # Insert: a new piece, its name being edited; Tab on through its cells.
        ds.key("Insert")
        ds.pump(0.3)
        ds.type_keys("Divider")
        ds.key("Tab")
        ds.type_keys("9 1/4\"")
        ds.key("Tab")
        ds.type_keys("2' 10 1/2\"")
        ds.key("Tab")
        ds.type_keys("3")
        ds.key("Return")
        ds.pump(0.3)

        # File > Export PDF..., by its keys.
        ds.key("alt+f")
        ds.pump(0.5)
        ds.key("e")
        self.window("^Export PDF$")
        path = os.path.join(self.folder, "cut list.pdf")
        # The name field has the keyboard: a whole path goes there.
        ds.key(*[PATH_KEYS.get(c, c) for c in path])
        ds.pump(0.3)
        ds.key("Return")

        lines = ds.wait_for(lambda: self.running() and os.path.exists(path) and pdf_lines(path),
                            f"the PDF {path}")
        text = "\n".join(lines)
        typed = 'Divider 9 1/4" 2\' 10 1/2" 3'
        self.assertEqual(lines.count(typed), 1, text)
        # Among the pieces the list started with, under the headings.
        self.assertIn("Name Width Length Quantity", lines, text)
        self.assertLess(lines.index("Name Width Length Quantity"), lines.index(typed))
        self.assertIn('Shelf 11 1/4" 2\' 10 1/2" 4', lines, text)
        self.assertIn("Untitled - Cut list", text)
        # The list on its page, then the cutting plan of its pieces.
        self.assertIn("Page 1 of 2", lines, text)
        self.assertIn("Cutting plan", lines, text)
        self.assertTrue(visible_windows(self.process.pid, "^Export PDF$") == [],
                        "the file dialog stayed open")


def main():
    global OPTIONS
    OPTIONS = ds.parse_options()
    ds.ensure_session_bus()
    ds.check_tools(OPTIONS.window_manager)
    if shutil.which("pdftotext") is None:
        ds.fail_setup("missing pdftotext (Debian package poppler-utils)")
    if not os.access(OPTIONS.program, os.X_OK):
        ds.fail_setup(f"the program {OPTIONS.program} is not built", hint=False)
    unittest.main(argv=[sys.argv[0], "-v"] + OPTIONS.unittest_args)


if __name__ == "__main__":
    main()
