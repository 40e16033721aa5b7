"""The master table catalogue: reads data/master_summary.txt and writes the
C++ table of its rows, in ascending order of class name.

A row is a main path, then the parts the table also has ("bundled",
"iosbundled"). A path is "/", one to three directories and a file name, each
of lower-case words joined by underscores; the class is the file name in
camel case followed by "Table".
"""

import re

PACKAGE = "vavuzav.master.generated"
COMPONENT = r"[a-z]+(?:_[a-z]+)*"
PATH = re.compile(r"(?:/%s){2,4}" % COMPONENT)
PARTS = ("bundled", "iosbundled")


class CatalogueError(Exception):
    pass


def class_name(path):
    return "".join(w[:1].upper() + w[1:] for w in path.rsplit("/", 1)[1].split("_")) + "Table"


def read(text, file):
    rows, paths, classes = [], set(), {}
    for n, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        path, parts = line[0], line[1:]
        where = "%s:%d" % (file, n)
        if not PATH.fullmatch(path):
            raise CatalogueError("%s: %r is not a master path" % (where, path))
        if path in paths:
            raise CatalogueError("%s: %s is listed twice" % (where, path))
        for p in parts:
            if p not in PARTS or parts.count(p) > 1:
                raise CatalogueError("%s: unknown or repeated part %r" % (where, p))
        cls = class_name(path)
        if cls in classes:
            raise CatalogueError("%s: %s names the class of %s again" % (where, path, classes[cls]))
        paths.add(path)
        classes[cls] = path
        rows.append((PACKAGE + "." + cls, path, "bundled" in parts, "iosbundled" in parts))
    # Ordinal order of the class names, as the catalogue is filled.
    rows.sort(key=lambda r: r[0].encode())
    return rows


def emit(rows):
    out = ["// Generated from data/master_summary.txt by tools/constgen; do not edit.",
           "#pragma once",
           "#include <array>",
           "#include <string_view>",
           "",
           "namespace vavuzav::master::generated::catalogue {",
           "",
           "// One master table: its class, its main path and whether it has a",
           "// package part and a tutorial part.",
           "struct Row {",
           "  std::string_view className;",
           "  std::string_view path;",
           "  bool bundled;",
           "  bool iosBundled;",
           "};",
           "",
           "inline constexpr std::array<Row, %d> kRows{{" % len(rows)]
    for cls, path, b, i in rows:
        out.append('    {"%s", "%s", %s, %s},' % (cls, path, "true" if b else "false", "true" if i else "false"))
    out += ["}};", "", "}  // namespace vavuzav::master::generated::catalogue", ""]
    return "\n".join(out)
