#!/usr/bin/python3
"""Screens larger than the screen they show on keep their title bar and buttons in reach.

    small_screen.py PROGRAM [--window-manager]

The real program at a scale of two on a private 1024x768 X server (with openbox when asked):
a screen then needs more room than the screen has (the title screen is wider, frmTypeNotes
with its Cancel band taller). On the way from the title screen to frmTypeNotes, on each
screen the window, frame included, lies on the screen, the button where the keyboard starts
is drawn whole and in sight as the screen comes (a view that scrolls shows only part of what
it holds), and every button the keyboard can reach is drawn so once it has the focus.
"""
import sys

from desk import Desk, Failure

SCREEN = (1024, 768)
SCALE = 2
# Species of 1980, from the title screen to the help of frmTypeRequired: each screen with
# the key that answers it.
ROAD = [("Brelin Version 6", "alt+n"), ("frmRank", "alt+n"), ("frmPubTime", None),
        ("frmConserve", "Return"), ("frmNameOfSp", "Return"), ("frmValidPartner", "Return"),
        ("frmPub", "Return"), ("frmAuthAccept", "Return"), ("frmKindOfName", "Return"),
        ("frmDesc", "Return"), ("frmTypeRequired", "alt+h"), ("frmTypeNotes", None)]


def frame_of(desk, title):
    """The window's frame on the screen: x, y, width, height. The window's place is where
    the X server has it on the root window: xdotool's getwindowgeometry adds the frame's
    offset once more under a window manager that puts a frame round the window."""
    from Xlib import X, display as xdisplay
    x11 = xdisplay.Display(desk.env["DISPLAY"])
    try:
        window = x11.create_resource_object("window", int(desk.window(title)))
        root = x11.screen().root
        place = root.translate_coords(window, 0, 0)
        size = window.get_geometry()
        left = right = top = bottom = 0
        if desk.window_manager:
            extents = window.get_full_property(x11.intern_atom("_NET_FRAME_EXTENTS"),
                                               X.AnyPropertyType)
            if extents is None or len(extents.value) != 4:
                raise Failure("%s: the window manager told no frame for it" % title)
            left, right, top, bottom = extents.value
    finally:
        x11.close()
    return (place.x - left, place.y - top, size.width + left + right,
            size.height + top + bottom)


def buttons(desk, title):
    """Every push button of the window: its name and its extents on the screen."""
    found = []
    for acc in desk.accessibles(title):
        if acc.getRoleName() == "push button" and acc.getState().contains(
                desk.pyatspi.STATE_SHOWING):
            e = acc.queryComponent().getExtents(desk.pyatspi.DESKTOP_COORDS)
            found.append((acc.name, acc, (e.x, e.y, e.width, e.height)))
    return found


def on_screen(box):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1] and w > 0 and h > 0


def extents(desk, acc):
    """Where it is drawn, in the screen's pixels: Qt tells them scaled down by its scale."""
    e = acc.queryComponent().getExtents(desk.pyatspi.DESKTOP_COORDS)
    return (e.x * SCALE, e.y * SCALE, e.width * SCALE, e.height * SCALE)


def within(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


def in_sight(desk, acc):
    """Where the button is drawn, when it is drawn whole on the screen and inside everything
    it lies in: a view that scrolls shows only part of what it holds."""
    box = extents(desk, acc)
    if not on_screen(box):
        return None
    parent = acc.parent
    while parent is not None and parent.getRoleName() != "application":
        if not within(box, extents(desk, parent)):
            return None
        parent = parent.parent
    return box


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
    if start.getRoleName() == "push button" and not in_sight(desk, start):
        # as the screen comes, before any scrolling
        raise Failure("%s: button %s, where the keyboard starts, is drawn at %s, out of sight"
                      % (title, start.name, extents(desk, start)))
    frame = frame_of(desk, title)
    if not on_screen(frame):
        raise Failure("%s: its frame %s is not wholly on the %dx%d screen" % (title, frame, *SCREEN))
    found = desk.until("the buttons of %s" % title, lambda: buttons(desk, title))
    for name, acc, _ in found:
        acc.queryComponent().grabFocus()

        def drawn():
            return acc.getState().contains(desk.pyatspi.STATE_FOCUSED) and in_sight(desk, acc)
        try:
            desk.until("%s of %s in sight with the focus" % (name, title), drawn, 3)
        except Failure:
            raise Failure("%s: button %s with the focus is drawn at %s, out of sight" % (
                title, name, extents(desk, acc)))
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
        desk.run_program(program, QT_SCALE_FACTOR=str(SCALE))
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
