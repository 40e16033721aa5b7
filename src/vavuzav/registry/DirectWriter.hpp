#pragma once
// The serializer's write walk over the sink of one concrete writer: a
// writer class that is final (the JSON and MessagePack writers) has every
// event called directly and inlined into the walk, with no virtual call per
// value; over the abstract ValueSink it is the general walk every other sink
// (the value tree's builder) takes. Both give the same events in the same
// order, so a text is the same whichever way it was written. Included only
// by the serializer and its codecs.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/registry/ClassRef.hpp"
#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/ReadSupport.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/ValueStream.hpp"

namespace vavuzav::registry {

template <class Out>
class DirectWriter : Walk {
  using TD = TypeDescriptor;
  // Over the abstract sink the walk stays the general one, the reference the
  // concrete writers are held to.
  static constexpr bool kDirect = !std::is_same_v<Out, ValueSink>;

 public:
  DirectWriter(const Registry& r, const SerializerSettings& s, Out& out) : Walk(r, s), out_(out) {}

  void value(const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    if constexpr (kDirect) {
      // One switch on the kind, the kinds' walks inlined into it, instead of
      // the visit's call per value.
      switch (d.v.index()) {  // the kind (`index` is the registry entry's)
        case kIndex<TD::AnonymousRecord>: return at<TD::AnonymousRecord>(d, v, p, depth);
        case kIndex<TD::ClassRecord>: return at<TD::ClassRecord>(d, v, p, depth);
        case kIndex<TD::Enumeration>: return at<TD::Enumeration>(d, v, p, depth);
        case kIndex<TD::KeyedMap>: return at<TD::KeyedMap>(d, v, p, depth);
        case kIndex<TD::AbstractValue>: return at<TD::AbstractValue>(d, v, p, depth);
        case kIndex<TD::Collection>: return at<TD::Collection>(d, v, p, depth);
        case kIndex<TD::Primitive>: return at<TD::Primitive>(d, v, p, depth);
        case kIndex<TD::Text>: return at<TD::Text>(d, v, p, depth);
        case kIndex<TD::ClassName>: return at<TD::ClassName>(d, v, p, depth);
        case kIndex<TD::EnumName>: return at<TD::EnumName>(d, v, p, depth);
        case kIndex<TD::Bytes>: return at<TD::Bytes>(d, v, p, depth);
        case kIndex<TD::StringKeyedObject>: return at<TD::StringKeyedObject>(d, v, p, depth);
        default: fail("a type description of no kind", p);
      }
    } else {
      d.visit([&](const auto& k) { kind(k, d, v, p, depth); });
    }
  }

 private:
  template <class Kind>
  static constexpr std::size_t kIndex = TD::Variant::template indexOf<Kind>();
  // Each kind's walk out of line, the switch above jumping to it: inlined
  // into one walk, every value paid the frame and saved registers of the
  // largest kind (an enumeration, with its table of parameters).
  template <class Kind>
  [[gnu::noinline]] void at(const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    kind(*d.template getIf<Kind>(), d, v, p, depth);
  }

  // A value inside another: a text or a number is written here, without
  // the call into the walk, whose frame is made for every kind and cost a
  // leaf more than writing it (most values of a recorded input are
  // leaves).
  [[gnu::always_inline]] void child(const TD& type, const void* v, const PathFrame* p, std::size_t depth) {
    const TD* d = &type;
    if constexpr (kDirect) {
      // A value type held as its member (a key over a text, a time over a
      // number) is written as that member, as its kind's walk below would
      // write it, without the walk's frame for the type: most leaves of a
      // recorded input are such types, and the frame cost more than the
      // leaf.
      // (A child's type is always one of this registry's entries.)
      while (d->v.index() == kIndex<TD::AbstractValue>) {
        const TD* member = reg_.heldMember(*d);
        if (!member) break;
        v = static_cast<const AbstractOps*>(d->ops)->innerMut(const_cast<void*>(v));
        d = member;
      }
      if (d->v.index() == kIndex<TD::Text>) return kind(*d->template getIf<TD::Text>(), *d, v, p, depth);
      if (d->v.index() == kIndex<TD::Primitive>) {
        // An integer without a null (most numbers of a recorded input) is
        // written here, without the call into the primitives' walk.
        const auto& k = *d->template getIf<TD::Primitive>();
        const auto* ops = static_cast<const PrimitiveOps*>(d->ops);
        if (k.kind == PrimitiveKind::Int && !ops->isNull) return out_.integer(ops->getInt(v));
        return kind(k, *d, v, p, depth);
      }
    }
    value(*d, v, p, depth);
  }

  void fields(std::span<const FieldInfo> fs, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const RecordOps*>(d.ops);
    const void* r = ops->view(v);
    if (!r) {
      out_.null();
      return;
    }
    checkDepth(depth + 1, p);
    out_.beginObject(fs.size());
    for (std::size_t i = 0; i < fs.size(); ++i) {
      const FieldInfo& f = fs[i];
      PathFrame fp{p, PathFrame::Kind::Member, f.name, 0};
      // A field's name is a schema identifier (the generator refuses any
      // other): a writer may take it as text with nothing to escape.
      if constexpr (requires { out_.memberKey(f.name); })
        out_.memberKey(f.name);
      else
        out_.key(f.name);
      if (f.secret && !s_.secretsInClear) {
        out_.text("");
        continue;
      }
      child(resolve(f.type, &fp), ops->fields[i](const_cast<void*>(r)), &fp, depth + 1);
    }
    out_.endObject();
  }

  void kind(const TD::AnonymousRecord& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    fields(k.fields, d, v, p, depth);
  }
  void kind(const TD::ClassRecord& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    fields(k.fields, d, v, p, depth);
  }

  void kind(const TD::Enumeration& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const EnumOps*>(d.ops);
    const std::size_t idx = ops->index(v);
    void* params[kMaxParameters];
    if (s_.options == OptionForm::Plain && k.enumName == "Option") {
      if (idx == 0 && ops->params(v, params) == 1)
        child(resolve(k.parameters[0][0], p), params[0], p, depth);
      else
        out_.null();
      return;
    }
    if (idx >= k.constructors.size()) {  // an enumeration without constructors has no value but null
      out_.null();
      return;
    }
    checkDepth(depth + 1, p);
    const std::size_t n = ops->params(v, params);
    out_.beginArray(1 + n);
    if (s_.enumByIndex)
      out_.integer(static_cast<std::int64_t>(idx));
    else if constexpr (requires { out_.plainText(k.constructors[idx]); })
      out_.plainText(k.constructors[idx]);  // a schema identifier, as a field's name
    else
      out_.text(k.constructors[idx]);
    const std::uint64_t secret =
        idx < k.secretParameters.size() && !s_.secretsInClear ? k.secretParameters[idx] : 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (secret >> j & 1u) {
        out_.text("");
        continue;
      }
      PathFrame fp{p, PathFrame::Kind::Index, {}, j + 1};
      child(resolve(k.parameters[idx][j], &fp), params[j], &fp, depth + 1);
    }
    out_.endArray();
  }

  struct EntryCtx {
    DirectWriter* w;
    TypeRef ref;
    const TD* d;
    const PathFrame* p;
    std::size_t depth;
  };

  void mapEntries(const MapOps* ops, TypeRef valueRef, const void* v, const PathFrame* p, std::size_t depth) {
    checkDepth(depth + 1, p);
    out_.beginObject(ops->size(v));
    EntryCtx ctx{this, valueRef, nullptr, p, depth};
    ops->each(
        v,
        [](void* c, lang::Int ik, std::string_view tk, const void* val) {
          auto& x = *static_cast<EntryCtx*>(c);
          char buf[16];
          std::string_view name = tk;
          if (tk.data() == nullptr) {
            auto r = std::to_chars(buf, buf + sizeof buf, ik);
            name = std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
          }
          PathFrame fp{x.p, PathFrame::Kind::Key, name, 0};
          if (!x.d) x.d = &x.w->resolve(x.ref, &fp);
          x.w->out_.key(name);
          x.w->child(*x.d, val, &fp, x.depth + 1);
        },
        &ctx);
    out_.endObject();
  }

  void kind(const TD::KeyedMap& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    mapEntries(static_cast<const MapOps*>(d.ops), k.value, v, p, depth);
  }
  void kind(const TD::StringKeyedObject& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    mapEntries(static_cast<const MapOps*>(d.ops), k.value, v, p, depth);
  }

  void kind(const TD::AbstractValue& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const AbstractOps*>(d.ops);
    if (ops->isNull) {
      if (ops->isNull(v)) {
        out_.null();
        return;
      }
    } else if (kDirect && ops->elements) {
      if (const auto* seq = resolve(k.underlying, p).template getIf<TD::Collection>()) {
        elementsInPlace(*seq, ops, v, p, depth);
        return;
      }
    }
    if (kDirect && !ops->isNull && ops->innerMut) {
      // A type without a null whose underlying value is a member of it:
      // innerMut hands that member over unchanged (there is no null to make
      // present), without the callback a temporary needs.
      child(resolve(k.underlying, p), ops->innerMut(const_cast<void*>(v)), p, depth);
      return;
    }
    EntryCtx ctx{this, k.underlying, nullptr, p, depth};
    ops->inner(
        v,
        [](void* c, const void* inner) {
          auto& x = *static_cast<EntryCtx*>(c);
          x.w->child(x.w->resolve(x.ref, x.p), inner, x.p, x.depth);
        },
        &ctx);
  }

  // A value type's sequence read where its elements lie, as the sequence
  // itself would be written.
  void elementsInPlace(const TD::Collection& k, const AbstractOps* ops, const void* v, const PathFrame* p,
                       std::size_t depth) {
    const void* first = nullptr;
    const void* second = nullptr;
    std::size_t firstRun = 0;
    std::size_t stride = 0;
    const std::size_t n = ops->elements(v, &first, &firstRun, &second, &stride);
    checkDepth(depth + 1, p);
    out_.beginArray(n);
    const TD* element = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      PathFrame fp{p, PathFrame::Kind::Index, {}, i};
      if (!element) element = &resolve(k.element, &fp);
      const char* at = i < firstRun ? static_cast<const char*>(first) + i * stride
                                    : static_cast<const char*>(second) + (i - firstRun) * stride;
      child(*element, at, &fp, depth + 1);
    }
    out_.endArray();
  }

  void kind(const TD::Collection& k, const TD& d, const void* v, const PathFrame* p, std::size_t depth) {
    const auto* ops = static_cast<const SequenceOps*>(d.ops);
    checkDepth(depth + 1, p);
    out_.beginArray(ops->size(v));
    struct Ctx {
      DirectWriter* w;
      TypeRef ref;
      const TD* d;
      const PathFrame* p;
      std::size_t depth;
      std::size_t i;
    } ctx{this, k.element, nullptr, p, depth, 0};
    ops->each(
        v,
        [](void* c, const void* e) {
          auto& x = *static_cast<Ctx*>(c);
          PathFrame fp{x.p, PathFrame::Kind::Index, {}, x.i++};
          if (!x.d) x.d = &x.w->resolve(x.ref, &fp);
          x.w->child(*x.d, e, &fp, x.depth + 1);
        },
        &ctx);
    out_.endArray();
  }

  void kind(const TD::Primitive& k, const TD& d, const void* v, const PathFrame*, std::size_t) {
    const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
    if (ops->isNull && ops->isNull(v)) {
      out_.null();
      return;
    }
    switch (k.kind) {
      case PrimitiveKind::Int: out_.integer(ops->getInt(v)); break;
      case PrimitiveKind::Float: out_.number(ops->getFloat(v)); break;
      case PrimitiveKind::Bool: out_.boolean(ops->getBool(v)); break;
    }
  }

  void kind(const TD::Text&, const TD&, const void* v, const PathFrame*, std::size_t) {
    out_.text(*static_cast<const std::string*>(v));
  }
  void kind(const TD::ClassName&, const TD&, const void* v, const PathFrame*, std::size_t) {
    const auto& c = *static_cast<const ClassRef*>(v);
    if (c.isNone())
      out_.null();
    else
      out_.text(c.name());
  }
  void kind(const TD::EnumName&, const TD&, const void* v, const PathFrame*, std::size_t) {
    const auto& e = *static_cast<const EnumRef*>(v);
    if (e.isNone())
      out_.null();
    else
      out_.text(e.name());
  }
  void kind(const TD::Bytes&, const TD&, const void* v, const PathFrame*, std::size_t) {
    const auto& b = *static_cast<const lang::Bytes*>(v);
    if (s_.bytesAsBase64)
      out_.text(base64Encode(b));
    else
      out_.bytes(b);
  }

  Out& out_;
};

}  // namespace vavuzav::registry
