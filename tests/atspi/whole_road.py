#!/usr/bin/python3
"""Drives the real program from outside through the accessibility bus, as a screen reader does.

    whole_road.py PROGRAM

Starts a private X server, a private D-Bus session and its accessibility bus, then the
program, and walks one whole check: a species of 1980 from the title screen to the Correct
verdict and Exit. Buttons are pressed with their Press action, options and ticks with Toggle,
the year is set through the text box's editable-text interface, and each screen is known by
its window title as it comes. On the way the year is refused twice, and after each message
the year screen must be the active window again with the focus in its box, activated once;
the note that selecting Family brings up is told as the option's description and the change
is announced; and a screen left by Back with the focus on Back starts at its first answer
when it comes again. Every process started here is ended by its id, on success, failure or
timeout.
"""
import os
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from session import Failure, Session as PrivateSession  # noqa: E402

TIMEOUT = 150  # seconds for the whole road
WAIT = 10  # seconds for one screen or state to appear


class Session(PrivateSession):
    """The private display, session bus, accessibility bus and the program, each in a
    process group of its own so that whatever it starts in turn ends with it."""

    def __init__(self):
        super().__init__("brelin-atspi-")

    def start(self):
        home = self.folder("home")
        run = self.folder("run")
        display = self.start_display(WAIT)
        env = self.desktop_env(display, leave_out=("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"),
                               HOME=home, XDG_RUNTIME_DIR=run,
                               XDG_CONFIG_HOME=os.path.join(home, ".config"),
                               XDG_CACHE_HOME=os.path.join(home, ".cache"),
                               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("dbus-daemon gave no address")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The launcher starts the accessibility bus; the registry is started on it on demand.
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        self.env = env

    def run_program(self, program):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.log = open(os.path.join(self.tmp, "program.log"), "wb")
        return self.spawn([program], env, stdout=self.log, stderr=subprocess.STDOUT)

    def program_log(self):
        try:
            with open(os.path.join(self.tmp, "program.log"), "rb") as f:
                return f.read().decode("utf-8", "replace")[-3000:]
        except OSError:
            return ""



def on_alarm(signum, frame):
    raise Failure("the road took longer than %d seconds" % TIMEOUT)


def on_term(signum, frame):
    raise Failure("stopped by signal %d" % signum)


class Road:
    def __init__(self, session, program):
        import pyatspi  # only now: it connects to the session bus in the environment
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.session = session
        self.program = program
        self.step = "start-up"
        # Listening as a screen reader does: the program then sends these events, and the
        # time it takes is part of what is tested. The last few are told on a failure.
        self.heard = []
        self.events = []  # (type, source role, source name), all of them, for counting
        for kind in ("window:activate", "window:deactivate", "focus:", "object:state-changed:focused",
                     "object:state-changed:active", "object:state-changed:checked",
                     "object:text-changed", "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        try:
            source = "%s %r" % (event.source.getRoleName(), event.source.name)
        except Exception:
            source = "(gone)"
        self.heard.append("%s %d %s" % (event.type, event.detail1, source))
        del self.heard[:-25]
        try:
            self.events.append((str(event.type), event.source.getRoleName(), event.source.name))
        except Exception:
            self.events.append((str(event.type), None, None))

    # --- looking -------------------------------------------------------------------------

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for a in desktop:
            if a is not None and a.name == "Brelin":
                return a
        return None

    def states(self, acc):
        return acc.getState()

    def showing(self, acc):
        return acc.getState().contains(self.pyatspi.STATE_SHOWING)

    def windows(self):
        app = self.app()
        if app is None:
            return []
        app.clearCache()
        return [w for w in app if w is not None and self.showing(w)]

    def describe(self):
        return ", ".join("%s %r%s" % (w.getRoleName(), w.name,
                                      " (active)" if w.getState().contains(self.pyatspi.STATE_ACTIVE) else "")
                         for w in self.windows()) or "none"

    def until(self, what, test, seconds=WAIT):
        deadline = time.time() + seconds
        while True:
            self.pump()
            try:
                found = test()
            except Exception:  # an object that went away while it was read
                found = None
            if found:
                return found
            if time.time() > deadline:
                raise Failure("%s: %s did not come; showing windows: %s; the last events heard:\n  %s"
                              % (self.step, what, self.describe(), "\n  ".join(self.heard)))
            time.sleep(0.05)

    def window(self, title):
        """Waits for the screen whose window title is given, showing and alone in front."""
        self.step = title.strip()
        def test():
            shown = self.windows()
            match = [w for w in shown if w.name == title]
            return match[0] if match and len(shown) == 1 else None
        return self.until("window %r alone" % title, test)

    def find(self, root, role, name=None):
        def walk(acc):
            if acc is None:
                return None
            if acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
            for child in acc:
                hit = walk(child)
                if hit is not None:
                    return hit
            return None
        root.clearCache()
        hit = walk(root)
        if hit is None:
            raise Failure("%s: no %s named %r" % (self.step, role, name))
        return hit

    def has(self, acc, state):
        acc.clearCache()
        return acc.getState().contains(state)

    # --- acting --------------------------------------------------------------------------

    def act(self, acc, action):
        a = acc.queryAction()
        names = [a.getName(i) for i in range(a.nActions)]
        if action not in names:
            raise Failure("%s: %s %r offers %s, not %s" % (self.step, acc.getRoleName(), acc.name, names, action))
        a.doAction(names.index(action))

    def press(self, window, caption):
        self.act(self.find(window, "push button", caption), "Press")

    def toggle(self, window, role, caption, checked):
        box = self.find(window, role, caption)
        self.act(box, "Toggle")
        self.until("%r %s" % (caption, "checked" if checked else "not checked"),
                   lambda: self.has(box, self.pyatspi.STATE_CHECKED) == checked)

    def year_box(self, window):
        return self.find(window, "text")

    def text_of(self, acc):
        t = acc.queryText()
        return t.getText(0, t.characterCount)

    def heard_since(self, mark, kind, role, name):
        return sum(1 for e in self.events[mark:] if e[0].startswith(kind) and e[1] == role and e[2] == name)

    def year_screen_active_again(self, mark):
        """After a message: the year screen is in front and active, its box empty and focused,
        and stays so; it was activated once since the message was answered (events from
        mark on)."""
        window = self.window("frmPubTime")
        box = self.year_box(window)
        ready = lambda: (self.has(window, self.pyatspi.STATE_ACTIVE) and self.has(box, self.pyatspi.STATE_FOCUSED))
        self.until("frmPubTime active with the focus in its box", ready)
        # A deactivation that follows the activation would leave a screen reader silent.
        settle = time.time() + 1.0
        while time.time() < settle:
            self.pump()
            time.sleep(0.05)
        if not ready():
            raise Failure("frmPubTime: active and focused at first, but not a second later; showing windows: %s; "
                          "the last events heard:\n  %s" % (self.describe(), "\n  ".join(self.heard)))
        if self.text_of(box) != "":
            raise Failure("frmPubTime: the box holds %r after a refused year" % self.text_of(box))
        # A screen reader announces each activation: the screen must be heard once.
        activations = self.heard_since(mark, "window:activate", "dialog", "frmPubTime")
        if activations != 1:
            raise Failure("frmPubTime: activated %d times after the message; the last events heard:\n  %s"
                          % (activations, "\n  ".join(self.heard)))
        return window, box

    def message(self, text):
        self.step = "message"
        alert = self.until("the message %r" % text,
                           lambda: next((w for w in self.windows() if w.getRoleName() == "alert"), None))
        if alert.name != "Brelin":
            raise Failure("message: the box is titled %r" % alert.name)
        self.find(alert, "label", text)
        return alert

    def copy_hint(self, verdict):
        """A verdict tells a screen reader on arrival how to copy the record of the check, once:
        in the window's description, which is heard with the window, and not again in the
        description of the control that has the focus."""
        told = lambda acc: acc.description
        hint = lambda text: "the record of this check" in text and "Ctrl+C" in text
        verdict.clearCache()
        if not hint(told(verdict)):
            raise Failure("%s: the verdict's description is %r, not how to copy the record"
                          % (self.step, told(verdict)))

        def focused(acc):
            if acc is None:
                return None
            if acc.getState().contains(self.pyatspi.STATE_FOCUSED):
                return acc
            for child in acc:
                hit = focused(child)
                if hit is not None:
                    return hit
            return None
        start = self.until("the focus on the verdict", lambda: focused(verdict))
        if hint(told(start)):
            raise Failure("%s: %s %r tells how to copy the record a second time"
                          % (self.step, start.getRoleName(), start.name))

    # --- the road ------------------------------------------------------------------------

    def walk(self):
        p = self.pyatspi
        w = self.window("Brelin Version 6")
        self.press(w, "Next")

        # Selecting Family shows the note, any other option hides it again.
        w = self.window("frmRank")
        note = "Note: the Natural Order of early Authors is taken to mean Family"
        mark = len(self.events)
        self.toggle(w, "radio button", "Family", True)
        self.until("the note about the Natural Order", lambda: self.showing(self.find(w, "label", note)))
        family = self.find(w, "radio button", "Family")
        self.until("the note told as the description of Family",
                   lambda: (family.clearCache() or True) and note in family.description)
        self.until("the change of Family's description announced",
                   lambda: self.heard_since(mark, "object:property-change:accessible-description",
                                            "radio button", "Family") > 0)
        self.toggle(w, "radio button", "Species", True)
        self.until("the note hidden", lambda: not self.showing(self.find(w, "label", note)))
        self.press(w, "Next")

        # The year set as a whole through the accessibility interface; refused; OK pressed.
        w = self.window("frmPubTime")
        box = self.year_box(w)
        box.queryEditableText().setTextContents("1700")
        self.press(w, "Next")
        alert = self.message("Names before 1753 are inadmissable")
        mark = len(self.events)
        self.press(alert, "OK")
        w, box = self.year_screen_active_again(mark)

        # Refused again, the message closed from the keyboard.
        box.queryEditableText().setTextContents("20000")
        self.press(w, "Next")
        alert = self.message("Date in future!")
        ok = self.find(alert, "push button", "OK")
        self.until("the message active with the focus on OK",
                   lambda: self.has(alert, p.STATE_ACTIVE) and self.has(ok, p.STATE_FOCUSED))
        mark = len(self.events)
        p.Registry.generateKeyboardEvent(0xff0d, None, p.KEY_SYM)  # Return
        w, box = self.year_screen_active_again(mark)

        # A good year made by an insertion and a deletion.
        edit = box.queryEditableText()
        edit.insertText(0, "19880", 5)
        edit.deleteText(2, 3)
        self.until("the box reading 1980", lambda: self.text_of(box) == "1980")
        # A screen reader asks for the word at the caret, also at the very end of the text.
        try:
            word = box.queryText().getTextAtOffset(4, p.TEXT_BOUNDARY_WORD_START)
        except Exception as error:
            raise Failure("frmPubTime: no answer for the word at the end of \"1980\": %s" % error)
        if word[0] not in ("", "1980"):
            raise Failure("frmPubTime: the word at the end of \"1980\" is %r" % (word,))
        self.press(w, "Next")

        w = self.window("frmConserve")
        if not self.has(self.find(w, "radio button", "Neither?"), p.STATE_CHECKED):
            raise Failure("frmConserve: \"Neither?\" is not selected at its first showing")
        self.press(w, "Next")

        self.press(self.window("frmNameOfSp"), "Next")

        # Back with the focus on it; shown again, the screen starts at its first answer.
        w = self.window("frmValidPartner")
        back = self.find(w, "push button", "Back")
        back.queryComponent().grabFocus()
        self.until("the focus on Back", lambda: self.has(back, p.STATE_FOCUSED))
        self.act(back, "Press")
        self.press(self.window("frmNameOfSp"), "Next")
        w = self.window("frmValidPartner")
        yes = self.find(w, "push button", "Yes")
        self.until("frmValidPartner shown again with the focus on Yes",
                   lambda: self.has(w, p.STATE_ACTIVE) and self.has(yes, p.STATE_FOCUSED))
        self.press(w, "Yes")

        # A tick taken away fails the name; Back asks again; the tick given back passes it.
        w = self.window("frmPub")
        distributed = ("Distributed to the public (by sale exchange or gift), or at least through "
                       "generally accessible botanical libraries?")
        electronic = ("Published electronically in PDF format in an online publication with an ISSN or "
                      "ISBN number, and considered to be the final version?")
        if self.has(self.find(w, "check box", electronic), p.STATE_ENABLED):
            raise Failure("frmPub: the electronic-publication box is available for a name of 1980")
        self.toggle(w, "check box", distributed, False)
        self.press(w, "Next")
        w = self.window("frmInvalid ")
        self.copy_hint(w)
        reference = self.text_of(self.find(w, "text", "See Article"))
        if reference != "29, 30, 31":
            raise Failure("frmInvalid: the reference reads %r" % reference)
        self.press(w, "Back")
        w = self.window("frmPub")
        self.toggle(w, "check box", distributed, True)
        self.press(w, "Next")

        self.press(self.window("frmAuthAccept"), "Yes")
        w = self.window("frmKindOfName")
        self.toggle(w, "radio button", "An original name?", True)
        self.press(w, "Next")
        self.press(self.window("frmDesc"), "Next")
        self.press(self.window("frmTypeRequired"), "Yes")

        # "Separately?" brings up a box that must be ticked for the name to pass.
        w = self.window("frmDescrPiecemeal")
        completed = "and completed by a full and direct reference to all the parts."
        self.toggle(w, "radio button", "Separately?", True)
        self.until("the completion box", lambda: self.showing(self.find(w, "check box", completed)))
        self.toggle(w, "check box", completed, True)
        self.press(w, "Next")

        self.press(self.window("frmSuperfl"), "No")
        self.press(self.window("frmHomoName"), "No")
        self.press(self.window("frmCombLegit"), "Yes")
        self.press(self.window("frmKnownTaxon"), "Yes")
        self.press(self.window("frmPriority"), "Yes")
        w = self.window("frmCorrect")
        self.find(w, "label", "THE NAME IS CORRECT")
        self.copy_hint(w)
        self.press(w, "Exit")

        self.step = "Exit"
        try:
            code = self.program.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("Exit: the program is still running")
        if code != 0:
            raise Failure("Exit: the program ended with status %d" % code)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Session()
    signal.signal(signal.SIGALRM, on_alarm)
    signal.signal(signal.SIGTERM, on_term)
    signal.alarm(TIMEOUT)
    road = None
    try:
        session.start()
        program = session.run_program(sys.argv[1])
        os.environ.update(session.env)
        road = Road(session, program)
        road.walk()
        print("the whole road through the accessibility bus: passed")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure)
        log = session.program_log()
        if log:
            print("--- the program's output:\n" + log)
        return 1
    finally:
        signal.alarm(0)
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
