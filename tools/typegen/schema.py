"""Schema language: tokenizer, parser and the resolved model of declared types.

A schema file declares the serialized types of one area of the client:

    # comment to the end of the line
    package vavuzav.context.reproduce

    record LogPartStruct {          # anonymous record (fields kept in ascending order)
      f : Int
      k : LogwayKind
      ?note : Null<String>          # optional member: may be absent, type is Null<...>
    }
    class SnapshotImpl : Base {     # class record (declared order, inherited fields first)
      kind : SnapshotKind
    }
    class FollowList : "pkg/dir/FollowListPeek.hpp" {  # a class record implementing a hand-written
      count : Int                   #   interface: ::pkg::dir::FollowListPeek, from that header
    }
    enum SnapshotKind {             # constructors in index order
      Initialize
      Scene(SceneKind)
      Pair(left : Int, right : Int) # parameter names are optional
    }
    value AppTime : Float           # value type over another type
    value QuestCategory : Int {     # named constants of a value type over Int, Float, Bool or String
      MainQuest = 1                 #   (integers in decimal or 0x hexadecimal, texts in quotes)
      ExQuest = 4
    }
    value Maybe<T> : Null<T>        # generic value type
    alias Queue = Array<Int>        # another name for a type
    placeholder LoadedData          # not yet described: compiles, cannot be serialized
    classname ScenarioCommandTable  # a class that Class<T> values may name

Attributes stand before a declaration or after a field:
    @handwritten "path/Header.hpp"  the C++ type is written by hand in that header
    @shared                         references to this class record are std::shared_ptr
    @outOfLine                      (record, class) the default constructor, copies, moves and
                                    destructor are declared in the header and defaulted once in
                                    the area's operations source; for very large records, whose
                                    inline copies cost every including file. The record is then
                                    no aggregate: fill it field by field, not with braces
    @indirect                       (record, class, enumeration) its members of a group of types
                                    that hold one another are held in lang::Box and its header
                                    includes only their declarations; its copies, moves and
                                    destructor are defined once in the area's operations source
                                    (a record is then @outOfLine). For a type that only passes
                                    such a value on, so that its includers skip the whole group
    @inline                         (enumeration) every payload is held in the enumeration's own
                                    buffer, however large, never in a heap cell: for an
                                    enumeration made once per value and kept, where the cell's
                                    allocation costs more than the larger buffer
    @pooled                         (enumeration) its payloads held in heap cells take them from
                                    lang/Cells.hpp: for an enumeration made often and kept long,
                                    where the heap's search for each cell costs as much as the
                                    payload
    @secret                         (field, or constructor parameter after its type:
                                    `Completed(idToken : String @secret)`) a text written as ""
                                    and shown masked (credentials never leave)
"""

import re

BUILTINS = ("Int", "Float", "Bool", "String", "Bytes", "Int32", "Int64")
LIBRARY_GENERICS = {"Option": 1, "Null": 1, "Array": 1, "List": 1, "Map": 2, "KeyedObject": 1, "Class": 1,
                    "Enum": 1}
KINDS = ("record", "class", "enum", "value", "alias", "placeholder", "classname")


class SchemaError(Exception):
    pass


_TOKEN = re.compile(r'(#[^\n]*)|("(?:[^"\\\n]|\\.)*")|(@[A-Za-z_]\w*)|([A-Za-z_]\w*(?:\.[A-Za-z_]\w*)*)|(-?(?:0[xX][0-9A-Fa-f]+|\d+(?:\.\d+)?(?:[eE][+-]?\d+)?))|([{}<>(),:?=])|(\n)|([ \t\r]+)|(.)')


class Token:
    __slots__ = ("kind", "text", "file", "line")

    def __init__(self, kind, text, file, line):
        self.kind, self.text, self.file, self.line = kind, text, file, line

    def where(self):
        return "%s:%d" % (self.file, self.line)


def tokenize(text, file):
    out, line = [], 1
    for m in _TOKEN.finditer(text):
        comment, string, attr, ident, number, punct, newline, space, bad = m.groups()
        if newline:
            line += 1
        elif comment or space:
            pass
        elif string:
            out.append(Token("string", string[1:-1], file, line))
        elif attr:
            out.append(Token("attr", attr, file, line))
        elif ident:
            out.append(Token("ident", ident, file, line))
        elif number:
            out.append(Token("number", number, file, line))
        elif punct:
            out.append(Token("punct", punct, file, line))
        else:
            raise SchemaError("%s:%d: unexpected character %r" % (file, line, bad))
    out.append(Token("end", "", file, line))
    return out


# ---------------------------------------------------------------------------
# Raw syntax (names still unresolved)

class RawType:
    """A type as written: a name with arguments, or an inline record."""

    def __init__(self, name, args=(), members=None, where=""):
        self.name, self.args, self.members, self.where = name, list(args), members, where


class Field:
    def __init__(self, name, type_, optional=False, secret=False, where=""):
        self.name, self.type, self.optional, self.secret, self.where = name, type_, optional, secret, where


class Ctor:
    def __init__(self, name, params, where="", secret=()):
        self.name, self.params, self.where = name, params, where  # params: [(name or None, type)]
        self.secret = frozenset(secret)  # positions of the parameters marked @secret


class Decl:
    def __init__(self, kind, name, package, area, where):
        self.kind, self.name, self.package, self.area, self.where = kind, name, package, area, where
        self.params = []        # type parameter names of a generic
        self.fields = []        # record, class
        self.base = None        # class: base class name (resolved to Decl later)
        self.interface = None   # class: header of the hand-written interface it implements
        self.ctors = []         # enum
        self.underlying = None  # value, alias
        self.constants = []     # value: [(name, literal token)] in declared order
        self.header = None      # @handwritten header
        self.shared = False     # @shared
        self.out_of_line = False  # @outOfLine
        self.indirect = False   # @indirect
        self.inline = False     # @inline
        self.pooled = False     # @pooled

    @property
    def full(self):
        return self.package + "." + self.name if self.package else self.name

    def __repr__(self):
        return "<%s %s>" % (self.kind, self.full)


class Parser:
    def __init__(self, tokens, area):
        self.t, self.i, self.area = tokens, 0, area
        self.package = None
        self.decls = []

    def peek(self, k=0):
        return self.t[self.i + k]

    def next(self):
        tok = self.t[self.i]
        self.i += 1
        return tok

    def error(self, tok, msg):
        raise SchemaError("%s: %s" % (tok.where(), msg))

    def expect(self, kind, text=None):
        tok = self.next()
        if tok.kind != kind or (text is not None and tok.text != text):
            self.error(tok, "expected %s, found %r" % (text or kind, tok.text or "end of file"))
        return tok

    def accept(self, text):
        if self.peek().kind == "punct" and self.peek().text == text:
            self.i += 1
            return True
        return False

    def name(self):
        tok = self.expect("ident")
        if "." in tok.text:
            self.error(tok, "a declared name has no dots: %s" % tok.text)
        return tok

    def parse(self):
        header, shared, out_of_line, indirect, inline, pooled = None, False, False, False, False, False
        while self.peek().kind != "end":
            tok = self.peek()
            if tok.kind == "attr":
                self.next()
                if tok.text == "@handwritten":
                    header = self.expect("string").text
                elif tok.text == "@shared":
                    shared = True
                elif tok.text == "@outOfLine":
                    out_of_line = True
                elif tok.text == "@indirect":
                    indirect = True
                elif tok.text == "@inline":
                    inline = True
                elif tok.text == "@pooled":
                    pooled = True
                else:
                    self.error(tok, "unknown attribute %s" % tok.text)
                continue
            kw = self.expect("ident")
            if kw.text == "package":
                if header or shared or out_of_line or indirect or inline or pooled:
                    self.error(kw, "attributes stand before a declaration")
                self.package = self.expect("ident").text
                continue
            if kw.text not in KINDS:
                self.error(kw, "expected a declaration, found %r" % kw.text)
            if self.package is None:
                self.error(kw, "declaration before any package line")
            d = self.declaration(kw)
            d.header, d.shared, d.out_of_line, d.indirect, d.inline = header, shared, out_of_line, indirect, inline
            d.pooled = pooled
            if inline and (d.kind != "enum" or header):
                self.error(kw, "@inline applies to generated enumerations")
            if pooled and (d.kind != "enum" or header):
                self.error(kw, "@pooled applies to generated enumerations")
            if pooled and inline:
                self.error(kw, "@pooled concerns heap cells, which an @inline enumeration has none of")
            if indirect and (d.kind not in ("record", "class", "enum") or header or d.params):
                self.error(kw, "@indirect applies to generated records, classes and enumerations without parameters")
            if indirect and d.kind in ("record", "class"):
                d.out_of_line = True  # its box members' copies need the whole group
            if shared and d.kind != "class":
                self.error(kw, "@shared applies to class records")
            if out_of_line and (d.kind not in ("record", "class") or header):
                self.error(kw, "@outOfLine applies to generated records and classes")
            if d.interface and header:
                self.error(kw, "a hand-written class names its interface in its own header")
            if header and d.kind in ("alias", "placeholder", "classname"):
                self.error(kw, "@handwritten applies to records, classes, enumerations and value types")
            header, shared, out_of_line, indirect, inline, pooled = None, False, False, False, False, False
            self.decls.append(d)
        if header or shared or out_of_line or indirect or inline or pooled:
            self.error(self.peek(), "attribute without a declaration")
        return self.decls

    def type_params(self):
        params = []
        if self.accept("<"):
            while True:
                params.append(self.name().text)
                if self.accept(">"):
                    break
                self.expect("punct", ",")
        return params

    def declaration(self, kw):
        n = self.name()
        d = Decl(kw.text, n.text, self.package, self.area, n.where())
        if kw.text in ("enum", "value", "placeholder"):
            d.params = self.type_params()
        if kw.text == "record" or kw.text == "class":
            if kw.text == "class" and self.accept(":"):
                if self.peek().kind == "string":
                    d.interface = self.interface_header(self.next())
                else:
                    d.base = self.name().text
            d.fields = self.fields()
        elif kw.text == "enum":
            d.ctors = self.ctors()
        elif kw.text == "value":
            self.expect("punct", ":")
            d.underlying = self.type_()
            if self.peek().kind == "punct" and self.peek().text == "{" and d.underlying.members is None:
                d.constants = self.constants()
        elif kw.text == "alias":
            self.expect("punct", "=")
            d.underlying = self.type_()
        return d

    def interface_header(self, tok):
        """The header of a hand-written interface, at its class's package path
        (`a/b/NamePeek.hpp` holds `::a::b::NamePeek`)."""
        if not re.fullmatch(r"(?:[A-Za-z_]\w*/)+[A-Za-z_]\w*\.hpp", tok.text):
            self.error(tok, "an interface is named by its header, a/b/Name.hpp: %s" % tok.text)
        return tok.text

    def fields(self):
        self.expect("punct", "{")
        out = []
        while not self.accept("}"):
            optional = self.accept("?")
            n = self.expect("ident")
            self.expect("punct", ":")
            t = self.type_()
            secret = False
            while self.peek().kind == "attr":
                a = self.next()
                if a.text != "@secret":
                    self.error(a, "unknown field attribute %s" % a.text)
                secret = True
            out.append(Field(n.text, t, optional, secret, n.where()))
            self.accept(",")
        return out

    def ctors(self):
        self.expect("punct", "{")
        out = []
        while not self.accept("}"):
            n = self.name()
            params, secret = [], set()
            if self.accept("("):
                while not self.accept(")"):
                    pname = None
                    if self.peek().kind == "ident" and self.peek(1).kind == "punct" and self.peek(1).text == ":":
                        pname = self.next().text
                        self.next()
                    params.append((pname, self.type_()))
                    while self.peek().kind == "attr":
                        a = self.next()
                        if a.text != "@secret":
                            self.error(a, "unknown parameter attribute %s" % a.text)
                        secret.add(len(params) - 1)
                    if not self.accept(","):
                        self.expect("punct", ")")
                        break
            out.append(Ctor(n.text, params, n.where(), secret))
            self.accept(",")
        return out

    def constants(self):
        self.expect("punct", "{")
        out = []
        while not self.accept("}"):
            n = self.name()
            self.expect("punct", "=")
            v = self.next()
            if v.kind not in ("number", "string") and not (v.kind == "ident" and v.text in ("true", "false")):
                self.error(v, "expected a number, a text, true or false, found %r" % (v.text or "end of file"))
            out.append((n.text, v))
            self.accept(",")
        return out

    def type_(self):
        tok = self.peek()
        if self.accept("{"):
            members = []
            while not self.accept("}"):
                optional = self.accept("?")
                n = self.expect("ident")
                self.expect("punct", ":")
                members.append(Field(n.text, self.type_(), optional, False, n.where()))
                if not self.accept(","):
                    self.expect("punct", "}")
                    break
            return RawType(None, members=members, where=tok.where())
        n = self.expect("ident")
        args = []
        if self.accept("<"):
            while True:
                args.append(self.type_())
                if self.accept(">"):
                    break
                self.expect("punct", ",")
        return RawType(n.text, args, where=n.where())


# ---------------------------------------------------------------------------
# Resolved types

class T:
    """A resolved type expression."""


class TBuiltin(T):
    def __init__(self, name):
        self.name = name


class TLib(T):
    def __init__(self, name, args):
        self.name, self.args = name, args


class TNamed(T):
    def __init__(self, decl, args=()):
        self.decl, self.args = decl, list(args)


class TParam(T):
    def __init__(self, owner, name):
        self.owner, self.name = owner, name


class TInline(T):
    def __init__(self, members):
        self.members = members  # [(name, T, optional)]


def key(t):
    """The registry key of a type (the text every descriptor names it by)."""
    if isinstance(t, TBuiltin):
        return t.name
    if isinstance(t, TLib):
        return "%s<%s>" % (t.name, ", ".join(key(a) for a in t.args))
    if isinstance(t, TNamed):
        if t.args:
            return "%s<%s>" % (t.decl.full, ", ".join(key(a) for a in t.args))
        return t.decl.full
    if isinstance(t, TParam):
        return t.owner.full + "." + t.name
    if isinstance(t, TInline):
        if not t.members:
            return "{ }"
        ms = sorted(t.members, key=lambda m: m[0], reverse=True)
        return "{ " + ", ".join(("?" if o else "") + n + " : " + key(mt) for n, mt, o in ms) + " }"
    raise AssertionError(t)


def subst(t, env):
    """Replaces type parameters by their arguments. A class handle does not
    depend on its argument, so Class<T> keeps the parameter's key."""
    if not env:
        return t
    if isinstance(t, TParam):
        return env.get(t.name, t)
    if isinstance(t, TLib):
        if t.name in ("Class", "Enum"):
            return t
        return TLib(t.name, [subst(a, env) for a in t.args])
    if isinstance(t, TNamed):
        return TNamed(t.decl, [subst(a, env) for a in t.args])
    if isinstance(t, TInline):
        return TInline([(n, subst(mt, env), o) for n, mt, o in t.members])
    return t


def mentions_param(t):
    if isinstance(t, TParam):
        return True
    if isinstance(t, TLib):
        return t.name not in ("Class", "Enum") and any(mentions_param(a) for a in t.args)
    if isinstance(t, TNamed):
        return any(mentions_param(a) for a in t.args)
    if isinstance(t, TInline):
        return any(mentions_param(mt) for _, mt, _ in t.members)
    return False


class Schema:
    """Every declaration of every schema file, with names resolved."""

    def __init__(self):
        self.decls = []
        self.by_short = {}
        self.by_full = {}

    def add_file(self, path, area, text):
        for d in Parser(tokenize(text, path), area).parse():
            if d.name in BUILTINS or d.name in LIBRARY_GENERICS:
                raise SchemaError("%s: %s is a built-in name" % (d.where, d.name))
            if d.name in self.by_short:
                raise SchemaError("%s: %s is already declared at %s (short names are unique)"
                                  % (d.where, d.name, self.by_short[d.name].where))
            self.by_short[d.name] = d
            self.by_full[d.full] = d
            self.decls.append(d)

    def resolve(self):
        for d in self.decls:
            if d.base is not None:
                b = self.lookup(d.base, d.where)
                if b.kind != "class":
                    raise SchemaError("%s: the base of %s must be a class record" % (d.where, d.name))
                d.base = b
        for d in self.decls:  # base chains without loops
            seen, b = set(), d
            while b is not None:
                if b.full in seen:
                    raise SchemaError("%s: %s inherits from itself" % (d.where, d.name))
                seen.add(b.full)
                b = b.base
        for d in self.decls:
            params = set(d.params)
            if len(params) != len(d.params):
                raise SchemaError("%s: repeated type parameter" % d.where)
            for f in d.fields:
                f.type = self.resolve_type(f.type, d)
                self.check_optional(f, d)
            for c in d.ctors:
                c.params = [(n, self.resolve_type(t, d)) for n, t in c.params]
            if d.underlying is not None:
                d.underlying = self.resolve_type(d.underlying, d)
            if d.kind in ("record", "class"):
                names = [f.name for f in self.all_fields(d)]
                if len(set(names)) != len(names):
                    raise SchemaError("%s: %s repeats a field name" % (d.where, d.name))
            if d.kind == "enum":
                names = [c.name for c in d.ctors]
                if len(set(names)) != len(names):
                    raise SchemaError("%s: %s repeats a constructor" % (d.where, d.name))
            if d.constants:
                self.check_constants(d)
            if d.kind == "alias" and d.params:
                raise SchemaError("%s: an alias is not generic" % d.where)

    def check_constants(self, d):
        """Named constants stand only on a value type over a built-in scalar,
        each literal of that scalar's kind; names are unique."""
        u = d.underlying
        if d.params or not isinstance(u, TBuiltin) or u.name == "Bytes":
            raise SchemaError("%s: named constants need a value type over Int, Float, Bool or String" % d.where)
        names = [n for n, _ in d.constants]
        if len(set(names)) != len(names):
            raise SchemaError("%s: %s repeats a constant" % (d.where, d.name))
        for n, tok in d.constants:
            ok = {"String": tok.kind == "string",
                  "Bool": tok.kind == "ident",
                  "Float": tok.kind == "number" and "x" not in tok.text.lower()}.get(
                u.name, tok.kind == "number" and re.fullmatch(r"-?(0[xX][0-9A-Fa-f]+|\d+)", tok.text) is not None)
            if not ok:
                raise SchemaError("%s: the constant %s of %s is not a %s" % (tok.where(), n, d.name, u.name))
            if u.name in ("Int", "Int32"):
                v = int(tok.text, 0) if not tok.text.lstrip("-").startswith("0") or tok.text.lstrip("-") == "0" \
                    or tok.text.lstrip("-")[:2].lower() == "0x" else None
                if v is None:
                    raise SchemaError("%s: %s: an integer has no leading zeros" % (tok.where(), n))
                if not -2**31 <= v < 2**31:
                    raise SchemaError("%s: the constant %s of %s is outside 32 bits" % (tok.where(), n, d.name))

    def check_optional(self, f, owner):
        if f.optional and not (isinstance(f.type, TLib) and f.type.name == "Null"):
            raise SchemaError("%s: the optional member %s of %s must have a Null<...> type"
                              % (f.where, f.name, owner.name))

    def all_fields(self, d):
        out = []
        if d.base is not None and not isinstance(d.base, str):
            out.extend(self.all_fields(d.base))
        out.extend(d.fields)
        return out

    def lookup(self, name, where):
        d = self.by_full.get(name) or self.by_short.get(name)
        if d is None:
            raise SchemaError("%s: unknown type %s" % (where, name))
        return d

    def resolve_type(self, raw, owner, names_class=False):
        if raw.members is not None:
            members = []
            for m in raw.members:
                mt = self.resolve_type(m.type, owner)
                f = Field(m.name, mt, m.optional, False, m.where)
                self.check_optional(f, owner)
                members.append((m.name, mt, m.optional))
            if len({m[0] for m in members}) != len(members):
                raise SchemaError("%s: an inline record repeats a member" % raw.where)
            return TInline(members)
        n = raw.name
        # A class name may stand inside Class<...> and as the argument of a
        # generic that only passes its parameter on to Class<...>.
        args = [self.resolve_type(a, owner, True) for a in raw.args]
        if n in owner.params and not args:
            return TParam(owner, n)
        if n in BUILTINS:
            if args:
                raise SchemaError("%s: %s takes no arguments" % (raw.where, n))
            return TBuiltin(n)
        if n in LIBRARY_GENERICS:
            if len(args) != LIBRARY_GENERICS[n]:
                raise SchemaError("%s: %s takes %d argument(s)" % (raw.where, n, LIBRARY_GENERICS[n]))
            return TLib(n, args)
        d = self.lookup(n, raw.where)
        if len(args) != len(d.params):
            raise SchemaError("%s: %s takes %d argument(s), given %d" % (raw.where, d.name, len(d.params), len(args)))
        if d.kind == "classname" and not names_class:
            raise SchemaError("%s: %s only names a class inside Class<...>" % (raw.where, d.name))
        return TNamed(d, args)
