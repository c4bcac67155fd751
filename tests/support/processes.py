"""Ending what a system test started, by its id and nothing else."""
import os
import signal
import subprocess
import time


def _exited(pid, seconds):
    """Whether pid has ended within `seconds`, left unreaped so that its id stays ours."""
    deadline = time.time() + seconds
    while True:
        try:
            if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
                return True
        except ChildProcessError:
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.02)


def end_group(p, grace=3):
    """Ends p, a Popen started with start_new_session, and whatever it started in its
    process group: SIGTERM, then SIGKILL after `grace` seconds. The leader is reaped only
    after its group had the last SIGKILL, since once it is reaped and its group is empty its
    id may be given to another process. One reaped before is left alone for that reason."""
    if p.returncode is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(p.pid, sig)
        except ProcessLookupError:
            break
        if _exited(p.pid, grace):
            break
    try:
        os.killpg(p.pid, signal.SIGKILL)  # what the leader started in its group
    except ProcessLookupError:
        pass
    p.wait()


class Started:
    """The processes a test started, each leading a process group of its own so that what it
    starts in turn ends with it; ended last to first."""

    def __init__(self):
        self._started = []

    def spawn(self, argv, env, **kw):
        for stream in ("stdin", "stdout", "stderr"):
            kw.setdefault(stream, subprocess.DEVNULL)
        p = subprocess.Popen(argv, env=env, start_new_session=True, **kw)
        self._started.append(p)
        return p

    def end_all(self):
        for p in reversed(self._started):
            end_group(p)
