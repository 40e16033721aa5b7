/*
 * Reads an input value into typed C++ storage by walking its type descriptor alongside it, and
 * hands writing to DirectWriter. Reader::value is the hub: it sends null input to the `null`
 * overload for the descriptor's kind and other input to the `kind` overload, and those for
 * composite types call value again for their parts. Storage is reached through untyped pointers
 * and `d.ops`, so the descriptor has to match the object behind the pointer. PathFrames chained on
 * the call stack name the place of a failure.
 */
#include "vavuzav/registry/TypedSerializer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/registry/ClassRef.hpp"
#include "vavuzav/registry/DirectWriter.hpp"
#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/ReadSupport.hpp"

namespace vavuzav::registry {

namespace {

using TD = TypeDescriptor;

// ---------------------------------------------------------------------------
class Reader : Walk {
 public:
  using Walk::Walk;

  // nullPasses: a null reached through a value type, which every type takes.
  void value(const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth, bool nullPasses = false) {
    if (in.kind() == NodeKind::Null)
      d.visit([&](const auto& k) { null(k, d, v, p, depth, nullPasses); });
    else
      d.visit([&](const auto& k) { kind(k, d, v, in, p, depth); });
  }

 private:
  bool reply() const noexcept { return s_.errors == ErrorStyle::ServerReply; }

  // Short form for error messages; arrays and objects are not descended into. The caller may have
  // read the scalar already, so its accessor must answer the same twice.
  static std::string shown(ValueIn& in) {
    switch (in.kind()) {
      case NodeKind::Null: return "null";
      case NodeKind::Bool: return in.boolean() ? "true" : "false";
      case NodeKind::Int: return lang::intToText(in.integer());
      case NodeKind::Float: return lang::numberToText(in.number());
      case NodeKind::Text: return std::string(in.text());
      case NodeKind::Bytes: return "[bytes]";
      case NodeKind::Array: return "[...]";
      case NodeKind::Object: return "[object Object]";
    }
    return "";
  }

  // A value of the wrong kind where a primitive or text was expected.
  [[noreturn]] void wrong(std::string_view expected, ValueIn& in, const PathFrame* p) const {
    wrongKind(expected, shown(in), p);
  }

  // ---- null input -----------------------------------------------------------
  void nullFields(std::span<const FieldInfo> fs, const TD& d, void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const RecordOps*>(d.ops);
    if (!reply()) {
      ops->setNull(v);
      return;
    }
    // A server reply's missing record is read as one without members, so
    // that its required fields report what is missing.
    void* r = ops->fresh(v);
    NullIn none;
    for (std::size_t i = 0; i < fs.size(); ++i) {
      PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
      // nullPasses stays false, so each field applies its own rule: under validation a
      // non-nullable Int fails here, unless nullAlwaysAllowed is set.
      value(resolve(fs[i].type, &fp), ops->fields[i](r), none, &fp, depth + 1);
    }
  }
  void null(const TD::AnonymousRecord& k, const TD& d, void* v, const PathFrame* p, std::size_t depth, bool) {
    nullFields(k.fields, d, v, p, depth);
  }
  void null(const TD::ClassRecord& k, const TD& d, void* v, const PathFrame* p, std::size_t depth, bool) {
    nullFields(k.fields, d, v, p, depth);
  }
  void null(const TD::Enumeration&, const TD& d, void* v, const PathFrame*, std::size_t, bool) {
    static_cast<const EnumOps*>(d.ops)->clear(v);  // None for an option
  }
  // A null map reads as an empty one even in a server reply, unlike a list.
  void null(const TD::KeyedMap&, const TD& d, void* v, const PathFrame*, std::size_t, bool) {
    static_cast<const MapOps*>(d.ops)->clear(v);
  }
  void null(const TD::StringKeyedObject&, const TD& d, void* v, const PathFrame*, std::size_t, bool) {
    static_cast<const MapOps*>(d.ops)->clear(v);
  }
  void null(const TD::Collection&, const TD& d, void* v, const PathFrame* p, std::size_t, bool passes) {
    // A list that a server reply must carry is refused when it is missing
    // or null, like one of the wrong kind, so that no partial block is used.
    if (reply() && !passes && s_.validate) fail("must be array", p);
    static_cast<const SequenceOps*>(d.ops)->clear(v);
  }
  void null(const TD::AbstractValue& k, const TD& d, void* v, const PathFrame* p, std::size_t depth, bool) {
    const auto* ops = static_cast<const AbstractOps*>(d.ops);
    // With isNull present the value itself is set to null. Otherwise the null goes on to the
    // underlying type with nullPasses set, so a non-nullable Int underneath takes it.
    if (ops->isNull) {
      ops->setNull(v);
      return;
    }
    // The callback captures nothing and gets its state through a void pointer into this frame, so
    // edit has to call back before it returns.
    struct Ctx {
      Reader* r;
      TypeRef ref;
      const PathFrame* p;
      std::size_t depth;
    } ctx{this, k.underlying, p, depth};
    ops->edit(
        v,
        [](void* c, void* inner) {
          auto& x = *static_cast<Ctx*>(c);
          NullIn none;
          x.r->value(x.r->resolve(x.ref, x.p), inner, none, x.p, x.depth, true);
        },
        &ctx);
  }
  void null(const TD::Primitive& k, const TD& d, void* v, const PathFrame* p, std::size_t, bool passes) {
    const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
    // One permission is enough: a nullable type, a null that came through an abstract value, or
    // the setting. With validation off none is needed.
    if (!(k.nullable || passes || s_.nullAlwaysAllowed) && s_.validate) {
      NullIn none;
      wrong(k.kind == PrimitiveKind::Int ? "Int" : k.kind == PrimitiveKind::Float ? "Float" : "Bool", none, p);
    }
    ops->setNull(v);
  }
  void null(const TD::Text&, const TD&, void* v, const PathFrame* p, std::size_t, bool passes) {
    // A server reply refuses a null text even with validation off, while the list rule above needs
    // validation too.
    if (reply() && !passes) {
      NullIn none;
      wrong("String", none, p);
    }
    static_cast<std::string*>(v)->clear();
  }
  void null(const TD::ClassName&, const TD&, void* v, const PathFrame*, std::size_t, bool) {
    *static_cast<ClassRef*>(v) = ClassRef();
  }
  void null(const TD::EnumName&, const TD&, void* v, const PathFrame*, std::size_t, bool) {
    *static_cast<EnumRef*>(v) = EnumRef();
  }
  void null(const TD::Bytes&, const TD&, void* v, const PathFrame*, std::size_t, bool) {
    static_cast<lang::Bytes*>(v)->clear();
  }

  // ---- other input -------------------------------------------------------------
  void fields(std::span<const FieldInfo> fs, const TD& d, void* v, ValueIn& in, const PathFrame* p,
              std::size_t depth) {
    // The first pass follows the input and marks the fields it meets; the second gives null to the
    // unmarked ones, which is how a missing required field comes to fail.
    const auto* ops = static_cast<const RecordOps*>(d.ops);
    void* r = ops->fresh(v);
    // Which fields the input had: bits on the stack for the usual sizes.
    std::uint64_t small[4] = {0, 0, 0, 0};
    std::vector<std::uint64_t> large;
    std::uint64_t* seen = small;
    // Four words hold 256 bits. Larger records take one word per 64 fields, rounded up: 300 fields
    // need (300 + 63) / 64 = 5.
    if (fs.size() > 256) {
      large.resize((fs.size() + 63) / 64);
      seen = large.data();
    }
    auto mark = [&](std::size_t i) { seen[i / 64] |= std::uint64_t{1} << (i % 64); };
    auto marked = [&](std::size_t i) { return (seen[i / 64] >> (i % 64)) & 1; };
    if (in.kind() == NodeKind::Object) {
      checkDepth(depth + 1, p);
      std::size_t cursor = 0;
      in.members([&](std::string_view name, ValueIn& m) {
        // Members in declaration order match at the cursor without a search. With fields a, b, c
        // and input c, a, the name c is found by the scan at 2 and moves the cursor to 3, so a is
        // scanned for as well.
        std::size_t i = cursor < fs.size() && fs[cursor].name == name ? cursor : fs.size();
        if (i == fs.size())
          for (std::size_t j = 0; j < fs.size(); ++j)
            if (fs[j].name == name) {
              i = j;
              break;
            }
        if (i == fs.size()) {  // not a field of the record: dropped
          m.skip();
          return;
        }
        cursor = i + 1;
        // A repeated name is read into the same field again. Lists and maps are cleared first, so
        // "a":[1],"a":[2] leaves only 2 in a.
        mark(i);
        PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
        value(resolve(fs[i].type, &fp), ops->fields[i](r), m, &fp, depth + 1);
      });
    }
    // Records are read without testing that the input is an object: what
    // is not there reads as null.
    if (in.kind() != NodeKind::Object) in.skip();
    NullIn none;
    for (std::size_t i = 0; i < fs.size(); ++i) {
      if (marked(i)) continue;
      PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
      value(resolve(fs[i].type, &fp), ops->fields[i](r), none, &fp, depth + 1);
    }
  }
  void kind(const TD::AnonymousRecord& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    fields(k.fields, d, v, in, p, depth);
  }
  void kind(const TD::ClassRecord& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    fields(k.fields, d, v, in, p, depth);
  }

  // Under validation only the form chosen by enumByIndex is accepted; without it an index or a
  // name will do, whatever that setting. An element that is neither fails in both cases.
  std::size_t constructorOf(const TD::Enumeration& k, ValueIn& e, const PathFrame* p) const {
    const NodeKind nk = e.kind();
    const bool number = nk == NodeKind::Int || nk == NodeKind::Float;
    if (s_.enumByIndex ? (number || !s_.validate) : (nk == NodeKind::Text || !s_.validate)) {
      if (number) {
        const double i = e.number();
        // The cast comes after the range tests: with 3 constructors, 2.0 gives 2, while 3 and -1
        // fail.
        if (integral32(i) && i >= 0 && i < static_cast<double>(k.constructors.size())) return static_cast<std::size_t>(i);
        fail("no constructor of index " + lang::numberToText(i) + " in " + std::string(k.enumName), p);
      }
      if (nk == NodeKind::Text) {
        const std::string_view name = e.text();
        // Needs byName sorted by name. The search stops at the first name not less than the one
        // sought, so the equality test below decides whether it was found.
        auto it = std::lower_bound(k.byName.begin(), k.byName.end(), name,
                                   [](const ConstructorIndex& c, std::string_view n) { return c.name < n; });
        if (it != k.byName.end() && it->name == name) return it->index;
        fail("no constructor " + std::string(name) + " in " + std::string(k.enumName), p);
      }
    }
    fail(s_.enumByIndex ? "must be int" : "must be string", p);
  }

  void kind(const TD::Enumeration& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const EnumOps*>(d.ops);
    void* params[kMaxParameters];
    // A plain option has no array around it: null went to the null overload, and other input is
    // the parameter of constructor 0. Path and depth stay unchanged because the input has no extra
    // level.
    if (s_.options == OptionForm::Plain && k.enumName == "Option") {
      ops->select(v, 0);
      ops->params(v, params);
      value(resolve(k.parameters[0][0], p), params[0], in, p, depth);
      return;
    }
    if (in.kind() != NodeKind::Array) fail("must be array", p);
    checkDepth(depth + 1, p);
    std::size_t pos = 0, idx = 0, n = 0;
    in.elements([&](ValueIn& e) {
      // params is called after select because the pointers it fills belong to the selected
      // constructor. The constructor takes element 0, so parameters start at element 1, hence pos
      // - 1 below.
      if (pos == 0) {
        idx = constructorOf(k, e, p);
        ops->select(v, idx);
        n = ops->params(v, params);
      } else if (pos <= n) {
        PathFrame fp{p, PathFrame::Kind::Index, {}, pos};
        value(resolve(k.parameters[idx][pos - 1], &fp), params[pos - 1], e, &fp, depth + 1);
      } else {
        e.skip();  // elements beyond the parameters are ignored
      }
      ++pos;
    });
    // The constructor counts as an element: two parameters need three, so an array of two fails,
    // as does an empty one.
    if (pos == 0 || pos < n + 1) fail("paramters are too short", p);
  }

  // Serves both map kinds. Old entries go first, so input that is not an object leaves an empty
  // map, even under validation. The value type is resolved once, at the first entry.
  void entries(const MapOps* ops, KeyKind keys, TypeRef valueRef, void* v, ValueIn& in, const PathFrame* p,
               std::size_t depth) {
    ops->clear(v);
    if (in.kind() != NodeKind::Object) {  // maps are read without testing for an object
      in.skip();
      return;
    }
    checkDepth(depth + 1, p);
    const TD* vd = nullptr;
    in.members([&](std::string_view name, ValueIn& m) {
      PathFrame fp{p, PathFrame::Kind::Key, name, 0};
      void* slot;
      if (keys == KeyKind::Integer) {
        const auto key = parseIntKey(name);
        if (!key) badIntKey(name, &fp);
        slot = ops->atInt(v, *key);
      } else {
        slot = ops->atText(v, name);
      }
      if (!vd) vd = &resolve(valueRef, &fp);
      value(*vd, slot, m, &fp, depth + 1);
    });
  }
  void kind(const TD::KeyedMap& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    entries(static_cast<const MapOps*>(d.ops), k.keyKind, k.value, v, in, p, depth);
  }
  void kind(const TD::StringKeyedObject& k, const TD& d, void* v, ValueIn& in, const PathFrame* p,
            std::size_t depth) {
    entries(static_cast<const MapOps*>(d.ops), KeyKind::Text, k.value, v, in, p, depth);
  }

  // State for the callbacks given to edit and append. Only the list reader uses d, the element
  // descriptor cached at the first element, and i, the index for the path.
  struct InnerCtx {
    Reader* r;
    TypeRef ref;
    const TD* d;
    ValueIn* in;
    const PathFrame* p;
    std::size_t depth;
    std::size_t i;
  };

  void kind(const TD::AbstractValue& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    // An abstract value adds no level: the underlying type reads the same input with the same path
    // and depth.
    InnerCtx ctx{this, k.underlying, nullptr, &in, p, depth, 0};
    static_cast<const AbstractOps*>(d.ops)->edit(
        v,
        [](void* c, void* inner) {
          auto& x = *static_cast<InnerCtx*>(c);
          x.r->value(x.r->resolve(x.ref, x.p), inner, *x.in, x.p, x.depth);
        },
        &ctx);
  }

  void kind(const TD::Collection& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const SequenceOps*>(d.ops);
    ops->clear(v);
    if (in.kind() != NodeKind::Array) {
      // Unlike a map, a list refuses other kinds under validation; without it the list stays
      // empty.
      if (s_.validate) fail("must be array", p);
      in.skip();
      return;
    }
    checkDepth(depth + 1, p);
    InnerCtx ctx{this, k.element, nullptr, nullptr, p, depth, 0};
    in.elements([&](ValueIn& e) {
      // One ctx serves all elements, so the input is replaced before each append and the index
      // advances after it.
      ctx.in = &e;
      ops->append(
          v,
          [](void* c, void* elem) {
            auto& x = *static_cast<InnerCtx*>(c);
            PathFrame fp{x.p, PathFrame::Kind::Index, {}, x.i};
            if (!x.d) x.d = &x.r->resolve(x.ref, &fp);
            x.r->value(*x.d, elem, *x.in, &fp, x.depth + 1);
          },
          &ctx);
      ++ctx.i;
    });
  }

  void kind(const TD::Primitive& k, const TD& d, void* v, ValueIn& in, const PathFrame* p, std::size_t) {
    const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
    const NodeKind nk = in.kind();
    const bool number = nk == NodeKind::Int || nk == NodeKind::Float;
    switch (k.kind) {
      case PrimitiveKind::Int: {
        // Whole floats count as integers: 3.0 is stored as 3. An Int outside lang::Int's range
        // drops to the check below, where it fails under validation and otherwise goes through
        // lang::toInt.
        if (nk == NodeKind::Int) {
          const std::int64_t i = in.integer();
          if (i >= std::numeric_limits<lang::Int>::min() && i <= std::numeric_limits<lang::Int>::max()) {
            ops->setInt(v, static_cast<lang::Int>(i));
            return;
          }
        } else if (nk == NodeKind::Float && integral32(in.number())) {
          ops->setInt(v, static_cast<lang::Int>(in.number()));
          return;
        }
        if (s_.validate) wrong("Int", in, p);
        ops->setInt(v, number ? lang::toInt(in.number()) : 0);
        return;
      }
      case PrimitiveKind::Float:
        if (number) {
          ops->setFloat(v, in.number());
          return;
        }
        if (s_.validate) wrong("Float", in, p);
        ops->setFloat(v, 0);
        return;
      case PrimitiveKind::Bool:
        if (nk == NodeKind::Bool) {
          ops->setBool(v, in.boolean());
          return;
        }
        if (s_.validate) wrong("Bool", in, p);
        ops->setBool(v, false);
        return;
    }
  }

  void kind(const TD::Text&, const TD&, void* v, ValueIn& in, const PathFrame* p, std::size_t) {
    auto& s = *static_cast<std::string*>(v);
    const NodeKind nk = in.kind();
    if (nk == NodeKind::Text) {
      s.assign(in.text());
      return;
    }
    // A server reply insists on a text whatever validate says. Elsewhere, with validation off, 12
    // becomes "12" and true becomes "true".
    if (s_.validate || reply()) wrong("String", in, p);
    s = nk == NodeKind::Int || nk == NodeKind::Float || nk == NodeKind::Bool ? shown(in) : std::string();
  }
  void kind(const TD::ClassName&, const TD&, void* v, ValueIn& in, const PathFrame* p, std::size_t) {
    if (in.kind() == NodeKind::Text) {
      *static_cast<ClassRef*>(v) = reg_.findClass(in.text());
      return;
    }
    if (s_.validate) wrong("String", in, p);
    *static_cast<ClassRef*>(v) = ClassRef();
  }
  void kind(const TD::EnumName&, const TD&, void* v, ValueIn& in, const PathFrame* p, std::size_t) {
    if (in.kind() == NodeKind::Text) {
      *static_cast<EnumRef*>(v) = reg_.findEnum(in.text());
      return;
    }
    if (s_.validate) wrong("String", in, p);
    *static_cast<EnumRef*>(v) = EnumRef();
  }
  void kind(const TD::Bytes&, const TD&, void* v, ValueIn& in, const PathFrame* p, std::size_t) {
    auto& b = *static_cast<lang::Bytes*>(v);
    if (in.kind() == NodeKind::Bytes) {
      auto raw = in.bytes();
      b.assign(raw.begin(), raw.end());
      return;
    }
    // Base64 text is taken only when the setting allows it. Input matching neither branch fails
    // whether or not validate is set.
    if (in.kind() == NodeKind::Text && s_.bytesAsBase64) {
      auto decoded = base64Decode(in.text());
      if (!decoded) fail("invalid Base64 text", p);
      b = std::move(*decoded);
      return;
    }
    fail("must be Bytes", p);
  }
};

}  // namespace

// registry_ is chosen from settings_, which is declared first and so initialized first. The
// registry is not owned: one given as lookup has to outlive the serializer.
TypedSerializer::TypedSerializer(SerializerSettings settings)
    : settings_(std::move(settings)),
      registry_(settings_.lookup ? settings_.lookup : &SerializedTypeRegistry::instance()) {}

// The walk starts with no parent frame and at depth 0. The type is not checked here; the typed
// calls do that through checkType.
void TypedSerializer::write(const TypeDescriptor& d, const void* value, ValueSink& out) const {
  DirectWriter<ValueSink>(*registry_, settings_, out).value(d, value, nullptr, 0);
}

// A failure midway can leave value partly filled, which is why the typed calls read into a local
// and return it only on success.
void TypedSerializer::read(const TypeDescriptor& d, void* value, ValueIn& in) const {
  Reader(*registry_, settings_).value(d, value, in, nullptr, 0);
}

// The typed calls get here before reading or writing anything. It throws SerialError whatever the
// errors setting says.
void TypedSerializer::wrongCppType(const TypeDescriptor& d) const {
  throw SerialError("the value's C++ type is not the one of " + std::string(d.key), "");
}

}  // namespace vavuzav::registry
