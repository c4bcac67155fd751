"""A private desktop for driving the real program as a hand does.

A private X server (optionally with openbox), a private session bus with its accessibility
bus, and the program. Pointer and keys go in through xdotool, as from a user's hand; the
accessibility bus is used only to learn where a button is drawn, and xdotool tells which
windows are up. Every process started here is ended by its id.
"""
import os
import shutil
import signal
import sys
import subprocess
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_x import start_xvfb  # noqa: E402
from processes import Started, end_group  # noqa: E402

WAIT = 10  # seconds for one window or state to come


class Failure(Exception):
    pass


class Desk:
    def __init__(self, window_manager=False, screen="1280x1024x24"):
        self.tmp = tempfile.mkdtemp(prefix="brelin-hands-")
        self.processes = Started()
        self.window_manager = window_manager
        self.screen = screen
        self.program = None
        self.env = None

    # --- processes ---------------------------------------------------------------------

    def spawn(self, argv, env, **kw):
        return self.processes.spawn(argv, env, **kw)

    def end(self, p):
        end_group(p)

    def start(self):
        home = os.path.join(self.tmp, "home")
        run = os.path.join(self.tmp, "run")
        for d in (home, run):
            os.makedirs(d, mode=0o700)
        display = start_xvfb(lambda argv, fds: self.spawn(argv, None, pass_fds=fds), WAIT,
                             self.screen)
        if display is None:
            raise Failure("Xvfb gave no display number")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                            "QT_QPA_PLATFORM", "SESSION_MANAGER", "XDG_SESSION_TYPE")}
        env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=run,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        if self.window_manager:
            self.spawn(["openbox", "--sm-disable"], env)
            # openbox is up once it has set the desktop's properties.
            self.until("openbox", lambda: subprocess.run(
                ["xdotool", "get_desktop"], env=env, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL).returncode == 0)
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         env, stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("dbus-daemon gave no address")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        self.env = env
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = env["DISPLAY"]
        import pyatspi  # only now: it connects to the session bus in the environment
        self.pyatspi = pyatspi

    def run_program(self, program, **settings):
        if self.program is not None:
            self.end(self.program)
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
        self.log = os.path.join(self.tmp, "program.log")
        with open(self.log, "wb") as log:
            self.program = self.spawn([program], env, stdout=log, stderr=subprocess.STDOUT)

    def program_log(self):
        try:
            with open(self.log, "rb") as f:
                return f.read().decode("utf-8", "replace")[-2000:]
        except OSError:
            return ""

    def stop(self):
        self.processes.end_all()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- looking -----------------------------------------------------------------------

    def until(self, what, test, seconds=WAIT):
        deadline = time.time() + seconds
        while True:
            found = test()
            if found:
                return found
            if time.time() > deadline:
                raise Failure("%s did not come; windows up: %s" % (what, self.describe()))
            time.sleep(0.03)

    def xdo(self, *args):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        return r.stdout

    def windows(self):
        """The titles of the program's windows on the screen, in no order."""
        if self.program is None or self.program.poll() is not None:
            return []
        ids = self.xdo("search", "--onlyvisible", "--pid", self.program.pid, "--name", ".").split()
        titles = []
        for i in ids:
            name = self.xdo("getwindowname", i).strip()
            if name:
                titles.append(name)
        return sorted(titles)

    def window(self, title):
        """The id of the program's window of exactly that title that is up; fails when there
        is none. Without --all, xdotool takes a window that meets any one of its conditions:
        the first window of the process, whatever its title."""
        ids = self.xdo("search", "--all", "--onlyvisible", "--pid", self.program.pid, "--name",
                       "^%s$" % title).split()
        for i in ids:
            if self.xdo("getwindowname", i).strip() == title:
                return i
        raise Failure("no window %s is up; windows up: %s" % (title, self.describe()))

    def describe(self):
        if self.program is not None and self.program.poll() is not None:
            return "none: the program ended with status %d" % self.program.returncode
        return ", ".join(self.windows()) or "none"

    def alone(self, title, seconds=WAIT):
        """Waits until the window of that title is the program's only window up."""
        self.until(title, lambda: self.windows() == [title], seconds)

    def stays(self, titles, seconds=0.8):
        """The windows up stay exactly these for a while: nothing more happens on its own."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            now = self.windows()
            if now != sorted(titles):
                raise Failure("expected %s to stay up, got %s" % (sorted(titles), now))
            time.sleep(0.05)

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for a in desktop:
            if a is not None and a.name == "Brelin":
                return a
        return None

    def has_keyboard(self, title):
        """Whether the program's window of that title has the keyboard."""
        focused = self.xdo("getwindowfocus").strip()
        return bool(focused) and self.xdo("getwindowname", focused).strip() == title

    def accessibles(self, window_title):
        """Everything in the program's window of that title, as the accessibility bus tells
        it, in reading order; nothing while the program is not on the bus."""
        app = self.app()
        if app is None:
            return
        app.clearCache()
        for w in app:
            if w is None or w.name.strip() != window_title:
                continue
            stack = [w]
            while stack:
                acc = stack.pop()
                yield acc
                stack.extend(c for c in reversed(list(acc)) if c is not None)

    def text_of(self, window_title):
        """The text of the window's first text box, as the accessibility bus tells it; None
        when there is none."""
        for acc in self.accessibles(window_title):
            if acc.getRoleName() in ("text", "entry"):
                text = acc.queryText()
                return text.getText(0, text.characterCount)
        return None

    def button_centre(self, window_title, button_name):
        """Where on the screen the middle of the named button of that window is drawn."""
        def find():
            for acc in self.accessibles(window_title):
                if acc.getRoleName() == "push button" and acc.name == button_name:
                    e = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
                    if e.width > 0 and e.height > 0:
                        return (e.x + e.width // 2, e.y + e.height // 2)
            return None
        return self.until("button %r of %s" % (button_name, window_title), find)

    # --- acting ------------------------------------------------------------------------

    def focus(self, title):
        self.xdo("windowfocus", "--sync", self.window(title))

    def keys(self, *chain):
        """One xdotool chain, so that its keys and pauses keep their timing."""
        self.xdo(*chain)


def run_cases(cases, doc):
    """A test script's main: PROGRAM [--window-manager] [CASE ...], each case named (all
    when none is) run in turn on one private desktop, a failure not ending the others.
    Returns the exit status."""
    args = sys.argv[1:]
    if not args:
        print(doc)
        return 2
    program = args.pop(0)
    window_manager = "--window-manager" in args
    chosen = [a for a in args if not a.startswith("--")] or list(cases)

    def on_term(signum, frame):
        raise Failure("stopped by signal %d" % signum)

    signal.signal(signal.SIGTERM, on_term)
    desk = Desk(window_manager=window_manager)
    failed = []
    try:
        desk.start()
        for name in chosen:
            try:
                cases[name](desk, program)
                print("passed", name, flush=True)
            except Failure as f:
                failed.append(name)
                print("FAILED %s: %s" % (name, f), flush=True)
                log = desk.program_log().strip()
                if log:
                    print("  the program said:\n    " + log.replace("\n", "\n    "), flush=True)
    finally:
        desk.stop()
    print("%d passed, %d failed%s" % (len(chosen) - len(failed), len(failed),
                                      " (with openbox)" if window_manager else ""))
    return 1 if failed else 0
