/*
 * Binds one type descriptor to a serializer with fixed settings, so later reads need only the
 * data.
 */
#include "vavuzav/online/serialize/CommandUnserializer.hpp"

#include <string>

#include "vavuzav/registry/SerialError.hpp"

namespace vavuzav::online::serialize {

// A null lookup leaves type names to the client's registry.
registry::SerializerSettings CommandUnserializer::settingsFor(bool useEnumIndex, const registry::Registry* lookup) {
  registry::SerializerSettings s;
  s.nullAlwaysAllowed = true;
  s.validate = true;
  s.enumByIndex = useEnumIndex;
  s.bytesAsBase64 = true;
  s.lookup = lookup;
  return s;
}

// Keeps the descriptor's address, not a copy, so the descriptor must outlive this reader.
CommandUnserializer::CommandUnserializer(const registry::TypeDescriptor& typeInformation, bool useEnumIndex,
                                         const registry::Registry* lookup)
    : typeInformation_(&typeInformation), serializer_(settingsFor(useEnumIndex, lookup)) {}

CommandUnserializer CommandUnserializer::forType(std::string_view typeName, bool useEnumIndex) {
  const registry::TypeDescriptor* d = registry::SerializedTypeRegistry::lookup(typeName);
  // Checked before the dereference below, so an unknown name fails here.
  if (!d) throw registry::SerialError("no registered type " + std::string(typeName), "");
  return CommandUnserializer(*d, useEnumIndex);
}

}  // namespace vavuzav::online::serialize
