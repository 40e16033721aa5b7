"""The schema language's keys and its refusals, checked on small schemas."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "typegen"))

from schema import Schema, SchemaError  # noqa: E402
from model import Model, ident  # noqa: E402
from emit import Emitter  # noqa: E402
from cost import Features  # noqa: E402


def model(text):
    s = Schema()
    s.add_file("t.schema", "t", text)
    s.resolve()
    return Model(s, "t::gen")


class Keys(unittest.TestCase):
    def test_structural_and_generic_keys(self):
        m = model("""
            package a.b
            record R { b_x : Int, bX : Float, ab : Array<Map<Int, Option<S>>>, ?opt : Null<Bool> }
            record S { }
            value V<T> : Null<T>
            record U { v : V<{ z : Int, y : Class<C> }> }
            class C { x : Int }
        """)
        keys = set(m.entries)
        # Descending code order: capitals before '_' before small letters.
        self.assertIn("{ ?opt : Null<Bool>, b_x : Int, bX : Float, ab : Array<Map<Int, Option<a.b.S>>> }", keys)
        self.assertIn("{ }", keys)
        self.assertIn("a.b.V<{ z : Int, y : Class<a.b.C> }>", keys)
        self.assertIn("Null<{ z : Int, y : Class<a.b.C> }>", keys)
        self.assertIn("Map<Int, Option<a.b.S>>", keys)

    def test_null_of_a_number_value_is_primitive(self):
        m = model("""
            package p
            value Id : Int
            value Name : String
            record R { a : Null<Id>, b : Null<Name> }
        """)
        self.assertEqual(m.entries["Null<p.Id>"].desc.kind, "Primitive")
        self.assertEqual(m.entries["Null<p.Name>"].desc.kind, "AbstractValue")

    def test_placeholders_are_named_but_not_registered(self):
        m = model("""
            package p
            placeholder Later
            enum E { A(Later), B(Option<Later>) }
        """)
        self.assertNotIn("p.Later", m.entries)
        self.assertIn("Option<p.Later>", m.entries)

    def test_recursive_members_are_boxed(self):
        m = model("""
            package p
            enum Expr { Num(Float), Block(Array<Expr>), Call(Fn) }
            record Fn { body : Expr, name : String }
        """)
        expr, fn = m.nodes["p.Expr"], m.nodes["p.Fn"]
        self.assertIs(expr.scc, fn.scc)
        self.assertEqual(expr.boxed, {("Block", 0), ("Call", 0)})
        self.assertEqual(fn.boxed, {"body"})

    def test_reserved_names(self):
        self.assertEqual(ident("default"), "default_")
        self.assertEqual(ident("EOF"), "EOF_")
        self.assertEqual(ident("tie"), "tie_")
        self.assertEqual(ident("normal"), "normal")


class OutOfLine(unittest.TestCase):
    def emit(self, text):
        e = Emitter(model(text))
        e.emit_headers()
        e.emit_ops(["t"])
        return e.files

    def test_marked_record_declares_and_defaults_its_special_members(self):
        files = self.emit("""
            package p
            @outOfLine
            record Big { a : Array<String>, b : Int }
            @outOfLine @shared
            class Derived : Base { c : Int }
            class Base { d : Int }
            record Small { e : Int }
        """)
        big, derived = files["p/Big.hpp"], files["p/Derived.hpp"]
        for decl in ("  Big();\n", "  Big(const Big&);\n", "  Big(Big&&) noexcept;\n",
                     "  Big& operator=(const Big&);\n", "  Big& operator=(Big&&) noexcept;\n", "  ~Big();\n"):
            self.assertIn(decl, big)
        self.assertIn("  Derived(Derived&&) noexcept;\n", derived)
        ops = files["t/gen/Ops_t.cpp"]
        for q in ("::p::Big", "::p::Derived"):
            n = q.rsplit(":", 1)[1]
            for definition in ("%s::%s() = default;" % (q, n), "%s::%s(const %s&) = default;" % (q, n, q),
                               "%s::%s(%s&&) noexcept = default;" % (q, n, q),
                               "auto %s::operator=(const %s& o) -> %s& {\n  if (this != &o) *this = %s(o);\n"
                               "  return *this;\n}" % (q, q, q, q),
                               "auto %s::operator=(%s&&) noexcept -> %s& = default;" % (q, q, q),
                               "%s::~%s() = default;" % (q, n)):
                self.assertIn(definition, ops)
        # Unmarked records stay aggregates: nothing declared, nothing defined.
        self.assertNotIn("Small(", files["p/Small.hpp"])
        self.assertNotIn("Base(", files["p/Base.hpp"])
        self.assertNotIn("::p::Small::Small", ops)

    def test_an_inline_enumeration_marks_every_payload_to_stay_in_its_buffer(self):
        files = self.emit("""
            package p
            @inline
            enum Kept { A(String), B(Int) }
            enum Plain { C(String) }
        """)
        kept = files["p/Kept.hpp"]
        self.assertEqual(kept.count("  static constexpr bool kHeldInline = true;\n"), 2)
        self.assertNotIn("kHeldInline", files["p/Plain.hpp"])

    def test_a_pooled_enumeration_marks_every_payload_to_take_its_cell_from_the_pool(self):
        files = self.emit("""
            package p
            @pooled
            enum Often { A(String), B(Int) }
            enum Plain { C(String) }
        """)
        self.assertEqual(files["p/Often.hpp"].count("  static constexpr bool kPooledCell = true;\n"), 2)
        self.assertNotIn("kPooledCell", files["p/Plain.hpp"])

    def test_a_class_implementing_an_interface_derives_from_it_and_compares_its_fields(self):
        files = self.emit("""
            package p
            class Lists : "p/face/ListsPeek.hpp" { a : Array<Int>, b : String }
            class Empty : "p/EmptyPeek.hpp" { }
            class More : Lists { c : Int }
        """)
        lists = files["p/Lists.hpp"]
        self.assertIn('#include "p/face/ListsPeek.hpp"\n', lists)
        self.assertIn("struct Lists : ::p::face::ListsPeek {\n", lists)
        # The defaulted == would compare the interface, which has none.
        ops = files["t/gen/Ops_t.cpp"]
        self.assertNotIn("::p::Lists::operator==(const ::p::Lists&) const = default;", ops)
        self.assertIn("bool ::p::Lists::operator==(const ::p::Lists& o) const {\n"
                      "  return a == o.a && b == o.b;\n}\n", ops)
        self.assertIn("bool ::p::Empty::operator==(const ::p::Empty& o) const {\n  return true;\n}\n", ops)
        # The interface is C++ alone: no field, no registry entry of its own.
        self.assertEqual(model("package p\nclass L : \"p/LPeek.hpp\" { a : Int }").schema.by_short["L"].fields[0].name, "a")
        self.assertNotIn("p/face/ListsPeek.hpp", files)
        # A class derived from it inherits the face through its base.
        self.assertIn("struct More : ::p::Lists {\n", files["p/More.hpp"])
        self.assertIn("::p::More::operator==(const ::p::More&) const = default;", ops)

    def test_marked_record_shows_its_fields_out_of_line_whatever_their_types(self):
        # A list has no text form of its own: an unmarked record that holds
        # one keeps the template, compiled where it is shown.
        files = self.emit("""
            package p
            @outOfLine
            record Big { a : List<Int>, b : String @secret }
            record Loose { a : List<Int> }
        """)
        self.assertIn("  std::string toString() const;\n", files["p/Big.hpp"])
        self.assertNotIn("template <class Use = void>\n  std::string toString()", files["p/Big.hpp"])
        self.assertIn('auto ::p::Big::toString() const -> std::string {\n'
                      '  return ::vavuzav::registry::recordText({" a : ", ::lang::show(this->a), '
                      '", b : ", ::lang::SecretText::kMask});\n}\n', files["t/gen/Ops_t.cpp"])
        self.assertIn("template <class Use = void>\n  std::string toString()", files["p/Loose.hpp"])
        self.assertNotIn("::p::Loose::toString", files["t/gen/Ops_t.cpp"])

    def test_a_shared_record_held_by_pointer_is_only_declared(self):
        files = self.emit("""
            package p
            @shared
            class State { a : Array<String> }
            @shared
            class Child : State { b : Int }
            record Snapshot { s : State, all : Array<State>, k : Kind }
            enum Kind { None, Some(State) }
        """)
        # The holders name the record by its declaration; a derived class
        # needs its base's definition.
        for h in ("p/Snapshot.hpp", "p/Kind.hpp"):
            self.assertIn('#include "p/StateFwd.hpp"\n', files[h])
            self.assertNotIn('#include "p/State.hpp"\n', files[h])
        self.assertIn('#include "p/State.hpp"\n', files["p/Child.hpp"])
        self.assertIn("struct State;", files["p/StateFwd.hpp"])
        # The operations show the record: their source has its definition.
        self.assertIn('#include "p/State.hpp"\n', files["t/gen/Ops_t.cpp"])

    def test_group_members_have_headers_of_their_own(self):
        files = self.emit("""
            package p
            enum Expr { Num(Float), Block(Array<Expr>), Call(Fn), Named(Label) }
            record Fn { body : Expr, name : String }
            record Label { text : String }
        """)
        expr, fn = files["p/Expr.hpp"], files["p/Fn.hpp"]
        # Each member declares the members it boxes and defines only itself;
        # what it holds by value it includes whole.
        self.assertIn('#include "p/FnFwd.hpp"\n', expr)
        self.assertIn('#include "p/Label.hpp"\n', expr)
        self.assertIn('#include "p/ExprFwd.hpp"\n', fn)
        self.assertIn('#include "p/ExprFwd.hpp"\n', expr)  # it holds itself
        self.assertNotIn("p/cycles/", expr + fn)
        self.assertNotIn("struct Fn {", expr)
        self.assertNotIn("struct Expr ", fn)
        self.assertIn('#include "p/Expr.hpp"\n#include "p/Fn.hpp"\n', files["t/gen/cycles/Expr.hpp"])
        # Whatever looks into a box is declared in the types and defined in
        # the area's source, which has the whole group. A payload without a
        # box compares inline; a member's record is no aggregate.
        for decl in ("  Expr();\n", "  Expr(const Expr&);\n", "  ~Expr();\n", "  bool operator==(const Expr&) const;\n",
                     "  Expr(::p::Expr_::Call p);"):
            self.assertIn(decl, expr)
        self.assertIn("  bool operator==(const Num&) const = default;\n", expr)
        self.assertIn("  bool operator==(const Call&) const;\n", expr)
        for decl in ("  Fn(const Fn&);\n", "  ~Fn();\n", "  bool operator==(const Fn&) const;\n"):
            self.assertIn(decl, fn)
        ops = files["t/gen/Ops_t.cpp"]
        self.assertIn('#include "t/gen/cycles/Expr.hpp"\n', ops)
        for definition in ("::p::Expr::Expr(const ::p::Expr&) = default;", "::p::Fn::~Fn() = default;",
                           "::p::Expr::Expr(::p::Expr_::Call p) : Enum(std::move(p)) {}",
                           "bool ::p::Expr_::Call::operator==(const ::p::Expr_::Call&) const = default;",
                           "bool ::p::Fn::operator==(const ::p::Fn&) const = default;"):
            self.assertIn(definition, ops)
        self.assertNotIn("::p::Label::Label(", ops)


class Parts(unittest.TestCase):
    """Large generated sources are cut into parts; what they define, and in
    which order, is the same as in one source."""

    def emit(self, text, cost, budget=10 ** 9):
        e = Emitter(model(text))
        e.part_cost = cost
        e.part_budget = budget
        e.emit_headers()
        e.emit_ops(["t"])
        e.emit_tables(["t"])
        return e

    SCHEMA = """
        package p
        record A { x : Int, y : String @secret }
        record B { a : A }
        record C { z : Array<Int> }
        enum Big { %s }
    """ % ", ".join("K%d%s" % (i, "(Int)" if i % 3 else "") for i in range(20))

    def test_registry_entries_keep_their_order_across_parts(self):
        whole, cut = self.emit(self.SCHEMA, 10 ** 9), self.emit(self.SCHEMA, 10 ** 9, budget=0)
        self.assertEqual(whole.types_sources_of("t"), ["Types_t.cpp"])
        names = cut.types_sources_of("t")
        self.assertGreater(len(names), 2)
        self.assertEqual(names, ["Types_t_%d.cpp" % k for k in range(len(names))])
        fills = [l for l in whole.files["t/gen/Types_t.cpp"].splitlines() if l.startswith("  t[")]
        cut_fills, defs = [], ""
        for k, n in enumerate(names):
            text = cut.files["t/gen/" + n]
            self.assertIn("void fill_t_%d(TypeDescriptor*" % k, text)
            cut_fills += [l for l in text.splitlines() if l.startswith("  t[")]
            defs += text
        self.assertEqual(cut_fills, fills)
        table = cut.files["t/gen/RegistryTable.cpp"]
        calls = [l.strip() for l in table.splitlines() if l.strip().startswith("fill_t")]
        self.assertEqual(calls, ["fill_t_%d(t.data());" % k for k in range(len(names))])
        # A part includes the headers of its own entries only.
        self.assertLess(min(cut.files["t/gen/" + n].count('#include "p/') for n in names),
                        whole.files["t/gen/Types_t.cpp"].count('#include "p/'))

    def test_exact_readers_cover_records_and_enumerations_across_parts(self):
        whole, cut = self.emit(self.SCHEMA, 10 ** 9), self.emit(self.SCHEMA, 10 ** 9, budget=0)
        self.assertEqual(whole.exact_sources_of("t"), ["Exact_t.cpp"])
        text = whole.files["t/gen/Exact_t.cpp"]
        # A record's leaf fields are stored by the cursor itself, in the
        # descriptor's order; a field of another kind goes through the entry.
        a = text[text.index("  auto& r = *static_cast<::p::A*>(v);"):]
        a = a[:a.index("\n}\n")]
        self.assertLess(a.index("c.readInt(r.::p::A::x)"), a.index("c.readText(r.::p::A::y)"))
        self.assertIn("c.value({\"Array<Int>\"", text)
        # An enumeration switches on its constructor, a parameter of a leaf
        # kind read in place.
        self.assertIn("case 1: return c.next(',') && c.readInt(*static_cast<::lang::Int*>(p[0])) && c.next(']');", text)
        self.assertIn("case 0: return c.next(']');", text)
        fills = sorted(l for l in text.splitlines() if l.startswith("  x["))
        names = cut.exact_sources_of("t")
        self.assertGreater(len(names), 2)
        cut_fills = sorted(l for n in names for l in cut.files["t/gen/" + n].splitlines() if l.startswith("  x["))
        self.assertEqual(cut_fills, fills)
        table = cut.files["t/gen/RegistryTable.cpp"]
        calls = [l.strip() for l in table.splitlines() if l.strip().startswith("exact_t")]
        self.assertEqual(calls, ["exact_t_%d(x.data());" % k for k in range(len(names))])
        self.assertIn("Registry(std::move(t), kClassNames, kEnumNames, std::move(x))", table)

    def test_parts_are_cut_by_what_they_parse_and_instantiate(self):
        # Each record holds one of two large enumerations, which its header
        # includes: the budget holds the parse of one, so the entries of the
        # records over each share a part however many they are.
        wide = lambda name: "enum %s { %s }" % (name, ", ".join("%s%d(Int)" % (name, i) for i in range(300)))
        holders = "\n".join("record %s%d { v : %s }" % (r, i, e) for r, e in (("A", "Left"), ("B", "Right"))
                            for i in range(6))
        e = Emitter(model("package p\n%s\n%s\n%s" % (wide("Left"), wide("Right"), holders)))
        e.emit_headers()
        e.part_budget = e.costs.cost(Features()) + 0.0027 * 300 + 0.5
        e.emit_ops(["t"])
        e.emit_tables(["t"])
        parts = {}
        for n in e.types_sources_of("t"):
            for line in e.files["t/gen/" + n].splitlines():
                if line[:6] in ("// p.A", "// p.B"):
                    parts.setdefault(line[5], set()).add(n)
        self.assertEqual(len(parts["A"]), 1)
        self.assertEqual(len(parts["B"]), 1)
        self.assertNotEqual(parts["A"], parts["B"])

    def test_enumeration_walks_in_ranges_cover_every_constructor_once(self):
        cut = self.emit(self.SCHEMA, 400)
        texts = {n: cut.files["t/gen/" + n] for n in cut.sources_of("t") if "_p_Big_text" in n}
        self.assertGreater(len(texts), 1)
        cases = []
        for n, text in sorted(texts.items(), key=lambda x: int(x[0].rsplit("_", 1)[1][:-4])):
            cases += [int(l.split()[1].rstrip(":")) for l in text.splitlines() if l.startswith("    case ")]
        self.assertEqual(cases, list(range(20)))
        first = texts["Ops_t_p_Big_text_0.cpp"]
        self.assertIn("auto ::p::Big::toString() const -> std::string {", first)
        # Every other range reached from the dispatch by its first index.
        self.assertEqual(first.count("  if (i < "), len(texts) - 1)
        slots = [cut.files["t/gen/" + n] for n in cut.sources_of("t") if "_p_Big_slots" in n]
        blanks = [int(l.split()[1].rstrip(":")) for t in slots for l in t.splitlines() if "emplace<" in l]
        self.assertEqual(blanks, list(range(20)))
        # With room for all, one source holds the walk itself, as before.
        whole = self.emit(self.SCHEMA, 10 ** 9)
        self.assertIn("Ops_t_p_Big_text.cpp", whole.sources_of("t"))
        self.assertIn("auto ::p::Big::toString() const -> std::string {\n  switch (v.index()) {",
                      whole.files["t/gen/Ops_t_p_Big_text.cpp"])

    def test_a_very_large_enumeration_copies_in_a_source_of_its_own(self):
        e = self.emit("package p\nenum Huge { %s }" % ", ".join("H%d(Int)" % i for i in range(70)), 10 ** 9)
        copy, rest = e.files["t/gen/Ops_t_p_Huge_copy.cpp"], e.files["t/gen/Ops_t_p_Huge.cpp"]
        self.assertIn("::p::Huge::Huge(const ::p::Huge&) = default;", copy)
        self.assertNotIn("(const ::p::Huge&) = default", rest)
        self.assertIn("if (this != &o) *this = ::p::Huge(o);", rest)
        self.assertIn("::p::Huge::~Huge() = default;", rest)
        # The move assignment reuses the destruction and the move: no walk
        # of every payload's own move assignment.
        self.assertNotIn("operator=(::p::Huge&&) noexcept(std::is_nothrow_move_assignable_v<Variant>) = default", rest)
        self.assertIn("    v.~Variant();\n    ::new (&v) Variant(std::move(o.v));\n", rest)
        self.assertIn("#include <new>\n", rest)

    def test_enumerations_a_split_one_holds_copy_once_in_their_area(self):
        # Held with texts (also in an array), held with numbers only, and
        # not held: only the first is copied, moved and dropped out of line.
        e = self.emit("""
            package p
            enum Huge { %s, T(Texts), L(Array<Texts>), N(Numbers) }
            enum Texts { A(String), B }
            enum Numbers { C(Int), D }
            enum Free { E(String) }
        """ % ", ".join("H%d(Int)" % i for i in range(70)), 10 ** 9)
        texts, ops = e.files["p/Texts.hpp"], e.files["t/gen/Ops_t.cpp"]
        for decl in ("  Texts() = default;\n", "  Texts(const Texts&);\n",
                     "  Texts(Texts&&) noexcept(std::is_nothrow_move_constructible_v<Variant>);\n",
                     "  Texts& operator=(Texts&&) noexcept(std::is_nothrow_move_assignable_v<Variant>);\n",
                     "  ~Texts();\n"):
            self.assertIn(decl, texts)
        for definition in ("::p::Texts::Texts(const ::p::Texts&) = default;",
                           "::p::Texts& ::p::Texts::operator=(const ::p::Texts&) = default;",
                           "::p::Texts::~Texts() = default;"):
            self.assertIn(definition, ops)
        # Trivially copyable, or copied where it is used: inline as before.
        for name in ("Numbers", "Free"):
            self.assertNotIn("  ~%s();" % name, e.files["p/%s.hpp" % name])
            self.assertNotIn("::p::%s::~%s" % (name, name), ops)

    def test_record_text_form_field_by_field_with_the_mask(self):
        ops = self.emit(self.SCHEMA, 10 ** 9).files["t/gen/Ops_t.cpp"]
        self.assertIn('auto ::p::A::toString() const -> std::string {\n'
                      '  return ::vavuzav::registry::recordText({" x : ", ::lang::show(this->x), '
                      '", y : ", ::lang::SecretText::kMask});\n}\n', ops)


class Refusals(unittest.TestCase):
    cases = [
        ("package p\nrecord R { a : Missing }", "unknown type Missing"),
        ("package p\nrecord R { a : Int }\nrecord R { b : Int }", "already declared"),
        ("package p\nrecord R { ?a : Int }", "must have a Null<...> type"),
        ("package p\nrecord R { a : Map<Float, Int> }", "map keys are integers or texts"),
        ("package p\nrecord R { a : Array<Int, Int> }", "takes 1 argument"),
        ("record R { a : Int }", "before any package"),
        ("package p\nclass A : B { }\nclass B : A { }", "inherits from itself"),
        ("package p\nrecord R { a : Int @secret }", "@secret applies to String"),
        ("package p\nenum E { A(Int, Int @secret) }", "@secret applies to String parameters"),
        ("package p\nenum E { A(String @hidden) }", "unknown parameter attribute"),
        ("package p\nenum E<T> { A(T, String @secret) }", "not generic"),
        ("package p\nenum E { A, A }", "repeats a constructor"),
        ("package p\nplaceholder L\nenum E { A(L) }\nrecord R { m : Map<L, Int> }", "map keys"),
        ("package p\nvalue K : Int { A = 1, A = 2 }", "repeats a constant"),
        ("package p\nvalue K : Int { A = 1.5 }", "is not a Int"),
        ("package p\nvalue K : Int { A = 2147483648 }", "outside 32 bits"),
        ("package p\nvalue K : Int { A = 007 }", "no leading zeros"),
        ("package p\nvalue K : String { A = 1 }", "is not a String"),
        ("package p\nvalue K : Bool { A = 1 }", "is not a Bool"),
        ("package p\nvalue K : Array<Int> { A = 1 }", "named constants need"),
        ("package p\nvalue K : Int { A = B }", "expected a number"),
        ("package p\n@outOfLine\nenum E { A, B }", "@outOfLine applies to generated records"),
        ("package p\n@outOfLine @handwritten \"p/R.hpp\"\nrecord R { a : Int }", "@outOfLine applies to generated"),
        ("package p\nrecord R { a : Int }\n@outOfLine", "attribute without a declaration"),
        ("package p\n@inline\nrecord R { a : Int }", "@inline applies to generated enumerations"),
        ("package p\n@inline @handwritten \"p/E.hpp\"\nenum E { A(Int) }", "@inline applies to generated"),
        ("package p\nenum E { A(Int) }\n@inline", "attribute without a declaration"),
        ("package p\n@pooled\nrecord R { a : Int }", "@pooled applies to generated enumerations"),
        ("package p\n@pooled @inline\nenum E { A(Int) }", "@pooled concerns heap cells"),
        ("package p\nenum T<X> { Leaf(X), Node(Array<T<X>>) }", "generic type in a recursive group"),
        ("package p\nclass C : \"Peek.hpp\" { a : Int }", "an interface is named by its header"),
        ("package p\nclass C : \"p/Peek.h\" { a : Int }", "an interface is named by its header"),
        ("package p\nclass C : \"../p/Peek.hpp\" { a : Int }", "an interface is named by its header"),
        ("package p\n@handwritten \"p/C.hpp\"\nclass C : \"p/Peek.hpp\" { a : Int }", "names its interface"),
        ("package p\nrecord R : \"p/Peek.hpp\" { a : Int }", "expected {"),
    ]

    def test_value_constants_in_declared_order(self):
        m = model("""
            package p
            value K : Int { B = 0x10, A = -16777216, C = 0 }
            value T : String { X = "a\\"b" }
            value F : Float { MAX = 9999999999, MIN = 0 }
        """)
        k = m.schema.by_short["K"]
        self.assertEqual([(n, t.text) for n, t in k.constants], [("B", "0x10"), ("A", "-16777216"), ("C", "0")])
        self.assertEqual([n for n, _ in m.schema.by_short["F"].constants], ["MAX", "MIN"])

    def test_schema_errors(self):
        for text, message in self.cases:
            with self.subTest(text=text):
                with self.assertRaises(SchemaError) as cm:
                    model(text)
                self.assertIn(message, str(cm.exception))


if __name__ == "__main__":
    unittest.main()
