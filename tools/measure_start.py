#!/usr/bin/env python3
"""How quick and light the game is beside two other children's programs, in one run.

Each program is started alone on its own virtual screen (Xvfb, 1280x720) and three figures are
read: the time from launch to the first picture on the screen, the resident memory once it has
settled, and the share of one processor core it takes while it stands idle.

    tools/measure_start.py [--game build/release/puddlewick] [--settle 15] [--idle 10]

The game is measured standing idle in the town with four friends; the others on their first
screen. Idle use is read twice: soon after start, and once the screen has rested for half a minute. Programs that are not installed are skipped with a line saying so.
"""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
TICKS = os.sysconf("SC_CLK_TCK")
PAGE = os.sysconf("SC_PAGE_SIZE")


def tree(pid):
    """The process and everything it started."""
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        try:
            with open(f"/proc/{p}/task/{p}/children") as f:
                todo += [int(c) for c in f.read().split()]
        except OSError:
            pass
    return out


def cpu_ticks(pids):
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total


def resident_mib(pids):
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/statm") as f:
                total += int(f.read().split()[1]) * PAGE
        except OSError:
            pass
    return total / (1024 * 1024)


def screen_has_picture(display):
    """True once the screen is more than one flat colour."""
    shot = subprocess.run(["import", "-display", display, "-window", "root", "-resize", "320x180", "png:-"],
                          capture_output=True)
    if shot.returncode != 0 or not shot.stdout:
        return False
    spread = subprocess.run(["convert", "png:-", "-format", "%[fx:standard_deviation]", "info:"],
                            input=shot.stdout, capture_output=True)
    try:
        return float(spread.stdout.decode().strip() or 0) > 0.02
    except ValueError:
        return False


def start_screen(number):
    display = f":{number}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
        time.sleep(0.05)
    time.sleep(0.3)
    return display, xvfb


def measure(name, command, env_extra, number, settle, idle):
    display, xvfb = start_screen(number)
    env = dict(os.environ, DISPLAY=display, **env_extra)
    env.pop("SDL_VIDEODRIVER", None)
    began = time.monotonic()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    first = None
    while time.monotonic() - began < 60:
        if program.poll() is not None:
            break
        if screen_has_picture(display):
            first = time.monotonic() - began
            break
        time.sleep(0.05)
    row = {"program": name, "first_picture_s": first}
    if program.poll() is None:
        time.sleep(settle)
        pids = tree(program.pid)
        row["resident_mib"] = resident_mib(pids)
        for key, wait in (("idle_cpu_percent", 0.0), ("long_idle_cpu_percent", 15.0)):
            time.sleep(wait)
            pids = tree(program.pid)
            start_cpu, start_wall = cpu_ticks(pids), time.monotonic()
            time.sleep(idle)
            pids = tree(program.pid)
            row[key] = 100.0 * (cpu_ticks(pids) - start_cpu) / TICKS / (time.monotonic() - start_wall)
    else:
        row["error"] = f"ended with status {program.returncode}"
    try:
        os.killpg(program.pid, signal.SIGTERM)
        program.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(program.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    xvfb.terminate()
    xvfb.wait()
    return row


def town_folder():
    """A data folder whose child owns four friends, so the town has life in it."""
    folder = tempfile.mkdtemp(prefix="puddlewick-measure-")
    db = sqlite3.connect(os.path.join(folder, "prefs.db"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)")
    user = {"coins": 500, "characters": [{"name": n, "clothers": [], "carriedPrizes": []} for n in (0, 1, 2, 7)]}
    db.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?)", ("UserSaver", json.dumps(user)))
    db.commit()
    db.close()
    return folder


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", default=os.path.join(root, "build/release/puddlewick"))
    parser.add_argument("--settle", type=float, default=15.0, help="seconds before memory is read")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds over which idle processor use is read")
    args = parser.parse_args()
    for tool in ("Xvfb", "import", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed (packages xvfb and imagemagick)")

    folder = town_folder()
    assets = os.path.join(os.path.dirname(args.game), "assets")
    programs = [
        ("puddlewick", [args.game, "--data-dir", folder, "--assets", assets, "--size", f"{WIDTH}x{HEIGHT}",
                        "--scene", "TownScene"], {"SDL_AUDIODRIVER": "dummy", "ALSOFT_DRIVERS": "null"}),
        ("tuxpaint", ["tuxpaint", "--windowed", "--nosound", "--nofancycursors", f"--{WIDTH}x{HEIGHT}"],
         {"SDL_AUDIODRIVER": "dummy", "HOME": tempfile.mkdtemp(prefix="measure-home-")}),
        ("gcompris-qt", [shutil.which("gcompris-qt") or "/usr/games/gcompris-qt", "--window", "--mute"],
         {"HOME": tempfile.mkdtemp(prefix="measure-home-"), "QT_QPA_PLATFORM": "xcb"}),
    ]
    rows = []
    for n, (name, command, env) in enumerate(programs):
        if not shutil.which(command[0]) and not os.path.exists(command[0]):
            print(f"{name}: not installed, skipped")
            continue
        rows.append(measure(name, command, env, 90 + n, args.settle, args.idle))
    shutil.rmtree(folder, ignore_errors=True)

    late = args.settle + 2 * args.idle + 15
    print(f"idle cpu: share of one core {args.settle:.0f} to {args.settle + args.idle:.0f} s after launch, "
          f"and again {late - args.idle:.0f} to {late:.0f} s, with nothing touched")
    print(f"{'program':<14}{'first picture':>15}{'memory':>12}{'idle cpu':>11}{'later':>9}")
    for r in rows:
        if "error" in r:
            print(f"{r['program']:<14} {r['error']}")
            continue
        first = f"{r['first_picture_s']:.2f} s" if r["first_picture_s"] is not None else "none"
        print(f"{r['program']:<14}{first:>15}{r['resident_mib']:>9.0f} MiB{r['idle_cpu_percent']:>10.1f}%"
              f"{r['long_idle_cpu_percent']:>8.1f}%")


if __name__ == "__main__":
    main()
