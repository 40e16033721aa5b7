/*
 * Fills typed C++ values in place by walking a type descriptor and one concrete input side by
 * side. Each value enters through one method, which sends null input to one set of rules and other
 * input to another; both dispatch on the descriptor's kind and come back for fields, elements,
 * entries and parameters. Members absent from an object go through the null rules too, so a
 * missing field and an explicit null are treated alike. The settings decide whether a mismatch
 * fails or becomes a default. Targets are written through the operation tables hung on the
 * descriptors, so a failure midway leaves the target partly filled.
 */
#pragma once
// The typed reader over one concrete input (the JSON document, the
// MessagePack bytes), without a value stream between them: no virtual call,
// callback or visit per value. It follows the general reader of
// TypedSerializer.cpp rule for rule, in the same order, so that both give
// the same value or the same failure (reason and path) on every input; the
// differential test and the fuzz targets hold them to it.
//
// In is a class with kind(), boolean(), integer(), number(), text(),
// bytes(), skip(), elements(f(In&)) and members(f(std::string_view, In&)),
// read as ValueIn is, and elementsSized(sized(n), f(In&)), which tells the
// number of elements before the first (a sequence makes room for them up
// front). Include it only in the codec sources.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/registry/ClassRef.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/ReadSupport.hpp"
#include "vavuzav/registry/TypeDescriptorKind.hpp"

namespace vavuzav::registry {

// Same bytes, without a library call for the short names of records.
inline bool sameName(std::string_view a, std::string_view b) noexcept {
  // Equal lengths must be established first: the loop indexes b by a's length.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The settings s_, the registry reg_ and the resolving of type references come from the Walk base.
// The reader itself keeps no position or path; those travel as arguments, which is what lets the
// methods recurse freely.
template <class In>
class DirectReader : Walk {
 public:
  using TD = TypeDescriptor;
  // Without `sized`, sequences grow as their elements come (for an input
  // whose count could fail where the general reader would fail later).
  DirectReader(const Registry& r, const SerializerSettings& s, bool sized = true) : Walk(r, s), sized_(sized) {}

  // p links stack frames from the innermost position outwards, so a frame is valid only while the
  // call that made it runs. depth counts the containers entered so far. The null branch takes
  // nothing further from the input, which lets the same code serve absent members, for which there
  // is no input at all.
  void value(const TD& d, void* v, In& in, const PathFrame* p, std::size_t depth) {
    if (in.kind() == NodeKind::Null)
      null(d, v, p, depth, false);
    else
      present(d, v, in, p, depth);
  }

 private:
  using enum descriptorKind::Kind;
  // K must be the kind that d.v.index() has just reported; the switches below pair each case with
  // its own K.
  template <std::size_t K>
  static const auto& as(const TD& d) noexcept {
    return descriptorKind::as<K>(d);
  }

  // Server replies have stricter null rules: a null text is refused, as is a null list under
  // validation, and a null record is examined field by field instead of simply being set to null.
  bool reply() const noexcept { return s_.errors == ErrorStyle::ServerReply; }

  // Serves two purposes: the offending value in failure messages, and the lenient conversion of
  // numbers and booleans to text in present(). Changing a form here for the sake of messages would
  // change converted data as well.
  template <class X>
  static std::string shown(X& in) {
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
    // Reached only if kind() yields something outside the enumerators, since every case above
    // returns.
    return "";
  }
  [[noreturn]] void wrong(std::string_view expected, In& in, const PathFrame* p) const {
    wrongKind(expected, shown(in), p);
  }
  [[noreturn]] void wrongNull(std::string_view expected, const PathFrame* p) const { wrongKind(expected, "null", p); }

  // Whatever is neither Int nor Float is named Bool, so a new primitive kind would need its own
  // branch here.
  static std::string_view primitiveName(PrimitiveKind k) {
    return k == PrimitiveKind::Int ? "Int" : k == PrimitiveKind::Float ? "Float" : "Bool";
  }

  // ---- null input (also what an absent member reads as) ----------------------
  void null(const TD& d, void* v, const PathFrame* p, std::size_t depth, bool passes) {
    // The static type that d.ops is cast to follows from this index alone; a case paired with the
    // wrong operation table would compile and then misread memory. passes is true when the null
    // arrived through an abstract type, and lifts the refusals for lists, primitives and texts.
    switch (d.v.index()) {
      case kAnonymousRecord: return nullFields(as<kAnonymousRecord>(d).fields, d, v, p, depth);
      case kClassRecord: return nullFields(as<kClassRecord>(d).fields, d, v, p, depth);
      case kEnumeration: return static_cast<const EnumOps*>(d.ops)->clear(v);
      case kKeyedMap:
      case kStringKeyedObject: return static_cast<const MapOps*>(d.ops)->clear(v);
      case kCollection:
        // A list that a server reply must carry is refused when it is
        // missing or null, as the general reader refuses it.
        if (reply() && !passes && s_.validate) fail("must be array", p);
        return static_cast<const SequenceOps*>(d.ops)->clear(v);
      case kAbstractValue: {
        const auto* ops = static_cast<const AbstractOps*>(d.ops);
        // An abstract type with its own idea of null takes it directly, and its underlying type is
        // not consulted.
        if (ops->isNull) return ops->setNull(v);
        const TypeRef ref = as<kAbstractValue>(d).underlying;
        // From here on the null counts as permitted: an abstract over a non-nullable Int accepts
        // null even under validation, where a bare Int field would be refused.
        if (ops->innerMut) return null(resolve(ref, p), ops->innerMut(v), p, depth, true);
        struct Ctx {
          DirectReader* r;
          TypeRef ref;
          const PathFrame* p;
          std::size_t depth;
        } ctx{this, ref, p, depth};
        // Without direct access to the inner value, edit hands it to a callback. The lambda
        // captures nothing and gets its state through ctx, a local, so the callback has to run
        // before edit returns.
        ops->edit(
            v,
            [](void* c, void* inner) {
              auto& x = *static_cast<Ctx*>(c);
              x.r->null(x.r->resolve(x.ref, x.p), inner, x.p, x.depth, true);
            },
            &ctx);
        return;
      }
      case kPrimitive: {
        const auto& k = as<kPrimitive>(d);
        const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
        // With validation on, one of three permissions is needed: a nullable type, a null passed
        // down by an abstract type, or the setting that allows null everywhere. With validation
        // off, null is always taken.
        if (!(k.nullable || passes || s_.nullAlwaysAllowed) && s_.validate) wrongNull(primitiveName(k.kind), p);
        return ops->setNull(v);
      }
      case kText:
        // Unlike the list case, this refusal does not depend on s_.validate. Outside server
        // replies a null text becomes the empty string.
        if (reply() && !passes) wrongNull("String", p);
        return static_cast<std::string*>(v)->clear();
      case kClassName: *static_cast<ClassRef*>(v) = ClassRef(); return;
      case kEnumName: *static_cast<EnumRef*>(v) = EnumRef(); return;
      case kBytes: return static_cast<lang::Bytes*>(v)->clear();
    }
  }

  void nullFields(std::span<const FieldInfo> fs, const TD& d, void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const RecordOps*>(d.ops);
    // Outside server replies the record as a whole becomes null. In a reply a fresh record is made
    // and each field is read as null, so a field that does not permit null fails under its own
    // member path.
    if (!reply()) return ops->setNull(v);
    void* r = ops->fresh(v);
    for (std::size_t i = 0; i < fs.size(); ++i) {
      PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
      null(resolve(fs[i].type, &fp), ops->fields[i](r), &fp, depth + 1, false);
    }
  }

  // ---- other input -------------------------------------------------------------
  void present(const TD& d, void* v, In& in, const PathFrame* p, std::size_t depth) {
    switch (d.v.index()) {
      case kAnonymousRecord: return fields(as<kAnonymousRecord>(d).fields, d, v, in, p, depth);
      case kClassRecord: return fields(as<kClassRecord>(d).fields, d, v, in, p, depth);
      case kEnumeration: return enumeration(as<kEnumeration>(d), d, v, in, p, depth);
      case kKeyedMap: {
        const auto& k = as<kKeyedMap>(d);
        return entries(static_cast<const MapOps*>(d.ops), k.keyKind, k.value, v, in, p, depth);
      }
      case kStringKeyedObject:
        return entries(static_cast<const MapOps*>(d.ops), KeyKind::Text, as<kStringKeyedObject>(d).value, v, in, p,
                       depth);
      case kAbstractValue: {
        const auto* ops = static_cast<const AbstractOps*>(d.ops);
        const TypeRef ref = as<kAbstractValue>(d).underlying;
        // Path and depth are passed on unchanged because an abstract type adds no level to the
        // input.
        if (ops->innerMut) return value(resolve(ref, p), ops->innerMut(v), in, p, depth);
        struct Ctx {
          DirectReader* r;
          TypeRef ref;
          In* in;
          const PathFrame* p;
          std::size_t depth;
        } ctx{this, ref, &in, p, depth};
        ops->edit(
            v,
            [](void* c, void* inner) {
              auto& x = *static_cast<Ctx*>(c);
              x.r->value(x.r->resolve(x.ref, x.p), inner, *x.in, x.p, x.depth);
            },
            &ctx);
        return;
      }
      case kCollection: return collection(as<kCollection>(d), d, v, in, p, depth);
      case kPrimitive: return primitive(as<kPrimitive>(d), d, v, in, p);
      case kText: {
        auto& s = *static_cast<std::string*>(v);
        const NodeKind nk = in.kind();
        if (nk == NodeKind::Text) {
          s.assign(in.text());
          return;
        }
        // Only with validation off and outside server replies does other input get through: the
        // integer 12 becomes "12" and true becomes "true", while bytes, arrays and objects become
        // the empty string.
        if (s_.validate || reply()) wrong("String", in, p);
        s = nk == NodeKind::Int || nk == NodeKind::Float || nk == NodeKind::Bool ? shown(in) : std::string();
        return;
      }
      case kClassName:
        if (in.kind() == NodeKind::Text) {
          *static_cast<ClassRef*>(v) = reg_.findClass(in.text());
          return;
        }
        // Input that is not text fails under validation and otherwise yields the none reference.
        if (s_.validate) wrong("String", in, p);
        *static_cast<ClassRef*>(v) = ClassRef();
        return;
      case kEnumName:
        if (in.kind() == NodeKind::Text) {
          *static_cast<EnumRef*>(v) = reg_.findEnum(in.text());
          return;
        }
        if (s_.validate) wrong("String", in, p);
        *static_cast<EnumRef*>(v) = EnumRef();
        return;
      case kBytes: {
        auto& b = *static_cast<lang::Bytes*>(v);
        if (in.kind() == NodeKind::Bytes) {
          auto raw = in.bytes();
          b.assign(raw.begin(), raw.end());
          return;
        }
        // Text counts as bytes only when the setting allows it, and must be unpadded: "TWE" gives
        // two bytes, "TWE=" is refused. Any other input fails even with validation off.
        if (in.kind() == NodeKind::Text && s_.bytesAsBase64) {
          auto decoded = base64Decode(in.text());
          if (!decoded) fail("invalid Base64 text", p);
          b = std::move(*decoded);
          return;
        }
        fail("must be Bytes", p);
      }
    }
  }

  void fields(std::span<const FieldInfo> fs, const TD& d, void* v, In& in, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const RecordOps*>(d.ops);
    void* r = ops->fresh(v);
    std::uint64_t small[4] = {0, 0, 0, 0};
    std::vector<std::uint64_t> large;
    std::uint64_t* seen = small;
    // One bit per field records which were present. Four words cover 256 fields without
    // allocating; 300 fields take (300 + 63) / 64 = 5 words.
    if (fs.size() > 256) {
      large.resize((fs.size() + 63) / 64);
      seen = large.data();
    }
    if (in.kind() == NodeKind::Object) {
      checkDepth(depth + 1, p);
      // Members usually arrive in declaration order, so the field after the last match is tried
      // first and the full search runs only when that guess misses. Order affects speed, not the
      // result.
      std::size_t cursor = 0;
      in.members([&](std::string_view name, In& m) {
        std::size_t i = cursor < fs.size() && sameName(fs[cursor].name, name) ? cursor : fs.size();
        if (i == fs.size())
          for (std::size_t j = 0; j < fs.size(); ++j)
            if (sameName(fs[j].name, name)) {
              i = j;
              break;
            }
        // An unknown member is skipped, not refused, and leaves the cursor where it was.
        if (i == fs.size()) {
          m.skip();
          return;
        }
        cursor = i + 1;
        // Field 70, for example, is bit 6 of word 1. A repeated member sets the same bit again and
        // is read into the same field once more.
        seen[i / 64] |= std::uint64_t{1} << (i % 64);
        PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
        value(resolve(fs[i].type, &fp), ops->fields[i](r), m, &fp, depth + 1);
      });
    }
    // Input of another kind is not refused here. It is skipped, no bit is set, and the loop below
    // reads all fields as null, so any failure comes from a field.
    if (in.kind() != NodeKind::Object) in.skip();
    for (std::size_t i = 0; i < fs.size(); ++i) {
      // Absent fields are handled after all present ones, in declaration order; a bad member that
      // is present is therefore reported before a missing one.
      if ((seen[i / 64] >> (i % 64)) & 1) continue;
      PathFrame fp{p, PathFrame::Kind::Member, fs[i].name, 0};
      null(resolve(fs[i].type, &fp), ops->fields[i](r), &fp, depth + 1, false);
    }
  }

  // Returns an index below k.constructors.size(), which the caller uses unchecked to find the
  // parameters. With validation on, only the form chosen by enumByIndex is accepted; with it off,
  // both numbers and names are.
  std::size_t constructorOf(const TD::Enumeration& k, In& e, const PathFrame* p) const {
    const NodeKind nk = e.kind();
    const bool number = nk == NodeKind::Int || nk == NodeKind::Float;
    if (s_.enumByIndex ? (number || !s_.validate) : (nk == NodeKind::Text || !s_.validate)) {
      if (nk == NodeKind::Int) {
        // The common case, without the double: an index in range.
        const std::int64_t i = e.integer();
        // An integer out of range does not fail here but falls through to the number branch, which
        // builds the message.
        if (i >= 0 && static_cast<std::uint64_t>(i) < k.constructors.size()) return static_cast<std::size_t>(i);
      }
      if (number) {
        const double i = e.number();
        if (integral32(i) && i >= 0 && i < static_cast<double>(k.constructors.size())) return static_cast<std::size_t>(i);
        fail("no constructor of index " + lang::numberToText(i) + " in " + std::string(k.enumName), p);
      }
      if (nk == NodeKind::Text) {
        const std::string_view name = e.text();
        if (std::size_t index; descriptorKind::constructorByName(k, name, index)) return index;
        fail("no constructor " + std::string(name) + " in " + std::string(k.enumName), p);
      }
    }
    // Reached by kinds that can name no constructor, such as a boolean, whether or not validation
    // is on. The function has no return after this, so fail must not come back.
    fail(s_.enumByIndex ? "must be int" : "must be string", p);
  }

  void enumeration(const TD::Enumeration& k, const TD& d, void* v, In& in, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const EnumOps*>(d.ops);
    void* params[kMaxParameters];
    // In the plain form the value stands for itself: 5 is read as constructor 0 holding 5, at the
    // same path and depth. Null never arrives here, because value() has already sent it to null(),
    // which clears the enumeration.
    if (s_.options == OptionForm::Plain && k.enumName == "Option") {
      ops->select(v, 0);
      ops->params(v, params);
      value(resolve(k.parameters[0][0], p), params[0], in, p, depth);
      return;
    }
    if (in.kind() != NodeKind::Array) fail("must be array", p);
    checkDepth(depth + 1, p);
    std::size_t pos = 0, idx = 0, n = 0;
    // The array holds the constructor first, then its parameters. Element 0 must be handled first,
    // since only after select can params give the places that later elements are read into. Paths
    // count the constructor as 0, so the first parameter is at index 1.
    in.elements([&](In& e) {
      if (pos == 0) {
        idx = constructorOf(k, e, p);
        ops->select(v, idx);
        n = ops->params(v, params);
      } else if (pos <= n) {
        PathFrame fp{p, PathFrame::Kind::Index, {}, pos};
        value(resolve(k.parameters[idx][pos - 1], &fp), params[pos - 1], e, &fp, depth + 1);
      } else {
        // Surplus elements are ignored.
        e.skip();
      }
      ++pos;
    });
    // A constructor with 2 parameters needs pos to reach 3. The test for 0 catches the empty
    // array, where no constructor was selected.
    if (pos == 0 || pos < n + 1) fail("paramters are too short", p);
  }

  void entries(const MapOps* ops, KeyKind keys, TypeRef valueRef, void* v, In& in, const PathFrame* p,
               std::size_t depth) {
    ops->clear(v);
    // Anything but an object gives an empty map, even under validation, whereas a list in the same
    // situation fails.
    if (in.kind() != NodeKind::Object) {
      in.skip();
      return;
    }
    checkDepth(depth + 1, p);
    const TD* vd = nullptr;
    in.members([&](std::string_view name, In& m) {
      PathFrame fp{p, PathFrame::Kind::Key, name, 0};
      void* slot;
      if (keys == KeyKind::Integer) {
        const auto key = parseIntKey(name);
        if (!key) badIntKey(name, &fp);
        slot = ops->atInt(v, *key);
      } else {
        slot = ops->atText(v, name);
      }
      // Resolved at the first entry and then reused, so an empty object never resolves the value
      // type.
      if (!vd) vd = &resolve(valueRef, &fp);
      value(*vd, slot, m, &fp, depth + 1);
    });
  }

  void collection(const TD::Collection& k, const TD& d, void* v, In& in, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const SequenceOps*>(d.ops);
    // Elements are appended below, so old content has to go first.
    ops->clear(v);
    if (in.kind() != NodeKind::Array) {
      if (s_.validate) fail("must be array", p);
      in.skip();
      return;
    }
    checkDepth(depth + 1, p);
    const TD* ed = nullptr;
    std::size_t i = 0;
    auto each = [&](In& e) {
      PathFrame fp{p, PathFrame::Kind::Index, {}, i};
      // Where the sequence can give out a new element's address, it is filled in place; otherwise
      // append passes one to a callback. Both ways read the element at depth + 1.
      if (ops->emplaceBack) {
        void* elem = ops->emplaceBack(v);
        if (!ed) ed = &resolve(k.element, &fp);
        value(*ed, elem, e, &fp, depth + 1);
      } else {
        struct Ctx {
          DirectReader* r;
          // A pointer to the cached descriptor pointer, so that what the callback resolves for the
          // first element is still there for the next.
          const TD** ed;
          TypeRef ref;
          In* in;
          const PathFrame* fp;
          std::size_t depth;
        } ctx{this, &ed, k.element, &e, &fp, depth};
        ops->append(
            v,
            [](void* c, void* elem) {
              auto& x = *static_cast<Ctx*>(c);
              if (!*x.ed) *x.ed = &x.r->resolve(x.ref, x.fp);
              x.r->value(**x.ed, elem, *x.in, x.fp, x.depth + 1);
            },
            &ctx);
      }
      ++i;
    };
    // Making room needs both the reader's permission and a sequence that offers reserve; the
    // elements are read the same way in either case.
    if (sized_ && ops->reserve)
      in.elementsSized([&](std::size_t n) { ops->reserve(v, n); }, each);
    else
      in.elements(each);
  }

  void primitive(const TD::Primitive& k, const TD& d, void* v, In& in, const PathFrame* p) {
    const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
    const NodeKind nk = in.kind();
    const bool number = nk == NodeKind::Int || nk == NodeKind::Float;
    switch (k.kind) {
      case PrimitiveKind::Int: {
        if (nk == NodeKind::Int) {
          const std::int64_t i = in.integer();
          // An integer outside the range of lang::Int falls out of this chain to the check below:
          // refused under validation, otherwise converted by lang::toInt.
          if (i >= std::numeric_limits<lang::Int>::min() && i <= std::numeric_limits<lang::Int>::max()) {
            ops->setInt(v, static_cast<lang::Int>(i));
            return;
          }
        } else if (nk == NodeKind::Float && integral32(in.number())) {
          ops->setInt(v, static_cast<lang::Int>(in.number()));
          return;
        }
        if (s_.validate) wrong("Int", in, p);
        // Input that is not a number, text such as "7" included, gives 0 and is not parsed.
        ops->setInt(v, number ? lang::toInt(in.number()) : 0);
        return;
      }
      case PrimitiveKind::Float:
        // Integers are accepted for Float as well, and validation does not object to them.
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
        // Numbers do not count as booleans: 1 is refused under validation and gives false without
        // it.
        if (s_.validate) wrong("Bool", in, p);
        ops->setBool(v, false);
        return;
    }
  }

  bool sized_;
};

}  // namespace vavuzav::registry
