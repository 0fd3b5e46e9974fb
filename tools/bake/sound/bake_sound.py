#!/usr/bin/env python3
"""Bake one sound source into an Ogg Vorbis file.

    bake_sound.py music  town.abc  out/town.ogg --soundfont FILE
    bake_sound.py effect coin.abc  out/coin.ogg --soundfont FILE
    bake_sound.py effect pop.sh    out/pop.ogg

Music: ABC -> MIDI (abc2midi) -> WAV (fluidsynth) -> loop cut at exactly the
tune's length with the ring-out mixed back onto the start -> peak -13 dB -> Ogg.
Effects: an ABC phrase rendered the same way, or a shell recipe of sox commands
that writes a WAV to "$1"; trimmed, peak -3 dB, mono -> Ogg.
The result is checked (sound_check.py) and removed again if a check fails, so a
broken sound stops the build instead of shipping.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

# The bake runs from the build; leave no byte-code behind in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import sound_check  # noqa: E402

RATE = 44100
MUSIC_PEAK_DB = -13.0
EFFECT_PEAK_DB = -3.0
# After Vorbis the peak drifts a little; beyond this we re-encode with a correction.
PEAK_TOLERANCE_DB = 0.25
MUSIC_QUALITY = "3"
EFFECT_QUALITY = "4"
# Fade-in laid over a rendered phrase: takes the edge off a mallet or hammer strike.
DEFAULT_ATTACK = 0.008
# The render must end in a ring-out this far below its peak, or the loop would lose the rest.
TAIL_SILENT_DB = -60.0


class BakeError(Exception):
    pass


def run(args, **kw):
    result = subprocess.run([str(a) for a in args], capture_output=True, text=True, **kw)
    if result.returncode != 0:
        raise BakeError(f"{args[0]} failed ({result.returncode}):\n{result.stderr.strip()}")
    return result


def sox(*args):
    # -R: same dither and noise on every run, so a bake is reproducible.
    return run(["sox", "-R", "-V1", *args])


def read_directives(text):
    """`% name: value` comments carry what the bake needs that ABC has no field for."""
    return {m.group(1): m.group(2).strip()
            for m in re.finditer(r"^%\s*([a-z-]+)\s*:\s*(.+)$", text, re.M)}


def header_field(text, field):
    m = re.search(rf"^{field}:\s*(.+)$", text, re.M)
    if not m:
        raise BakeError(f"the tune has no {field}: field")
    return m.group(1).strip()


def tune_seconds(text, bars):
    """Length of `bars` bars from the M: and Q: fields, e.g. M:4/4, Q:1/4=120."""
    meter = header_field(text, "M")
    meter = {"C": "4/4", "C|": "2/2"}.get(meter, meter)
    num, den = (int(x) for x in meter.split("/"))
    q = re.fullmatch(r"(\d+)/(\d+)\s*=\s*(\d+(?:\.\d+)?)", header_field(text, "Q"))
    if not q:
        raise BakeError("Q: must look like 1/4=120")
    beat = int(q.group(1)) / int(q.group(2))  # in whole notes
    per_minute = float(q.group(3))
    whole_notes = bars * num / den
    return whole_notes / beat * 60.0 / per_minute


def render_abc(abc, wav, soundfont, work):
    mid = work / "tune.mid"
    run(["abc2midi", abc, "-o", mid, "-silent"])
    raw = work / "render.f32"
    run(["fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1",
         "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, soundfont, mid])
    sox("-t", "f32", "-r", RATE, "-c", "2", raw, "-e", "floating-point", "-b", "32", wav)


def peak_db(path):
    return sound_check.sox_stats(path)["peak_db"]


def encode(wav, ogg, quality, name, target_db):
    """Encode, then nudge the gain once if Vorbis moved the peak off the target."""
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF  # fixed serial: same bytes every bake
    run(["oggenc", "-Q", "-q", quality, "-s", serial, "-o", ogg, wav])
    drift = peak_db(ogg) - target_db
    if abs(drift) > PEAK_TOLERANCE_DB:
        nudged = wav.with_name("nudged.wav")
        sox(wav, nudged, "gain", f"{-drift:.3f}")
        run(["oggenc", "-Q", "-q", quality, "-s", serial, "-o", ogg, nudged])


def bake_music(src, out, soundfont, work):
    text = src.read_text()
    directives = read_directives(text)
    if "loop-bars" not in directives:
        raise BakeError("a music tune needs a '% loop-bars: N' line")
    loop = round(tune_seconds(text, int(directives["loop-bars"])) * RATE)

    render = work / "render.wav"
    render_abc(src, render, soundfont, work)
    total = sound_check.frames(render)
    if total <= loop:
        raise BakeError(f"render is {total} frames, shorter than the {loop}-frame loop")
    tail_end = sound_check.sox_stats(render, "trim", f"{total - RATE // 10}s")["peak_db"]
    if tail_end - peak_db(render) > TAIL_SILENT_DB:
        raise BakeError("the ring-out has not died away by the end: add rest bars after the loop")

    # Cut at exactly the tune's length and lay the ring-out over the start, so the
    # last notes keep sounding into the next time round. Nothing is faded.
    body = work / "body.wav"
    tail = work / "tail.wav"
    sox(render, body, "trim", "0", f"{loop}s")
    sox(render, tail, "trim", f"{loop}s")
    folded = work / "folded.wav"
    sox("-m", "-v", "1", body, "-v", "1", tail, folded)
    final = work / "final.wav"
    sox(folded, final, "gain", "-n", str(MUSIC_PEAK_DB))
    encode(final, out, MUSIC_QUALITY, src.stem, MUSIC_PEAK_DB)
    return "music", loop


def bake_effect(src, out, soundfont, work):
    raw = work / "raw.wav"
    length = None
    if src.suffix == ".abc":
        directives = read_directives(src.read_text())
        length = float(directives["length"]) if "length" in directives else None
        attack = float(directives.get("attack", DEFAULT_ATTACK))
        render_abc(src, raw, soundfont, work)
    elif src.suffix == ".sh":
        # SOX_OPTS gives the recipe's own sox calls the same fixed noise as ours.
        # Recipes may source the shared pieces beside this script.
        env = dict(os.environ, SOX_OPTS="-R -V1", SOUND_TOOLS=str(Path(__file__).resolve().parent))
        run(["bash", src, raw], cwd=work, env=env)
        if not raw.exists():
            raise BakeError("the recipe wrote no sound to $1")
    else:
        raise BakeError(f"unknown effect source {src.name}")

    shaped = work / "shaped.wav"
    # Mono (only mono sources can be placed left or right) and no DC (many effects sum at once).
    chain = ["remix", "-", "highpass", "20"]
    if src.suffix == ".abc":
        # The synth starts a few milliseconds late and rings for seconds: trim both ends,
        # soften the strike, cut to the asked length and let the ring fade rather than stop.
        chain += ["silence", "1", "1s", "-66d", "reverse", "silence", "1", "0.01", "-66d", "reverse"]
        if length:
            chain += ["trim", "0", f"{length}"]
        fade_out = min(0.3, length / 3) if length else 0.08
        chain += ["fade", "q", f"{attack}", "-0", f"{fade_out:.3f}"]
    sox(raw, "-r", RATE, "-e", "floating-point", "-b", "32", shaped, *chain)
    final = work / "final.wav"
    sox(shaped, final, "gain", "-n", str(EFFECT_PEAK_DB))
    encode(final, out, EFFECT_QUALITY, src.stem, EFFECT_PEAK_DB)
    return "effect", None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("kind", choices=["music", "effect"])
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--soundfont", type=Path, default=Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"))
    args = parser.parse_args()

    for tool in ("abc2midi", "fluidsynth", "sox", "oggenc"):
        if not shutil.which(tool):
            print(f"bake_sound: {tool} is not installed (./run installs it)", file=sys.stderr)
            return 1
    src = args.source.resolve()
    out = args.output.resolve()
    out.parent.mkdir(parents=True, exist_ok=True)
    partial = out.with_name(out.stem + ".part.ogg")
    try:
        with tempfile.TemporaryDirectory(prefix="bake_sound_") as tmp:
            bake = bake_music if args.kind == "music" else bake_effect
            kind, loop = bake(src, partial, args.soundfont, Path(tmp))
        problems = sound_check.check(partial, kind, loop_frames=loop)
        if problems:
            raise BakeError("; ".join(problems))
        os.replace(partial, out)
    except BakeError as e:
        partial.unlink(missing_ok=True)
        print(f"bake_sound: {src.name}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
