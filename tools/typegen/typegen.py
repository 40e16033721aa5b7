#!/usr/bin/env python3
"""Type registry generator: reads the schema files (one per area of the
client) and writes, into the build tree, the C++ types they declare and the
registry tables of every type key with its descriptor.

  typegen.py --home NS --out DIR [--src DIR] [--stamp FILE] [--list] SCHEMA...

--home   C++ namespace of the registry's own code (tables, inline records)
--out    directory that receives the generated files
--src    source tree: a type whose header exists there is hand-written
--list   only print the areas (each with the areas it uses), their sources and
         the headers
Files are rewritten only when their text changes; files of an earlier run
that this run no longer makes are removed.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from schema import Schema, SchemaError  # noqa: E402
from model import Model  # noqa: E402
from emit import Emitter  # noqa: E402


def area_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--home", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--src")
    ap.add_argument("--stamp")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("schemas", nargs="+")
    a = ap.parse_args()
    schemas = sorted(a.schemas, key=area_of)
    areas = [area_of(p) for p in schemas]
    try:
        s = Schema()
        for p in schemas:
            with open(p, encoding="utf-8") as f:
                s.add_file(os.path.relpath(p), area_of(p), f.read())
        s.resolve()
        m = Model(s, a.home, a.src)
        e = Emitter(m)
        e.emit_headers()
        e.emit_ops(areas)
        e.emit_tables(areas)
    except SchemaError as err:
        print("typegen: error: %s" % err, file=sys.stderr)
        return 1
    if a.list:
        # Per area: "area NAME USED-AREAS..." and "source NAME FILE" lines.
        deps = e.area_deps()
        for ar in areas:
            print(" ".join(["area", ar] + [d for d in deps.get(ar, []) if d in areas]))
            for f in e.sources_of(ar) + e.types_sources_of(ar) + e.exact_sources_of(ar):
                print("source %s %s" % (ar, f))
        # Every other file written, so that the build knows which files the
        # run changes (a header changed unannounced is seen one build late).
        for rel in sorted(e.files):
            if not rel.endswith(".cpp"):
                print("header %s" % rel)
        return 0
    for note in m.notes:
        print("typegen: note: %s" % note, file=sys.stderr)
    manifest = os.path.join(a.out, ".typegen-%s.files" % a.home.replace("::", "-"))
    old = set()
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as f:
            old = {line.strip() for line in f if line.strip()}
    for rel, text in e.files.items():
        path = os.path.join(a.out, rel)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    for rel in old - set(e.files):
        path = os.path.join(a.out, rel)
        if os.path.exists(path):
            os.remove(path)
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("".join(r + "\n" for r in sorted(e.files)))
    if a.stamp:
        with open(a.stamp, "w", encoding="utf-8") as f:
            f.write("%d entries\n" % len(m.order))
    return 0


if __name__ == "__main__":
    sys.exit(main())
