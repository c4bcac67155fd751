#!/usr/bin/python3
"""The record of a check copied on a verdict outlives the program where a clipboard manager runs.

    clipboard_after_exit.py PROGRAM

Under X11 a copied text stays with the program that copied it, which hands it out when it is
pasted; at an orderly end a program hands it to the clipboard manager, if one runs, and the
manager serves it from then on. This starts a private X server, a minimal clipboard manager
(the freedesktop CLIPBOARD_MANAGER protocol, as the desktops' settings daemons speak it, and
nothing more: it keeps only what it is handed at an exit), and the real program, driven from
the keyboard to the Incorrect verdict of a rejected species, where Ctrl+C copies the record.
After Exit the record must still paste, as it was; and so after SIGTERM, SIGHUP or SIGINT,
with which a desktop or a terminal asks a program to end. The same road ended by SIGKILL instead of
Exit must leave nothing, which shows that it was the program's own orderly end that handed the
record over, not the manager copying it early. Every process started here is ended by its id.
"""
import os
import re
import signal
import subprocess
import sys
import time
import shutil

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from session import Failure, Session as PrivateSession  # noqa: E402

WAIT = 10  # seconds for one window or state to appear


def run_manager():
    """The clipboard manager: owns CLIPBOARD_MANAGER, and on SAVE_TARGETS fetches the
    clipboard's text from its owner, answers, and from then on serves that text itself."""
    from Xlib import X, Xatom, display
    from Xlib.protocol import event

    d = display.Display()
    window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    atom = d.intern_atom
    clipboard, manager, save = atom("CLIPBOARD"), atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS")
    targets, utf8, kept = atom("TARGETS"), atom("UTF8_STRING"), atom("BRELIN_TEST_KEPT")
    window.set_selection_owner(manager, X.CurrentTime)
    d.flush()
    if d.get_selection_owner(manager) != window:
        print("manager: could not own CLIPBOARD_MANAGER", flush=True)
        return 1
    print("ready", flush=True)
    text = None

    def answer(request, prop):
        request.requestor.send_event(event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=prop))
        d.flush()

    while True:
        e = d.next_event()
        if e.type != X.SelectionRequest:
            continue
        if e.selection == manager and e.target == save:
            window.convert_selection(clipboard, utf8, kept, X.CurrentTime)
            d.flush()
            while True:
                n = d.next_event()
                if n.type == X.SelectionNotify and n.requestor == window:
                    break
            if n.property != X.NONE:
                text = window.get_full_property(kept, X.AnyPropertyType).value
                window.set_selection_owner(clipboard, X.CurrentTime)
            answer(e, e.property if text is not None else X.NONE)
        elif e.selection == clipboard and text is not None and e.target == targets:
            e.requestor.change_property(e.property, Xatom.ATOM, 32, [targets, utf8])
            answer(e, e.property)
        elif e.selection == clipboard and text is not None and e.target == utf8:
            e.requestor.change_property(e.property, utf8, 8, text)
            answer(e, e.property)
        else:
            answer(e, X.NONE)


class Session(PrivateSession):
    def __init__(self):
        super().__init__("brelin-clipboard-")

    def start_display(self):
        display = super().start_display(WAIT)
        home = self.folder("home")
        self.env = self.desktop_env(display, HOME=home, XDG_RUNTIME_DIR=home)

    def start_manager(self):
        p = self.spawn([sys.executable, os.path.abspath(__file__), "--manager"], stdout=subprocess.PIPE)
        line = p.stdout.readline().decode().strip()
        if line != "ready":
            raise Failure("the clipboard manager did not start: %r" % line)

    def tool(self, *argv):
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True, timeout=WAIT)

    def pasted(self):
        """What a paste gets now, or None when nothing is on the clipboard."""
        r = self.tool("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING")
        return r.stdout.decode() if r.returncode == 0 else None

    def window(self, title):
        deadline = time.time() + WAIT
        while time.time() < deadline:
            r = self.tool("xdotool", "search", "--name", "^%s$" % re.escape(title))
            ids = r.stdout.split()
            if ids:
                return ids[0].decode()
            time.sleep(0.1)
        raise Failure("no window %r" % title)

    def keys(self, title, *keys, typed=None):
        w = self.window(title)
        self.tool("xdotool", "windowfocus", "--sync", w)
        time.sleep(0.3)
        if typed is not None:
            self.tool("xdotool", "type", typed)
        for k in keys:
            self.tool("xdotool", "key", k)


def copy_on_a_verdict(session, program):
    """Runs the program to the Incorrect verdict of a rejected species and copies the record
    there; returns the program and the record as pasted while it runs."""
    log = open(os.path.join(session.tmp, "program.log"), "ab")
    p = session.spawn([program], stdout=log, stderr=subprocess.STDOUT)
    session.keys("Brelin Version 6", "alt+n")
    session.keys("frmRank", "alt+n")  # Species, selected at the first showing
    session.keys("frmPubTime", "alt+n", typed="1980")
    session.keys("frmConserve", "Up", "alt+n")  # from "Neither?" up to "Rejected"
    session.keys("frmIncorrect", "ctrl+c")
    record = None
    deadline = time.time() + WAIT
    while record is None and time.time() < deadline:
        record = session.pasted()
        time.sleep(0.1)
    if record is None:
        raise Failure("Ctrl+C on the verdict put nothing on the clipboard")
    header = record.splitlines()[0] if record else ""
    if not re.fullmatch(r"Brelin 6\.0 — Melbourne Code \(2012\) — Species, published 1980 — "
                        r"checked \d{4}-\d\d-\d\d", header):
        raise Failure("the record pasted while the program runs begins %r" % header)
    if "THE NAME IS LEGITIMATE BUT INCORRECT\n" not in record or not record.endswith("See Article 14\n"):
        raise Failure("the record pasted while the program runs is %r" % record)
    return p, record


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--manager":
        return run_manager()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    for tool in ("Xvfb", "xdotool", "xclip"):
        if shutil.which(tool) is None:
            print("FAILED: %s is missing (scripts/setup.sh installs it)" % tool)
            return 1
    session = Session()
    try:
        session.start_display()
        session.start_manager()

        # Exit, and the desktop's requests to end that end the program as Exit does.
        ends = (("Exit", lambda p: session.keys("frmIncorrect", "alt+x")),  # E&xit
                ("SIGTERM", lambda p: os.kill(p.pid, signal.SIGTERM)),
                ("SIGHUP", lambda p: os.kill(p.pid, signal.SIGHUP)),
                ("SIGINT", lambda p: os.kill(p.pid, signal.SIGINT)))
        for name, end in ends:
            p, record = copy_on_a_verdict(session, program)
            end(p)
            try:
                code = p.wait(WAIT)
            except subprocess.TimeoutExpired:
                raise Failure("%s: the program is still running" % name)
            if code != 0:
                raise Failure("%s: the program ended with status %d" % (name, code))
            after = session.pasted()
            if after != record:
                raise Failure("after %s a paste gets %r, not the record" % (name, after))

        p, record = copy_on_a_verdict(session, program)
        os.kill(p.pid, signal.SIGKILL)
        p.wait(WAIT)
        time.sleep(0.3)
        after = session.pasted()
        if after is not None:
            raise Failure("the manager kept %r from a program that never handed it over" % after)
        print("1 passed, 0 failed")
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAILED: %s" % failure)
        try:
            with open(os.path.join(session.tmp, "program.log"), "rb") as f:
                print("--- the program's output:\n" + f.read().decode("utf-8", "replace")[-3000:])
        except OSError:
            pass
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
