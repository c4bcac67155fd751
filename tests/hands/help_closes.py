#!/usr/bin/python3
"""After a help screen closes, the keyboard is back on its question.

    help_closes.py PROGRAM [--window-manager] [CASE ...]

Each case starts the program afresh on a private X server (with openbox when asked), walks a
species of 1980 to frmConserve from the keyboard, and opens its notes with Alt+H and closes
them, twice: each time the question has the keyboard again, with the focus where its
keyboard starts ("Neither?", as at its showing), and the keys answer it: an arrow selects
another option, and Return then answers the question.
"""
import sys

from desk import Failure, run_cases
from hurried_hands import give_year, seen
from small_screen import focused

QUESTION = "frmConserve"
NOTES = "frmConserveNotes"
START = "Neither?"  # where the keyboard starts on the question


def on_question(desk):
    """What has the focus on the question, as a screen reader is told: role and name."""
    acc = focused(desk, QUESTION)
    return acc and (acc.getRoleName(), acc.name)


def closed_by(close):
    """The notes closed by `close`, a function of the desk."""
    def case(desk, program):
        give_year(desk, program, "1980", QUESTION)
        for closing in ("once", "twice"):
            desk.keys("key", "alt+h")
            desk.until("the notes over the question",
                       lambda: desk.windows() == sorted([QUESTION, NOTES]))
            desk.until("the notes with the keyboard", lambda: desk.has_keyboard(NOTES))
            close(desk)
            desk.alone(QUESTION)
            try:
                desk.until("the question with the keyboard",
                           lambda: desk.has_keyboard(QUESTION), 3)
                desk.until("the focus on %s" % START,
                           lambda: on_question(desk) == ("radio button", START), 3)
            except Failure as f:
                raise Failure("the notes closed %s: %s (the focus on the question: %s)"
                              % (closing, f, on_question(desk)))
        desk.keys("key", "Up")
        desk.until("Up on the question",
                   lambda: on_question(desk) == ("radio button", "Rejected"), 3)
        desk.keys("key", "Down")
        desk.until("Down on the question",
                   lambda: on_question(desk) == ("radio button", START), 3)
        desk.keys("key", "Return")
        desk.alone("frmNameOfSp")
    return case


def click_cancel(desk):
    x, y = desk.button_centre(NOTES, "Cancel")
    seen()
    desk.keys("mousemove", x, y, "sleep", "0.1", "click", "1")


CASES = {
    "closed_by_its_access_key": closed_by(lambda desk: desk.keys("key", "alt+c")),
    "closed_by_a_click": closed_by(click_cancel),
}


if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
