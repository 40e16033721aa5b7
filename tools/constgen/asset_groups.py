"""The asset groups' contents: reads a row file under data/asset_groups/ and
writes the C++ table of its rows and fixed collections.

The file names a span of AssetGroupKind's constructors ("rows FIRST LAST",
read from the schema) and gives each of them one row, in constructor order;
a missing, repeated or misplaced row fails. "rows none" says that the file
gives collections only. The code steps and conditions
become enumerations, so a step without its code fails the C++ build (the
switch over them has no default).
"""

import re

SETS = {
    "ui": "Ui", "sheets": "SpriteSheet", "animations": "AnimationLayout", "images": "Image",
    "sounds": "SoundEffect", "bgm": "Bgm", "movie": "Movie", "timeline": "Timeline", "html": "Html",
    "css": "Css", "gachaConfig": "GachaConfig", "terrain": "Terrain", "bitmapFont": "BitmapFont",
}
NAME = re.compile(r"[a-z][A-Za-z0-9]*\Z")
TITLE = re.compile(r"[A-Z][A-Za-z0-9]*\Z")
PATH = re.compile(r"[a-z0-9_]+(?:/[a-z0-9_]+)+\Z")


class RowsError(ValueError):
    pass


def constructors(schema_text, enum="AssetGroupKind"):
    m = re.search(r"^enum %s \{\n(.*?)^\}" % enum, schema_text, re.M | re.S)
    if not m:
        raise RowsError("the schema has no enum %s" % enum)
    names = []
    for line in m.group(1).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(re.match(r"[A-Za-z0-9_]+", line).group(0))
    return names


def upper(name):
    return name[:1].upper() + name[1:]


class Table:
    def __init__(self):
        self.first = None
        self.rows = []         # (name, steps)
        self.collections = []  # (name, steps)
        self.codes = []
        self.conditions = []


def read(text, file, kinds):
    t = Table()
    current = None
    span = None
    for n, raw in enumerate(text.splitlines(), 1):
        where = "%s:%d" % (file, n)
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        head = words[0]
        if not raw.startswith(" "):
            if head == "rows" and words[1:] == ["none"] and span is None:
                span = []
                t.first = 0
                continue
            if head == "rows" and len(words) == 3 and span is None:
                if words[1] not in kinds or words[2] not in kinds:
                    raise RowsError("%s: %s is not a span of AssetGroupKind" % (where, " ".join(words[1:])))
                a, b = kinds.index(words[1]), kinds.index(words[2])
                if a > b:
                    raise RowsError("%s: the span runs backwards" % where)
                span = kinds[a:b + 1]
                t.first = a
                continue
            if head in ("group", "collection") and len(words) == 2 and TITLE.match(words[1]):
                if span is None:
                    raise RowsError("%s: a row before the rows line" % where)
                if head == "group":
                    expected = span[len(t.rows)] if len(t.rows) < len(span) else None
                    if words[1] != expected:
                        raise RowsError("%s: row %s where %s is due" % (where, words[1], expected or "no row"))
                    current = (words[1], [])
                    t.rows.append(current)
                else:
                    if any(c[0] == words[1] for c in t.collections):
                        raise RowsError("%s: collection %s is given twice" % (where, words[1]))
                    current = (words[1], [])
                    t.collections.append(current)
                continue
            raise RowsError("%s: expected a rows, group or collection line" % where)
        if current is None:
            raise RowsError("%s: a step outside a row" % where)
        steps = current[1]
        if any(s[0] in ("Returns", "Empty") for s in steps):
            raise RowsError("%s: %s has a step after its returns or empty" % (where, current[0]))
        condition = None
        if head == "when":
            booking = len(words) == 4 and words[2] == "booking"
            if len(words) < 4 or not NAME.match(words[1]) or (words[2] not in SETS and not booking):
                raise RowsError("%s: a when step is: when CONDITION SET PATH... or when CONDITION booking N" % where)
            condition = words[1]
            if condition not in t.conditions:
                t.conditions.append(condition)
            words = words[2:]
            head = words[0]
        if head in SETS:
            paths = words[1:]
            if not paths:
                raise RowsError("%s: %s without paths" % (where, head))
            for p in paths:
                if not PATH.match(p):
                    raise RowsError("%s: %r is not an asset path" % (where, p))
            steps.append((SETS[head], paths, condition))
        elif head == "booking" and len(words) == 2 and words[1].isdigit():
            steps.append(("Booking", int(words[1]), condition))
        elif head in ("code", "returns") and len(words) == 2 and NAME.match(words[1]):
            if words[1] in t.codes:
                raise RowsError("%s: code %s is named twice" % (where, words[1]))
            if head == "returns" and steps:
                raise RowsError("%s: returns must be a row's only step" % where)
            t.codes.append(words[1])
            steps.append(("Code" if head == "code" else "Returns", words[1], None))
        elif head == "empty" and len(words) == 1:
            if steps:
                raise RowsError("%s: empty must be a row's only step" % where)
            steps.append(("Empty", None, None))
        else:
            raise RowsError("%s: unknown step %r" % (where, head))
    if span is None:
        raise RowsError("%s: no rows line" % file)
    if len(t.rows) != len(span):
        raise RowsError("%s: no row for %s" % (file, ", ".join(span[len(t.rows):])))
    for name, steps in t.rows + t.collections:
        if not steps:
            raise RowsError("%s: %s has no steps" % (file, name))
    return t


def emit(t, namespace, source):
    paths, steps, out = [], [], []

    def lay(entries):
        first = len(steps)
        for kind, value, condition in entries:
            cond = 0 if condition is None else t.conditions.index(condition) + 1
            if isinstance(value, list):
                steps.append((kind, len(paths), len(value), 0, cond))
                paths.extend(value)
            elif kind == "Booking":
                steps.append((kind, 0, 0, value, cond))
            elif kind in ("Code", "Returns"):
                steps.append((kind, 0, 0, t.codes.index(value), cond))
            else:
                steps.append((kind, 0, 0, 0, cond))
        return first, len(steps) - first

    rows = [(name, lay(s)) for name, s in t.rows]
    cols = [(name, lay(s)) for name, s in t.collections]
    out += ["// Generated from %s by tools/constgen; do not edit." % source,
            "#pragma once",
            "#include <array>",
            "#include <cstddef>",
            "#include <cstdint>",
            "#include <string_view>",
            "",
            "#include \"vavuzav/asset/builder/GroupContentStep.hpp\"",
            "",
            "namespace %s {" % namespace,
            "",
            "using ::vavuzav::asset::builder::GroupContentRow;",
            "using ::vavuzav::asset::builder::GroupContentStep;",
            "using ::vavuzav::asset::builder::StepSet;",
            "",
            "// The steps that read the game state, each run by its code.",
            "enum class Code : std::uint8_t {"]
    out += ["  %s," % upper(c) for c in t.codes]
    out += ["};", "",
            "// The conditions of the literal steps taken only when they hold (1 + the",
            "// value in a step's condition).",
            "enum class Condition : std::uint8_t {"]
    out += ["  %s," % upper(c) for c in t.conditions]
    out += ["};", "",
            "// The constructor index of the first row.",
            "inline constexpr std::size_t kFirstKind = %d;" % t.first,
            "",
            "inline constexpr std::array<std::string_view, %d> kPaths{{" % len(paths)]
    out += ['    "%s",' % p for p in paths]
    out += ["}};", "",
            "inline constexpr std::array<GroupContentStep, %d> kSteps{{" % len(steps)]
    out += ["    {StepSet::%s, %d, %d, %d, %d}," % s for s in steps]
    out += ["}};", "",
            "// One row per constructor, from kFirstKind on.",
            "inline constexpr std::array<GroupContentRow, %d> kRows{{" % len(rows)]
    out += ['    {"%s", %d, %d},' % (name, a, b) for name, (a, b) in rows]
    out += ["}};", "",
            "enum class Collection : std::uint8_t {"]
    out += ["  %s," % name for name, _ in cols]
    out += ["};", "",
            "inline constexpr std::array<GroupContentRow, %d> kCollections{{" % len(cols)]
    out += ['    {"%s", %d, %d},' % (name, a, b) for name, (a, b) in cols]
    out += ["}};", "", "}  // namespace %s" % namespace, ""]
    return "\n".join(out)
