#!/usr/bin/env python3
"""Turns the rule-name tables into C++ at build time.

    ruletables.py --schema-dir DIR --out DIR TABLE...

A rule-name table (data/ability/*.txt) says, for every constructor of one
master-value enumeration of the schema, which recipe resolves it and with
which constant arguments. The schema is the one source of the names, their
order and the record each name carries (the cell decoder reads exactly that
record); the table is the one source of the resolution. The tool checks
that the table names every constructor exactly once, that each row's recipe
takes the record the schema gives the constructor, and that every argument
is a value of its declared schema type, and writes the resolving function:
one switch over the constructor index, one case per name, each calling its
recipe with its arguments. A fault names the table's line and stops the
build.

Table syntax ("#" starts a comment):

    enum      <EnumName>                       the master-value enumeration
    result    <TypeName>                       what the function returns
    function  <Class>::<name> <header>         the function the output defines
    recipes   <Class> <header>                 where the recipes live
    output    <path of the .cpp under --out>
    recipe    <name> <RecordType|-> [<ArgType>...]
    <Constructor> <recipe> [<argument>...]

An ArgType is a schema type (its argument a literal of it: an enumeration
constructor with its arguments in parentheses, `ElementResistance(Red,Bad)`;
a named constant or a number for a value type; true/false; a number for
Int) or `type:<Enumeration>` (a constructor name of that enumeration, passed
as a template argument: the constructor's payload type). Recipes are called
as Class::name<type args>(record, power, assets, value args); a recipe whose
record is `-` is called for a constructor without parameters and gets no
record; one whose record is `*` takes whatever the constructor carries (its
one record, or nothing), so it is a template or an overload set.
"""
import argparse
import os
import re
import sys


class TableError(Exception):
    pass


# ---------------------------------------------------------------- schema


class Schema:
    """The declarations of the schema files, by short name: kind, package,
    enumeration constructors with their parameter types, value types'
    underlying type and constant names, records' single type."""

    def __init__(self, schema_dir):
        self.decls = {}
        for fn in sorted(os.listdir(schema_dir)):
            if fn.endswith(".schema"):
                with open(os.path.join(schema_dir, fn), encoding="utf-8") as f:
                    self._read(f.read(), fn)

    def _read(self, text, fn):
        package = None
        lines = text.split("\n")
        i = 0
        while i < len(lines):
            line = lines[i].split("#", 1)[0].rstrip()
            i += 1
            m = re.match(r"^package\s+([\w.]+)", line)
            if m:
                package = m.group(1)
                continue
            m = re.match(r"^(enum|record|class|value|placeholder|alias)\s+(\w+)", line)
            if not m:
                continue
            kind, name = m.groups()
            d = {"kind": kind, "package": package, "file": fn}
            if kind == "value":
                um = re.match(r"^value\s+\w+(?:<[^>]*>)?\s*:\s*(\w+)", line)
                d["under"] = um.group(1) if um else None
                d["constants"] = []
            if kind == "enum":
                d["ctors"] = []
            body = line.endswith("{")
            while body and i < len(lines):
                b = lines[i].split("#", 1)[0].rstrip()
                i += 1
                if b.startswith("}"):
                    break
                b = b.strip()
                if not b:
                    continue
                # A constructor may run over several lines.
                while b.count("(") > b.count(")") and i < len(lines):
                    b += " " + lines[i].split("#", 1)[0].strip()
                    i += 1
                if kind == "enum":
                    cm = re.match(r"^(\w+)(?:\((.*)\))?$", b)
                    if not cm:
                        raise TableError("%s: cannot read constructor %r of %s" % (fn, b, name))
                    d["ctors"].append((cm.group(1), params(cm.group(2) or "")))
                elif kind == "value":
                    vm = re.match(r"^(\w+)\s*=", b)
                    if vm:
                        d["constants"].append(vm.group(1))
            self.decls.setdefault(name, d)

    def get(self, name):
        d = self.decls.get(name)
        if d is None:
            raise TableError("type %s is not in the schema" % name)
        return d

    def cpp(self, name):
        d = self.get(name)
        return "::" + d["package"].replace(".", "::") + "::" + name

    def header(self, name):
        d = self.get(name)
        return d["package"].replace(".", "/") + "/" + name + ".hpp"

    def is_plain_enum(self, name):
        d = self.get(name)
        return d["kind"] == "enum" and all(not p for _, p in d["ctors"])


def split_top(s):
    """Splits at the commas outside brackets."""
    out, depth, cur = [], 0, ""
    for ch in s:
        if ch in "(<[":
            depth += 1
        elif ch in ")>]":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    if cur.strip():
        out.append(cur)
    return [x.strip() for x in out]


def params(text):
    """The parameter types of a constructor: `a : T`, `T` or `T @secret`."""
    out = []
    for p in split_top(text):
        p = p.split("@", 1)[0].strip()
        if ":" in p:
            p = p.split(":", 1)[1].strip()
        out.append(p)
    return out


# ---------------------------------------------------------------- literals

BUILTIN_INT = ("Int", "Int32")


def literal(schema, typ, text, uses):
    """The C++ expression of a literal of a schema type."""
    if typ in BUILTIN_INT:
        if not re.fullmatch(r"-?\d+", text):
            raise TableError("%s is no Int" % text)
        return text
    if typ == "Bool":
        if text not in ("true", "false"):
            raise TableError("%s is no Bool" % text)
        return text
    if typ == "Float":
        if not re.fullmatch(r"-?\d+(\.\d+)?([eE][+-]?\d+)?", text):
            raise TableError("%s is no Float" % text)
        return text
    d = schema.get(typ)
    uses.add(typ)
    if d["kind"] == "value":
        if text in d["constants"]:
            return "%s::%s" % (schema.cpp(typ), text)
        return "%s{%s}" % (schema.cpp(typ), literal(schema, d["under"], text, uses))
    if d["kind"] != "enum":
        raise TableError("%s: no literal form for a %s" % (typ, d["kind"]))
    m = re.fullmatch(r"(\w+)(?:\((.*)\))?", text)
    if not m:
        raise TableError("%s is no constructor of %s" % (text, typ))
    name, args = m.group(1), split_top(m.group(2) or "")
    ctors = dict(d["ctors"])
    if name not in ctors:
        raise TableError("%s has no constructor %s" % (typ, name))
    want = ctors[name]
    if len(args) != len(want):
        raise TableError("%s.%s takes %d arguments, not %d" % (typ, name, len(want), len(args)))
    if schema.is_plain_enum(typ):
        return "%s::%s" % (schema.cpp(typ), name)
    inner = ", ".join(literal(schema, t, a, uses) for t, a in zip(want, args))
    return "%s::%s{%s}" % (schema.cpp(typ), name, inner)


# ---------------------------------------------------------------- tables


def rows(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if words:
                out.append((n, words))
    return out


def fail(path, n, msg):
    raise TableError("%s:%d: %s" % (path, n, msg))


HEAD = "// Generated by tools/ruletables from %s; do not edit.\n"


def table(schema, path, shown):
    head = {}
    recipes = {}
    names = {}
    for n, r in rows(path):
        key = r[0]
        if key in ("enum", "result", "output"):
            if len(r) != 2:
                fail(path, n, "%s takes one word" % key)
            head[key] = r[1]
        elif key in ("function", "recipes"):
            if len(r) != 3:
                fail(path, n, "%s takes a name and a header" % key)
            head[key] = (r[1], r[2])
        elif key == "recipe":
            if len(r) < 3:
                fail(path, n, "recipe <name> <record|-> [arg types]")
            if r[1] in recipes:
                fail(path, n, "second recipe " + r[1])
            recipes[r[1]] = (r[2], r[3:], n)
        else:
            if "enum" not in head:
                fail(path, n, "rows come after the enum line")
            if key in names:
                fail(path, n, "second row for " + key)
            names[key] = (r[1:], n)
    for key in ("enum", "result", "output", "function", "recipes"):
        if key not in head:
            raise TableError("%s: no %s line" % (path, key))
    enum = head["enum"]
    d = schema.get(enum)
    if d["kind"] != "enum":
        raise TableError("%s: %s is no enumeration" % (path, enum))
    ctors = d["ctors"]
    missing = [c for c, _ in ctors if c not in names]
    if missing:
        raise TableError("%s: no row for %s" % (path, ", ".join(missing)))
    known = {c for c, _ in ctors}
    for name, (_, n) in names.items():
        if name not in known:
            fail(path, n, "%s has no constructor %s" % (enum, name))

    uses = {enum, head["result"]}
    cls, fn_name = head["function"][0].split("::")
    rcls = head["recipes"][0]
    M = schema.cpp(enum)
    cases = []
    for index, (ctor, ptypes) in enumerate(ctors):
        words, n = names[ctor]
        if not words:
            fail(path, n, "a row names its recipe")
        rname, args = words[0], words[1:]
        if rname not in recipes:
            fail(path, n, "unknown recipe " + rname)
        record, argtypes, _ = recipes[rname]
        if record == "*":
            # Whatever the constructor carries: its one record, or nothing.
            if len(ptypes) > 1:
                fail(path, n, "%s carries more than one value" % ctor)
            record = ptypes[0] if ptypes else "-"
        if record == "-":
            if ptypes:
                fail(path, n, "%s carries %s; recipe %s takes no record" % (ctor, ", ".join(ptypes), rname))
        elif ptypes != [record]:
            fail(path, n, "%s carries %s; recipe %s takes %s" % (
                ctor, ", ".join(ptypes) or "nothing", rname, record))
        if len(args) != len(argtypes):
            fail(path, n, "recipe %s takes %d arguments" % (rname, len(argtypes)))
        targs, vargs = [], []
        for t, a in zip(argtypes, args):
            try:
                if t.startswith("type:"):
                    et = t[5:]
                    ed = schema.get(et)
                    if a not in dict(ed.get("ctors", [])):
                        raise TableError("%s has no constructor %s" % (et, a))
                    uses.add(et)
                    targs.append("%s::%s" % (schema.cpp(et), a))
                else:
                    vargs.append(literal(schema, t, a, uses))
            except TableError as e:
                fail(path, n, str(e))
        call = "R::" + rname
        if targs:
            call += "<" + ", ".join(targs) + ">"
        callargs = []
        if record != "-":
            callargs.append("value.as<M::%s>().value" % ctor)
            uses.add(record)
        callargs += ["power", "assets"] + vargs
        cases.append("    case %d:  // %s\n      return %s(%s);\n" % (index, ctor, call, ", ".join(callargs)))

    for rname, (_, _, n) in recipes.items():
        if not any(names[c][0][0] == rname for c, _ in ctors):
            fail(path, n, "recipe %s resolves no name" % rname)

    s = HEAD % shown
    s += '#include "%s"\n\n' % head["function"][1]
    s += '#include <string>\n\n#include "lang/TextError.hpp"\n'
    s += '#include "%s"\n' % head["recipes"][1]
    for t in sorted(uses):
        if t in BUILTIN_INT or t in ("Bool", "Float"):
            continue
        s += '#include "%s"\n' % schema.header(t)
    ns = schema.get(enum)["package"].replace(".", "::")
    result = schema.cpp(head["result"])
    s += "\nnamespace %s {\n\n" % ns
    s += "// One case per constructor of %s, in declared order.\n" % enum
    s += "%s %s::%s(const %s& value, const ::vavuzav::common::data::ability::AbilityPowerValue& power,\n" % (
        result, cls, fn_name, M)
    s += "    const ::vavuzav::master::runtime::ILogicAssetContainer& assets) {\n"
    s += "  using M = %s;\n  using R = %s;\n" % (M, rcls)
    s += "  switch (value.index()) {\n" + "".join(cases) + "  }\n"
    s += '  throw lang::TextError("%s: no constructor " + std::to_string(value.index()));\n' % enum
    s += "}\n\n}  // namespace %s\n" % ns
    return head["output"], s


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--schema-dir", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--list", action="store_true", help="print the outputs' paths only")
    ap.add_argument("tables", nargs="+")
    a = ap.parse_args(argv[1:])
    try:
        schema = Schema(a.schema_dir)
        for t in a.tables:
            # The table as named from the top of the checkout.
            shown = os.path.relpath(os.path.abspath(t), os.path.dirname(os.path.abspath(a.schema_dir)))
            out, text = table(schema, t, shown)
            if a.list:
                print(os.path.join(a.out, out))
            else:
                write(os.path.join(a.out, out), text)
    except TableError as e:
        sys.stderr.write("ruletables: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
