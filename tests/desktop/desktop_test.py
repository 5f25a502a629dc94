"""The real program on a real X server, under a window manager or none.

    desktop_test.py PROGRAM [--window-manager openbox]

Driven with real X input (xdotool), read over the accessibility bus.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402

OPTIONS = None
SERVER = None
DESKTOP = None

REFUSAL = "Inch cannot be greater than 11."
MENU_ITEM_ROLES = ("menu item", "check menu item", "radio menu item")


def setUpModule():
    global SERVER, DESKTOP
    SERVER = ds.XServer(OPTIONS.window_manager)
    DESKTOP = ds.connect_accessibility_bus()


def tearDownModule():
    if SERVER is not None:
        SERVER.stop()


class DesktopTest(unittest.TestCase):
    arguments = ()

    def setUp(self):
        self.program = ds.Program(OPTIONS.program, DESKTOP, self.arguments)
        self.addCleanup(self.program.stop)
        self.width = self.program.field("Width")
        self.length = self.program.field("Length")

    # --- helpers -------------------------------------------------------

    def type_width(self):
        """1 ft 6 in into Width."""
        self.program.enter(self.width, "1 6")

    def wait_results(self, expected):
        ds.wait_for(lambda: self.program.results() == expected,
                    lambda: f"the results {expected} (shown: {self.program.results()})")

    def wait_description(self, field, words):
        ds.wait_for(lambda: field.description == words,
                    lambda: f"{field.name} described as {words!r} "
                    f"(it is {field.description!r})")

    def wait_one_box(self):
        box = ds.wait_for(self.program.boxes, "the error box")
        # Whatever else comes, comes at once: give it the time to.
        ds.pump(0.7)
        boxes = self.program.boxes()
        self.assertEqual(len(boxes), 1, f"boxes open: {boxes}")
        return box[0]

    def dismiss_box(self):
        ds.key("Return")
        ds.wait_for(lambda: not self.program.boxes(), "the error box to close")
        ds.pump(0.7)
        self.assertEqual(self.program.boxes(), [], "a second box opened after OK")

    def refuse_width(self):
        """Types 13 into Width's inches, an entry refused on leaving."""
        self.program.enter(self.width, "0 13")
        self.program.wait_for_text(self.width, lambda t: t[7:9] == "13", "13 inches typed")

    def assert_focused(self, node):
        self.program.wait_for_focus(node)

    def pressed_controls(self):
        import pyatspi
        return [f"{n.getRoleName()} {n.name!r}" for n in ds.walk(self.program.window)
                if pyatspi.STATE_PRESSED in ds.states(n)]

    # --- the checks ------------------------------------------------------

    def test_width_and_length_give_the_areas(self):
        self.type_width()
        self.wait_results(["0", "0", "18", "1.5"])
        self.program.enter(self.length, "2")
        self.wait_results(["432", "3", "18", "1.5"])

    def test_typing_into_the_fresh_form_without_a_click(self):
        # The form starts with the focus in Width; a window manager gives a
        # new window the keyboard, and without one the test does.
        if OPTIONS.window_manager is None:
            self.program.focus_window()
        self.assert_focused(self.width)
        # A space moves on to the next part, but not once more after 11,
        # which fills the inches and moves the cursor on by itself:
        # 5' 6 1/2" by 0' 11 1/4".
        ds.type_keys("5 6 1/2")
        ds.key("Tab")
        self.assert_focused(self.length)
        ds.type_keys("0 11 1/4")
        ds.key("Tab")
        area = "748.125"  # 66.5 in. by 11.25 in.
        ds.wait_for(lambda: self.program.results()[0] == area and
                    self.program.results()[2] == "66.5",
                    lambda: f"the area {area} and the width 66.5 (shown: "
                    f"{self.program.results()}, Width {ds.text_of(self.width)!r}, "
                    f"Length {ds.text_of(self.length)!r})")
        self.wait_description(self.width, "5 feet 6 1/2 inches")
        self.wait_description(self.length, "11 1/4 inches")

    def test_a_refused_entry_gives_one_box_and_the_focus_back(self):
        self.refuse_width()
        ds.key("Tab")
        _, texts = self.wait_one_box()
        self.assertIn(REFUSAL, texts)
        self.dismiss_box()
        self.assert_focused(self.width)
        # The next key reaches the field: 03 inches is taken in.
        ds.key("Home", *["Right"] * 7, "0")
        self.program.wait_for_text(self.width, lambda t: t[7:9] == "03", "inches 03")
        self.wait_results(["0", "0", "3", "0.25"])

    def test_a_click_interrupted_by_the_box_leaves_nothing_pressed(self):
        for name, role in (("Nearest 32 nd", "radio button"), ("Close", "push button")):
            with self.subTest(control=name):
                self.refuse_width()
                ds.click(self.program.get(role, name))
                _, texts = self.wait_one_box()
                self.assertIn(REFUSAL, texts)
                self.dismiss_box()
                # Away from the control and one more click elsewhere.
                ds.click(self.program.get("label", "Length"))
                ds.pump(0.5)
                ds.wait_for(lambda: not self.pressed_controls(),
                            lambda: f"nothing pressed (pressed: {self.pressed_controls()})")
                self.assertIsNone(self.program.process.poll(), "the click closed the program")
                # Mend the entry for the next round.
                self.program.enter(self.width, "0 1")
                self.wait_description(self.width, "1 inch")

    def right_click_through_the_modes(self):
        """Right clicks Width three times: the texts shown, one per mode."""
        shown = []
        for ending in ("IN", "FT", "0/ 0"):
            before = ds.text_of(self.width)
            ds.click(self.width, button=3)
            shown.append(self.program.wait_for_text(
                self.width, lambda t: t != before and t.endswith(ending),
                f"the next mode after {before!r}"))
        return shown

    def test_a_right_click_cycles_the_modes(self):
        self.type_width()
        self.wait_results(["0", "0", "18", "1.5"])
        # Quick clicks too: the second of two is a double click to Qt.
        self.assertEqual(self.right_click_through_the_modes(),
                         ["18     .       IN", "1      .5      FT", "   1 -  6  0/ 0"])

    def test_the_first_right_click_works_in_a_window_without_the_focus(self):
        # Nothing has been clicked yet; without a window manager nothing has
        # activated the window either.
        ds.click(self.length, button=3)
        self.program.wait_for_text(self.length, lambda t: t == "0      .       IN",
                                   "Length in decimal inches")

    def test_the_caret_hides_no_leading_minus(self):
        # -6 1/2 in.
        self.program.enter(self.width, "-0 6 1/2")
        self.wait_results(["0", "0", "-6.5", "-0.541666666666667"])
        ds.click(self.width, button=3)
        text = self.program.wait_for_text(self.width, lambda t: t.endswith("IN"), "mode 1")
        self.assertEqual(text, "-6     .5      IN")
        # In front of the first blank, not on the sign.
        self.assertEqual(self.width.queryText().caretOffset, 2)

    def open_menu(self, open_keys):
        """Opens the field's menu: its items as (name, checked), and a way
        to know which item has the focus."""
        import pyatspi
        focused = []

        def listener(event):
            if event.detail1 == 1 and event.source.getRoleName() in MENU_ITEM_ROLES:
                focused.append(event.source)

        # A popup menu is no window of the application on the bus; a screen
        # reader learns of it when an item of it takes the focus.
        pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener,
                        "object:state-changed:focused")
        shown = self.program.windows_shown()
        self.windows_without_menu = shown
        ds.key(*open_keys)
        ds.wait_for(lambda: self.program.windows_shown() > shown, "the menu to show")
        ds.key("Down")
        ds.wait_for(lambda: focused, "an item of the menu to take the focus")
        menu = focused[-1].parent
        items = [(n.name, pyatspi.STATE_CHECKED in ds.states(n))
                 for n in (menu.getChildAtIndex(i) for i in range(menu.childCount))
                 if n.getRoleName() in MENU_ITEM_ROLES]
        return items, focused

    def choose_from_menu(self, open_keys, item):
        items, focused = self.open_menu(open_keys)
        for _ in range(len(items)):
            if focused[-1].name == item:
                break
            count = len(focused)
            ds.key("Down")
            ds.wait_for(lambda: len(focused) > count, "the next item")
        self.assertEqual(focused[-1].name, item)
        ds.key("Return")
        self.wait_menu_closed()

    def menu_items(self, open_keys):
        items, _ = self.open_menu(open_keys)
        ds.key("Escape")
        self.wait_menu_closed()
        return items

    def wait_menu_closed(self):
        ds.wait_for(lambda: self.program.windows_shown() <= self.windows_without_menu,
                    "the menu to close")

    def test_shift_f10_and_the_menu_key_reach_the_same_modes(self):
        self.type_width()
        self.wait_results(["0", "0", "18", "1.5"])
        by_mouse = self.right_click_through_the_modes()
        names = [name for name, _ in self.menu_items(["shift+F10"])]
        for wanted in ("Feet - Inch", "Decimal Inch", "Decimal Ft", "Undo", "Redo", "Cut",
                       "Copy", "Paste", "Select All"):
            self.assertIn(wanted, names)
        for open_keys, item, expected in (
                (["shift+F10"], "Decimal Inch", by_mouse[0]),
                (["Menu"], "Decimal Ft", by_mouse[1]),
                (["shift+F10"], "Feet - Inch", by_mouse[2])):
            with self.subTest(keys=open_keys, mode=item):
                self.choose_from_menu(open_keys, item)
                self.program.wait_for_text(self.width, lambda t: t == expected,
                                           f"{item}: {expected}")
                checked = [name for name, on in self.menu_items(open_keys) if on]
                self.assertEqual(checked, [item])

    def test_names_words_titles_and_change_events_reach_the_bus(self):
        self.assertIsNotNone(self.program.find("text", "Width"))
        self.assertIsNotNone(self.program.find("text", "Length"))
        self.assertEqual(self.width.description, "0 inches")
        for title, items in (("Mode", ["Feet - Inch", "Decimal Inch", "Decimal Ft"]),
                             ("Round To", ["Nearest 16 th", "Nearest 32 nd"])):
            group = self.program.get("panel", title)
            self.assertEqual([n.name for n in ds.find_all(group, "radio button")], items)
        told = self.listen_to_descriptions()
        self.type_width()
        ds.wait_for(lambda: ("Width", "1 foot 6 inches") in told,
                    f"the change told to a listener (told: {told})")
        # The words follow the mode.
        for words in ("18 inches", "1.5 feet", "1 foot 6 inches"):
            ds.click(self.width, button=3)
            self.wait_description(self.width, words)

    def listen_to_descriptions(self):
        """The (name, description) of each description change told on the bus."""
        import pyatspi
        told = []

        def listener(event):
            # Qt's event names the node, not the new text: read as it comes.
            told.append((event.source.name, event.source.description))

        pyatspi.Registry.registerEventListener(
            listener, "object:property-change:accessible-description")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener,
                        "object:property-change:accessible-description")
        return told

    def test_the_calculator_takes_a_sum_into_the_field(self):
        told = self.listen_to_descriptions()
        before = ds.text_of(self.width)
        self.program.click_into(self.width)
        ds.type_keys("=")
        entry = ds.wait_for(lambda: self.program.find("text", "Calculator for Width"),
                            "the calculator entry over Width")
        self.assert_focused(entry)
        name = entry.name
        # One key at a time: the echo each key leaves, read once the entry
        # shows the key, and each change of it told once, as it is made.
        # Read as it comes, a second event for one change would tell the
        # same echo again.
        ds.pump(0.3)
        told_before = len(told)
        echoes = [entry.description]
        typed = ""
        for c in "1' + 6\"":
            typed += c
            ds.type_keys(c)
            self.program.wait_for_text(entry, lambda t: t == typed, f"{typed!r} in the entry")
            # The events the key caused came before the text, in the
            # program's order; they are taken before the echo is read.
            ds.pump(0.1)
            if entry.description != echoes[-1]:
                echoes.append(entry.description)
        echo = "= 1' 6\"  (457.2 mm)"
        self.wait_description(entry, echo)
        ds.pump(0.5)
        self.assertEqual([words for source, words in told[told_before:] if source == name],
                         echoes[1:],
                         "one description change told for each change of the echo")
        ds.wait_for(lambda: ("Calculator for Width", echo) in told,
                    f"the echo told to a listener (told: {told})")
        # Nothing goes in before Return.
        self.assertEqual(ds.text_of(self.width), before)
        self.assertEqual(self.width.description, "0 inches")
        ds.key("Return")
        self.wait_results(["0", "0", "18", "1.5"])
        self.program.wait_for_text(self.width, lambda t: t == "   1 -  6  0/ 0", "1 ft 6 in")
        self.wait_description(self.width, "1 foot 6 inches")
        self.assert_focused(self.width)
        ds.wait_for(lambda: self.program.find("text", "Calculator for Width") is None,
                    "the calculator entry to close")

    def test_results_are_shown_whole(self):
        # -0 ft 1 in, then 0 ft 0 1/16 in.
        for typed, dec_ft in (("-0 1", "-0.0833333333333333"),
                              ("0 0 1/16", "0.00520833333333333")):
            self.program.enter(self.width, typed)
            self.check_results_inside(dec_ft)

    def check_results_inside(self, dec_ft):
        ds.wait_for(lambda: self.program.results()[3] == dec_ft,
                    f"Width Dec Ft. {dec_ft} (shown: {self.program.results()})")
        frame, labels = self.program.result_labels()
        outer = ds.extents(frame)
        window = ds.extents(self.program.window)
        for label in labels:
            inner = ds.extents(label)
            self.assertGreater(inner.width, 0)
            self.assertLessEqual(inner.x + inner.width, outer.x + outer.width,
                                 f"{label.name!r} runs under the Results frame")
        self.assertLessEqual(outer.x + outer.width, window.x + window.width,
                             "the Results frame runs off the window")

    def test_close_ends_the_program_with_exit_code_zero(self):
        ds.click(self.program.get("push button", "Close"))
        self.assertEqual(self.program.process.wait(ds.DEADLINE), 0)


class CommandLineTest(DesktopTest):
    """Qt's own options do not reach the program: with them the form looks
    exactly as without (-reverse would mirror it, the style sheet would
    enlarge every text)."""

    def setUp(self):
        sheet = os.path.join(os.environ["XDG_RUNTIME_DIR"], "large.qss")
        with open(sheet, "w") as f:
            f.write("* { font-size: 30px; }\n")
        self.arguments = ("-reverse", "-stylesheet", sheet)
        super().setUp()

    def layout_of(self, program):
        origin = ds.extents(program.window)
        return [(n.getRoleName(), n.name, b.x - origin.x, b.y - origin.y, b.width, b.height)
                for n, b in ((n, ds.extents(n)) for n in ds.walk(program.window))]

    def test_qt_options_are_not_taken(self):
        with_options = self.layout_of(self.program)
        self.program.stop()
        plain = ds.Program(OPTIONS.program, DESKTOP)
        self.addCleanup(plain.stop)
        self.assertEqual(with_options, self.layout_of(plain))


# Only the one check for the command line; the rest runs once.
for _name in [n for n in dir(DesktopTest) if n.startswith("test_")]:
    setattr(CommandLineTest, _name, None)


def main():
    global OPTIONS
    OPTIONS = ds.parse_options()
    ds.ensure_session_bus()
    ds.check_tools(OPTIONS.window_manager)
    if not os.access(OPTIONS.program, os.X_OK):
        ds.fail_setup(f"the program {OPTIONS.program} is not built", hint=False)
    unittest.main(argv=[sys.argv[0], "-v"] + OPTIONS.unittest_args)


if __name__ == "__main__":
    main()
