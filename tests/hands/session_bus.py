#!/usr/bin/python3
"""The session bus found in each of the places the program looks for it, and never started.

    session_bus.py PROGRAM [CASE ...]

Each case starts a private X server and, where the case has one, a session bus with its
accessibility bus in one place only: named by DBUS_SESSION_BUS_ADDRESS; as the socket `bus`
in XDG_RUNTIME_DIR; started by X11 autolaunch (`dbus-launch --autolaunch`), whose address only
the X server knows; or nowhere. The last three once more with DBUS_SESSION_BUS_ADDRESS asking
for autolaunch ("autolaunch:"). The program runs under strace. Where there is a bus, the
program must use it: a screen reader on its accessibility bus finds the program. Wherever the
bus is, or is not, the program runs no other program: the bus library's autolaunch would run
dbus-launch, which starts a bus where it finds none. Every process started here is ended by
its id.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_x import start_xvfb  # noqa: E402
from processes import Started  # noqa: E402

WAIT = 15  # seconds for one window or state to come

# What a screen reader on the session bus in the environment sees: the names of the
# accessible applications, one a line.
LIST_APPLICATIONS = """
import pyatspi
for a in pyatspi.Registry.getDesktop(0):
    if a is not None:
        print(a.name)
"""


class Failure(Exception):
    pass


class Case:
    def __init__(self, program, case):
        self.program = program
        # "-asked": DBUS_SESSION_BUS_ADDRESS asks for autolaunch, which must find the bus
        # where it is and start none where there is none.
        self.where = case.replace("-asked", "")
        self.asked = case.endswith("-asked")
        self.tmp = tempfile.mkdtemp(prefix="brelin-bus-")
        self.processes = Started()
        self.bus_pid = None  # a bus daemon that autolaunch detached from us

    def spawn(self, argv, env, **kw):
        return self.processes.spawn(argv, env, **kw)

    def stop(self):
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, 15)
            except ProcessLookupError:
                pass
        self.processes.end_all()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def until(self, what, test):
        deadline = time.time() + WAIT
        while True:
            found = test()
            if found:
                return found
            if time.time() > deadline:
                raise Failure("%s did not come" % what)
            time.sleep(0.1)

    def run(self):
        home = os.path.join(self.tmp, "home")
        run = os.path.join(self.tmp, "run")
        for d in (home, run):
            os.makedirs(d, mode=0o700)
        display = start_xvfb(lambda argv, fds: self.spawn(argv, None, pass_fds=fds), WAIT)
        if display is None:
            raise Failure("Xvfb gave no display number")
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "DISPLAY": display, "LANG": "C.UTF-8",
               "XDG_RUNTIME_DIR": run}
        for v in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if v in os.environ:
                env[v] = os.environ[v]

        address = None
        if self.where == "address":
            bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             env, stdout=subprocess.PIPE)
            address = bus.stdout.readline().decode().strip()
        elif self.where == "runtime-folder":
            path = os.path.join(run, "bus")
            self.spawn(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + path],
                       env)
            self.until("the bus in the runtime folder", lambda: os.path.exists(path))
            address = "unix:path=" + path
        elif self.where == "autolaunch":
            machine = ""
            for f in ("/var/lib/dbus/machine-id", "/etc/machine-id"):
                if os.path.exists(f):
                    machine = open(f).read().strip()
                    break
            launched = self.spawn(["dbus-launch", "--autolaunch", machine, "--sh-syntax"], env,
                                  stdout=subprocess.PIPE)
            said = launched.stdout.read().decode()
            launched.wait(WAIT)
            found = re.search(r"DBUS_SESSION_BUS_ADDRESS='([^']*)'", said)
            pid = re.search(r"DBUS_SESSION_BUS_PID=(\d+)", said)
            if not found or not pid:
                raise Failure("dbus-launch --autolaunch said %r" % said)
            address, self.bus_pid = found.group(1), int(pid.group(1))
        if address:
            self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       dict(env, DBUS_SESSION_BUS_ADDRESS=address))

        # The program: the bus's address in its environment only where the case says so.
        program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.where == "address":
            program_env["DBUS_SESSION_BUS_ADDRESS"] = address
        elif self.asked:
            program_env["DBUS_SESSION_BUS_ADDRESS"] = "autolaunch:"
        trace = os.path.join(self.tmp, "trace")
        log = open(os.path.join(self.tmp, "program.log"), "wb")
        traced = self.spawn(["strace", "-f", "-qq", "-o", trace, "-e", "trace=execve",
                             self.program], program_env, stdout=log, stderr=subprocess.STDOUT)

        def title_up():
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^Brelin Version 6$"], env=env, capture_output=True)
            return r.stdout.split()
        try:
            self.until("the title screen", title_up)
            if address:
                def seen():
                    r = subprocess.run([sys.executable, "-c", LIST_APPLICATIONS],
                                       env=dict(env, DBUS_SESSION_BUS_ADDRESS=address),
                                       capture_output=True, timeout=WAIT)
                    return "Brelin" in r.stdout.decode().split("\n")
                self.until("the program on the accessibility bus", seen)
        except Failure:
            log.flush()
            with open(os.path.join(self.tmp, "program.log"), "rb") as f:
                raise Failure("%s; the program said: %s" % (
                    sys.exc_info()[1], f.read().decode("utf-8", "replace")[-1500:]))
        # Exit, and whatever it would have started has been started by then.
        window = title_up()[0].decode()
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "alt+x"], env=env)
        try:
            status = traced.wait(WAIT)
        except subprocess.TimeoutExpired:
            status = None  # strace waits for what the program started, a bus too
        with open(trace) as f:
            others = [line.strip() for line in f
                      if "execve(" in line and 'execve("%s"' % self.program not in line]
        if others:
            raise Failure("other programs run: %s" % "; ".join(others))
        if status is None:
            raise Failure("Exit did not end the program")
        if status != 0:
            raise Failure("the program ended with status %d" % status)


CASES = ("address", "runtime-folder", "autolaunch", "none", "runtime-folder-asked",
         "autolaunch-asked", "none-asked")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool", "strace", "dbus-daemon", "dbus-launch"):
        if shutil.which(tool) is None:
            print("FAILED: %s is missing (scripts/setup.sh installs it)" % tool)
            return 1
    chosen = sys.argv[2:] or CASES
    failed = 0
    for where in chosen:
        case = Case(program, where)
        try:
            case.run()
            print("passed %s" % where)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print("FAILED %s: %s" % (where, failure))
            failed += 1
        finally:
            case.stop()
    print("%d passed, %d failed" % (len(chosen) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
