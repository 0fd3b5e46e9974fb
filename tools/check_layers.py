#!/usr/bin/env python3
"""Fails when a file of a layer includes a project header outside the folders it may lean on. A
sub-folder with its own CMakeLists.txt is a layer of its own and is checked on its own, as is each
sub-folder named in the last argument (one with a rule of its own, as each folder of the tests).
A header is found by its path under the sources whether it is written from there, in angle brackets
or relative to the including file.

For a layer of the game (--layer) an allowed folder admits its sub-folders but not one that is a layer
of its own (a place's scenes above the place), which must be allowed by its own name.

usage: check_layers.py [--layer] LAYER_DIR SRC_ROOT "allowed/dir,other/dir" ["sub/folder,other/sub"]
"""
import pathlib, re, sys

args = sys.argv[1:]
strict = args[:1] == ["--layer"]
args = args[1:] if strict else args
layer, root, allowed = pathlib.Path(args[0]), pathlib.Path(args[1]), args[2]
allowed = [a for a in allowed.split(",") if a]
apart = [layer / s for s in (args[3] if len(args) > 3 else "").split(",") if s]
root = root.resolve()
try:
    own = layer.resolve().relative_to(root).as_posix()
    allowed.append(own)
except ValueError:  # a folder outside the sources (the tests, the tools) leans only on what it is allowed
    own = layer.as_posix()
include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
nested = [c.parent for c in layer.rglob("CMakeLists.txt") if c.parent != layer] + apart


def project_path(f, name):
    """The header's path under the sources, or None for one that is not the game's own."""
    beside = (f.parent / name).resolve()
    if beside.exists():
        try:
            return beside.relative_to(root).as_posix()
        except ValueError:  # a header of the tests or the tools themselves
            return None
    return name if "/" in name and (root / name).exists() else None


def admits(entry, path):
    if path != entry and not path.startswith(entry + "/"):
        return False
    if not strict:
        return True
    folder = (root / path).parent
    while folder != root / entry and folder != root:
        if (folder / "CMakeLists.txt").exists():  # a layer of its own, above what it lies in
            return False
        folder = folder.parent
    return True


bad = []
for f in sorted(layer.rglob("*")):
    if f.suffix not in (".h", ".cpp") or any(n in f.parents for n in nested):
        continue
    for name in include.findall(f.read_text(errors="ignore")):
        path = project_path(f, name)
        if path is None:
            continue
        if not any(admits(a, path) for a in allowed):
            bad.append(f"{f}: includes {name}, which {own} may not use")
if bad:
    print("\n".join(bad), file=sys.stderr)
    sys.exit(1)
