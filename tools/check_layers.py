#!/usr/bin/env python3
"""Fails when a file of a layer includes a project header outside the folders it may lean on. A
sub-folder with its own CMakeLists.txt is a layer of its own and is checked on its own.

usage: check_layers.py LAYER_DIR SRC_ROOT "allowed/dir,other/dir"
"""
import pathlib, re, sys

layer, root, allowed = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
allowed = [a for a in allowed.split(",") if a]
try:
    own = layer.resolve().relative_to(root.resolve()).as_posix()
    allowed.append(own)
except ValueError:  # a folder outside the sources (the tests, the tools) leans only on what it is allowed
    own = layer.as_posix()
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
nested = [c.parent for c in layer.rglob("CMakeLists.txt") if c.parent != layer]
bad = []
for f in sorted(layer.rglob("*")):
    if f.suffix not in (".h", ".cpp") or any(n in f.parents for n in nested):
        continue
    for name in include.findall(f.read_text(errors="ignore")):
        if "/" not in name or not (root / name).exists():
            continue
        if not any(name == a or name.startswith(a + "/") for a in allowed):
            bad.append(f"{f}: includes {name}, which {own} may not use")
if bad:
    print("\n".join(bad), file=sys.stderr)
    sys.exit(1)
