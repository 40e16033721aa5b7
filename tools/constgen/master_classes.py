"""The master table classes by catalogue name: for every table of
data/master_summary.txt whose class the client builds, the C++ type and the
header that declares it, found in the sources rather than listed by hand.

A class is built when a source defines it with
VZ_MASTER_TABLE_DEFINE(its::name::space, Name) (every table class has one;
without it the class does not link). Its header is the one header that
declares it: by a table macro (VZ_KEYED_MASTER_TABLE("package", Name, ...),
VZ_LIST_MASTER_TABLE, or an area's own macro over them) or as
`class Name final : public ...MasterTableOf/KeyedMasterTable/ListMasterTable`.
A catalogue table without a definition has no class; the output names those
tables in a comment.
"""

import os
import re

DEFINE = re.compile(r"^[ \t]*VZ_MASTER_TABLE_DEFINE\(\s*((?:::)?\w+(?:::\w+)*)\s*,\s*(\w+)\s*\)", re.M)
DECLARATIONS = (
    re.compile(r"\bVZ_\w*TABLE\s*\(\s*(?:\"[^\"]*\"\s*,\s*)?(\w+)\s*,"),
    re.compile(r"\bclass\s+(\w+)\s+(?:final\s*)?:\s*public\s+[\w:]*?(?:MasterTableOf|KeyedMasterTable|ListMasterTable)\b"),
)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


class ClassesError(Exception):
    pass


def _sources(src, ext):
    for d, dirs, files in os.walk(src):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(ext):
                p = os.path.join(d, f)
                with open(p, encoding="utf-8", errors="replace") as fh:
                    yield os.path.relpath(p, src).replace(os.sep, "/"), COMMENT.sub("", fh.read())


def scan(src, names):
    """The built classes among `names` (raw class names): name -> (C++ type,
    header relative to src)."""
    wanted = set(names)
    spaces = {}
    for path, text in _sources(src, ".cpp"):
        for m in DEFINE.finditer(text):
            space, name = m.group(1).lstrip(":"), m.group(2)
            if name not in wanted:
                continue
            if name in spaces:
                raise ClassesError("%s: %s is defined again (first in %s)" % (path, name, spaces[name][1]))
            spaces[name] = (space, path)
    headers = {}
    for path, text in _sources(src, ".hpp"):
        for pattern in DECLARATIONS:
            for m in pattern.finditer(text):
                name = m.group(1)
                if name not in spaces:
                    continue
                if headers.get(name, path) != path:
                    raise ClassesError("%s: %s is declared again (first in %s)" % (path, name, headers[name]))
                headers[name] = path
    out = {}
    for name, (space, where) in spaces.items():
        if name not in headers:
            raise ClassesError("%s: no header declares the table class %s" % (where, name))
        out[name] = ("::" + space + "::" + name, headers[name])
    return out


def emit(rows, classes):
    """rows: the catalogue's rows (master_summary.read); classes: scan()."""
    built = [(cls, classes[cls.rsplit(".", 1)[1]][0]) for cls, _, _, _ in rows if cls.rsplit(".", 1)[1] in classes]
    unbuilt = [(cls.rsplit(".", 1)[1], path) for cls, path, _, _ in rows if cls.rsplit(".", 1)[1] not in classes]
    headers = sorted({h for _, h in classes.values()})
    out = ["// Generated from data/master_summary.txt and the table classes under src/",
           "// by tools/constgen; do not edit. Included by one source only: it names",
           "// every table class the catalogue finds.",
           "#pragma once",
           "#include <array>",
           "",
           '#include "vavuzav/asset/logic/MasterTableClasses.hpp"']
    out += ['#include "%s"' % h for h in headers]
    out += ["",
            "namespace vavuzav::asset::logic::generated {",
            "",
            "// In the catalogue's order (ascending class name).",
            "inline constexpr std::array<MasterTableClasses::Entry, %d> kMasterTableClasses{{" % len(built)]
    for cls, cxx in built:
        out.append('    {"%s", &::vavuzav::master::runtime::MasterTableClass::of<%s>},' % (cls, cxx))
    out += ["}};", ""]
    if unbuilt:
        out.append("// Catalogue tables without a class: %d." % len(unbuilt))
        out += ["//   %s (%s)" % u for u in unbuilt]
        out.append("")
    out += ["}  // namespace vavuzav::asset::logic::generated", ""]
    return "\n".join(out)
