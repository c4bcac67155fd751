"""The private X server the system tests run the program on."""
import os
import time


def start_xvfb(spawn, wait, screen="1280x1024x24"):
    """Starts Xvfb through spawn(argv, pass_fds) and returns its display (":N"), or None when
    it names none within `wait` seconds. With -displayfd the server picks a free display and
    writes its number, so tests running side by side never meet. `screen` is its size and
    depth, WIDTHxHEIGHTxDEPTH. With -noreset it does not
    reset when its last client leaves: a client connecting during a reset is dropped, and a
    test that polls the display while the program starts would now and then see the program
    told that the display cannot be opened."""
    rfd, wfd = os.pipe()
    spawn(["Xvfb", "-displayfd", str(wfd), "-noreset", "-nolisten", "tcp",
           "-screen", "0", screen], (wfd,))
    os.close(wfd)
    number = b""
    deadline = time.time() + wait
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(rfd, 16)
        if not chunk:
            break
        number += chunk
    os.close(rfd)
    return ":" + number.decode().strip() if number.strip() else None
