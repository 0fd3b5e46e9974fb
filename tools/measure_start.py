#!/usr/bin/env python3
"""How quick and light the game is beside two other children's programs, in one run.

Each program is started alone on its own virtual screen (Xvfb, 1280x720) and these figures are
read, all counted from launch: the time to the first picture on the screen, the resident memory
25 s in, and the share of one processor core it takes untouched from 20 to 25 s and from 40 to
60 s. Each program runs --runs times and the medians are printed, with the game's figures as
ratios to each other program's.

    tools/measure_start.py [--game build/release/puddlewick] [--runs 3]

The game is measured standing idle in the town with four friends; the others on their first
screen. Programs that are not installed are skipped with a line saying so.
"""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import statistics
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


MEMORY_AT = 25.0
IDLE_SPANS = (("idle_cpu", 20.0, 25.0), ("long_idle_cpu", 40.0, 60.0))


def sleep_until(began, at):
    time.sleep(max(0.0, began + at - time.monotonic()))


def measure(name, command, env_extra, number):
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
    if first is None and program.poll() is None:
        row["error"] = "showed no picture in a minute"
    elif program.poll() is None:
        sleep_until(began, IDLE_SPANS[0][1])
        for key, start, end in IDLE_SPANS:
            sleep_until(began, start)
            start_cpu, start_wall = cpu_ticks(tree(program.pid)), time.monotonic()
            if start < MEMORY_AT <= end:
                sleep_until(began, MEMORY_AT)
                row["resident_mib"] = resident_mib(tree(program.pid))
            sleep_until(began, end)
            row[key] = (cpu_ticks(tree(program.pid)) - start_cpu) / TICKS / (time.monotonic() - start_wall)
        if program.poll() is not None:
            row["error"] = f"ended with status {program.returncode}"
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
    parser.add_argument("--runs", type=int, default=3, help="runs of each program; the medians are shown")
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
        runs = [measure(name, command, env, 90 + n) for _ in range(max(args.runs, 1))]
        rows.append(median_row(name, runs))
    shutil.rmtree(folder, ignore_errors=True)

    keys = ("first_picture_s", "resident_mib", "idle_cpu", "long_idle_cpu")
    print(f"medians of {max(args.runs, 1)} runs; memory {MEMORY_AT:.0f} s after launch; processor in cores, "
          "untouched, 20 to 25 s and 40 to 60 s after launch")
    print(f"{'program':<14}{'first picture':>15}{'memory':>12}{'cpu 20-25 s':>13}{'cpu 40-60 s':>13}")
    for r in rows:
        if "error" in r:
            print(f"{r['program']:<14} {r['error']}")
            continue
        first = f"{r['first_picture_s']:.3f} s" if r["first_picture_s"] is not None else "none"
        print(f"{r['program']:<14}{first:>15}{r['resident_mib']:>8.1f} MiB{r['idle_cpu']:>13.3f}{r['long_idle_cpu']:>13.3f}")
    game = next((r for r in rows if r["program"] == "puddlewick" and "error" not in r), None)
    for r in rows:
        if game is None or r is game or "error" in r:
            continue
        cells = [ratio(game.get(k), r.get(k)) for k in keys]
        print(f"{'  /' + r['program']:<14}{cells[0]:>15}{cells[1]:>12}{cells[2]:>13}{cells[3]:>13}")


def median_row(name, runs):
    """The median of each figure over the runs that finished."""
    good = [r for r in runs if "error" not in r]
    if not good:
        return runs[0]
    row = {"program": name}
    for key in ("first_picture_s", "resident_mib", "idle_cpu", "long_idle_cpu"):
        values = [r[key] for r in good if r.get(key) is not None]
        row[key] = statistics.median(values) if values else None
    return row


def ratio(ours, theirs):
    """The game's figure over another program's, as a factor."""
    if ours is None or theirs is None:
        return "-"
    if theirs <= 0:
        return "0 / 0" if ours <= 0 else "above 0"
    # Three places: an aim such as 0.8 is met or missed in the third.
    return f"x{ours / theirs:.3f}"


if __name__ == "__main__":
    main()
