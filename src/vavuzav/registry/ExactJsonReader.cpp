// Reads the writer's exact form of a document (ExactJsonReader.hpp): an
// entry with a generated reader through it, any other by its descriptor.
// Each kind makes the same calls on the value's operations, in the same
// order, as the full reader (DirectReader.hpp) makes for that input, so that
// the value is the same (but that an enumeration already holding the
// constructor read keeps its payload, whose every part the reading of the
// parameters writes, ExactJsonCursor::select); any input the full reader
// would read another way (a null, an absent or unknown member, a number of
// another kind, an escape, white space) ends the reading here.
#include "vavuzav/registry/ExactJsonReader.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/registry/ClassRef.hpp"
#include "vavuzav/registry/ExactJsonCursor.hpp"
#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/ReadSupport.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypeDescriptorKind.hpp"

namespace vavuzav::registry {

namespace {

using TD = TypeDescriptor;

using namespace descriptorKind;

bool fields(ExactJsonCursor& c, std::span<const FieldInfo> fs, const TD& d, void* v, std::size_t depth) {
  if (!c.open('{', depth)) return false;
  const auto* ops = static_cast<const RecordOps*>(d.ops);
  void* r = ops->fresh(v);
  for (std::size_t i = 0; i < fs.size(); ++i) {
    if (i > 0 && !c.next(',')) return false;
    if (!c.key(fs[i].name) || !c.value(fs[i].type, ops->fields[i](r), depth + 1)) return false;
  }
  return c.next('}');
}

bool enumeration(ExactJsonCursor& c, const TD::Enumeration& k, const TD& d, void* v, std::size_t depth) {
  std::size_t idx = 0;
  if (!c.openEnumeration(k, depth, idx)) return false;
  const auto* ops = static_cast<const EnumOps*>(d.ops);
  void* params[kMaxParameters];
  ExactJsonCursor::select(*ops, v, idx);
  const std::size_t n = ops->params(v, params);
  for (std::size_t j = 0; j < n; ++j)
    if (!c.next(',') || !c.value(k.parameters[idx][j], params[j], depth + 1)) return false;
  return c.next(']');
}

bool entries(ExactJsonCursor& c, const MapOps* ops, KeyKind keys, TypeRef valueRef, void* v, std::size_t depth) {
  if (!c.open('{', depth)) return false;
  ops->clear(v);
  if (c.next('}')) return true;
  do {
    std::string_view name;
    if (!c.text(name) || !c.next(':')) return false;
    void* slot;
    if (keys == KeyKind::Integer) {
      const auto k = parseIntKey(name);
      if (!k) return false;
      slot = ops->atInt(v, *k);
    } else {
      slot = ops->atText(v, name);
    }
    if (!c.value(valueRef, slot, depth + 1)) return false;
  } while (c.next(','));
  return c.next('}');
}

bool collection(ExactJsonCursor& c, const TD::Collection& k, const TD& d, void* v, std::size_t depth) {
  const auto* ops = static_cast<const SequenceOps*>(d.ops);
  if (!ops->emplaceBack || !c.open('[', depth)) return false;
  ops->clear(v);
  if (c.next(']')) return true;
  do {
    if (!c.value(k.element, ops->emplaceBack(v), depth + 1)) return false;
  } while (c.next(','));
  return c.next(']');
}

bool primitive(ExactJsonCursor& c, const TD::Primitive& k, const TD& d, void* v) {
  const auto* ops = static_cast<const PrimitiveOps*>(d.ops);
  switch (k.kind) {
    case PrimitiveKind::Int: {
      lang::Int i = 0;
      if (!c.readInt(i)) return false;
      ops->setInt(v, i);
      return true;
    }
    case PrimitiveKind::Float: {
      double x = 0;
      if (!c.readFloat(x)) return false;
      ops->setFloat(v, x);
      return true;
    }
    case PrimitiveKind::Bool: {
      bool b = false;
      if (!c.readBool(b)) return false;
      ops->setBool(v, b);
      return true;
    }
  }
  return false;
}

}  // namespace

bool ExactJsonCursor::walk(const TD& d, void* v, std::size_t depth) {
  switch (d.v.index()) {
    case kAnonymousRecord: return fields(*this, as<kAnonymousRecord>(d).fields, d, v, depth);
    case kClassRecord: return fields(*this, as<kClassRecord>(d).fields, d, v, depth);
    case kEnumeration: return enumeration(*this, as<kEnumeration>(d), d, v, depth);
    case kKeyedMap: {
      const auto& k = as<kKeyedMap>(d);
      return entries(*this, static_cast<const MapOps*>(d.ops), k.keyKind, k.value, v, depth);
    }
    case kStringKeyedObject:
      return entries(*this, static_cast<const MapOps*>(d.ops), KeyKind::Text, as<kStringKeyedObject>(d).value, v,
                     depth);
    case kAbstractValue: {
      const auto* ops = static_cast<const AbstractOps*>(d.ops);
      if (!ops->innerMut || peek('n')) return false;
      return value(as<kAbstractValue>(d).underlying, ops->innerMut(v), depth);
    }
    case kCollection: return collection(*this, as<kCollection>(d), d, v, depth);
    case kPrimitive: return primitive(*this, as<kPrimitive>(d), d, v);
    case kText: return readText(*static_cast<std::string*>(v));
    case kClassName: {
      std::string_view t;
      if (!text(t)) return false;
      *static_cast<ClassRef*>(v) = reg_.findClass(t);
      return true;
    }
    case kEnumName: {
      std::string_view t;
      if (!text(t)) return false;
      *static_cast<EnumRef*>(v) = reg_.findEnum(t);
      return true;
    }
    default: return false;
  }
}

bool readExactJson(const Registry& registry, const SerializerSettings& settings, const TypeDescriptor& d,
                   void* value, std::string_view text) {
  ExactJsonCursor c(registry, settings, text);
  // The root through its generated reader when it is this registry's entry.
  const bool own = d.index < registry.size() && &registry.entries()[d.index] == &d;
  const ExactJsonFn f = own ? registry.exactJson(d.index) : nullptr;
  return (f ? f(c, value, 0) : c.walk(d, value, 0)) && c.atEnd();
}

}  // namespace vavuzav::registry
