#!/usr/bin/python3
"""The real program driven by a hurried, unsteady or slow hand: double-clicks, triple clicks and
a shaky second click, keys held down, access keys followed at once by a click or another key,
digits typed right after an access key, a click on a new screen with the desktop set for slow
double-clicks, and a year typed at once after the key that first opens its screen.

    hurried_hands.py PROGRAM [--window-manager] [CASE ...]

Each case starts the program afresh on a private X server (with openbox when asked), walks
to its screen from the keyboard, does what a hurried hand does, and checks which windows
come up and stay: no answer is given to a question the user never saw, no message or
verdict comes twice, and what the user types after an access key reaches the screen it
opened.
"""
import json
import os
import sys
import time

from desk import Failure, run_cases

YEAR_SCREEN = "frmPubTime"
MESSAGE = "Brelin"  # the title of the year screen's message box


def to_year_screen(desk, program):
    desk.run_program(program)
    desk.alone("Brelin Version 6")
    desk.focus("Brelin Version 6")
    desk.keys("key", "alt+n")
    desk.alone("frmRank")
    desk.keys("key", "alt+n")  # "Species" is selected on the first showing
    desk.alone(YEAR_SCREEN)


def give_year(desk, program, year, then):
    to_year_screen(desk, program)
    desk.keys("type", "--delay", "20", year)
    desk.keys("key", "Return")
    desk.alone(then)


def seen():
    """The while a person takes to see a new screen before clicking on it: the program takes
    no click on a window in the first quarter second it is up."""
    time.sleep(0.5)


def burst(desk, x, y, gap_ms, clicks=2, moved=0):
    """Clicks in quick succession, each `moved` pixels right of the one before."""
    chain = ["mousemove", "--sync", x, y, "click", "1"]
    for i in range(1, clicks):
        chain += ["sleep", "%.3f" % (gap_ms / 1000.0), "mousemove", x + i * moved, y, "click", "1"]
    desk.keys(*chain)


def later_click(desk, x, y):
    """A deliberate click, well past the desktop's double-click time."""
    time.sleep(1.0)
    desk.keys("mousemove", "--sync", x, y, "click", "1")


def most_messages(desk, seconds=1.2):
    """The most message boxes seen up at once over a while."""
    most = 0
    deadline = time.time() + seconds
    while time.time() < deadline:
        most = max(most, desk.windows().count(MESSAGE))
        time.sleep(0.02)
    return most


# --- the cases -------------------------------------------------------------------------

def double_click_answers_one_screen(year, first, button, second, later_button, last, gap_ms,
                                    clicks=2, moved=0):
    """After the year, a double-click (or a burst of `clicks`) on `button` of `first` answers
    `first` alone: `second`, which opens with a button under the pointer, stays up until a
    later click on its `later_button`, which leads to `last`."""
    def case(desk, program):
        give_year(desk, program, year, first)
        x, y = desk.button_centre(first, button)
        seen()
        burst(desk, x, y, gap_ms, clicks, moved)
        desk.alone(second)
        desk.stays([second])
        later_click(desk, *desk.button_centre(second, later_button))
        desk.alone(last)
    return case


# The double-clicks the page's tests make too, kept beside the other shared tables.
def double_click_cases():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "support", "double_clicks.json"), encoding="utf-8") as f:
        cases = json.load(f)["cases"]
    return {c["name"]: (c["year"], c["first"], c["caption"], c["second"], c["laterCaption"],
                        c["last"]) for c in cases}


DOUBLE_CLICKS = double_click_cases()
DOUBLE_CLICK_NEXT = DOUBLE_CLICKS["next"]
DOUBLE_CLICK_YES = DOUBLE_CLICKS["yes"]


def access_key_then_return_gives_one_message(desk, program):
    """abc, then Alt+N and Return at once: one message. The Return closes it when it comes
    after the message has the keyboard, and is lost when it comes before; a deliberate
    Return then closes it."""
    to_year_screen(desk, program)
    desk.keys("type", "abc")
    desk.keys("key", "--delay", "10", "alt+n", "Return")
    most = most_messages(desk)  # one closed at once may come and go unseen here
    if most > 1:
        raise Failure("%d messages came up at once, not one" % most)
    if desk.windows() != [YEAR_SCREEN]:
        desk.keys("key", "Return")
    desk.alone(YEAR_SCREEN)
    desk.stays([YEAR_SCREEN])


def access_key_then_click_gives_one_message(desk, program):
    """abc, then Alt+N and within 10 ms a click on Next: one message, which OK closes."""
    to_year_screen(desk, program)
    x, y = desk.button_centre(YEAR_SCREEN, "Next")
    desk.keys("mousemove", "--sync", x, y)
    desk.keys("type", "abc")
    desk.keys("key", "alt+n", "sleep", "0.01", "click", "1")
    most = most_messages(desk)
    if most != 1:
        raise Failure("%d messages came up at once, not one" % most)
    if desk.windows() != [YEAR_SCREEN]:  # the click may have landed on the message's OK
        desk.keys("key", "Return")
    desk.alone(YEAR_SCREEN)
    desk.stays([YEAR_SCREEN])


def access_key_then_click_on_help_opens_only_the_verdict(desk, program):
    """frmNameOfSp with a box ticked, then Alt+N and within 10 ms a click on "Notes on
    orthography": the Invalid verdict alone; after New Name no help screen is left."""
    give_year(desk, program, "1980", "frmConserve")
    desk.keys("key", "alt+n")
    desk.alone("frmNameOfSp")
    desk.keys("key", "Tab", "key", "space")  # the first box of the frame, ticked
    time.sleep(0.3)
    x, y = desk.button_centre("frmNameOfSp", "Notes on orthography")
    desk.keys("mousemove", "--sync", x, y)
    desk.keys("key", "alt+n", "sleep", "0.01", "click", "1")
    desk.alone("frmInvalid")
    desk.stays(["frmInvalid"])
    desk.keys("key", "alt+n")
    desk.alone("frmRank")
    desk.stays(["frmRank"])


def access_key_then_another_answers_once(desk, program):
    """On frmConserve, Alt+H and within 10 ms Alt+N: the notes open over the question, and
    the Next of the question beneath them does not answer it."""
    give_year(desk, program, "1980", "frmConserve")
    desk.keys("key", "--delay", "10", "alt+h", "alt+n")
    desk.until("the notes over frmConserve",
               lambda: desk.windows() == ["frmConserve", "frmConserveNotes"])
    desk.stays(["frmConserve", "frmConserveNotes"])


def digits_after_access_key_reach_the_year_box(pause):
    """On frmRank, Alt+N and the year typed `pause` seconds later: the year screen gets
    every digit, so 1980 passes with no message and frmConserve comes. The year screen has
    been shown once before, as it has for any name but the first: keys that reach the X
    server before the program has given the keyboard to the new window are not the
    program's to keep, and a first showing that builds the window takes longest."""
    def case(desk, program):
        to_year_screen(desk, program)
        desk.keys("key", "alt+b")
        desk.alone("frmRank")
        desk.keys("key", "alt+n", "sleep", pause, "type", "--delay", "15", "1980")
        time.sleep(0.3)
        desk.keys("key", "Return")
        desk.alone("frmConserve")
    return case


def year_typed_at_once_on_first_showing(times):
    """On frmRank, Return and the year typed at once, 30 ms a key: the year screen comes up
    for the first time, which takes the program longest, while the digits are typed. Each
    digit reaches the year box in order, so 1980 passes with no message and frmConserve
    comes. The first digit falls between the old window going and the new one taking the
    keyboard now and then only, so the case is tried `times` times, the program started
    afresh each time."""
    def case(desk, program):
        for attempt in range(1, times + 1):
            desk.run_program(program)
            desk.alone("Brelin Version 6")
            desk.focus("Brelin Version 6")
            desk.keys("key", "alt+n")
            desk.alone("frmRank")
            desk.keys("key", "Return", "type", "--delay", "30", "1980")
            desk.alone(YEAR_SCREEN)
            time.sleep(0.3)
            desk.keys("key", "Return")
            try:
                desk.alone("frmConserve")
            except Failure as f:
                raise Failure("attempt %d of %d: %s" % (attempt, times, f))
    return case


def year_typed_as_the_refusal_closes(times):
    """On the year screen, a year that is no year refused, Return for its message, and Return
    that closes the message followed at once by the year, 30 ms a key: the year screen comes
    again, each digit reaches its year box in order, nothing else comes up, and 1980 then
    passes to frmConserve. The screen hides and comes again as the message closes: a digit
    falling in between is lost only now and then, so the case is tried `times` times, back
    from frmConserve to the year screen each time."""
    def case(desk, program):
        to_year_screen(desk, program)
        for attempt in range(1, times + 1):
            try:
                desk.keys("type", "abc")
                desk.keys("key", "Return")
                desk.until("the message with the keyboard", lambda: desk.has_keyboard(MESSAGE))
                desk.keys("key", "Return", "type", "--delay", "30", "1980")
                desk.alone(YEAR_SCREEN)
                desk.until("1980 in the year box", lambda: desk.text_of(YEAR_SCREEN) == "1980", 3)
                desk.stays([YEAR_SCREEN], 0.3)
                desk.keys("key", "Return")
                desk.alone("frmConserve")
                desk.keys("key", "alt+b")
                desk.alone(YEAR_SCREEN)
            except Failure as f:
                raise Failure("attempt %d of %d: %s (the year box holds %r)"
                              % (attempt, times, f, desk.text_of(YEAR_SCREEN)))
    return case


def held_key_answers_one_screen(key):
    """Species, 1980, on frmConserve: the key held down a second, past the desktop's repeat
    delay, answers frmConserve alone; frmNameOfSp comes and stays."""
    def case(desk, program):
        give_year(desk, program, "1980", "frmConserve")
        desk.keys("keydown", key, "sleep", "1.0", "keyup", key)
        desk.alone("frmNameOfSp")
        desk.stays(["frmNameOfSp"])
    return case


def click_once_seen_with_slow_double_clicks(desk, program):
    """With the desktop's double-click time at 1200 ms (qt6ct's setting): on frmRank, the
    pointer where the year screen's Back comes, Alt+N, and a click half a second after the
    year screen is up: a person could have seen it, and Back takes the click."""
    config = os.path.join(desk.env["XDG_CONFIG_HOME"], "qt6ct")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "qt6ct.conf"), "w") as f:
        f.write("[Interface]\ndouble_click_interval=1200\n")
    desk.run_program(program, QT_QPA_PLATFORMTHEME="qt6ct")
    desk.alone("Brelin Version 6")
    desk.focus("Brelin Version 6")
    desk.keys("key", "alt+n")
    desk.alone("frmRank")
    desk.keys("key", "alt+n")
    desk.alone(YEAR_SCREEN)
    x, y = desk.button_centre(YEAR_SCREEN, "Back")
    desk.keys("key", "alt+b")
    desk.alone("frmRank")
    desk.keys("mousemove", "--sync", x, y)
    time.sleep(0.3)
    desk.keys("key", "alt+n")
    desk.alone(YEAR_SCREEN)
    time.sleep(0.5)
    desk.keys("click", "1")
    desk.alone("frmRank")


CASES = {
    "double_click_next_80ms": double_click_answers_one_screen(*DOUBLE_CLICK_NEXT, 80),
    "double_click_next_250ms": double_click_answers_one_screen(*DOUBLE_CLICK_NEXT, 250),
    "double_click_yes_80ms": double_click_answers_one_screen(*DOUBLE_CLICK_YES, 80),
    "double_click_yes_250ms": double_click_answers_one_screen(*DOUBLE_CLICK_YES, 250),
    "triple_click_next_80ms": double_click_answers_one_screen(*DOUBLE_CLICK_NEXT, 80, clicks=3),
    "triple_click_next_250ms": double_click_answers_one_screen(*DOUBLE_CLICK_NEXT, 250, clicks=3),
    "shaky_double_click_next": double_click_answers_one_screen(*DOUBLE_CLICK_NEXT, 120, moved=6),
    "held_return": held_key_answers_one_screen("Return"),
    "held_access_key": held_key_answers_one_screen("alt+n"),
    "click_once_seen_with_slow_double_clicks": click_once_seen_with_slow_double_clicks,
    "access_key_then_return": access_key_then_return_gives_one_message,
    "access_key_then_click": access_key_then_click_gives_one_message,
    "access_key_then_click_on_help": access_key_then_click_on_help_opens_only_the_verdict,
    "access_key_then_another": access_key_then_another_answers_once,
    "digits_0ms_after_access_key": digits_after_access_key_reach_the_year_box("0"),
    "digits_30ms_after_access_key": digits_after_access_key_reach_the_year_box("0.03"),
    "digits_70ms_after_access_key": digits_after_access_key_reach_the_year_box("0.07"),
    "digits_100ms_after_access_key": digits_after_access_key_reach_the_year_box("0.1"),
    "year_typed_at_once_on_first_showing": year_typed_at_once_on_first_showing(12),
    "year_typed_as_the_refusal_closes": year_typed_as_the_refusal_closes(20),
}


if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
