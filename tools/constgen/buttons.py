"""The button records: reads data/button_configs.txt and writes the record
types, one header and source per class of records, and the list of them.

The source declares the fields of the two record kinds, then classes of
records in the order they are built:

    fields background                 # the fields of one record kind
      backgroundKind Int              #   Int, Float, Bool or String
    class a.b.Defaults                # the records that follow belong to a.b.Defaults
    background common: backgroundKind=5
    background boxEmpty < common: backgroundKind=0
    Box yesButton = background < boxPositiveColor; content < base stringKey="common_yes"
    Style boxEmpty = background < common backgroundKind=0
    Box clear = background = boxWhiteRound8; content < white

A part is "< parent fields..." (a new record over a parent), "= name" (the
named record itself, shared) or "fields..." (a new record without parent).
Parents are named records of the same kind built before.
"""

import re

KINDS = ("background", "content")
STYLE_FORMS = ("Box", "Circle", "Style")
TYPES = {"Int": "::lang::Int", "Float": "double", "Bool": "bool", "String": "std::string"}
CLASS_NAMES = {"background": "ButtonBackgroundConfig", "content": "ButtonContentConfig"}
CORE = "vavuzav.ui.component.button.config.core"
_TOKEN = re.compile(r'\s*(?:(\w+)=("(?:[^"\\]|\\.)*"|[^\s;]+)|(<|=|;|:)|([A-Za-z_]\w*))')


class Record:
    def __init__(self, kind, name, parent, shared, fields, where):
        self.kind, self.name, self.parent, self.shared, self.fields, self.where = \
            kind, name, parent, shared, fields, where


class Preset:
    def __init__(self, form, name, cls, parts, where):
        self.form, self.name, self.cls, self.parts, self.where = form, name, cls, parts, where


class Table:
    def __init__(self):
        self.fields = {k: [] for k in KINDS}   # kind -> [(name, type)]
        self.classes = []                      # [(full class name, [Preset])]
        self.named = {}                        # (kind, name) -> (class, Record)


def fail(where, msg):
    raise ValueError("%s: %s" % (where, msg))


def tokens(text, where):
    out, i = [], 0
    text = text.rstrip()
    while i < len(text):
        m = _TOKEN.match(text, i)
        if not m or m.end() == i:
            fail(where, "cannot read %r" % text[i:])
        i = m.end()
        field, value, punct, word = m.groups()
        out.append(("field", field, value) if field else ("punct", punct) if punct else ("word", word))
    return out


def literal(type_, text, where):
    if type_ == "String":
        if not (text.startswith('"') and text.endswith('"')):
            fail(where, "a text is quoted: %s" % text)
        body, out, i = text[1:-1], "", 0
        while i < len(body):
            ch = body[i]
            if ch == "\\" and i + 1 < len(body):
                i += 1
                ch = "\n" if body[i] == "n" else body[i]
            out += ch
            i += 1
        return out
    if type_ == "Bool":
        if text not in ("true", "false"):
            fail(where, "not a boolean: %s" % text)
        return text == "true"
    if type_ == "Int":
        if not re.fullmatch(r"-?(0x[0-9A-Fa-f]+|0|[1-9]\d*)", text):
            fail(where, "not an integer: %s" % text)
        return int(text, 0)
    if not re.fullmatch(r"-?\d+(\.\d+)?", text):
        fail(where, "not a real: %s" % text)
    return float(text)


def read(text, file):
    t = Table()
    field_kind, cls = None, None
    for n, raw in enumerate(text.splitlines(), 1):
        where = "%s:%d" % (file, n)
        line = raw.split(" #", 1)[0] if not raw.lstrip().startswith("#") else ""
        if not line.strip():
            continue
        words = line.split()
        if words[0] == "fields":
            if len(words) != 2 or words[1] not in KINDS:
                fail(where, "fields background|content")
            field_kind = words[1]
            continue
        if line.startswith(" ") and field_kind is not None and cls is None:
            if len(words) != 2 or words[1] not in TYPES:
                fail(where, "a field is a name and one of %s" % ", ".join(TYPES))
            if any(words[0] == f for k in KINDS for f, _ in t.fields[k]):
                fail(where, "field %s declared twice" % words[0])
            t.fields[field_kind].append((words[0], words[1]))
            continue
        if words[0] == "class":
            if len(words) != 2:
                fail(where, "class full.dotted.Name")
            cls = words[1]
            t.classes.append((cls, []))
            continue
        if cls is None:
            fail(where, "a record before any class line")
        preset = statement(t, tokens(line, where), cls, where)
        if any(p.name == preset.name for p in t.classes[-1][1]):
            fail(where, "%s is defined twice in %s" % (preset.name, cls))
        t.classes[-1][1].append(preset)
    return t


def field_type(t, kind, name, where):
    for f, ty in t.fields[kind]:
        if f == name:
            return ty
    fail(where, "%s is not a field of a %s record" % (name, kind))


def part(t, kind, toks, where, name):
    """One record from its tokens: (parent name or None, shared, {field: value})."""
    parent, shared, fields = None, False, {}
    if toks and toks[0] == ("punct", "<"):
        if len(toks) < 2 or toks[1][0] != "word":
            fail(where, "a parent name after <")
        parent, toks = toks[1][1], toks[2:]
    elif toks and toks[0] == ("punct", "="):
        if len(toks) != 2 or toks[1][0] != "word":
            fail(where, "= names one shared record")
        parent, shared, toks = toks[1][1], True, []
    for tok in toks:
        if tok[0] != "field":
            fail(where, "expected field=value, found %r" % (tok[1],))
        if tok[1] in fields:
            fail(where, "%s set twice" % tok[1])
        fields[tok[1]] = literal(field_type(t, kind, tok[1], where), tok[2], where)
    if parent is not None and (kind, parent) not in t.named:
        fail(where, "no %s record %s is built before %s" % (kind, parent, name))
    return Record(kind, name, parent, shared, fields, where)


def statement(t, toks, cls, where):
    if not toks or toks[0][0] != "word" or len(toks) < 2 or toks[1][0] != "word":
        fail(where, "a record is a form and a name")
    form, name, rest = toks[0][1], toks[1][1], toks[2:]
    if form in KINDS:
        if rest and rest[0] == ("punct", "<"):
            head, rest = rest[:2], rest[2:]
        else:
            head = []
        if rest and rest[0] == ("punct", ":"):
            rest = rest[1:]
        rec = part(t, form, head + rest, where, name)
        if rec.shared:
            fail(where, "a named record is built, not shared")
        if (form, name) in t.named:
            fail(where, "a %s record %s exists already" % (form, name))
        t.named[(form, name)] = (cls, rec)
        return Preset(form, name, cls, {form: rec}, where)
    if form not in STYLE_FORMS:
        fail(where, "unknown form %s" % form)
    if not rest or rest[0] != ("punct", "="):
        fail(where, "a style is written NAME = parts")
    parts, chunk, chunks = {}, [], []
    for tok in rest[1:] + [("punct", ";")]:
        if tok == ("punct", ";"):
            chunks.append(chunk)
            chunk = []
        else:
            chunk.append(tok)
    for c in chunks:
        if not c or c[0][0] != "word" or c[0][1] not in KINDS:
            fail(where, "a part starts with background or content")
        kind = c[0][1]
        if kind in parts:
            fail(where, "two %s parts" % kind)
        parts[kind] = part(t, kind, c[1:], where, name)
    if "background" not in parts:
        fail(where, "a style has a background")
    return Preset(form, name, cls, parts, where)


# ---------------------------------------------------------------------------

def cstr(s):
    out = '"'
    for ch in s:
        if ch == '"' or ch == "\\":
            out += "\\" + ch
        elif ch == "\n":
            out += "\\n"
        else:
            out += ch
    return out + '"'


def cval(type_, v):
    if type_ == "String":
        return "std::string(%s)" % cstr(v)
    if type_ == "Bool":
        return "true" if v else "false"
    if type_ == "Float":
        return repr(v)
    return str(v)


def ns_of(full):
    return "::".join(full.split(".")[:-1])


def short(full):
    return full.split(".")[-1]


def header_path(full):
    return full.replace(".", "/") + ".hpp"


def record_header(t, kind):
    name = CLASS_NAMES[kind]
    full = CORE + "." + name
    s = ["// Generated from data/button_configs.txt by tools/constgen; do not edit.",
         "#pragma once",
         "// One part of a button's style. Every field is optional; a field a record",
         "// leaves unset reads from its parent, and so on up the chain (read()).",
         "#include <memory>",
         "#include <optional>",
         "#include <string>",
         "#include <string_view>",
         "#include <tuple>",
         "",
         '#include "lang/Int.hpp"',
         "",
         "namespace %s {" % ns_of(full), "",
         "struct %s {" % name,
         '  static constexpr std::string_view kTypeName = "%s";' % full,
         "  std::shared_ptr<const %s> parent;" % name]
    for f, ty in t.fields[kind]:
        s.append("  std::optional<%s> %s;" % (TYPES[ty], f))
    s += ["",
          "  // The value of a field under the parent rule: the nearest record of the",
          "  // chain that sets it, none when no record does.",
          "  template <class T>",
          "  std::optional<T> read(std::optional<T> %s::*field) const {" % name,
          "    for (const %s* r = this; r != nullptr; r = r->parent.get()) {" % name,
          "      if (r->*field) return r->*field;",
          "    }",
          "    return std::nullopt;",
          "  }",
          "  // The records of the chain, this one included.",
          "  int chainLength() const noexcept {",
          "    int n = 0;",
          "    for (const %s* r = this; r != nullptr; r = r->parent.get()) ++n;" % name,
          "    return n;",
          "  }",
          "  auto tie() const { return std::tie(%s); }" % ", ".join(["parent"] + [f for f, _ in t.fields[kind]]),
          "  bool operator==(const %s&) const = default;" % name,
          "  // A record without parent that reads as this one.",
          "  %s flattened() const {" % name,
          "    %s out;" % name]
    for f, _ in t.fields[kind]:
        s.append("    out.%s = read(&%s::%s);" % (f, name, f))
    s += ["    return out;", "  }", "};", "", "}  // namespace %s" % ns_of(full), ""]
    return "\n".join(s)


def accessor_type(p):
    if p.form in ("Box", "Circle"):
        return "const ::%s::ButtonConfig&" % ns_of(CORE + ".X")
    if p.form == "Style":
        return "const ::%s::ButtonStyleConfig&" % ns_of(CORE + ".X")
    return "const std::shared_ptr<const ::%s::%s>&" % (ns_of(CORE + ".X"), CLASS_NAMES[p.form])


def member_type(p):
    return accessor_type(p)[len("const "):].rstrip("&")


def class_files(t, cls, presets):
    name, ns, core = short(cls), ns_of(cls), "::" + ns_of(CORE + ".X")
    h = ["// Generated from data/button_configs.txt by tools/constgen; do not edit.",
         "#pragma once",
         "#include <memory>",
         "#include <string_view>",
         "#include <vector>",
         "",
         '#include "vavuzav/ui/component/button/config/core/ButtonConfig.hpp"',
         '#include "vavuzav/ui/component/button/config/core/ButtonPresetEntry.hpp"',
         "",
         "namespace %s {" % ns, "",
         "// Built once by the start-up routine, in this order; read-only afterwards.",
         "struct %s {" % name,
         '  static constexpr std::string_view kTypeName = "%s";' % cls]
    for p in presets:
        h.append("  static %s %s();" % (accessor_type(p), p.name))
    h += ["",
          "  // Every record of the class, in the order it is built.",
          "  static const std::vector<%s::ButtonPresetEntry>& entries();" % core,
          "  static void initStatic();",
          "};", "", "}  // namespace %s" % ns, ""]
    deps = sorted({header_path(c) for p in presets for r in p.parts.values() if r.parent
                   for c in [t.named[(r.kind, r.parent)][0]] if c != cls})
    c = ["// Generated from data/button_configs.txt by tools/constgen; do not edit.",
         '#include "%s"' % header_path(cls), "",
         "#include <optional>",
         "#include <string>", ""]
    c += ['#include "%s"' % d for d in deps]
    c += ["", "namespace %s {" % ns, "", "namespace {", "",
          "struct Store {"]
    for p in presets:
        c.append("  %s %s;" % (member_type(p), p.name))
    c.append("  std::vector<%s::ButtonPresetEntry> entries;" % core)
    c += ["};", "std::optional<Store> store;", "", "}  // namespace", ""]
    for p in presets:
        c.append("%s %s::%s() { return store->%s; }" % (accessor_type(p), name, p.name, p.name))
    c += ["const std::vector<%s::ButtonPresetEntry>& %s::entries() { return store->entries; }" % (core, name), "",
          "void %s::initStatic() {" % name,
          "  if (store) return;",
          "  Store& s = store.emplace();"]

    def ref(kind, rname):
        owner = t.named[(kind, rname)][0]
        return "::%s::%s()" % (ns_of(owner).replace("::", "::"), short(owner)) if False else \
            "::%s::%s::%s()" % (ns_of(owner), short(owner), rname)

    def build(r, var):
        out = []
        if r.shared:
            out.append("    %s = %s;" % (var, ref(r.kind, r.parent)))
            return out
        out.append("    auto r = std::make_shared<%s::%s>();" % (core, CLASS_NAMES[r.kind]))
        if r.parent:
            out.append("    r->parent = %s;" % ref(r.kind, r.parent))
        for f, v in r.fields.items():
            out.append("    r->%s = %s;" % (f, cval(field_type(t, r.kind, f, r.where), v)))
        out.append("    %s = std::move(r);" % var)
        return out

    for p in presets:
        c.append("  {")
        if p.form in KINDS:
            c += build(p.parts[p.form], "s." + p.name)
            bg = "s.%s" % p.name if p.form == "background" else "nullptr"
            ct = "s.%s" % p.name if p.form == "content" else "nullptr"
        else:
            c.append("    %s::ButtonStyleConfig style;" % core)
            for kind in KINDS:
                if kind in p.parts:
                    c.append("    {")
                    c += ["  " + x for x in build(p.parts[kind], "style." + kind)]
                    c.append("    }")
            if p.form == "Style":
                c.append("    s.%s = std::move(style);" % p.name)
                bg, ct = "s.%s.background" % p.name, "s.%s.content" % p.name
            else:
                c.append("    s.%s = %s::ButtonConfig::%s{std::move(style)};" % (p.name, core, p.form))
                c.append("    const auto& st = s.%s.as<%s::ButtonConfig::%s>().value;" % (p.name, core, p.form))
                bg, ct = "st.background", "st.content"
        c.append("    s.entries.push_back({%s, %s::ButtonPresetForm::%s, %s, %s});" % (
            cstr(p.name), core, p.form[0].upper() + p.form[1:], bg, ct))
        c.append("  }")
    c += ["}", "", "}  // namespace %s" % ns, ""]
    return "\n".join(h), "\n".join(c)


def outputs(t):
    files = {}
    for kind in KINDS:
        files[header_path(CORE + "." + CLASS_NAMES[kind])] = record_header(t, kind)
    for cls, presets in t.classes:
        h, c = class_files(t, cls, presets)
        files[header_path(cls)] = h
        files[cls.replace(".", "/") + ".cpp"] = c
    return files


def emit(t):
    return outputs(t)
