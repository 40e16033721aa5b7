"""What compiling a generated source costs, estimated from what it holds, so
that the registry entries and the areas' operations are cut into sources
that each compile alone in a few seconds.

A source pays for the headers it parses (once each, however many of its
definitions need them), for the inline code of the types whose values it
makes, copies and drops (compiled once per source: a record's implicit
members walk every member type whose own are inline too), and for its
definitions themselves. The bytes of a definition tell little: a registry
entry of a shared record is one line, but makes the record's control block;
a defaulted copy of a large record is one line, and copies its whole tree.
The weights are seconds of g++ -O2, fitted on the generated sources
compiled one by one."""

import re

from schema import TLib, TNamed

# Seconds per unit (fitted; what a parsed record adds came out as nothing
# beside these).
WEIGHTS = {
    "base": 0.98,         # the prelude and the glue templates
    "ctor": 0.0027,       # a constructor of an enumeration with payloads that a parsed header defines
    "handwritten": 0.10,  # a hand-written header (its own includes are not followed)
    "inline": 0.0075,     # a type whose implicit members the source compiles
    "member": 0.0015,     # one member of such a type
    "map": 0.27,          # a distinct map type among those (or an entry's): its tree
    "seq": 0.021,         # a distinct sequence type
    "shared": 0.063,      # a registry entry of a shared record: its control block
    "byte": 0.0000125,    # a byte of definitions, weighted by their kind
}

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
# A defaulted copy constructor, and a destructor, defined out of line.
COPY = re.compile(r"::(\w+)::\1\(const [\w:]+&\) = default;")
DROP = re.compile(r"::(\w+)::~\1\(\)")


class Features:
    """What a run of definitions holds: sets where the cost is paid once,
    counts where it adds up."""

    def __init__(self):
        self.headers = set()
        self.inline = set()
        self.containers = set()
        self.shared = 0
        self.bytes = 0.0

    def add(self, item):
        self.headers |= item.headers
        self.inline |= item.inline
        self.containers |= item.containers
        self.shared += item.shared
        self.bytes += item.bytes


class Item:
    def __init__(self, headers, inline=frozenset(), containers=frozenset(), shared=0, nbytes=0.0):
        self.headers, self.inline, self.containers = headers, inline, containers
        self.shared, self.bytes = shared, nbytes


class PartCost:
    def __init__(self, emitter, large_enum, weights=None):
        self.e = emitter
        self.large_enum = large_enum  # an enumeration of this many constructors copies out of line
        self.m = emitter.m
        self.w = dict(WEIGHTS if weights is None else weights)
        self.by_header = {}
        self.interfaces = set()
        for n in self.m.nodes.values():
            self.by_header.setdefault(n.header, n)
            if n.decl is not None and n.decl.interface:
                self.interfaces.add(n.decl.interface)
        self.closures = {}
        self.inlines = {}
        self.header_costs = {}
        self.node_costs = {}
        self.node_conts = {}

    # -- headers ---------------------------------------------------------------
    def closure(self, header):
        """The headers a source parses for one it includes: the generated
        ones followed through their includes, a hand-written one alone."""
        got = self.closures.get(header)
        if got is not None:
            return got
        out, todo = set(), [header]
        while todo:
            h = todo.pop()
            if h in out:
                continue
            out.add(h)
            known = self.closures.get(h)
            if known is not None and h != header:
                out |= known
                continue
            text = self.e.files.get(h)
            if text is not None:
                todo.extend(INCLUDE.findall(text))
        got = frozenset(out)
        self.closures[header] = got
        return got

    def headers_of(self, includes):
        out = set()
        for h in includes:
            out |= self.closure(h)
        return frozenset(out)

    def header_cost(self, h):
        """A parsed header's cost: an enumeration's by its constructors (the
        tagged union over all of them); a hand-written one as a whole."""
        c = self.header_costs.get(h)
        if c is not None:
            return c
        c = 0.0
        if h in self.interfaces:
            pass  # a read-only face a class record implements: a few declarations
        elif h not in self.e.files:
            c = self.w["handwritten"]
        else:
            n = self.by_header.get(h)
            d = n.decl if n is not None else None
            if d is not None and d.kind == "enum" and not self.e.is_plain_enum(d):
                c = self.w["ctor"] * len(d.ctors)
        self.header_costs[h] = c
        return c

    # -- inline code of values ------------------------------------------------
    def copied_apart(self, n):
        """Whether making, copying and dropping a value of n calls functions
        compiled elsewhere (its own source), not code inlined here."""
        d = n.decl
        if d is None:
            return False
        if d.kind in ("record", "class"):
            return d.out_of_line or (n.scc is not None and bool(n.boxed))
        if d.kind == "enum" and not self.e.is_plain_enum(d):
            return len(d.ctors) >= self.large_enum or self.e.apart(n)
        return False

    def members_inline(self, n):
        """The types whose implicit members a value of n's members compiles
        (a shared record's pointer copies nothing of it)."""
        got = self.inlines.get(n)
        if got is not None:
            return got
        self.inlines[n] = frozenset()  # a group closes on itself
        out = set()
        for e in n.edges:
            if e.decl is not None and e.decl.shared:
                continue
            if self.copied_apart(e):
                continue
            out.add(e)
            out |= self.members_inline(e)
        got = frozenset(out)
        self.inlines[n] = got
        return got

    def value_inline(self, t):
        """The inline types behind a registry entry of type t (made, moved
        into place and dropped by the entry's operations)."""
        out = set()
        for n in self.m.mentioned(t, set()):
            if self.copied_apart(n):
                continue
            out.add(n)
            out |= self.members_inline(n)
        return frozenset(("drop", n) for n in out)

    def node_cost(self, n):
        c = self.node_costs.get(n)
        if c is None:
            c = self.w["inline"] + self.w["member"] * len(self.m.member_types(n))
            self.node_costs[n] = c
        return c

    def containers_of(self, t, out):
        """The distinct maps and sequences in t's C++ type, by kind: each is
        a class template instantiated anew (a map's tree most of all)."""
        if isinstance(t, TLib):
            if t.name in ("Map", "KeyedObject"):
                out.add(("map", self.e.cpp(t)))
            elif t.name in ("Array", "List"):
                out.add(("seq", self.e.cpp(t)))
        if isinstance(t, (TLib, TNamed)) and not (isinstance(t, TNamed) and t.decl.kind != "alias"):
            for a in t.args:
                self.containers_of(a, out)
        if isinstance(t, TNamed) and t.decl.kind == "alias":
            self.containers_of(t.decl.underlying, out)
        return out

    def node_containers(self, nodes):
        out = set()
        for n in nodes:
            got = self.node_conts.get(n)
            if got is None:
                got = set()
                for _, t in self.m.member_types(n):
                    self.containers_of(t, got)
                got = frozenset(got)
                self.node_conts[n] = got
            out |= got
        return frozenset(out)

    # -- a run's cost -----------------------------------------------------------
    def cost(self, f):
        w = self.w
        return (w["base"] + sum(self.header_cost(h) for h in f.headers) + sum(self.node_cost(n) for _, n in f.inline)
                + sum(w[kind] for kind, _ in f.containers) + w["shared"] * f.shared + w["byte"] * f.bytes)

    def entry(self, e, includes, nbytes):
        shared = 1 if self.e.cpp(e.t).startswith("::std::shared_ptr<") else 0
        inline = self.value_inline(e.t)
        conts = self.node_containers({n for _, n in inline}) | self.containers_of(e.t, set())
        return Item(self.headers_of(includes), inline, conts, shared, nbytes)

    def op(self, node, text, includes, nbytes):
        """A definition of the operations of node. One that defines node's
        destruction (with its construction and moves) or its copy out of
        line compiles that walk over its members' inline code; its equality
        and text form use its members' containers."""
        inline = set()
        if self.copied_apart(node):
            if DROP.search(text):
                inline |= {("drop", n) for n in self.members_inline(node)}
            if COPY.search(text):
                inline |= {("copy", n) for n in self.members_inline(node)}
        conts = self.node_containers({n for _, n in inline} | {node})
        return Item(self.headers_of(includes), frozenset(inline), conts, 0, nbytes)

    def pack(self, items, budget):
        """Splits items, in order, into runs whose cost stays within budget
        (an item alone may pass it). The runs as lists of positions; at
        least one, maybe empty."""
        parts, cur, f, c = [], [], Features(), 0.0
        for i, it in enumerate(items):
            if cur:
                more = self.added(f, it)
                if c + more > budget:
                    parts.append(cur)
                    cur, f = [], Features()
            if not cur:
                c = self.cost(f)
            c += self.added(f, it)
            cur.append(i)
            f.add(it)
        if cur or not parts:
            parts.append(cur)
        return parts

    def added(self, f, it):
        """What it adds to the cost of the run f."""
        w = self.w
        return (sum(self.header_cost(h) for h in it.headers - f.headers)
                + sum(self.node_cost(n) for _, n in it.inline - f.inline)
                + sum(w[kind] for kind, _ in it.containers - f.containers)
                + w["shared"] * it.shared + w["byte"] * it.bytes)
