"""The registry a schema describes: every registered key with its descriptor,
the C++ type that holds values of each key, and the C++ definitions to emit
(with the members that must be boxed because their types are recursive)."""

import hashlib
import os

from schema import (SchemaError, T, TBuiltin, TInline, TLib, TNamed, TParam, key, mentions_param, subst)

# Words C++ reserves, macros the standard headers define, and the names the
# enumeration and record shapes use themselves: a schema name equal to one of
# them gets a trailing underscore in C++.
CPP_RESERVED = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template
this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t
while xor xor_eq final override import module
NULL EOF BUFSIZ FILENAME_MAX FOPEN_MAX TMP_MAX L_tmpnam SEEK_SET SEEK_CUR SEEK_END stdin stdout stderr errno
assert offsetof setjmp va_arg va_copy va_end va_start CHAR_BIT CHAR_MAX CHAR_MIN INT_MAX INT_MIN LONG_MAX
LONG_MIN SCHAR_MAX SCHAR_MIN SHRT_MAX SHRT_MIN UCHAR_MAX UINT_MAX ULONG_MAX USHRT_MAX MB_LEN_MAX RAND_MAX
EXIT_SUCCESS EXIT_FAILURE MB_CUR_MAX HUGE_VAL HUGE_VALF HUGE_VALL INFINITY NAN FP_NAN FP_INFINITE FP_ZERO
FP_NORMAL FP_SUBNORMAL MATH_ERRNO MATH_ERREXCEPT math_errhandling EDOM ERANGE EILSEQ SIGABRT SIGFPE SIGILL
SIGINT SIGSEGV SIGTERM SIG_DFL SIG_ERR SIG_IGN CLOCKS_PER_SEC TIME_UTC WEOF WCHAR_MAX WCHAR_MIN
linux unix major minor TRUE FALSE DOMAIN SING OVERFLOW UNDERFLOW TLOSS PLOSS PI I
tie kTypeName kConstructors kCount Enum EnumBase Variant v index is getIf as visit value_type
toString selectBlank parameterAddresses
""".split())


def ident(name):
    """A schema name as a C++ identifier."""
    if name in CPP_RESERVED or name.startswith("_") or "__" in name:
        return name + "_"
    return name


def namespace(package):
    return "::".join(ident(p) for p in package.split("."))


def cap(s):
    return s[:1].upper() + s[1:]


# ---------------------------------------------------------------------------
# Descriptors

class Desc:
    """One registry entry's descriptor: a kind of the twelve and its parameters."""

    def __init__(self, kind, **kw):
        self.kind = kind
        self.__dict__.update(kw)

    def refs(self):
        """The types this descriptor names by key."""
        k = self.kind
        if k in ("AnonymousRecord", "ClassRecord"):
            return [f[1] for f in self.fields]
        if k == "Enumeration":
            return [p for _, ps in self.ctors for p in ps]
        if k in ("KeyedMap", "StringKeyedObject"):
            return [self.value]
        if k == "AbstractValue":
            return [self.underlying]
        if k == "Collection":
            return [self.element]
        return []


PRIM = {"Int": "Int", "Float": "Float", "Bool": "Bool"}
INT64_HALVES = "Int64Halves"


class Entry:
    def __init__(self, k, t, desc, cpp, area):
        self.key, self.t, self.desc, self.cpp, self.area = k, t, desc, cpp, area
        self.index = None


class Node:
    """A C++ definition to emit: a declared type or an inline record."""

    def __init__(self, name, decl=None, inline=None):
        self.name, self.decl, self.inline = name, decl, inline  # inline: TInline
        self.edges = set()
        self.scc = None
        self.header = None
        self.boxed = set()  # member names (or param positions) held in lang::Box
        self.declared = set()  # @indirect: the group members it holds boxed, by declaration only


class Model:
    def __init__(self, schema, home, src_dir=None):
        self.schema = schema
        self.home = home                      # C++ namespace of the registry's own code
        self.home_dir = home.replace("::", "/")
        self.src_dir = src_dir
        self.entries = {}                     # key -> Entry
        self.order = []                       # keys in registration order
        self.unregistered = set()             # placeholder keys met
        self.record_by_key = {}               # structural key -> named record decl (first declared)
        self.inline_names = {}                # structural key -> C++ struct name
        self.nodes = {}                       # decl.full or inline key -> Node
        self.notes = []
        self.check_decls()
        self.find_handwritten()
        for d in schema.decls:
            if d.kind == "record" and not d.params:
                self.record_by_key.setdefault(key(self.twin(d)), d)
        self.register_all()
        self.name_inlines()
        self.build_nodes()

    # -- checks ------------------------------------------------------------
    def check_decls(self):
        for d in self.schema.decls:
            d.phantom = bool(d.params) and not self.uses_params(d)
        for d in self.schema.decls:
            for t in self.decl_types(d):
                self.check_class_args(t, d)
        for d in self.schema.decls:
            if d.kind in ("record", "class") and d.params:
                raise SchemaError("%s: records are not generic" % d.where)
            for f in d.fields:
                if f.secret and not (isinstance(f.type, TBuiltin) and f.type.name == "String"):
                    raise SchemaError("%s: @secret applies to String fields" % f.where)
            if d.kind == "class" and d.base is not None and d.base.shared is False and d.base.header is None:
                pass
            for c in d.ctors:
                if len(c.params) > 64:  # the serializer's bound (kMaxParameters)
                    raise SchemaError("%s: constructor %s has more than 64 parameters" % (c.where, c.name))
                for i in c.secret:
                    t = c.params[i][1]
                    if not (isinstance(t, TBuiltin) and t.name == "String"):
                        raise SchemaError("%s: @secret applies to String parameters (%s)" % (c.where, c.name))
                    if d.params and not d.phantom:
                        raise SchemaError("%s: @secret parameters need an enumeration that is not generic" % c.where)
            if d.kind == "value" and isinstance(d.underlying, TParam):
                raise SchemaError("%s: a value type cannot be its own parameter" % d.where)

    def decl_types(self, d):
        out = [f.type for f in d.fields] + [p for c in d.ctors for _, p in c.params]
        if d.underlying is not None:
            out.append(d.underlying)
        return out

    def uses_params(self, d):
        """Whether a generic's parameters reach its C++ members (not only Class<...>)."""
        return any(mentions_param(t) for t in self.decl_types(d))

    def check_class_args(self, t, owner):
        if isinstance(t, TLib):
            if t.name in ("Class", "Enum"):
                return
            args = t.args
        elif isinstance(t, TNamed):
            args = t.args
            for a in args:
                if isinstance(a, TNamed) and a.decl.kind == "classname" and not t.decl.phantom:
                    raise SchemaError("%s: the class name %s stands only inside Class<...> or as the argument of "
                                      "a generic that passes it on to Class<...>" % (owner.where, a.decl.name))
        elif isinstance(t, TInline):
            args = [mt for _, mt, _ in t.members]
        else:
            return
        for a in args:
            if isinstance(a, TNamed) and a.decl.kind == "classname" and isinstance(t, TLib):
                raise SchemaError("%s: the class name %s stands only inside Class<...>" % (owner.where, a.decl.name))
            self.check_class_args(a, owner)

    def find_handwritten(self):
        """A type whose header already exists under src/ is hand-written even
        without the attribute: the generated one would shadow it."""
        for d in self.schema.decls:
            if d.kind in ("alias", "placeholder", "classname"):
                continue
            rel = d.package.replace(".", "/") + "/" + d.name + ".hpp"
            if d.header is None and self.src_dir and os.path.exists(os.path.join(self.src_dir, rel)):
                d.header = rel
                self.notes.append("%s: %s is taken as hand-written (src/%s exists); mark it @handwritten"
                                  % (d.where, d.name, rel))
            if d.header is not None and self.src_dir and not os.path.exists(os.path.join(self.src_dir, d.header)):
                raise SchemaError("%s: hand-written header %s does not exist under src/" % (d.where, d.header))

    # -- keys and descriptors ---------------------------------------------
    def twin(self, d):
        return TInline([(f.name, f.type, f.optional) for f in d.fields])

    def prim_kind(self, t):
        """The primitive kind a Null<t> becomes, or None."""
        if isinstance(t, TBuiltin):
            if t.name in PRIM:
                return PRIM[t.name]
            if t.name == "Int32":
                return "Int"
            return None
        if isinstance(t, TNamed) and t.decl.kind == "value":
            env = dict(zip(t.decl.params, t.args))
            return self.prim_kind(subst(t.decl.underlying, env))
        if isinstance(t, TNamed) and t.decl.kind == "alias":
            return self.prim_kind(t.decl.underlying)
        return None

    def is_textual(self, t):
        if isinstance(t, TBuiltin):
            return t.name == "String"
        if isinstance(t, TNamed) and t.decl.kind in ("value", "alias"):
            env = dict(zip(t.decl.params, t.args))
            return self.is_textual(subst(t.decl.underlying, env))
        return False

    def describe(self, t, where):
        if isinstance(t, TBuiltin):
            n = t.name
            if n in PRIM:
                return Desc("Primitive", nullable=False, prim=PRIM[n])
            if n == "String":
                return Desc("Text")
            if n == "Bytes":
                return Desc("Bytes")
            if n == "Int32":
                return Desc("AbstractValue", underlying=TBuiltin("Int"))
            if n == "Int64":
                return Desc("AbstractValue", underlying=TBuiltin(INT64_HALVES))
            if n == INT64_HALVES:
                return Desc("ClassRecord", class_name=INT64_HALVES,
                            fields=[("high", TBuiltin("Int32"), False), ("low", TBuiltin("Int32"), False)])
        if isinstance(t, TLib):
            n, a = t.name, t.args
            if n == "Option":
                return Desc("Enumeration", enum_name="Option", ctors=[("Some", [a[0]]), ("None", [])])
            if n == "Null":
                pk = self.prim_kind(a[0])
                if pk:
                    return Desc("Primitive", nullable=True, prim=pk)
                return Desc("AbstractValue", underlying=a[0])
            if n == "Array":
                return Desc("Collection", element=a[0], flavour=0)
            if n == "List":
                return Desc("Collection", element=a[0], flavour=1)
            if n == "Map":
                if self.prim_kind(a[0]) == "Int":
                    kk = 1
                elif self.is_textual(a[0]):
                    kk = 0
                else:
                    raise SchemaError("%s: map keys are integers or texts, not %s" % (where, key(a[0])))
                return Desc("KeyedMap", key_kind=kk, value=a[1])
            if n == "KeyedObject":
                return Desc("StringKeyedObject", value=a[0])
            if n == "Class":
                arg = a[0]
                if not (isinstance(arg, TParam) or (isinstance(arg, TNamed) and
                                                    arg.decl.kind in ("class", "classname", "placeholder"))):
                    raise SchemaError("%s: Class<...> names a class, not %s" % (where, key(arg)))
                return Desc("ClassName")
            if n == "Enum":
                arg = a[0]
                if not (isinstance(arg, TParam) or (isinstance(arg, TNamed) and
                                                    arg.decl.kind in ("enum", "placeholder"))):
                    raise SchemaError("%s: Enum<...> names an enumeration, not %s" % (where, key(arg)))
                return Desc("EnumName")
        if isinstance(t, TInline):
            fields = sorted(((n, mt, False) for n, mt, _ in t.members), key=lambda f: f[0])
            return Desc("AnonymousRecord", fields=fields)
        if isinstance(t, TNamed):
            d = t.decl
            env = dict(zip(d.params, t.args))
            if d.kind == "record":
                fields = sorted(((f.name, f.type, f.secret) for f in d.fields), key=lambda f: f[0])
                return Desc("AnonymousRecord", fields=fields)
            if d.kind == "class":
                return Desc("ClassRecord", class_name=d.full,
                            fields=[(f.name, f.type, f.secret) for f in self.schema.all_fields(d)])
            if d.kind == "enum":
                return Desc("Enumeration", enum_name=d.full,
                            ctors=[(c.name, [subst(p, env) for _, p in c.params]) for c in d.ctors],
                            secret=[c.secret for c in d.ctors])
            if d.kind == "value":
                return Desc("AbstractValue", underlying=subst(d.underlying, env))
            if d.kind == "alias":
                return self.describe(d.underlying, where)
        raise SchemaError("%s: cannot describe %s" % (where, key(t)))

    def register_all(self):
        # The built-in entries are registered whether or not a record names them.
        first = min((d.area for d in self.schema.decls), default="")
        work = [(TBuiltin(n), first, "built-in") for n in ("Int", "Float", "Bool", "String", "Bytes", "Int32", "Int64")]
        work += [(TLib("Null", [TBuiltin(n)]), first, "built-in") for n in ("Int", "Float", "Bool", "String")]
        for d in self.schema.decls:
            if d.params or d.kind in ("placeholder", "classname"):
                continue
            work.append((TNamed(d), d.area, d.where))
            if d.kind == "record":
                work.append((self.twin(d), d.area, d.where))
        i = 0
        while i < len(work):
            t, area, where = work[i]
            i += 1
            k = key(t)
            if k in self.entries or k in self.unregistered:
                continue
            if isinstance(t, TNamed) and t.decl.kind == "placeholder":
                self.unregistered.add(k)
                continue
            if isinstance(t, TParam) or (mentions_param(t)):
                raise SchemaError("%s: %s holds a type parameter outside its generic" % (where, k))
            desc = self.describe(t, where)
            self.entries[k] = Entry(k, t, desc, None, area)
            self.order.append(k)
            for r in desc.refs():
                work.append((r, area, where))
        for n, k in enumerate(sorted(self.order)):
            self.entries[k].index = n

    # -- C++ types ----------------------------------------------------------
    def name_inlines(self):
        """Inline records without a named twin get a struct named after their members."""
        found = {}
        for k in self.order:
            self.collect_inlines(self.entries[k].t, found)
        for d in self.schema.decls:  # inline records inside generic declarations
            for f in d.fields:
                self.collect_inlines(f.type, found)
            for c in d.ctors:
                for _, p in c.params:
                    self.collect_inlines(p, found)
            if d.underlying is not None:
                self.collect_inlines(d.underlying, found)
        base = {}
        for k, t in found.items():
            names = sorted(n for n, _, _ in t.members)
            b = "Rec" + "".join(cap(n) for n in names[:4]) if names else "RecEmpty"
            if len(names) > 4:
                b += "Etc"
            base.setdefault(b, []).append(k)
        for b, ks in base.items():
            for k in ks:
                if len(ks) == 1:
                    self.inline_names[k] = b
                else:
                    self.inline_names[k] = b + "_" + hashlib.sha1(k.encode()).hexdigest()[:6]
        self.inline_types = found

    def collect_inlines(self, t, found):
        if isinstance(t, TInline):
            k = key(t)
            if k not in self.record_by_key:
                if any(isinstance(mt, TParam) or (mentions_param(mt)) for _, mt, _ in t.members):
                    raise SchemaError("an inline record holds a type parameter: %s" % k)
                found.setdefault(k, t)
            for _, mt, _ in t.members:
                self.collect_inlines(mt, found)
        elif isinstance(t, (TLib, TNamed)):
            for a in t.args:
                self.collect_inlines(a, found)

    def cpp(self, t, boxed=False):
        """The C++ type that holds values of t."""
        s = self._cpp(t)
        return "::lang::Box<%s>" % s if boxed else s

    def _cpp(self, t):
        if isinstance(t, TBuiltin):
            return {"Int": "::lang::Int", "Float": "double", "Bool": "bool", "String": "::std::string",
                    "Bytes": "::lang::Bytes", "Int32": "::lang::Int", "Int64": "::std::int64_t",
                    INT64_HALVES: "::vavuzav::registry::Int64Halves"}[t.name]
        if isinstance(t, TLib):
            a = [self._cpp(x) if t.name not in ("Class", "Enum") else "" for x in t.args]
            return {"Option": lambda: "::lang::Option<%s>" % a[0],
                    "Null": lambda: "::std::optional<%s>" % a[0],
                    "Array": lambda: "::std::vector<%s>" % a[0],
                    "List": lambda: "::std::list<%s>" % a[0],
                    "Map": lambda: "::std::map<%s, %s>" % (a[0], a[1]),
                    "KeyedObject": lambda: "::std::map<::std::string, %s>" % a[0],
                    "Class": lambda: "::vavuzav::registry::ClassRef",
                    "Enum": lambda: "::vavuzav::registry::EnumRef"}[t.name]()
        if isinstance(t, TParam):
            return ident(t.name)
        if isinstance(t, TInline):
            k = key(t)
            if k in self.record_by_key:
                return self._cpp(TNamed(self.record_by_key[k]))
            return "::%s::%s" % (self.home, self.inline_names[k])
        if isinstance(t, TNamed):
            d = t.decl
            if d.kind == "alias":
                return self._cpp(d.underlying)
            s = "::%s::%s" % (namespace(d.package), ident(d.name))
            if t.args and not d.phantom:
                s += "<%s>" % ", ".join(self._cpp(a) for a in t.args)
            if d.shared:
                s = "::std::shared_ptr<%s>" % s
            return s
        raise AssertionError(t)

    # -- definitions, recursion and headers --------------------------------
    def node_of(self, t):
        if isinstance(t, TInline):
            k = key(t)
            if k in self.record_by_key:
                return self.nodes.get(self.record_by_key[k].full)
            return self.nodes.get(k)
        if isinstance(t, TNamed):
            if t.decl.kind == "alias":
                return self.node_of(t.decl.underlying)
            return self.nodes.get(t.decl.full)
        return None

    def mentioned(self, t, out):
        """Every definition whose C++ type is part of t's C++ type."""
        n = self.node_of(t)
        if n is not None:
            out.add(n)
        if isinstance(t, TNamed) and t.decl.phantom:
            return out
        if isinstance(t, TInline) and key(t) in self.record_by_key:
            return out
        if isinstance(t, TNamed) and t.decl.kind == "alias":
            self.mentioned(t.decl.underlying, out)
        if isinstance(t, (TLib, TNamed)) and not (isinstance(t, TLib) and t.name in ("Class", "Enum")):
            for a in t.args:
                self.mentioned(a, out)
        if isinstance(t, TInline) and key(t) not in self.record_by_key:
            pass  # its members are edges of the inline node itself
        return out

    def member_types(self, node):
        """(member id, type) of every C++ member of a definition."""
        if node.inline is not None:
            return [(n, mt) for n, mt, _ in node.inline.members]
        d = node.decl
        if d.kind in ("record", "class"):
            return [(f.name, f.type) for f in d.fields]
        if d.kind == "enum":
            return [((c.name, i), p) for c in d.ctors for i, (_, p) in enumerate(c.params)]
        if d.kind in ("value", "alias"):
            return [("value", d.underlying)]
        return []

    def build_nodes(self):
        for d in self.schema.decls:
            if d.kind == "classname":
                continue
            n = Node(d.name, decl=d)
            if d.header:
                n.header = d.header
            elif d.kind == "alias":
                n.header = d.package.replace(".", "/") + "/" + d.name + ".hpp"
            else:
                n.header = d.package.replace(".", "/") + "/" + d.name + ".hpp"
            self.nodes[d.full] = n
        for k, t in self.inline_types.items():
            n = Node(self.inline_names[k], inline=t)
            n.header = self.home_dir + "/" + self.inline_names[k] + ".hpp"
            self.nodes[k] = n
        for n in self.nodes.values():
            for _, t in self.member_types(n):
                n.edges |= self.mentioned(t, set())
            if n.decl is not None and n.decl.kind == "class" and n.decl.base is not None:
                n.edges.add(self.nodes[n.decl.base.full])
        self.find_sccs()
        for n in self.nodes.values():
            if n.scc is None:
                continue
            for mid, t in self.member_types(n):
                if self.mentioned(t, set()) & n.scc.members:
                    n.boxed.add(mid)
            if n.decl is not None and n.decl.kind == "class" and n.decl.base is not None:
                if self.nodes[n.decl.base.full] in n.scc.members:
                    raise SchemaError("%s: %s derives from a type that holds it" % (n.decl.where, n.name))
            if n.decl is not None and n.decl.params and not n.decl.phantom:
                # Each member's operations are defined once, in its area's
                # source: a template's could not be.
                raise SchemaError("%s: %s is a generic type in a recursive group, which is not supported"
                                  % (n.decl.where, n.name))
            if n.decl is not None and (n.decl.header or n.decl.kind == "placeholder"):
                raise SchemaError("%s: %s is part of a recursive group; recursion through hand-written types "
                                  "is not supported" % (n.decl.where, n.name))
        for n in self.nodes.values():
            if n.scc is not None or n.decl is None or not n.decl.indirect:
                continue
            # A type outside every group that holds a group's member only to
            # pass it on: the member in a box, the group declared, so that
            # its includers do not parse the group's definitions.
            for mid, t in self.member_types(n):
                held = {e for e in self.mentioned(t, set()) if e.scc is not None}
                if held:
                    n.boxed.add(mid)
                    n.declared |= held

    def find_sccs(self):
        index, low, stack, on, counter = {}, {}, [], set(), [0]
        groups = []
        nodes = sorted(self.nodes.values(), key=lambda n: n.header)

        def strong(v):
            # Iterative Tarjan: schemas hold long chains of types.
            work = [(v, iter(sorted(v.edges, key=lambda n: n.header)))]
            index[v] = low[v] = counter[0]
            counter[0] += 1
            stack.append(v)
            on.add(v)
            while work:
                node, it = work[-1]
                advanced = False
                for w in it:
                    if w not in index:
                        index[w] = low[w] = counter[0]
                        counter[0] += 1
                        stack.append(w)
                        on.add(w)
                        work.append((w, iter(sorted(w.edges, key=lambda n: n.header))))
                        advanced = True
                        break
                    elif w in on:
                        low[node] = min(low[node], index[w])
                if advanced:
                    continue
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    comp = set()
                    while True:
                        w = stack.pop()
                        on.discard(w)
                        comp.add(w)
                        if w is node:
                            break
                    groups.append(comp)

        for v in nodes:
            if v not in index:
                strong(v)
        for comp in groups:
            (only,) = comp if len(comp) == 1 else (None,)
            if only is not None and only not in only.edges:
                continue
            g = SccGroup(comp, self.home_dir)
            for n in comp:
                n.scc = g


class SccGroup:
    def __init__(self, members, home_dir):
        self.members = members
        first = min(members, key=lambda n: n.header)
        self.header = home_dir + "/cycles/" + first.name + ".hpp"


# ---------------------------------------------------------------------------
# Which operations a C++ type has

class Capabilities:
    """Whether values of a schema type have equality and a text form in C++,
    so that the generator declares only operations it can define. A
    hand-written type is judged by its header (an `operator==`, a
    `toString`); recursion is assumed to have them (it is closed by the
    types being decided)."""

    def __init__(self, model):
        self.m = model
        self.memo = {}
        self.texts = {}

    def header_has(self, d, word):
        if not self.m.src_dir or not d.header:
            return False
        if d.header not in self.texts:
            try:
                with open(os.path.join(self.m.src_dir, d.header), encoding="utf-8") as f:
                    self.texts[d.header] = f.read()
            except OSError:
                self.texts[d.header] = ""
        return word in self.texts[d.header]

    def comparable(self, t):
        return self.has(t, "eq")

    def showable(self, t):
        return self.has(t, "show")

    def has(self, t, what):
        k = (key(t) if not isinstance(t, TParam) else "$" + t.name, what)
        if k in self.memo:
            return self.memo[k]
        self.memo[k] = True  # recursion: decided by the rest of the type
        r = self.decide(t, what)
        self.memo[k] = r
        return r

    def decide(self, t, what):
        eq = what == "eq"
        if isinstance(t, TBuiltin):
            return True
        if isinstance(t, TParam):
            return False
        if isinstance(t, TLib):
            if t.name in ("Class", "Enum"):
                return True
            if t.name in ("Map", "KeyedObject"):  # lang::show prints maps as records
                return all(self.has(a, what) for a in t.args)
            if t.name == "List":
                return eq and all(self.has(a, what) for a in t.args)
            return all(self.has(a, what) for a in t.args)  # Option, Array, Null (std::optional prints)
        if isinstance(t, TInline):
            if key(t) in self.m.record_by_key:
                return self.has(TNamed(self.m.record_by_key[key(t)]), what)
            return all(self.has(mt, what) for _, mt, _ in t.members)
        if isinstance(t, TNamed):
            d = t.decl
            env = dict(zip(d.params, t.args))
            if d.kind == "alias":
                return self.has(d.underlying, what)
            if d.kind == "placeholder":
                return True
            if d.kind in ("record", "class"):
                if not eq:
                    return self.record_showable(d)
                return d.shared or self.record_comparable(d)  # a shared record is compared by the pointer
            if d.kind == "enum":
                if d.header and not eq and self.header_has(d, "toString"):
                    return True
                return all(self.has(subst(p, env), what) for c in d.ctors for _, p in c.params)
            if d.kind == "value":
                if d.header:
                    return self.header_has(d, "operator==" if eq else "toString")
                # Its text form is its value's (lang::show prints `value`).
                return self.has(subst(d.underlying, env), what)
        return False

    def record_comparable(self, d):
        """Whether the record's own object has an equality (its defaulted
        == is not deleted)."""
        k = ("record:" + d.full, "eq")
        if k in self.memo:
            return self.memo[k]
        self.memo[k] = True
        if d.header:
            r = self.header_has(d, "operator==")
        else:
            r = (d.kind != "class" or d.base is None or self.record_comparable(d.base)) and \
                all(self.has(f.type, "eq") for f in d.fields)
        self.memo[k] = r
        return r

    def record_showable(self, d):
        """Whether the record's own fields all have a text form (its
        `toString` prints them, not its base's)."""
        k = ("record:" + d.full, "show")
        if k in self.memo:
            return self.memo[k]
        self.memo[k] = True
        if d.header:
            r = self.header_has(d, "toString")
        else:
            r = all(self.has(f.type, "show") for f in d.fields)
        self.memo[k] = r
        return r

