"""A private desktop for end-to-end tests of the real program.

An X server (Xvfb), optionally a window manager, a session bus with the
accessibility bus behind it, and the program itself; input is real X input
sent with xdotool, and what the program shows is read over the accessibility
bus the way a screen reader reads it.
"""

import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

# The session bus this module started; set for the process it re-executes.
_BUS_MARK = "LENGTHEDIT_DESKTOP_BUS"

REQUIRED_TOOLS = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "dbus-run-session": "dbus-bin",
}


# How long any one wait may take. Each wait ends as soon as what it waits
# for is there, so this costs nothing on a quiet machine; on one loaded by
# a whole test suite, starting a server or a program can take many seconds.
DEADLINE = 60

# How long the accessibility library waits for one answer from a program,
# in milliseconds, and for a program that is starting. Its defaults (under
# a second for an answer) are for a screen reader that must not hang; a
# test would rather wait for a busy program than fail.
BUS_CALL_TIMEOUT = 30000
BUS_STARTUP_TIMEOUT = 60000


class DesktopError(RuntimeError):
    """The desktop could not be set up: the test fails with this message."""


def fail_setup(message, hint=True):
    print("desktop test: " + message, file=sys.stderr)
    if hint:
        print("desktop test: scripts/install-deps installs what these tests need",
              file=sys.stderr)
    sys.exit(1)


def ensure_session_bus():
    """Re-runs this process inside a session bus of its own, once."""
    if os.environ.get(_BUS_MARK) == "1":
        return
    if shutil.which("dbus-run-session") is None:
        fail_setup("dbus-run-session is missing (Debian package dbus-bin)")
    environment = dict(os.environ)
    environment[_BUS_MARK] = "1"
    # A private runtime folder: the accessibility bus puts its socket there,
    # and nothing of the user's own desktop session is reached.
    runtime = tempfile.mkdtemp(prefix="lengthedit-desktop-")
    os.chmod(runtime, 0o700)
    environment["XDG_RUNTIME_DIR"] = runtime
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
        environment.pop(name, None)
    # pyatspi still calls the accessibility library by names it deprecates.
    command = ["dbus-run-session", "--", sys.executable, "-W", "ignore::DeprecationWarning"]
    command += sys.argv
    try:
        result = subprocess.run(command, env=environment)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(result.returncode if result.returncode >= 0 else 1)


def program_environment():
    """The environment of a program under test on the private desktop: on
    the X server, its texts written with a point whatever the locale the
    suite runs under."""
    environment = dict(os.environ)
    environment["QT_QPA_PLATFORM"] = "xcb"
    if "ASAN_OPTIONS" in environment:
        # libxkbcommon-x11 reads the keymap's names with strndup over the
        # end of xcb's reply; a strict check of that system library would
        # stop the program before it ever shows.
        environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
    environment["LC_ALL"] = "C.UTF-8"
    return environment


def stop_process(process):
    """Ends a program under test: asked first, killed when it does not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def parse_options():
    """The command line of a desktop test: the program, the window manager
    to run (none when left out) and what goes on to unittest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--window-manager", default=None)
    parser.add_argument("unittest_args", nargs="*")
    return parser.parse_args()


def check_tools(window_manager):
    tools = dict(REQUIRED_TOOLS)
    if window_manager:
        tools[window_manager] = window_manager
    missing = [f"{tool} (Debian package {package})" for tool, package in tools.items()
               if shutil.which(tool) is None]
    if missing:
        fail_setup("missing " + ", ".join(missing))
    try:
        import pyatspi  # noqa: F401
    except ImportError as error:
        fail_setup(f"cannot read the accessibility bus: {error} (Debian package "
                   f"python3-pyatspi, for {sys.executable})")


def wait_for(condition, what, timeout=DEADLINE):
    """Polls `condition` until it gives a true value, which it returns.

    `what` names it in the message of a timeout: a text, or a function
    that writes it then, to tell what was there at the end.

    A question to the bus that fails (a program too busy to answer in
    time, a node that went away while it was read) counts as not yet; if
    the deadline passes, the last such failure is told with the timeout.
    """
    from gi.repository import GLib
    deadline = time.monotonic() + timeout
    failure = None
    while True:
        try:
            value = condition()
        except GLib.Error as error:
            value, failure = None, error
        if value:
            return value
        if time.monotonic() > deadline:
            if callable(what):
                what = what()
            told = f" (last failure: {failure})" if failure is not None else ""
            raise AssertionError(f"timed out after {timeout} s waiting for {what}{told}")
        pump(0.05)


def pump(seconds):
    """Lets the accessibility library deliver its events while waiting."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.01)


class XServer:
    """Xvfb with a window manager or none, for the life of the test run."""

    def __init__(self, window_manager):
        self.window_manager = window_manager
        self.processes = []
        self.log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        # -noreset: a server left without clients resets and turns the next
        # connection away.
        try:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", "1024x768x24"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self.log)
        finally:
            os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        deadline = time.monotonic() + DEADLINE
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    break
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        finally:
            os.close(read_end)
        if not number.strip().isdigit():
            self._fail("the X server (Xvfb) did not start",
                       "no display number" if xvfb.poll() is not None
                       else f"no display number after {DEADLINE} s")
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        self._wait_for_clients()
        if window_manager:
            self._start_window_manager(window_manager)

    def _fail(self, what, otherwise):
        self.stop()
        self.log.seek(0)
        error = self.log.read()[-2000:].decode(errors="replace").strip()
        raise DesktopError(f"{what}: {error or otherwise}")

    def _wait_for_clients(self):
        """Until a client of the server is answered, as the program will be."""
        deadline = time.monotonic() + DEADLINE
        while True:
            probe = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                   text=True)
            if probe.returncode == 0:
                return
            if self.processes[0].poll() is not None:
                self._fail("the X server (Xvfb) ended", probe.stderr.strip())
            if time.monotonic() > deadline:
                self._fail(f"the X server (Xvfb) took no client within {DEADLINE} s",
                           probe.stderr.strip())
            time.sleep(0.1)

    def _start_window_manager(self, name):
        ready = os.path.join(os.environ["XDG_RUNTIME_DIR"], "wm-ready")
        # openbox runs its start-up command once it manages the screen.
        manager = subprocess.Popen([name, "--sm-disable", "--startup", f"touch {ready}"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(manager)
        deadline = time.monotonic() + DEADLINE
        while not os.path.exists(ready):
            if manager.poll() is not None:
                self.stop()
                raise DesktopError(f"the window manager {name} did not start (it ended "
                                   f"with exit code {manager.returncode})")
            if time.monotonic() > deadline:
                self.stop()
                raise DesktopError(f"the window manager {name} did not start within "
                                   f"{DEADLINE} s")
            time.sleep(0.05)

    def stop(self):
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []


def connect_accessibility_bus():
    """The desktop of the accessibility registry, started before any program."""
    from gi.repository import Gio, GLib
    # Asked first: the accessibility library ends the process without a
    # word of ours when it cannot reach the bus. The bus is started on this
    # first call; a busy machine may take longer than one call waits.
    deadline = time.monotonic() + DEADLINE
    while True:
        try:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                              BUS_CALL_TIMEOUT, None)
            break
        except GLib.Error as error:
            # Unknown to the session bus: not installed, no use waiting.
            unknown = Gio.DBusError.get_remote_error(error) == \
                "org.freedesktop.DBus.Error.ServiceUnknown"
            if unknown or time.monotonic() > deadline:
                raise DesktopError("the accessibility bus did not start (Debian package "
                                   f"at-spi2-core): {error.message}")
            time.sleep(0.2)
    import pyatspi
    pyatspi.setTimeout(BUS_CALL_TIMEOUT, BUS_STARTUP_TIMEOUT)
    # The registry too is started by the first question to it.
    last = None
    while True:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            if desktop.name == "main":
                return desktop
        except GLib.Error as error:
            last = error
        if time.monotonic() > deadline:
            raise DesktopError("the accessibility registry does not answer" +
                               (f": {last.message}" if last is not None else ""))
        time.sleep(0.2)


# --- real X input ---------------------------------------------------------

def xdotool(*arguments):
    subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True)


KEY_NAMES = {"-": "minus", " ": "space", ".": "period", "/": "slash", "+": "plus",
             "=": "equal", "'": "apostrophe", '"': "quotedbl"}


def key(*names):
    # Plain `xdotool key`, not --window: the server delivers that as real
    # input, press and release alike.
    xdotool("key", "--delay", "40", *names)


def type_keys(text):
    key(*[KEY_NAMES.get(c, c) for c in text])


def center(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node, button=1, at=None):
    x, y = center(node)
    if at is not None:
        box = extents(node)
        x = box.x + at
    # The server takes XTEST input in order: the pointer is there before the
    # click. (--sync would wait for a move even when there is none to make.)
    xdotool("mousemove", x, y, "click", button)


def extents(node):
    import pyatspi
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


# --- reading the bus ------------------------------------------------------

def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_all(root, role=None, name=None):
    return [n for n in walk(root)
            if (role is None or n.getRoleName() == role) and (name is None or n.name == name)]


def states(node):
    return set(node.getState().getStates())


def text_of(node):
    return node.queryText().getText(0, -1)


class Program:
    """The real program, started on the private desktop and found on the bus."""

    def __init__(self, path, desktop, arguments=()):
        import pyatspi
        self.desktop = desktop
        environment = program_environment()
        # Qt joins the accessibility bus only when told to, or when a screen
        # reader is already registered.
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        for hook in ("TESTLORVAN_SCREENSHOT", "TESTLORVAN_CLOSE_AFTER_START",
                     "TESTLORVAN_PRINT_FIRST_FRAME"):
            environment.pop(hook, None)
        self.process = subprocess.Popen([path] + list(arguments), env=environment)
        self.application = wait_for(self._find_application,
                                    "the program on the accessibility bus")
        self.window = wait_for(lambda: self._showing_window(pyatspi),
                               "the program's window to show")
        wait_for(lambda: self.find("text", "Width") is not None, "the Width field")
        # Shown to Qt is not yet on the screen: the server maps the window
        # (a window manager first frames and places it), and Qt learns
        # where it ended up. Clicks go by the place read from the bus.
        self.x_window = wait_for(self._viewable_window, "the program's window to be mapped")
        self._wait_for_place()

    def _find_application(self):
        for index in range(self.desktop.childCount):
            application = self.desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        self._check_running()
        return None

    def _viewable_window(self):
        self._check_running()
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Test Lorvan Control$"],
                               capture_output=True, text=True)
        windows = found.stdout.split()
        return windows[0] if windows else None

    def _wait_for_place(self):
        """Until the window's place on the bus has held still for a while."""
        held = []

        def settled():
            box = extents(self.window)
            place = (box.x, box.y, box.width, box.height)
            now = time.monotonic()
            if not held or held[0] != place:
                held[:] = [place, now]
            return now - held[1] >= 0.3

        wait_for(settled, "the program's window to keep its place")

    def _check_running(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with exit code {self.process.returncode}")

    def _showing_window(self, pyatspi):
        for index in range(self.application.childCount):
            window = self.application.getChildAtIndex(index)
            if window is not None and window.name == "Test Lorvan Control" and \
                    pyatspi.STATE_SHOWING in states(window):
                return window
        return None

    def find(self, role, name):
        found = find_all(self.window, role, name)
        return found[0] if found else None

    def get(self, role, name):
        node = self.find(role, name)
        if node is None:
            raise AssertionError(f"no {role} named {name!r} on the bus")
        return node

    def field(self, name):
        return self.get("text", name)

    def results(self):
        """Area (In.), Area (Ft.), Width Dec Inch, Width Dec Ft., as shown."""
        frame = self.get("panel", "Results")
        labels = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
        # The frame holds its captions and results in the form's order.
        return [labels[i].name for i in (2, 3, 6, 7)]

    def result_labels(self):
        frame = self.get("panel", "Results")
        return frame, [frame.getChildAtIndex(i) for i in (2, 3, 6, 7)]

    def boxes(self):
        """The error boxes open now, each as (window, its texts)."""
        import pyatspi
        found = []
        for index in range(self.application.childCount):
            window = self.application.getChildAtIndex(index)
            if window is None or window.getRoleName() not in ("alert", "dialog"):
                continue
            if pyatspi.STATE_SHOWING not in states(window):
                continue
            found.append((window, [n.name for n in find_all(window, "label")]))
        return found

    def windows_shown(self):
        """How many windows of the program the X server shows now."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True)
        return len(found.stdout.split())

    def focus_window(self):
        """Gives the window the keyboard, as a window manager does with a
        new window; without one, nothing else would."""
        xdotool("windowfocus", "--sync", self.x_window)

    def wait_for_focus(self, node):
        import pyatspi
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(node), f"the focus in {node.name}")

    def click_into(self, field):
        """Clicks into the field and waits until it has the focus: a window
        manager gives the window the keyboard only once it has seen the
        click, and keys sent before that would go elsewhere."""
        click(field)
        self.wait_for_focus(field)

    def enter(self, field, text):
        """Clicks into the field, selects all of it and types `text`: one
        entry, read as a whole, whatever the field held before."""
        self.click_into(field)
        key("ctrl+a")
        type_keys(text)

    def wait_for_text(self, field, predicate, what):
        return wait_for(lambda: predicate(text_of(field)) and text_of(field), what)

    def stop(self):
        stop_process(self.process)
