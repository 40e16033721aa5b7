#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::reproduce {

namespace {

// Enumerations by constructor name: a log stays readable by a build whose
// enumerations gained constructors, and by a person.
// Looked up once: every recorded input is written through it, and the
// registry does not change after it is built.
const registry::TypeDescriptor& entryType() {
  static const registry::TypeDescriptor* const d = registry::SerializedTypeRegistry::lookup(LogPartStruct::kTypeName);
  if (d == nullptr) throw lang::TextError("the stored log entry type is not registered");
  return *d;
}

}  // namespace

std::string LogPartStructCodec::encode(const LogPartStruct& entry) {
  return registry::TypedSerializer().toJsonText(entryType(), entry);
}

LogPartStruct LogPartStructCodec::decode(std::string_view text) {
  return registry::TypedSerializer().fromJsonText<LogPartStruct>(entryType(), text);
}

}  // namespace vavuzav::context::reproduce
