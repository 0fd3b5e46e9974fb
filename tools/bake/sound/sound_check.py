#!/usr/bin/env python3
"""Measure baked sounds and check them for the faults we cannot hear for ourselves.

    sound_check.py report out/sound/*.ogg    markdown table of the figures and checks
    sound_check.py check out/sound/tap.ogg   exit 1 and say why if a check fails

Figures come from `sox FILE -n stat` and `sox FILE -n stats`; the shape checks read
the decoded samples around the start and the loop seam.
"""

import math
import re
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
MUSIC_PEAK_DB = -13.0
EFFECT_PEAK_DB = -3.0
PEAK_SLACK_DB = 0.5
MAX_DC = 0.001            # -60 dB of full scale
CLIP_DB = -0.1
SILENT = 0.001            # -60 dBFS: quieter than this is silence at the start of an effect
MAX_LEAD_MS = 10.0
ATTACK_MS = 5.0
# The first 5 ms of an effect must stay this far under its peak: a soft attack.
ATTACK_MARGIN_DB = 1.0
# Around the loop seam we look at this many frames either side, and allow the seam a
# little more than the largest step there so one unlucky sample is not a fault.
SEAM_WINDOW = 441
SEAM_SLACK = 1.5


def _sox(path, *effects, what="stats"):
    result = subprocess.run(["sox", "-V1", str(path), "-n", *effects, what],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"sox could not read {path}: {result.stderr.strip()}")
    return result.stderr


def sox_stats(path, *effects):
    """The 'Overall' column of `sox FILE -n stats`."""
    figures = {}
    for line in _sox(path, *effects).splitlines():
        m = re.match(r"^(.+?)\s{2,}(\S+)", line)
        if m:
            figures[m.group(1).strip()] = m.group(2)

    def num(key):
        value = figures.get(key, "nan")
        return -math.inf if value == "-inf" else float(value)

    return {"peak_db": num("Pk lev dB"), "rms_db": num("RMS lev dB"), "dc": num("DC offset"),
            "length": num("Length s")}


def sox_stat(path):
    """`sox FILE -n stat`: amplitudes and length."""
    figures = {}
    for line in _sox(path, what="stat").splitlines():
        key, _, value = line.partition(":")
        try:
            figures[key.strip()] = float(value.split()[0])
        except (ValueError, IndexError):
            pass
    return {"length": figures.get("Length (seconds)"), "max": figures.get("Maximum amplitude"),
            "min": figures.get("Minimum amplitude"), "rms": figures.get("RMS     amplitude"),
            "midline": figures.get("Midline amplitude")}


def frames(path):
    out = subprocess.run(["soxi", "-s", str(path)], capture_output=True, text=True, check=True)
    return int(out.stdout.strip())


def channels(path):
    out = subprocess.run(["soxi", "-c", str(path)], capture_output=True, text=True, check=True)
    return int(out.stdout.strip())


def samples(path, start, count):
    """Decoded frames [start, start+count) as a list of per-channel float lists."""
    raw = subprocess.run(["sox", "-V1", str(path), "-t", "f32", "-", "trim", f"{start}s", f"{count}s"],
                         capture_output=True, check=True).stdout
    data = array("f")
    data.frombytes(raw)
    n = channels(path)
    return [list(data[c::n]) for c in range(n)]


def shape(path, kind):
    """Figures about the waveform's shape that stat/stats do not give."""
    info = {}
    total = frames(path)
    peak = 10 ** (sox_stats(path)["peak_db"] / 20)
    if kind == "effect":
        head = samples(path, 0, total)
        mono = [max(abs(c[i]) for c in head) for i in range(len(head[0]))]
        lead = next((i for i, x in enumerate(mono) if x > SILENT), len(mono))
        info["lead_ms"] = lead * 1000 / RATE
        first = mono[:int(RATE * ATTACK_MS / 1000)]
        info["attack_db"] = 20 * math.log10(max(max(first), 1e-9) / peak)
        loudest = max(range(len(mono)), key=mono.__getitem__)
        info["peak_ms"] = loudest * 1000 / RATE
    else:
        # Play the seam as the game will: the end runs straight into the start. A click
        # shows as a step (first difference) or a kink (second difference) at the seam
        # larger than any in the 10 ms either side of it.
        end = samples(path, total - SEAM_WINDOW, SEAM_WINDOW)
        start = samples(path, 0, SEAM_WINDOW)
        info.update(seam_step=0.0, near_step=0.0, seam_kink=0.0, near_kink=0.0)
        k = SEAM_WINDOW  # index of the first sample of the start in end + start
        for e, s in zip(end, start):
            ring = e + s
            step = [abs(ring[i + 1] - ring[i]) for i in range(len(ring) - 1)]
            kink = [abs(ring[i + 1] - 2 * ring[i] + ring[i - 1]) for i in range(1, len(ring) - 1)]
            seam_kinks = (k - 2, k - 1)  # kink[i] is centred on ring[i + 1]
            info["seam_step"] = max(info["seam_step"], step[k - 1])
            info["near_step"] = max(info["near_step"], max(step[:k - 1] + step[k:]))
            info["seam_kink"] = max(info["seam_kink"], *(kink[i] for i in seam_kinks))
            info["near_kink"] = max(info["near_kink"],
                                    max(x for i, x in enumerate(kink) if i not in seam_kinks))
        info["seam_last_first"] = [(e[-1], s[0]) for e, s in zip(end, start)]
    return info


def check(path, kind, loop_frames=None):
    """Return a list of faults; empty when the sound is fit to ship."""
    faults = []
    stats = sox_stats(path)
    target = MUSIC_PEAK_DB if kind == "music" else EFFECT_PEAK_DB
    if stats["peak_db"] > CLIP_DB:
        faults.append(f"clipped (peak {stats['peak_db']} dB)")
    if abs(stats["peak_db"] - target) > PEAK_SLACK_DB:
        faults.append(f"peak {stats['peak_db']} dB, wanted {target} dB")
    if abs(stats["dc"]) > MAX_DC:
        faults.append(f"DC offset {stats['dc']}")
    info = shape(path, kind)
    if kind == "effect":
        if info["lead_ms"] > MAX_LEAD_MS:
            faults.append(f"{info['lead_ms']:.1f} ms of silence at the start")
        if info["attack_db"] > -ATTACK_MARGIN_DB:
            faults.append(f"hard attack: the first {ATTACK_MS:g} ms reach {info['attack_db']:.1f} dB of the peak")
    else:
        if loop_frames is not None and frames(path) != loop_frames:
            faults.append(f"loop is {frames(path)} frames, the tune is {loop_frames}")
        if (info["seam_step"] > SEAM_SLACK * info["near_step"]
                or info["seam_kink"] > SEAM_SLACK * info["near_kink"]):
            faults.append(f"loop seam clicks: step {info['seam_step']:.4f} (near it {info['near_step']:.4f}), "
                          f"kink {info['seam_kink']:.4f} (near it {info['near_kink']:.4f})")
    return faults


def kind_of(path):
    # Music loops are stereo; effects are mono.
    return "music" if channels(path) == 2 else "effect"


def report(paths):
    rows = ["| sound | kind | ch | length s | peak dB | RMS dB | max amp | RMS amp | DC | shape | checks |",
            "|---|---|---|---|---|---|---|---|---|---|---|"]
    for p in sorted(paths, key=lambda p: (kind_of(p) != "music", p.name)):
        kind = kind_of(p)
        st, ss = sox_stat(p), sox_stats(p)
        info = shape(p, kind)
        if kind == "effect":
            shape_text = (f"lead {info['lead_ms']:.1f} ms, first 5 ms {info['attack_db']:.1f} dB, "
                          f"peak at {info['peak_ms']:.0f} ms")
        else:
            first = ", ".join(f"{a:+.4f} then {b:+.4f}" for a, b in info["seam_last_first"])
            shape_text = (f"seam: last/first {first}; step {info['seam_step']:.4f} "
                          f"(largest near it {info['near_step']:.4f})")
        faults = check(p, kind)
        rows.append(f"| {p.stem} | {kind} | {channels(p)} | {ss['length']:.3f} | {ss['peak_db']:.2f} | "
                    f"{ss['rms_db']:.2f} | {max(st['max'], -st['min']):.3f} | {st['rms']:.4f} | "
                    f"{ss['dc']:.6f} | {shape_text} | {'ok' if not faults else '; '.join(faults)} |")
    return "\n".join(rows)


def main(argv):
    if len(argv) < 2 or argv[0] not in ("report", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    paths = [Path(a) for a in argv[1:]]
    if argv[0] == "report":
        print(report(paths))
        return 0
    bad = 0
    for p in paths:
        for fault in check(p, kind_of(p)):
            print(f"{p.name}: {fault}")
            bad = 1
    return bad


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
