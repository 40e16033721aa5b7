"""Writes the C++ of the client's large constant tables from their one
declarative source under data/.

    constgen.py master-summary data/master_summary.txt OUT.hpp
    constgen.py buttons data/button_configs.txt OUT_DIR
    constgen.py list-buttons data/button_configs.txt OUT_DIR   (the files it writes)
    constgen.py asset-groups data/asset_groups/NAME.txt OUT.hpp schema/section_input.schema
    constgen.py master-classes data/master_summary.txt OUT.hpp src

A fault in a source names its line and fails the build.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import master_classes  # noqa: E402
import master_summary  # noqa: E402


def write(path, text):
    # An unchanged output keeps its time, so that what includes it is not
    # compiled again (the master classes are written after every source
    # change).
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) not in (4, 5) or (len(argv) == 5) != (argv[1] in ("asset-groups", "master-classes")):
        sys.stderr.write(__doc__)
        return 2
    kind, source, out = argv[1:4]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    try:
        if kind == "master-summary":
            write(out, master_summary.emit(master_summary.read(text, source)))
        elif kind == "master-classes":
            rows = master_summary.read(text, source)
            names = [cls.rsplit(".", 1)[1] for cls, _, _, _ in rows]
            write(out, master_classes.emit(rows, master_classes.scan(argv[4], names)))
        elif kind == "list-buttons":
            import buttons
            for name in sorted(buttons.emit(buttons.read(text, source))):
                print(os.path.join(out, name))
        elif kind == "buttons":
            import buttons
            for name, body in buttons.emit(buttons.read(text, source)).items():
                write(os.path.join(out, name), body)
        elif kind == "asset-groups":
            import asset_groups
            with open(argv[4], encoding="utf-8") as f:
                kinds = asset_groups.constructors(f.read())
            table = asset_groups.read(text, source, kinds)
            name = os.path.splitext(os.path.basename(source))[0]
            namespace = "vavuzav::asset::generated::" + name
            write(out, asset_groups.emit(table, namespace, "data/asset_groups/" + os.path.basename(source)))
        else:
            sys.stderr.write("unknown table kind: %s\n" % kind)
            return 2
    except (master_summary.CatalogueError, master_classes.ClassesError, ValueError) as e:
        sys.stderr.write("constgen: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
