"""Writes the C++ of a Model: one header per type, one header per group of
mutually recursive types, and the registry tables (one source per schema
file, plus the table of all entries)."""

from schema import TBuiltin, TInline, TLib, TNamed, TParam, key
from model import INT64_HALVES, Capabilities, cap, ident, namespace
from cost import Item, PartCost

GENERATED = "// Generated from the schema by tools/typegen; do not edit.\n"

# An enumeration of this many constructors or more has its copy, move and
# destruction defined once, in its area's operations source: each of them
# walks every alternative.
LARGE_ENUM = 16
# An enumeration of this many constructors or more is split: one header per
# constructor with its payload (and only the headers its parameters need),
# and the enumeration's header including them all. A file that names one
# constructor includes its header alone, and wraps a payload into the
# enumeration, or finds it in one, through functions defined once with the
# enumeration's operations.
SPLIT_ENUM = 64
# A generated source is split into parts that each compile alone in a few
# seconds and a few hundred megabytes: a part holds definitions up to this
# many bytes, weighted by what compiling a byte of that kind costs. Parts are
# filled in order, so the registry's entries and every table keep their
# order, and each part includes only the headers its own definitions name.
PART_COST = 64_000
# The registry entries and the areas' operations are cut by what their code
# costs to compile (cost.py): a source within this many estimated seconds.
PART_BUDGET = 4.5
# The weights: registry entries (operation tables over the glue templates);
# the areas' operations (defaulted equality and text forms walk every member
# type); a large enumeration's walks by constructor (text forms, equality,
# registry slots, wrapping a payload).
# An enumeration's walks weigh little against the parse of its header, which
# every range repeats: they split only where the walk clearly outweighs it.
# The exact-form JSON readers weigh as the operations: their parse of the
# text inlines into long functions, which the optimizer walks whole.
WEIGHT = {"entries": 1.0, "ops": 3.0, "exact": 3.0, "_text": 2.0, "_eq": 2.0, "_slots": 1.0, "_wrap": 0.5}


def plain_name(name, what, key):
    """The JSON writer writes field and constructor names as they are,
    unescaped: each must be a plain ASCII identifier."""
    if not (name.isascii() and name.replace("_", "a").isalnum() and not name[0].isdigit()):
        raise SystemExit("%s name %r of %s is not a plain ASCII identifier" % (what, name, key))


# The text forms' helper, by its full name.
TEXT_HELPER = "::vavuzav::registry::constructorText"


# A record's text form, "{ a : x, b : y }", from its pieces.
RECORD_TEXT_HELPER = "::vavuzav::registry::recordText"


def text_bytes(text):
    """The bytes of a definition as the part budget weighs them: a call of
    the text forms' helpers weighs about as the concatenations it replaced
    (an enumeration's: the helper's name less four bytes; a record's: 19
    bytes more per field, whose name piece ends ' : ", '), so that the parts
    stay as they were."""
    return len(text) - text.count(TEXT_HELPER) * (len(TEXT_HELPER) - 4) + 19 * text.count(' : ", ')


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Emitter:
    def __init__(self, model):
        self.m = model
        self.files = {}  # relative path -> text
        self.caps = Capabilities(model)
        self.ops = {}  # area -> (definition, headers it needs, its type) of the operations of its types
        self.own_ops = []  # (area, file stem, header, text): a large enumeration's operations, in a source of their own
        self.own_ops_heads = {}  # header -> the @shared records' headers its own operations sources include
        self.out_of_line_areas = set()  # areas with records marked @outOfLine
        self.first_area = min((d.area for d in model.schema.decls), default="")
        self.current = None  # the node whose definition is being written
        self.part_cost = PART_COST
        self.costs = PartCost(self, LARGE_ENUM)
        self.part_budget = PART_BUDGET
        self.types_sources = {}  # area -> its registry entries' sources
        self.exact_sources = {}  # area -> its exact-form JSON readers' sources
        self.ops_sources = {}  # area -> its operations sources
        self._held = None  # the nodes the constructors of split enumerations hold

    # -- helpers -----------------------------------------------------------------
    def cpp(self, t, boxed=False):
        return self.m.cpp(t, boxed)

    def tparams(self, d):
        if not d.params or d.phantom:
            return ""
        return "template <%s>\n" % ", ".join("class " + ident(p) for p in d.params)

    def self_type(self, d):
        n = ident(d.name)
        return "%s<%s>" % (n, ", ".join(ident(p) for p in d.params)) if d.params else n

    def apart(self, node):
        """Whether node's definition holds members in boxes whose types its
        header only declares: an @indirect type, or a member of a group of
        types that hold one another (each written in a header of its own).
        Whatever needs a boxed type complete (construction, copies, moves,
        destruction, equality) is then defined once, in the area's source."""
        return node.scc is not None or (node.decl is not None and node.decl.indirect)

    def is_plain_enum(self, d):
        return d.kind == "enum" and not d.params and all(not c.params for c in d.ctors)

    def splits(self, node):
        d = node.decl
        return (d is not None and not d.header and d.kind == "enum" and not d.params and node.scc is None
                and not self.is_plain_enum(d) and len(d.ctors) >= SPLIT_ENUM)

    def ctor_header(self, node, c):
        return node.header[:-len(".hpp")] + "_/" + self.ctor_ident(node.decl, c) + ".hpp"

    def fwd_header(self, node):
        return node.header[:-len(".hpp")] + "Fwd.hpp"

    def has_fwd(self, node):
        """Every generated struct type has a header that only declares it, for
        files that pass or hold it by reference or pointer."""
        d = node.decl
        if d is None or d.header or d.kind in ("alias", "classname"):
            return False
        return not (d.kind == "enum" and self.is_plain_enum(d))

    def payload_struct(self, d, node, j, c, split):
        tp = self.tparams(d)
        cn = self.ctor_ident(d, c)
        pn = self.param_names(c)
        s = tp + "struct %s {\n" % cn
        for i, ((_, t), n) in enumerate(zip(c.params, pn)):
            s += self.member(t, n, (c.name, i) in node.boxed)
        s += "  template <class Use = void>\n  auto tie() const { return ::lang::tieOf<Use>(%s); }\n" % ", ".join(pn)
        s += self.with_fields(pn)
        qcn = "::%s::%s_::%s" % (namespace(d.package), ident(d.name), cn)
        if self.apart(node) and not (d.params and not d.phantom) and any((c.name, i) in node.boxed for i in range(len(c.params))):
            # Compared once, in the area's operations: a defaulted == in the
            # struct makes some compilers complete the boxed member's type,
            # which the header only declares.
            s += "  bool operator==(const %s&) const;\n" % cn
            self.add_op(node, "bool %s::operator==(const %s&) const = default;\n" % (qcn, qcn))
        else:
            s += self.equality(cn, qcn)
        if d.inline:
            s += "  // Held in the enumeration's own buffer, never in a heap cell (@inline).\n"
            s += "  static constexpr bool kHeldInline = true;\n"
        if d.pooled:
            s += "  // A heap cell, when it needs one, from lang/Cells.hpp (@pooled).\n"
            s += "  static constexpr bool kPooledCell = true;\n"
        if split:
            name = ident(d.name)
            s += "  // Its place among the constructors of %s, and its name.\n" % name
            s += "  static constexpr std::size_t kConstructorIndex = %d;\n" % j
            s += "  static constexpr std::string_view kConstructorName = %s;\n" % cstr(c.name)
            s += ("  // The enumeration holding p, handed to use; the payload of e when e\n"
                  "  // holds this constructor, otherwise null.\n")
            s += "  static void wrap(%s p, ::lang::FunctionRef<void(%s&&)> use);\n" % (cn, name)
            s += "  static const %s* in(const %s& e) noexcept;\n" % (cn, name)
        s += "};\n"
        return s

    def with_fields(self, names):
        """The fields tie() holds, handed to f as its arguments: the walks
        over a record's fields (its master cells) then make no tuple, whose
        nested bases and constraints cost more to compile than the walk."""
        assert "withFields" not in names, "a field named withFields"
        use = "f"
        while use in names:  # the parameter must not hide a field
            use += "_"
        return "  template <class F>\n  decltype(auto) withFields(F&& %s) const { return %s(%s); }\n" % (
            use, use, ", ".join(names))

    def ctor_header_text(self, node, j, c):
        d = node.decl
        inc = set()
        for _, t in c.params:
            for n in self.m.mentioned(t, set()):
                if n is not node:
                    inc.add(self.held_header(n))
        text = "#pragma once\n" + GENERATED + "#include <cstddef>\n#include <string_view>\n\n"
        text += '#include "lang/FunctionRef.hpp"\n#include "vavuzav/registry/TypesPrelude.hpp"\n'
        text += "".join('#include "%s"\n' % h for h in sorted(inc))
        text += '#include "%s"\n' % self.fwd_header(node)
        body = "namespace %s_ {\n%s}  // namespace %s_\n" % (
            ident(d.name), self.payload_struct(d, node, j, c, True), ident(d.name))
        return text + "\n" + self.wrap_ns(namespace(d.package), body)

    def prim_or_text(self, t):
        return self.m.prim_kind(t) is not None or self.m.is_textual(t)

    def includes_for(self, node):
        out = set()
        group = node.scc.members if node.scc else set()
        d = node.decl
        base = self.m.nodes[d.base.full] if d is not None and d.kind == "class" and d.base is not None else None
        for e in node.edges:
            if e in group:
                # Every edge within a group is boxed; a type that holds
                # itself is declared before its payloads too.
                out.add(self.fwd_header(e))
                continue
            if e is base:
                out.add(e.header)
            elif e in node.declared:
                out.add(self.fwd_header(e))  # held in a box (@indirect)
            else:
                out.add(self.held_header(e))
        if d is not None and d.interface:
            out.add(d.interface)
        return out

    @staticmethod
    def interface_name(header):
        """The C++ name of a hand-written interface: its header's package
        path and name (`a/b/NamePeek.hpp` holds `::a::b::NamePeek`)."""
        return "::" + "::".join(ident(p) for p in header[:-len(".hpp")].split("/"))

    def held_header(self, e):
        """The header a definition includes for a member type. A @shared
        record is held by std::shared_ptr, which needs only its declaration:
        a holder that includes the whole record made every file that names
        the holder parse it (the snapshot pulled in the root logic's state).
        Files that look inside include the record's own header."""
        if e.decl is not None and e.decl.shared and self.has_fwd(e):
            return self.fwd_header(e)
        return e.header

    def member(self, t, name, boxed):
        if boxed:
            return "  %s %s;\n" % (self.cpp(t, True), name)
        return "  %s %s{};\n" % (self.cpp(t), name)

    def param_names(self, c):
        out = []
        for i, (pn, _) in enumerate(c.params):
            if pn:
                out.append(ident(pn))
            elif len(c.params) == 1:
                out.append("value")
            else:
                out.append("p%d" % i)
        return out

    def ctor_ident(self, d, c):
        n = ident(c.name)
        return n + "_" if n == ident(d.name) else n

    def equality(self, cls, qual, node=None):
        """The defaulted ==. A group member that holds boxes is compared in
        its area's source: comparing a box looks into a type that its header
        only declares."""
        if node is None or node.scc is None or not node.boxed:
            return "  bool operator==(const %s&) const = default;\n" % cls
        self.add_op(node, "bool %s::operator==(const %s&) const = default;\n" % (qual, qual))
        return "  bool operator==(const %s&) const;\n" % cls

    def area_of(self, node):
        if node.decl is not None:
            return node.decl.area
        e = self.m.entries.get(key(node.inline))
        return e.area if e is not None else self.first_area

    def add_op(self, node, text, own=False, part=""):
        """An out-of-line definition of node's operations, in its area's
        source (or, for a large enumeration, sources of its own, one per
        part: each operation walks every alternative, and the sources
        compile in parallel, each within a fraction of the memory)."""
        a = self.area_of(node)
        if own:
            if text:
                self.own_ops.append((a, node.decl.full.replace(".", "_") + part, node.header, text))
                self.own_ops_heads[node.header] = self.pointee_headers(node)
            return
        self.ops.setdefault(a, []).append((text, {node.header} | self.pointee_headers(node), node))

    def pointee_headers(self, node):
        """The full headers of the @shared records node holds by pointer and
        of the group members an @indirect type holds in boxes: its header
        declares them only, and its operations (the text form shows the
        record, copies copy the box) look inside."""
        group = node.scc.members if node.scc else set()
        out = {e.header for e in node.edges
               if e not in group and (self.held_header(e) != e.header or e in node.declared)}
        if node.scc is not None:
            out.add(node.scc.header)  # the whole group, where its boxes are copied and compared
        return out

    def sources_of(self, area):
        """The operations sources of an area (file names under the home directory)."""
        return (self.ops_sources.get(area, ["Ops_%s.cpp" % area])
                + ["Ops_%s_%s.cpp" % (area, stem) for a, stem, _, _ in self.own_ops if a == area])

    def types_sources_of(self, area):
        return self.types_sources.get(area, ["Types_%s.cpp" % area])

    def exact_sources_of(self, area):
        """The sources of an area's generated exact-form JSON readers (maybe none)."""
        return self.exact_sources.get(area, [])

    # -- parts ------------------------------------------------------------------------
    def pack(self, sizes, weight):
        """Splits items of the given definition bytes, in order, into runs
        whose weighted bytes stay within the part cost (an item alone may
        pass it). The runs as lists of positions; at least one, maybe empty."""
        parts, cur, total = [], [], 0.0
        for i, n in enumerate(sizes):
            if cur and (total + n) * weight > self.part_cost:
                parts.append(cur)
                cur, total = [], 0.0
            cur.append(i)
            total += n
        if cur or not parts:
            parts.append(cur)
        return parts

    @staticmethod
    def part_name(stem, k, count):
        """The source of part k: the whole stem when there is one part."""
        return stem if count == 1 else "%s_%d" % (stem, k)

    def area_deps(self):
        """area -> the other areas whose operations its types and entries use."""
        deps = {}
        for node in self.m.nodes.values():
            if node.decl is not None and (node.decl.header or node.decl.kind == "classname"):
                continue
            a = self.area_of(node)
            for e in node.edges:
                if e.decl is None or not e.decl.header:
                    deps.setdefault(a, set()).add(self.area_of(e))
        for k in self.m.order:
            e = self.m.entries[k]
            for n in self.m.mentioned(e.t, set()):
                if n.decl is None or not n.decl.header:
                    deps.setdefault(e.area, set()).add(self.area_of(n))
        return {a: sorted(x - {a}) for a, x in deps.items()}

    # -- definitions ----------------------------------------------------------------
    def definition(self, node):
        """(namespace, text) of one C++ definition."""
        if node.inline is not None:
            return self.m.home, self.record_body(node.name, None, None, sorted(
                [(n, t) for n, t, _ in node.inline.members], key=lambda x: x[0]), node, None)
        d = node.decl
        ns = namespace(d.package)
        if d.kind == "record" or d.kind == "class":
            base = self.cpp(TNamed(d.base)) if d.kind == "class" and d.base is not None else None
            if base and d.base.shared:
                base = "::%s::%s" % (namespace(d.base.package), ident(d.base.name))
            if d.kind == "class" and d.interface:
                base = self.interface_name(d.interface)
            return ns, self.record_body(ident(d.name), d.full, base, [(f.name, f.type) for f in d.fields], node, d)
        if d.kind == "enum":
            return ns, self.enum_body(d, node)
        if d.kind == "value":
            return ns, self.value_body(d, node)
        if d.kind == "alias":
            return ns, "using %s = %s;\n" % (ident(d.name), self.cpp(d.underlying))
        if d.kind == "placeholder":
            return ns, self.placeholder_body(d)
        raise AssertionError(d.kind)

    def record_body(self, name, full, base, fields, node, d):
        ns = self.m.home if d is None else namespace(d.package)
        s = "struct %s%s {\n" % (name, " : " + base if base else "")
        if full:
            s += "  static constexpr std::string_view kTypeName = %s;\n" % cstr(full)
        for fname, t in fields:
            s += self.member(t, ident(fname), fname in node.boxed)
        q = "::%s::%s" % (ns, name)
        if d is not None and (d.out_of_line or (node.scc is not None and node.boxed)):
            s += self.special_members(node, name, q)
        # tie() is a member template over lang::tieOf: the tuple type is
        # made only where a file uses it, not in every file that includes
        # the header (across the vocabulary, thousands of tuples).
        s += "  template <class Use = void>\n  auto tie() const { return ::lang::tieOf<Use>(%s); }\n" % ", ".join(
            ident(f) for f, _ in fields)
        s += self.with_fields([ident(f) for f, _ in fields])
        # The names of the fields tie() holds, for the record's text form
        # (and for input equality, which tells records from value types by it).
        s += "  static constexpr std::array<std::string_view, %d> kFieldNames{%s};\n" % (
            len(fields), ", ".join(cstr(f) for f, _ in fields))
        comparable = self.caps.comparable(node.inline) if d is None else self.caps.record_comparable(d)
        if comparable and d is not None and d.interface:
            # The defaulted == would compare the interface too, which has
            # none: the fields alone, in declared order.
            s += "  bool operator==(const %s&) const;\n" % name
            self.add_op(node, "bool %s::operator==(const %s& o) const {\n  return %s;\n}\n" % (
                q, q, " && ".join("%s == o.%s" % (ident(f), ident(f)) for f, _ in fields) or "true"))
        elif comparable:
            s += "  bool operator==(const %s&) const;\n" % name
            self.add_op(node, "bool %s::operator==(const %s&) const = default;\n" % (q, q))
        elif not base:
            # Derived records compare only through a comparable base: the
            # defaulted == would be deleted, which some compilers reject.
            s += self.equality(name, q, node)
        # The shared text form "{ a : 1, b : x }": out of line where every
        # field has one; otherwise a template, compiled only where used. A
        # credential is shown as the mask.
        secret = {f.name for f in d.fields if f.secret} if d is not None else set()
        args = "kFieldNames, tie<Use>()"
        if secret:
            args += ", std::array<bool, %d>{%s}" % (
                len(fields), ", ".join("true" if f in secret else "false" for f, _ in fields))
        showable = self.caps.showable(node.inline) if d is None else self.caps.record_showable(d)
        if showable or (d is not None and d.out_of_line):
            # A record marked @outOfLine too, whatever its fields: each field
            # is shown by lang::show's general form, compiled once here with
            # the record's copies, not in every file that shows it (the root
            # logic's status made a tuple of its 52 fields wherever the
            # component tree named it).
            s += "  std::string toString() const;\n"
            self.add_op(node, self.fields_text(q, fields, secret))
        else:
            # The call names the template's own argument, so it stays
            # dependent: a plain tie() would be resolved, and the whole
            # field tuple made, where the record is defined.
            s += "  template <class Use = void>\n  std::string toString() const {\n"
            s += "    return ::lang::showFields(%s);\n  }\n" % args
        s += "};\n"
        return s

    def fields_text(self, q, fields, secret):
        """The out-of-line text form, field by field: what lang::showFields
        gives, without the tuple of every field that it walks (a record of
        ninety fields instantiated ninety levels of it)."""
        o = "auto %s::toString() const -> std::string {\n" % q
        if not fields:
            return o + '  return "{}";\n}\n'
        pieces = []
        for i, (f, _) in enumerate(fields):
            pieces.append(cstr((" " if i == 0 else ", ") + f + " : "))
            pieces.append("::lang::SecretText::kMask" if f in secret else "::lang::show(this->%s)" % ident(f))
        # One call: the appends, inlined field by field, were most of the
        # code of an area's text forms.
        return o + "  return %s({%s});\n}\n" % (RECORD_TEXT_HELPER, ", ".join(pieces))

    def special_members(self, node, name, q):
        """A record marked @outOfLine: its construction, copies, moves and
        destruction declared here and defaulted once in the area's operations
        source. Inline, every file that copies or drops a very large record
        compiles the member-by-member code again."""
        s = ("  %s();\n  %s(const %s&);\n  %s(%s&&) noexcept;\n"
             "  %s& operator=(const %s&);\n  %s& operator=(%s&&) noexcept;\n  ~%s();\n") % (
            name, name, name, name, name, name, name, name, name, name)
        # The copy in a definition of its own, which the sources may cut
        # apart from the rest: copying and dropping each walk every member.
        # The copy assignment copies and then moves: member by member it
        # compiled every member's assignment besides, the heaviest of them.
        self.add_op(node, ("%s::%s() = default;\n"
                           "%s::%s(%s&&) noexcept = default;\n"
                           "auto %s::operator=(const %s& o) -> %s& {\n  if (this != &o) *this = %s(o);\n  return *this;\n}\n"
                           "auto %s::operator=(%s&&) noexcept -> %s& = default;\n"
                           "%s::~%s() = default;\n") % (
            q, name, q, name, q, q, q, q, q, q, q, q, q, name))
        self.add_op(node, "%s::%s(const %s&) = default;\n" % (q, name, q))
        self.out_of_line_areas.add(self.area_of(node))
        return s

    def enum_body(self, d, node):
        name = ident(d.name)
        ctor_names = ", ".join(cstr(c.name) for c in d.ctors)
        if self.is_plain_enum(d):
            s = "enum class %s { %s };\n" % (name, ", ".join(self.ctor_ident(d, c) for c in d.ctors))
            return s
        tp = self.tparams(d)
        if self.splits(node):
            s = ""  # the payloads are in the constructors' headers
        else:
            s = "namespace %s_ {\n" % name
            for j, c in enumerate(d.ctors):
                s += self.payload_struct(d, node, j, c, False)
            s += "}  // namespace %s_\n" % name
        targs = "<%s>" % ", ".join(ident(p) for p in d.params) if d.params and not d.phantom else ""
        qual = "::%s::%s_" % (namespace(d.package), name)  # the alias of a constructor may shadow `Name_`
        payloads = ", ".join("%s::%s%s" % (qual, self.ctor_ident(d, c), targs) for c in d.ctors)
        s += tp + "struct %s : ::lang::Enum<%s> {\n" % (name, payloads)
        if d.params and not d.phantom:
            s += "  using EnumBase = ::lang::Enum<%s>;\n  using EnumBase::EnumBase;\n" % payloads
        elif self.apart(node):
            # One constructor per payload, defined with the operations: the
            # inherited converting constructor would destroy the whole
            # union, boxes of declared types included, in every file that
            # makes a value.
            for c in d.ctors:
                s += "  %s(%s::%s p);  // NOLINT: a payload converts\n" % (name, qual, self.ctor_ident(d, c))
        else:
            s += "  using Enum::Enum;\n"
        for c in d.ctors:
            cn = self.ctor_ident(d, c)
            s += "  using %s = %s::%s%s;\n" % (cn, qual, cn, targs)
        s += "  static constexpr std::string_view kTypeName = %s;\n" % cstr(d.full)
        s += "  static constexpr std::array<std::string_view, %d> kConstructors{%s};\n" % (len(d.ctors), ctor_names)
        if any(c.secret for c in d.ctors):
            # Per constructor, bit i: parameter i is a credential. lang::show
            # masks them also where the enumeration has no toString of its own.
            s += "  static constexpr std::array<std::uint64_t, %d> kSecretParameters{%s};\n" % (
                len(d.ctors), ", ".join("0x%xu" % sum(1 << j for j in c.secret) for c in d.ctors))
        if not d.params or d.phantom:
            s += self.enum_operations(d, node)
        s += "};\n"
        return s

    def held_by_split(self, node):
        """Whether an enumeration of resource-owning payloads is held by a
        constructor of a split enumeration (directly, or in an option or
        array there)."""
        if self._held is None:
            self._held = set()
            for n in self.m.nodes.values():
                if self.splits(n):
                    for c in n.decl.ctors:
                        for _, t in c.params:
                            self._held |= self.m.mentioned(t, set())
        d = node.decl
        return (node in self._held and d is not None and d.kind == "enum" and not d.header
                and not (d.params and not d.phantom) and not self.is_plain_enum(d)
                and any(self.owns(p) for c in d.ctors for _, p in c.params))

    def owns(self, t, seen=frozenset()):
        """Whether values of t are known to own memory (so that they are not
        trivially copyable); a hand-written type counts as not known."""
        if isinstance(t, TBuiltin):
            return t.name in ("String", "Bytes")
        if isinstance(t, TLib):
            if t.name in ("Array", "List", "Map", "KeyedObject"):
                return True
            return t.name not in ("Class", "Enum") and any(self.owns(a, seen) for a in t.args)
        if isinstance(t, TInline):
            if key(t) in self.m.record_by_key:
                return self.owns(TNamed(self.m.record_by_key[key(t)]), seen)
            return any(self.owns(mt, seen) for _, mt, _ in t.members)
        if not isinstance(t, TNamed):
            return False
        d = t.decl
        if d.full in seen:
            return False
        seen = seen | {d.full}
        if d.kind == "alias":
            return self.owns(d.underlying, seen)
        if d.header or d.kind == "placeholder":
            return False
        if d.shared or d.out_of_line or d.indirect:
            return True
        if d.kind in ("record", "class"):
            return any(self.owns(f.type, seen) for f in d.fields)
        if d.kind == "enum":
            return any(self.owns(p, seen) for c in d.ctors for _, p in c.params)
        if d.kind == "value":
            return self.owns(d.underlying, seen)
        return False

    def enum_operations(self, d, node):
        """Declarations of an enumeration's operations in its struct; their
        definitions go to the area's operations source, so that the walks
        over every alternative are compiled once."""
        name = ident(d.name)
        q = "::%s::%s" % (namespace(d.package), name)
        params = [p for c in d.ctors for _, p in c.params]
        s, o = "", "// %s\n" % d.full
        large = len(d.ctors) >= LARGE_ENUM
        # A large enumeration's equality, text form and registry slots go to
        # sources of their own (parts "_eq", "_text", "_slots", each in ranges
        # of constructors); its copy, move and destruction stay in o. An
        # @indirect one defines them in o as well, with its default
        # construction: each may copy, make or drop a box of a type that its
        # header only declares.
        held = not large and not self.apart(node) and self.held_by_split(node)
        if held:
            # Held by a constructor of a split enumeration: its copy, move
            # and destruction are defined once here, not inline in each of
            # that enumeration's walks over every payload.
            s += ("  %s() = default;\n  %s(const %s&);\n"
                  "  %s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>);\n"
                  "  %s& operator=(const %s&);\n"
                  "  %s& operator=(%s&&) noexcept(std::is_nothrow_move_assignable_v<Variant>);\n"
                  "  ~%s();\n") % (name, name, name, name, name, name, name, name, name, name)
            o += ("%s::%s(const %s&) = default;\n"
                  "%s::%s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;\n"
                  "%s& %s::operator=(const %s&) = default;\n"
                  "%s& %s::operator=(%s&&) noexcept(std::is_nothrow_move_assignable_v<Variant>) = default;\n"
                  "%s::~%s() = default;\n") % (q, name, q, q, name, q, q, q, q, q, q, q, q, name)
        if self.apart(node) and not large:
            s += ("  %s();\n  %s(const %s&);\n"
                  "  %s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>);\n"
                  "  %s& operator=(const %s&);\n"
                  "  %s& operator=(%s&&) noexcept(std::is_nothrow_move_assignable_v<Variant>);\n"
                  "  ~%s();\n") % (name, name, name, name, name, name, name, name, name, name)
            o += ("%s::%s() = default;\n%s::%s(const %s&) = default;\n"
                  "%s::%s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;\n"
                  "%s& %s::operator=(const %s&) = default;\n"
                  "%s& %s::operator=(%s&&) noexcept(std::is_nothrow_move_assignable_v<Variant>) = default;\n"
                  "%s::~%s() = default;\n") % (q, name, q, name, q, q, name, q, q, q, q, q, q, q, q, name)
        if self.apart(node):
            for c in d.ctors:
                o += "%s::%s(%s_::%s p) : Enum(std::move(p)) {}\n" % (q, name, q, self.ctor_ident(d, c))
        if large:
            # A group member's first constructor may hold a box its header
            # only declares: its blank value is made in the area's source.
            made = "  %s();\n" % name if node.scc is not None else "  %s() = default;\n" % name
            if node.scc is not None:
                o += "%s::%s() = default;\n" % (q, name)
            s += (made + "  %s(const %s&);\n"
                  "  %s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>);\n"
                  "  %s& operator=(const %s&);\n"
                  "  %s& operator=(%s&&) noexcept(std::is_nothrow_move_assignable_v<Variant>);\n"
                  "  ~%s();\n") % (name, name, name, name, name, name, name, name, name)
            copy = "%s::%s(const %s&) = default;\n" % (q, name, q)
            move = "%s::%s(%s&&) noexcept(std::is_nothrow_move_constructible_v<Variant>) = default;\n" % (q, name, q)
            # The move assignment drops the held payload and moves o's in
            # (what it does for another constructor): the payloads' own move
            # assignments, a walk over every alternative and over those of
            # the enumerations they hold, would be compiled beside the moves
            # and destruction that it reuses. It needs a move that cannot
            # throw, else the union would be left destroyed.
            rest = ("%s& %s::operator=(%s&& o) noexcept(std::is_nothrow_move_assignable_v<Variant>) {\n"
                    "  static_assert(std::is_nothrow_move_constructible_v<Variant>);\n"
                    "  if (this != &o) {\n    v.~Variant();\n    ::new (&v) Variant(std::move(o.v));\n  }\n"
                    "  return *this;\n}\n"
                    "%s::~%s() = default;\n") % (q, q, q, q, name)
            if len(d.ctors) >= SPLIT_ENUM:
                # The copy's walk (every payload's copy) in a source of its
                # own; the copy assignment is a copy and a move, so that it
                # does not walk every alternative again here.
                self.add_op(node, copy, own=True, part="_copy")
                o += ("%s& %s::operator=(const %s& o) {\n  if (this != &o) *this = %s(o);\n  return *this;\n}\n"
                      % (q, q, q, q)) + move + rest
            else:
                o += copy + move + "%s& %s::operator=(const %s&) = default;\n" % (q, q, q) + rest
        ctors = list(enumerate(d.ctors))
        if all(self.caps.comparable(p) for p in params):
            s += "  bool operator==(const %s&) const;\n" % name
            if large:
                self.ranged(node, q, "_eq", [self.eq_case(j, c, "e.v") for j, c in ctors])
            else:
                o += self.eq_def(q, ctors)
        if all(self.caps.showable(p) for p in params):
            # The text form "Name(a,b)", the name alone without parameters;
            # a credential shown as the mask.
            s += "  std::string toString() const;\n"
            if large:
                self.ranged(node, q, "_text", [self.text_case(j, c, "e.v") for j, c in ctors])
            else:
                o += self.text_def(q, ctors)
        if large:
            s += self.enum_slots(d, node, q)
            self.ranged(node, q, "_slots", [(self.blank_case(j, "e.v"), self.addresses_case(node, j, c, "e.v"))
                                            for j, c in ctors])
        if self.splits(node):
            self.ranged(node, q, "_wrap", [self.wrap_def(node, c) for c in d.ctors])
        self.add_op(node, o, own=large)
        return s

    # A large enumeration's walks by constructor: one case per constructor,
    # the cases in ranges (see PART_COST), each range a function of its own
    # source and the operation a dispatch by index to them. With one range the
    # operation holds the cases itself.
    def eq_case(self, j, c, v):
        if not c.params:
            return ""
        return "    case %d: return *::lang::get_if<%d>(&%s) == *::lang::get_if<%d>(&o.v);\n" % (j, j, v, j)

    def eq_def(self, q, ctors):
        e = "bool %s::operator==(const %s& o) const {\n  if (v.index() != o.v.index()) return false;\n" % (q, q)
        cases = "".join(self.eq_case(j, c, "v") for j, c in ctors)
        if cases:
            return e + "  switch (v.index()) {\n%s    default: return true;\n  }\n}\n" % cases
        return e + "  return true;\n}\n"

    def text_case(self, j, c, v):
        if not c.params:
            return "    case %d: return %s;\n" % (j, cstr(c.name))
        # One call per case: the concatenations, inlined into every case,
        # were most of the code of a large enumeration's text form.
        shown = ", ".join(
            "::lang::SecretText::kMask" if i in c.secret else "::lang::show(p.%s)" % n
            for i, n in enumerate(self.param_names(c)))
        call = "%s(%s, {%s})" % (TEXT_HELPER, cstr(c.name), shown)
        if len(c.secret) == len(c.params):  # nothing of the value is shown
            return "    case %d:\n      return %s;\n" % (j, call)
        t = "    case %d: {\n      const auto& p = *::lang::get_if<%d>(&%s);\n" % (j, j, v)
        return t + "      return %s;\n    }\n" % call

    def text_def(self, q, ctors):
        t = "auto %s::toString() const -> std::string {\n  switch (v.index()) {\n" % q
        t += "".join(self.text_case(j, c, "v") for j, c in ctors)
        return t + "  }\n  throw std::bad_variant_access();\n}\n"

    def blank_case(self, j, v):
        return "    case %d: %s.template emplace<%d>(); return;\n" % (j, v, j)

    def addresses_case(self, node, j, c, v):
        if not c.params:
            return ""
        o = "    case %d: {\n      const auto& p = *::lang::get_if<%d>(&%s);\n" % (j, j, v)
        for i, n in enumerate(self.param_names(c)):
            ref = "*p.%s" % n if (c.name, i) in node.boxed else "p.%s" % n
            o += "      out[%d] = const_cast<void*>(static_cast<const void*>(&%s));\n" % (i, ref)
        return o + "      return %d;\n    }\n" % len(c.params)

    def slots_def(self, q, blanks, addresses):
        o = "void %s::selectBlank(std::size_t i) {\n  switch (i) {\n%s  }\n}\n" % (q, "".join(blanks))
        o += "auto %s::parameterAddresses(void** out) const -> std::size_t {\n" % q
        o += "  if (v.valueless_by_exception()) throw std::bad_variant_access();\n  switch (v.index()) {\n"
        return o + "".join(addresses) + "  }\n  return 0;\n}\n"

    def wrap_def(self, node, c):
        q = "::%s::%s" % (namespace(node.decl.package), ident(node.decl.name))
        cq = "%s_::%s" % (q, self.ctor_ident(node.decl, c))
        o = "void %s::wrap(%s p, ::lang::FunctionRef<void(%s&&)> use) {\n" % (cq, cq, q)
        o += "  %s e{std::move(p)};\n  use(std::move(e));\n}\n" % q
        return o + "auto %s::in(const %s& e) noexcept -> const %s* { return e.getIf<%s>(); }\n" % (cq, q, cq, cq)

    def ranged(self, node, q, kind, cases):
        """The sources of one operation of a large enumeration (kind "_eq",
        "_text", "_slots" or "_wrap") from its per-constructor cases."""
        def size(x):
            return sum(text_bytes(y) for y in x) if isinstance(x, tuple) else text_bytes(x)
        runs = self.pack([size(x) for x in cases], WEIGHT[kind])
        if kind == "_wrap":  # no dispatch: each constructor has functions of its own
            for k, run in enumerate(runs):
                self.add_op(node, "".join(cases[j] for j in run), own=True, part=self.part_name(kind, k, len(runs)))
            return
        if len(runs) == 1:
            ctors = list(enumerate(node.decl.ctors))
            text = {"_eq": lambda: self.eq_def(q, ctors),
                    "_text": lambda: self.text_def(q, ctors),
                    "_slots": lambda: self.slots_def(q, [self.blank_case(j, "v") for j, _ in ctors],
                                                     [self.addresses_case(node, j, c, "v") for j, c in ctors])}[kind]()
            self.add_op(node, text, own=True, part=kind)
            return
        home = self.m.home
        fn = node.decl.full.replace(".", "_") + kind
        funcs = []  # per range: its functions' definitions
        for k, run in enumerate(runs):
            f = "%s_%d" % (fn, k)
            if kind == "_eq":
                body = "".join(cases[j] for j in run)
                if body:
                    body = "  switch (e.v.index()) {\n%s    default: return true;\n  }\n" % body
                else:
                    body = "  return true;\n"
                funcs.append("bool %s(const %s& e, const %s& o) {\n%s}\n" % (f, q, q, body))
            elif kind == "_text":
                funcs.append("std::string %s(const %s& e) {\n  switch (e.v.index()) {\n%s  }\n"
                             "  throw std::bad_variant_access();\n}\n" % (f, q, "".join(cases[j] for j in run)))
            else:
                blanks = "".join(cases[j][0] for j in run)
                addresses = "".join(cases[j][1] for j in run)
                g = "void %s_blank(%s& e, std::size_t i) {\n  switch (i) {\n%s  }\n}\n" % (f, q, blanks)
                if addresses:
                    g += ("std::size_t %s_addresses(const %s& e, void** out) {\n  switch (e.v.index()) {\n%s  }\n"
                          "  return 0;\n}\n") % (f, q, addresses)
                else:
                    g += "std::size_t %s_addresses(const %s&, void**) { return 0; }\n" % (f, q)
                funcs.append(g)
        ends = [run[-1] + 1 for run in runs]

        def dispatch(call, ret="return "):
            out = ""
            for k in range(len(runs)):
                c = call % ("%s_%d" % (fn, k))
                if k + 1 < len(runs):
                    out += "  if (i < %d) %s\n" % (ends[k], ("{ %s; return; }" % c) if ret == "" else "return %s;" % c)
                else:
                    out += "  %s%s;\n" % (ret, c)
            return out

        if kind == "_eq":
            top = ("bool %s::operator==(const %s& o) const {\n  if (v.index() != o.v.index()) return false;\n"
                   "  const std::size_t i = v.index();\n%s}\n") % (q, q, dispatch("::%s::%%s(*this, o)" % home))
            decl = "bool %s(const %s& e, const %s& o);\n"
            decls = [decl % ("%s_%d" % (fn, k), q, q) for k in range(len(runs))]
        elif kind == "_text":
            top = ("auto %s::toString() const -> std::string {\n  const std::size_t i = v.index();\n%s}\n"
                   % (q, dispatch("::%s::%%s(*this)" % home)))
            decls = ["std::string %s_%d(const %s& e);\n" % (fn, k, q) for k in range(len(runs))]
        else:
            top = ("void %s::selectBlank(std::size_t i) {\n%s}\n" % (q, dispatch("::%s::%%s_blank(*this, i)" % home, ""))
                   + "auto %s::parameterAddresses(void** out) const -> std::size_t {\n"
                     "  if (v.valueless_by_exception()) throw std::bad_variant_access();\n"
                     "  const std::size_t i = v.index();\n%s}\n" % (q, dispatch("::%s::%%s_addresses(*this, out)" % home)))
            decls = ["void %s_%d_blank(%s& e, std::size_t i);\nstd::size_t %s_%d_addresses(const %s& e, void** out);\n"
                     % (fn, k, q, fn, k, q) for k in range(len(runs))]
        for k in range(len(runs)):
            if k == 0:
                # The dispatch sits with the first range.
                text = self.wrap_ns(home, "".join(decls) + "\n" + funcs[0]) + top
            else:
                text = self.wrap_ns(home, decls[k] + "\n" + funcs[k])
            self.add_op(node, text, own=True, part=self.part_name(kind, k, len(runs)))

    def enum_slots(self, d, node, q):
        return ("  // For the registry: constructor i with blank parameters; the addresses of\n"
                "  // the current constructor's parameters (unboxed), their count returned.\n"
                "  void selectBlank(std::size_t i);\n"
                "  std::size_t parameterAddresses(void** out) const;\n")

    def plain_enum_info(self, d):
        full = "::%s::%s" % (namespace(d.package), ident(d.name))
        names = ", ".join(cstr(c.name) for c in d.ctors)
        return ("template <>\nstruct lang::EnumInfo<%s> {\n"
                "  static constexpr std::string_view kTypeName = %s;\n"
                "  static constexpr std::array<std::string_view, %d> kConstructors{%s};\n};\n"
                "template <>\nstruct lang::TypeName<%s> {\n  static constexpr std::string_view value = %s;\n};\n"
                % (full, cstr(d.full), len(d.ctors), names, full, cstr(d.full)))

    def value_body(self, d, node):
        name = ident(d.name)
        s = self.tparams(d) + "struct %s {\n" % name
        s += "  static constexpr std::string_view kTypeName = %s;\n" % cstr(d.full)
        s += self.member(d.underlying, "value", "value" in node.boxed)
        simple = not d.params and self.prim_or_text(d.underlying)
        if simple:
            s += "  auto operator<=>(const %s&) const = default;\n" % name
        s += self.equality(name, "::%s::%s" % (namespace(d.package), name), node)
        if simple:
            s += "  std::string toString() const { return ::lang::show(value); }\n"
        defs = ""
        if d.constants:
            s, defs = self.value_constants(d, s)
        s += "};\n"
        return s + defs

    def value_constants(self, d, s):
        """The named constants of a value type: a constexpr value of the type
        for each (a text constant is its std::string_view), and the tables of
        their names and underlying values in declared order."""
        name = ident(d.name)
        u = d.underlying.name
        n = len(d.constants)
        raw = {"String": "std::string_view", "Bool": "bool", "Float": "double"}.get(u, "::lang::Int")
        lits, defs = [], ""
        for cname, tok in d.constants:
            if u == "String":
                lit = cstr(tok.text)
            elif u == "Bool":
                lit = tok.text
            elif u == "Float":
                lit = repr(float(tok.text))
            else:
                lit = str(int(tok.text, 0))
            lits.append(lit)
            if u == "String":
                s += "  static constexpr std::string_view %s = %s;\n" % (ident(cname), lit)
            else:
                s += "  static const %s %s;\n" % (name, ident(cname))
                defs += "inline constexpr %s %s::%s{%s};\n" % (name, name, ident(cname), lit)
        s += "  static constexpr std::array<std::string_view, %d> kConstantNames{%s};\n" % (
            n, ", ".join(cstr(c) for c, _ in d.constants))
        s += "  static constexpr std::array<%s, %d> kConstantValues{%s};\n" % (raw, n, ", ".join(lits))
        return s, defs

    def placeholder_body(self, d):
        name = ident(d.name)
        s = "// Not yet described by the schema: a value of it is kept as it was read,\n"
        s += "// opaque (in a master cell, its text), and written back unchanged; the\n"
        s += "// serializer cannot write or read it.\n"
        s += self.tparams(d) + "struct %s {\n" % name
        s += "  static constexpr std::string_view kTypeName = %s;\n" % cstr(d.full)
        s += "  std::string opaque;\n"
        s += "  bool operator==(const %s&) const = default;\n" % name
        s += "  std::string toString() const { return std::string(kTypeName); }\n"
        s += "};\n"
        return s

    def wrap_ns(self, ns, text):
        return "namespace %s {\n\n%s\n}  // namespace %s\n" % (ns, text, ns)

    def forward(self, node):
        if node.inline is not None:
            return self.m.home, "struct %s;\n" % node.name
        d = node.decl
        if d.kind == "enum" and self.is_plain_enum(d):
            return None
        return namespace(d.package), self.tparams(d) + "struct %s;\n" % ident(d.name)

    def after(self, node):
        d = node.decl
        if d is not None and self.is_plain_enum(d):
            return self.plain_enum_info(d)
        return ""

    def emit_headers(self):
        groups = {}
        for node in self.m.nodes.values():
            if node.decl is not None and node.decl.header:
                continue
            if node.scc is not None:
                groups.setdefault(node.scc.header, node.scc)
            ns, body = self.definition(node)
            if self.splits(node):
                inc = []
                for j, c in enumerate(node.decl.ctors):
                    h = self.ctor_header(node, c)
                    self.files[h] = self.ctor_header_text(node, j, c)
                    inc.append(h)
            else:
                inc = sorted(self.includes_for(node))
            text = "#pragma once\n" + GENERATED + '#include "vavuzav/registry/TypesPrelude.hpp"\n'
            text += "".join('#include "%s"\n' % h for h in inc)
            text += "\n" + self.wrap_ns(ns, body) + self.after(node)
            self.files[node.header] = text
        for h, g in groups.items():
            # The whole group, for the sources that copy, compare and register
            # its members: each member's header declares the others it boxes.
            text = "#pragma once\n" + GENERATED
            text += "// Types that hold one another; their mutual members are boxed.\n"
            text += "".join('#include "%s"\n' % n.header for n in sorted(g.members, key=lambda n: n.header))
            self.files[h] = text
        for node in self.m.nodes.values():
            if not self.has_fwd(node):
                continue
            h = self.fwd_header(node)
            if h in self.files or any(n.header == h for n in self.m.nodes.values()):
                continue  # a type of that name exists: no declaration header
            f = self.forward(node)
            self.files[h] = ("#pragma once\n" + GENERATED + "// The declaration alone, for files that pass it on or hold it by reference.\n\n"
                             + self.wrap_ns(f[0], f[1]))

    def emit_ops(self, areas):
        """One source per area with the out-of-line operations of its types."""
        for a in areas:
            defs = self.ops.get(a, [])
            parts = self.costs.pack([self.costs.op(n, t, h, text_bytes(t) * WEIGHT["ops"]) for t, h, n in defs],
                                    self.part_budget)
            names = []
            for k, run in enumerate(parts):
                text = GENERATED
                text += "// Equality, text forms and the copy, move and destruction of large enumerations%s.\n" % (
                    " and of records marked @outOfLine" if a in self.out_of_line_areas else "")
                text += '#include <string>\n#include <type_traits>\n#include <variant>\n\n'
                text += '#include "lang/SecretText.hpp"\n#include "vavuzav/registry/TypesPrelude.hpp"\n'
                text += self.text_helper("".join(defs[i][0] for i in run))
                heads = set().union(*(defs[i][1] for i in run)) if run else set()
                text += "".join('#include "%s"\n' % h for h in sorted(heads))
                text += "\n" + "".join(defs[i][0] for i in run)
                name = "%s.cpp" % self.part_name("Ops_%s" % a, k, len(parts))
                names.append(name)
                self.put("%s/%s" % (self.m.home_dir, name), text)
            self.ops_sources[a] = names
        for a, stem, header, body in self.own_ops:
            text = GENERATED
            text += "// The operations of one large enumeration.\n"
            text += '#include <cstddef>\n%s#include <string>\n#include <type_traits>\n#include <utility>\n#include <variant>\n\n' % (
                '#include <new>\n' if '::new (' in body else '')
            text += '#include "lang/SecretText.hpp"\n#include "vavuzav/registry/TypesPrelude.hpp"\n' + self.text_helper(body)
            text += '#include "%s"\n' % header
            text += "".join('#include "%s"\n' % h for h in sorted(self.own_ops_heads.get(header, ())))
            text += "\n" + body
            self.put("%s/Ops_%s_%s.cpp" % (self.m.home_dir, a, stem), text)

    @staticmethod
    def text_helper(body):
        """The include of the text forms' helper, where a definition calls it."""
        return '#include "vavuzav/registry/TextForms.hpp"\n' if ("constructorText(" in body or "recordText(" in body) else ""

    def put(self, rel, text):
        """A generated source; two of one name would lose one silently."""
        if rel in self.files:
            raise AssertionError("two generated sources named " + rel)
        self.files[rel] = text

    # -- registry tables ------------------------------------------------------------
    def ref(self, t):
        k = key(t)
        e = self.m.entries.get(k)
        return "{%s, %s}" % (cstr(k), e.index if e else "kUnregistered")

    def struct_of(self, t):
        """The C++ struct behind a record key (without its shared_ptr)."""
        c = self.cpp(t)
        pre = "::std::shared_ptr<"
        return c[len(pre):-1] if c.startswith(pre) else c

    def field_home(self, t, name):
        """(C++ record type declaring the field, its position in that type's tie())."""
        if isinstance(t, TBuiltin):  # Int64Halves
            return self.cpp(t), ("high", "low").index(name)
        if isinstance(t, TInline):
            k = key(t)
            if k in self.m.record_by_key:
                return self.field_home(TNamed(self.m.record_by_key[k]), name)
            names = sorted(n for n, _, _ in t.members)
            return self.cpp(t), names.index(name)
        d = t.decl
        while d is not None:
            names = [f.name for f in d.fields]
            if name in names:
                return self.struct_of(TNamed(d)), names.index(name)
            d = d.base
        raise AssertionError(name)

    def generated_declarer(self, t, name):
        """Whether the record part declaring field name of t is written by
        the generator (its members carry the fields' names)."""
        if isinstance(t, TBuiltin):
            return False
        if isinstance(t, TInline):
            k = key(t)
            if k in self.m.record_by_key:
                return self.generated_declarer(TNamed(self.m.record_by_key[k]), name)
            return True
        d = t.decl
        while d is not None:
            if name in [f.name for f in d.fields]:
                return d.header is None
            d = d.base
        raise AssertionError(name)

    def holds_only_fields(self, t):
        """A record struct written whole by the generator: nothing in it but
        the fields its tie() holds (no hand-written part, no shared_ptr)."""
        if isinstance(t, TInline):
            k = key(t)
            return k not in self.m.record_by_key or self.holds_only_fields(TNamed(self.m.record_by_key[k]))
        if not isinstance(t, TNamed):
            return False
        d = t.decl
        while d is not None:
            if d.header is not None or d.shared:
                return False
            d = d.base
        return True

    def headers_for_type(self, t, out):
        for n in self.m.mentioned(t, set()):
            out.add(n.header if n.scc is None else n.scc.header)  # a group member's entry looks inside its boxes
        if isinstance(t, TInline) and key(t) not in self.m.record_by_key:
            for _, mt, _ in t.members:
                self.headers_for_type(mt, out)

    def entry_code(self, e):
        """(declarations, fill statement) of one entry."""
        i, d, T = e.index, e.desc, e.cpp
        k = d.kind
        tag = "typeTag<%s>()" % T
        decl, ops, payload = "", "nullptr", ""
        if k in ("AnonymousRecord", "ClassRecord"):
            S = self.struct_of(e.t)
            if d.fields:
                for n, _, _ in d.fields:
                    plain_name(n, "field", e.key)
                decl += "constexpr FieldInfo kFields%d[] = {%s};\n" % (i, ", ".join(
                    "{%s, %s, %s}" % (cstr(n), self.ref(t), "true" if sec else "false") for n, t, sec in d.fields))
                acc = []
                for n, t, _ in d.fields:
                    decl_t, pos = self.field_home(e.t, n)
                    if self.generated_declarer(e.t, n):
                        # The member by its name: reaching it through tie()
                        # made every accessor build the tuple of all the
                        # record's fields, which the optimizer then took
                        # apart again (square in the field count).
                        acc.append("+[](void* o) -> void* { return glue::member<%s>(static_cast<%s*>(o)->%s::%s); }"
                                   % (self.cpp(t), S, decl_t, ident(n)))
                    else:
                        acc.append("+[](void* o) -> void* { return glue::field<%s, %d, %s>(*static_cast<%s*>(o)); }"
                                   % (decl_t, pos, self.cpp(t), S))
                decl += "constexpr FieldAccess kAccess%d[] = {\n    %s};\n" % (i, ",\n    ".join(acc))
                fields, access = "kFields%d" % i, "kAccess%d" % i
            else:
                fields, access = "std::span<const FieldInfo>{}", "nullptr"
            decl += "constexpr RecordOps kOps%d = glue::recordOps<%s%s>(%s);\n" % (
                i, T, ", true" if self.holds_only_fields(e.t) else "", access)
            ops = "&kOps%d" % i
            if k == "AnonymousRecord":
                payload = "TypeDescriptor::AnonymousRecord{%s}" % fields
            else:
                payload = "TypeDescriptor::ClassRecord{%s, %s}" % (cstr(d.class_name), fields)
        elif k == "Enumeration":
            n = len(d.ctors)
            if n:
                for c, _ in d.ctors:
                    plain_name(c, "constructor", e.key)
                decl += "constexpr std::string_view kCtors%d[] = {%s};\n" % (i, ", ".join(cstr(c) for c, _ in d.ctors))
                by = sorted((c, j) for j, (c, _) in enumerate(d.ctors))
                decl += "constexpr ConstructorIndex kByName%d[] = {%s};\n" % (i, ", ".join(
                    "{%s, %d}" % (cstr(c), j) for c, j in by))
                plist = []
                for j, (_, ps) in enumerate(d.ctors):
                    if ps:
                        decl += "constexpr TypeRef kP%d_%d[] = {%s};\n" % (i, j, ", ".join(self.ref(p) for p in ps))
                        plist.append("kP%d_%d" % (i, j))
                    else:
                        plist.append("std::span<const TypeRef>{}")
                decl += "constexpr std::span<const TypeRef> kParams%d[] = {%s};\n" % (i, ", ".join(plist))
                spans = "kCtors%d, kByName%d, kParams%d" % (i, i, i)
            else:
                spans = "{}, {}, {}"
            secret = getattr(d, "secret", None) or []
            if any(secret):
                # Per constructor, bit i: parameter i is a credential.
                decl += "constexpr std::uint64_t kSecret%d[] = {%s};\n" % (i, ", ".join(
                    "0x%xu" % sum(1 << j for j in ps) for ps in secret))
                spans += ", kSecret%d" % i
            decl += "constexpr EnumOps kOps%d = glue::enumOps<%s>();\n" % (i, T)
            handwritten = isinstance(e.t, TNamed) and e.t.decl.header is not None
            if d.enum_name != "Option":
                decl += "static_assert(glue::constructorCount<%s>() == %d, %s);\n" % (
                    T, n, cstr("constructors of " + e.key + " differ from the schema"))
            if d.enum_name != "Option" and handwritten:  # the generator's own are made from the schema
                for j, (c, ps) in enumerate(d.ctors):
                    decl += "static_assert(glue::constructorNameAt<%s>(%d) == %s && glue::paramsAre<%s, %d%s>(), %s);\n" % (
                        T, j, cstr(c), T, j, "".join(", " + self.cpp(p) for p in ps),
                        cstr("constructor %s of %s differs from the schema" % (c, e.key)))
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::Enumeration{%s, %s}" % (cstr(d.enum_name), spans)
        elif k == "KeyedMap":
            decl += "constexpr MapOps kOps%d = glue::mapOps<%s>();\n" % (i, T)
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::KeyedMap{KeyKind::%s, %s}" % (("Text", "Integer")[d.key_kind], self.ref(d.value))
        elif k == "StringKeyedObject":
            decl += "constexpr MapOps kOps%d = glue::mapOps<%s>();\n" % (i, T)
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::StringKeyedObject{%s}" % self.ref(d.value)
        elif k == "AbstractValue":
            decl += "constexpr AbstractOps kOps%d = glue::abstractOps<%s, %s>();\n" % (i, T, self.cpp(d.underlying))
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::AbstractValue{%s}" % self.ref(d.underlying)
        elif k == "Collection":
            decl += "constexpr SequenceOps kOps%d = glue::sequenceOps<%s>();\n" % (i, T)
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::Collection{%s, CollectionFlavour::%s}" % (
                self.ref(d.element), ("Array", "LinkedList", "Vector")[d.flavour])
        elif k == "Primitive":
            decl += "constexpr PrimitiveOps kOps%d = glue::primitiveOps<%s>();\n" % (i, T)
            ops = "&kOps%d" % i
            payload = "TypeDescriptor::Primitive{%s, PrimitiveKind::%s}" % ("true" if d.nullable else "false", d.prim)
        elif k in ("Text", "ClassName", "EnumName", "Bytes"):
            payload = "TypeDescriptor::%s{}" % k
        fill = "  t[%d] = TypeDescriptor(%s, %s, %d, %s, %s);\n" % (i, payload, cstr(e.key), i, ops, tag)
        return "// %s\n%s" % (e.key, decl), fill

    # -- exact-form JSON readers ------------------------------------------------------
    def exact_leaf(self, t, expr):
        """The cursor's own read of a value of t held at the C++ lvalue expr,
        for the leaf kinds it stores itself (a non-null Int, Float or Bool, a
        text, a generated value type over one of them), as the full reader
        stores them through the entry's operations; None for any other."""
        e = self.m.entries.get(key(t))
        if e is None:
            return None
        d, c = e.desc, self.cpp(t)
        if d.kind == "Primitive" and not d.nullable:
            fn, cpp = {"Int": ("readInt", "::lang::Int"), "Float": ("readFloat", "double"),
                       "Bool": ("readBool", "bool")}[d.prim]
            return "c.%s(%s)" % (fn, expr) if c == cpp else None
        if d.kind == "Text":
            return "c.readText(%s)" % expr if c == "::std::string" else None
        if d.kind == "AbstractValue" and isinstance(e.t, TNamed):
            v = e.t.decl
            node = self.m.node_of(e.t)
            if (v.kind == "value" and v.header is None and not v.params and node is not None
                    and "value" not in node.boxed and not d.underlying == e.t):
                return self.exact_leaf(v.underlying, "(%s).value" % expr)
        return None

    def exact_header(self, t):
        """The header that makes t's C++ type complete, or None."""
        n = self.m.node_of(t)
        if n is None:
            return None
        return n.header if n.scc is None else n.scc.header

    def exact_reader(self, e):
        """(definition, headers) of entry e's generated exact-form reader, or None."""
        i, d = e.index, e.desc
        if d.kind in ("AnonymousRecord", "ClassRecord"):
            if not self.holds_only_fields(e.t) or any(not self.generated_declarer(e.t, n) for n, _, _ in d.fields):
                return None
            S = self.struct_of(e.t)
            h = self.exact_header(e.t)
            if h is None or S != e.cpp:
                return None
            body = "  auto& r = *static_cast<%s*>(v);\n" % S if d.fields else ""
            body += "  if (!c.open('{', depth)) return false;\n"
            for j, (n, t, _) in enumerate(d.fields):
                decl_t, _ = self.field_home(e.t, n)
                expr = "r.%s::%s" % (decl_t, ident(n))
                read = self.exact_leaf(t, expr) or "c.value(%s, glue::member<%s>(%s), depth + 1)" % (
                    self.ref(t), self.cpp(t), expr)
                body += "  if (%s!c.key(%s) || !%s) return false;\n" % ("!c.next(',') || " if j else "", cstr(n), read)
            body += "  return c.next('}');\n"
            if not d.fields:
                body = "  static_cast<void>(v);\n" + body
            return "bool exact%d(ExactJsonCursor& c, void* v, std::size_t depth) {\n%s}\n" % (i, body), {h}
        if d.kind == "Enumeration" and d.ctors:
            heads = set()
            most = max(len(ps) for _, ps in d.ctors)
            body = "  const TypeDescriptor& d = c.registry().entries()[%d];\n" % i
            body += "  std::size_t idx = 0;\n"
            body += "  if (!c.openEnumeration(*d.getIf<TypeDescriptor::Enumeration>(), depth, idx)) return false;\n"
            body += "  const auto* ops = static_cast<const EnumOps*>(d.ops);\n"
            body += "  ExactJsonCursor::select(*ops, v, idx);\n"
            if most:
                body += "  void* p[%d];\n  ops->params(v, p);\n" % most
            body += "  switch (idx) {\n"
            for j, (_, ps) in enumerate(d.ctors):
                reads = []
                for k, pt in enumerate(ps):
                    expr = "*static_cast<%s*>(p[%d])" % (self.cpp(pt), k)
                    leaf = self.exact_leaf(pt, expr)
                    if leaf is not None and not isinstance(pt, TBuiltin):
                        h = self.exact_header(pt)
                        if h is None:
                            leaf = None
                        else:
                            heads.add(h)
                    reads.append(leaf or "c.value(%s, p[%d], depth + 1)" % (self.ref(pt), k))
                body += "    case %d: return %s;\n" % (j, " && ".join(["c.next(',') && %s" % r for r in reads] + ["c.next(']')"]))
            body += "    default: return false;\n  }\n"
            return "bool exact%d(ExactJsonCursor& c, void* v, std::size_t depth) {\n%s}\n" % (i, body), heads
        return None

    def emit_exact_readers(self, a, entries):
        """The sources of area a's generated exact-form JSON readers, in parts
        as the registry's entries; the names of their fill functions."""
        items = []
        for e in entries:
            r = self.exact_reader(e)
            if r is not None:
                items.append((e, r[0], r[1]))
        if not items:
            return [], []
        runs = self.costs.pack([Item(self.costs.headers_of(h), nbytes=len(t) * WEIGHT["exact"])
                                for _, t, h in items], self.part_budget)
        fns, names = [], []
        for k, run in enumerate(runs):
            part = [items[x] for x in run]
            heads = set().union(*(h for _, _, h in part)) if part else set()
            fn = self.part_name("exact_" + ident(a), k, len(runs))
            fns.append(fn)
            text = GENERATED
            text += "// The readers of the writer's exact JSON form of this area's records and enumerations.\n"
            text += "#include <cstddef>\n\n"
            text += '#include "vavuzav/registry/ExactJsonCursor.hpp"\n#include "vavuzav/registry/Glue.hpp"\n'
            text += '#include "vavuzav/registry/Ops.hpp"\n#include "vavuzav/registry/TypesPrelude.hpp"\n'
            text += '#include "%s/Registry.hpp"\n' % self.m.home_dir
            text += "".join('#include "%s"\n' % h for h in sorted(heads))
            defs = "".join(t for _, t, _ in part)
            fills = "".join("  x[%d] = &exact%d;\n" % (e.index, e.index) for e, _, _ in part)
            text += "\nnamespace %s {\n\nusing namespace ::vavuzav::registry;\n\nnamespace {\n\n%s\n}  // namespace\n\n" % (
                self.m.home, defs)
            text += "void %s(ExactJsonFn* x) {\n%s}\n\n}  // namespace %s\n" % (fn, fills, self.m.home)
            name = "%s.cpp" % self.part_name("Exact_" + a, k, len(runs))
            names.append(name)
            self.put("%s/%s" % (self.m.home_dir, name), text)
        return fns, names

    def emit_tables(self, areas):
        home = self.m.home
        by_area = {a: [] for a in areas}
        for k in self.m.order:
            e = self.m.entries[k]
            e.cpp = self.cpp(e.t)
            by_area.setdefault(e.area, []).append(e)
        # The entries of each area, in parts (see PART_COST).
        area_parts = {}
        for a in areas:
            entries = sorted(by_area.get(a, []), key=lambda e: e.index)
            items = []
            for e in entries:
                # The entry's type, complete, and the types its definitions
                # hold in boxes by declaration alone (the entry's operations
                # make and drop the boxes). Its fields' and parameters' types
                # come with the definitions that hold them, or are held by
                # pointer: their own headers would be parsed for nothing (the
                # record log's entries read every section's inputs again).
                heads = set()
                self.headers_for_type(e.t, heads)
                for n in self.m.mentioned(e.t, set()):
                    heads |= {b.header for b in n.declared}
                dcl, fill = self.entry_code(e)
                items.append((dcl, fill, heads, e))
            runs = self.costs.pack([self.costs.entry(e, h, (len(d) + len(f)) * WEIGHT["entries"])
                                    for d, f, h, e in items], self.part_budget)
            area_parts[a] = [[items[i] for i in run] for run in runs]
        exact_fns, exact_sources = {}, {}
        for a in areas:
            exact_fns[a], exact_sources[a] = self.emit_exact_readers(
                a, sorted(by_area.get(a, []), key=lambda e: e.index))
        decls = ""
        for a in areas:
            n = len(area_parts[a])
            for k in range(n):
                decls += "void %s(::vavuzav::registry::TypeDescriptor* t);\n" % self.part_name("fill_" + ident(a), k, n)
            for fn in exact_fns[a]:
                decls += "void %s(::vavuzav::registry::ExactJsonFn* x);\n" % fn
        self.files[self.m.home_dir + "/Registry.hpp"] = (
            "#pragma once\n" + GENERATED + '#include "vavuzav/registry/Registry.hpp"\n\n' +
            self.wrap_ns(home, "// The registry of this schema, built by the first call.\n"
                               "const ::vavuzav::registry::Registry& registry();\n\n" + decls))
        fill_calls = ""
        for a in areas:
            parts = area_parts[a]
            names = []
            for k, run in enumerate(parts):
                heads = set().union(*(h for _, _, h, _ in run)) if run else set()
                body = "".join(d for d, _, _, _ in run)
                fills = "".join(f for _, f, _, _ in run)
                fn = self.part_name("fill_" + ident(a), k, len(parts))
                fill_calls += "  %s(t.data());\n" % fn
                text = GENERATED
                text += '#include "vavuzav/registry/Glue.hpp"\n#include "vavuzav/registry/TypesPrelude.hpp"\n'
                text += '#include "%s/Registry.hpp"\n' % self.m.home_dir
                text += "".join('#include "%s"\n' % h for h in sorted(heads))
                text += "\nnamespace %s {\n\nusing namespace ::vavuzav::registry;\n\nnamespace {\n\n%s\n}  // namespace\n\n" % (
                    home, body)
                text += "void %s(TypeDescriptor*%s) {\n%s}\n\n}  // namespace %s\n" % (
                    fn, " t" if fills else "", fills, home)
                name = "%s.cpp" % self.part_name("Types_" + a, k, len(parts))
                names.append(name)
                self.put("%s/%s" % (self.m.home_dir, name), text)
            self.types_sources[a] = names
            self.exact_sources[a] = exact_sources[a]
        classes = sorted({d.full for d in self.m.schema.decls if d.kind in ("class", "classname")})
        enums = sorted({d.full for d in self.m.schema.decls if d.kind == "enum"} | {"Option"})
        n = len(self.m.order)
        text = GENERATED + '#include "%s/Registry.hpp"\n\n#include <string_view>\n#include <vector>\n\n' % self.m.home_dir
        body = "namespace {\n\n"
        body += "constexpr std::string_view kClassNames[] = {%s};\n" % ", ".join(cstr(c) for c in classes) if classes \
            else "constexpr std::span<const std::string_view> kClassNames{};\n"
        body += "constexpr std::string_view kEnumNames[] = {%s};\n\n" % ", ".join(cstr(c) for c in enums)
        body += "::vavuzav::registry::Registry build() {\n"
        body += "  std::vector<::vavuzav::registry::TypeDescriptor> t(%d);\n" % n
        body += fill_calls
        body += "  std::vector<::vavuzav::registry::ExactJsonFn> x(%d);\n" % n
        body += "".join("  %s(x.data());\n" % fn for a in areas for fn in exact_fns[a])
        body += "  return ::vavuzav::registry::Registry(std::move(t), kClassNames, kEnumNames, std::move(x));\n}\n\n}  // namespace\n\n"
        body += "const ::vavuzav::registry::Registry& registry() {\n  static const ::vavuzav::registry::Registry r = build();\n  return r;\n}\n"
        self.files[self.m.home_dir + "/RegistryTable.cpp"] = text + self.wrap_ns(home, body)
