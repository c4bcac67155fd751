#!/usr/bin/python3
"""Screens larger than the screen they show on keep their title bar and buttons in reach.

    small_screen.py PROGRAM [--window-manager]

The real program at a scale of two on a private 1024x768 X server (with openbox when asked):
a screen then needs more room than the screen has (the title screen is wider, frmTypeNotes
with its Cancel band taller). On the way from the title screen to frmTypeNotes, on each
screen the window, frame included, lies on the screen, and every button the keyboard can
reach is drawn on the screen once it has the focus, as a hand on the mouse would find it.
"""
import sys

from desk import Desk, Failure

SCREEN = (1024, 768)
# Species of 1980, from the title screen to the help of frmTypeRequired: each screen with
# the key that answers it.
ROAD = [("Brelin Version 6", "alt+n"), ("frmRank", "alt+n"), ("frmPubTime", None),
        ("frmConserve", "Return"), ("frmNameOfSp", "Return"), ("frmValidPartner", "Return"),
        ("frmPub", "Return"), ("frmAuthAccept", "Return"), ("frmKindOfName", "Return"),
        ("frmDesc", "Return"), ("frmTypeRequired", "alt+h"), ("frmTypeNotes", None)]


def frame_of(desk, title):
    """The window's frame on the screen: x, y, width, height."""
    window = desk.xdo("search", "--onlyvisible", "--pid", desk.program.pid, "--name",
                      "^%s$" % title).split()[0]
    geometry = {}
    for line in desk.xdo("getwindowgeometry", "--shell", window).split():
        key, _, value = line.partition("=")
        geometry[key] = int(value) if value.lstrip("-").isdigit() else value
    left = right = top = bottom = 0
    if desk.window_manager:
        import subprocess
        r = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=desk.env,
                           capture_output=True, text=True)
        if "=" in r.stdout:
            left, right, top, bottom = (int(v) for v in r.stdout.split("=")[1].split(","))
    return (geometry["X"] - left, geometry["Y"] - top, geometry["WIDTH"] + left + right,
            geometry["HEIGHT"] + top + bottom)


def buttons(desk, title):
    """Every push button of the window: its name and its extents on the screen."""
    app = desk.app()
    found = []
    if app is None:
        return found
    app.clearCache()
    for w in app:
        if w is None or w.name.strip() != title:
            continue
        stack = [w]
        while stack:
            acc = stack.pop()
            if acc.getRoleName() == "push button" and acc.getState().contains(
                    desk.pyatspi.STATE_SHOWING):
                e = acc.queryComponent().getExtents(desk.pyatspi.DESKTOP_COORDS)
                found.append((acc.name, acc, (e.x, e.y, e.width, e.height)))
            stack.extend(c for c in acc if c is not None)
    return found


def on_screen(box):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1] and w > 0 and h > 0


def focused(desk, title):
    """What has the keyboard focus in the window."""
    for w in desk.app() or []:
        if w is None or w.name.strip() != title:
            continue
        stack = [w]
        while stack:
            acc = stack.pop()
            if acc.getState().contains(desk.pyatspi.STATE_FOCUSED):
                return acc
            stack.extend(c for c in acc if c is not None)
    return None


def check_screen(desk, title):
    """Checks the frame and every button, and gives the focus back where it was."""
    start = desk.until("the focus in %s" % title, lambda: focused(desk, title))
    frame = frame_of(desk, title)
    if not on_screen(frame):
        raise Failure("%s: its frame %s is not wholly on the %dx%d screen" % (title, frame, *SCREEN))
    found = desk.until("the buttons of %s" % title, lambda: buttons(desk, title))
    for name, acc, _ in found:
        acc.queryComponent().grabFocus()

        def drawn():
            e = acc.queryComponent().getExtents(desk.pyatspi.DESKTOP_COORDS)
            return acc.getState().contains(desk.pyatspi.STATE_FOCUSED) and on_screen(
                (e.x, e.y, e.width, e.height))
        try:
            desk.until("%s of %s on the screen with the focus" % (name, title), drawn, 3)
        except Failure:
            e = acc.queryComponent().getExtents(desk.pyatspi.DESKTOP_COORDS)
            raise Failure("%s: button %s with the focus is drawn at %s, off the screen" % (
                title, name, (e.x, e.y, e.width, e.height)))
    start.queryComponent().grabFocus()
    desk.until("the focus back in %s" % title,
               lambda: start.getState().contains(desk.pyatspi.STATE_FOCUSED))
    return len(found)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    desk = Desk(window_manager="--window-manager" in sys.argv[2:],
                screen="%dx%dx24" % SCREEN)
    try:
        desk.start()
        desk.run_program(program, QT_SCALE_FACTOR="2")
        checked = 0
        for title, key in ROAD:
            if title == "frmTypeNotes":  # a help screen, over its question
                desk.until(title, lambda: title in desk.windows())
            else:
                desk.alone(title)
            desk.focus(title)
            if title == "frmPubTime":
                desk.keys("type", "1980")
                key = "alt+n"
            checked += check_screen(desk, title)
            if key:
                desk.keys("key", key)
        print("%d screens, %d buttons within reach; 1 passed, 0 failed" % (len(ROAD), checked))
        return 0
    except Failure as failure:
        print("FAILED: %s\n--- the program's output:\n%s" % (failure, desk.program_log()))
        return 1
    finally:
        desk.stop()


if __name__ == "__main__":
    sys.exit(main())
