"""One system test's private desktop: a folder of its own, an X server of its own, the
environment the program is started in, and the processes the test started, ended by their
ids when the test is done."""
import os
import shutil
import tempfile

from private_x import start_xvfb
from processes import Started


class Failure(Exception):
    pass


# What a desktop session of the machine running the tests hands down that would take the
# program elsewhere than the private desktop.
_ELSEWHERE = ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER")


class Session:
    def __init__(self, prefix):
        self.tmp = tempfile.mkdtemp(prefix=prefix)
        self.processes = Started()
        self.env = None  # the desktop's environment, once its display stands

    def spawn(self, argv, env=None, **kw):
        """Starts argv in a process group of its own, in `env`, else the desktop's."""
        return self.processes.spawn(argv, self.env if env is None else env, **kw)

    def folder(self, *names):
        """A folder of the session's own, made for the user alone."""
        path = os.path.join(self.tmp, *names)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def start_display(self, wait):
        """Starts the private X server; returns its display (":N")."""
        display = start_xvfb(lambda argv, fds: self.spawn(argv, pass_fds=fds), wait)
        if display is None:
            raise Failure("Xvfb gave no display number")
        return display

    def desktop_env(self, display, leave_out=(), **settings):
        """The environment of the tests with the private display, less what would take the
        program elsewhere and what `leave_out` names, plus `settings`."""
        env = {k: v for k, v in os.environ.items() if k not in _ELSEWHERE + tuple(leave_out)}
        env.update(DISPLAY=display, **settings)
        return env

    def stop(self):
        self.processes.end_all()
        shutil.rmtree(self.tmp, ignore_errors=True)
