#!/usr/bin/env python3
"""Builds the benchmarks in Release and prints one table of the program against a bare
Qt dialog, as ratios measured side by side in this run (python3 bench/run.py)."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
RUNS = int(os.environ.get("BENCH_RUNS", "20"))


def sh(*args, **kw):
    return subprocess.run(args, check=True, **kw)


def build():
    sh("cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", stdout=subprocess.DEVNULL)
    sh("cmake", "--build", BUILD, "--parallel", str(min(6, os.cpu_count() or 1)), "--target",
       "bench_flow", "startup_probe", "bare_dialog", "bare_title", "screen_probe", "scale_probe",
       "refusal_probe",
       stdout=subprocess.DEVNULL)


def exe(name):
    return os.path.join(BUILD, "bench", name)


class Xvfb:
    def __enter__(self):
        self.fd_r, fd_w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(fd_w), "-noreset", "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"], pass_fds=(fd_w,),
                                     stderr=subprocess.DEVNULL)
        os.close(fd_w)
        self.display = ":" + os.read(self.fd_r, 64).decode().strip()
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def probe(program, env):
    start = time.monotonic_ns()
    out = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60).stdout
    fields = out.split()
    paint, peak = int(fields[1]), int(fields[3])
    return (paint - start) / 1e6, peak


def startup(platform_env, label):
    programs = ("startup_probe", "bare_dialog", "bare_title")
    times = {p: [] for p in programs}
    peaks = {p: [] for p in programs}
    for _ in range(RUNS):  # interleaved, so that load on the machine falls on all alike
        for p in programs:
            t, m = probe(exe(p), platform_env)
            times[p].append(t)
            peaks[p].append(m)
    o, b, t = (statistics.median(times[p]) for p in programs)
    om, bm, tm = (statistics.median(peaks[p]) for p in programs)
    print(f"| start-up, {label} | {o:.1f} ms | {b:.1f} ms | {o / b:.2f} | 1.10 |")
    print(f"| peak memory, {label} | {om / 1024:.1f} MiB | {bm / 1024:.1f} MiB | {om / bm:.2f} | 1.10 |")
    print(f"| start-up, {label}, against a bare dialog with the title screen's texts and fonts | "
          f"{o:.1f} ms | {t:.1f} ms | {o / t:.2f} | |")


def screens(env):
    runs = []
    for _ in range(5):
        out = subprocess.run([exe("screen_probe")], env=env, capture_output=True, text=True,
                             timeout=300).stdout
        runs.append({l.split()[0]: list(map(int, l.split()[1:])) for l in out.splitlines() if l})
    names = list(runs[0].keys())
    worst = {}
    for n in names:
        m = [statistics.median(r[n][k] for r in runs) for k in range(7)]
        for label, ours, floor in (("first showing, against the bare dialog", m[1], m[3]),
                                   ("later showing, against the bare dialog", m[2], m[4]),
                                   ("first showing, against the bare dialog with the same texts and fonts", m[1], m[5]),
                                   ("later showing, against the bare dialog with the same texts and fonts", m[2], m[6])):
            worst[label] = max(worst.get(label, (0, "")), (ours / floor, n))
    for label, goal in (("first showing, against the bare dialog", "1.25"),
                        ("later showing, against the bare dialog", "1.10"),
                        ("first showing, against the bare dialog with the same texts and fonts", "1.25"),
                        ("later showing, against the bare dialog with the same texts and fonts", "1.10")):
        ratio, name = worst[label]
        print(f"| screen change, {label}: worst ({name}) | | | {ratio:.2f} | {goal} |")


def flow():
    out = subprocess.run([exe("bench_flow"), "--benchmark_format=csv"], capture_output=True,
                         text=True, timeout=300).stdout
    for line in out.splitlines():
        if line.startswith('"SpeciesRoad"') or line.startswith('"LongestRoad"'):
            parts = line.split(",")
            print(f"| flow alone, {parts[0].strip(chr(34))} | {float(parts[3]):.0f} {parts[4]} per check | | | |")


def scale(env):
    out = subprocess.run([exe("scale_probe"), "10000"], env=env, capture_output=True, text=True,
                         timeout=3600).stdout.split()
    rss10, rss_end, dialogs = int(out[3]), int(out[5]), int(out[7])
    print(f"| 10,000 names: resident memory after 10 / after 10,000 | {rss10 / 1024:.1f} MiB | "
          f"{rss_end / 1024:.1f} MiB | +{(rss_end - rss10) / 1024:.2f} MiB | +1 MiB |")
    print(f"| 10,000 names: dialogs built | {dialogs} | | | one each |")


def refusals(env):
    out = subprocess.run([exe("refusal_probe"), "3000"], env=env, capture_output=True, text=True,
                         timeout=1800).stdout.split()
    rss100, rss_end, windows = int(out[3]), int(out[5]), int(out[7])
    print(f"| 3,000 refused years, under Xvfb: resident memory after 100 / after 3,000 | "
          f"{rss100 / 1024:.1f} MiB | {rss_end / 1024:.1f} MiB | +{(rss_end - rss100) / 1024:.2f} MiB "
          f"| +1 MiB |")
    print(f"| 3,000 refused years: windows Qt keeps at the end | {windows} | | | |")


def main():
    build()
    print(f"machine: {os.cpu_count()} cores; {RUNS} runs each, medians")
    print("| measure | Brelin | bare Qt | ratio | goal |")
    print("|---|---|---|---|---|")
    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    startup(offscreen, "offscreen")
    with Xvfb() as x:
        xenv = dict(os.environ, DISPLAY=x.display)
        xenv.pop("QT_QPA_PLATFORM", None)
        startup(xenv, "Xvfb")
    screens(offscreen)
    flow()
    if "--quick" not in sys.argv:
        scale(offscreen)
        with Xvfb() as x:
            # No session bus: the probe must not launch one.
            xenv = dict(os.environ, DISPLAY=x.display, DBUS_SESSION_BUS_ADDRESS="disabled:")
            xenv.pop("QT_QPA_PLATFORM", None)
            refusals(xenv)


if __name__ == "__main__":
    main()
