#pragma once
// Reads plain data (objects, arrays, texts, numbers, as decoded from a data
// file or from JSON text) into a typed value of one registered type, with
// the settings that action programs and battle replay logs are stored in:
// every value may be null (an absent or null field reads as null, 0 or
// false whatever the type declares); every value is checked against its
// declared kind; enumerations carry their constructor as an index or as a
// name, as chosen; bytes are Base64 text. Enumeration values are arrays of
// the constructor and then its arguments (elements past the arguments are
// ignored, fewer fail); a value that does not fit raises the serializer's
// registry::SerialError naming the expected kind, and nothing partial is
// returned.
//
//   auto* d = registry::SerializedTypeRegistry::lookup("vavuzav.battle.action.dsl.ActionDsl");
//   CommandUnserializer reader(*d, false);   // constructors by name
//   ActionDsl program = reader.concrete<ActionDsl>(plainData);
#include <string_view>

#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::online::serialize {

class CommandUnserializer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.online.serialize.CommandUnserializer";

  // `lookup` replaces the client's registry for resolving type names.
  CommandUnserializer(const registry::TypeDescriptor& typeInformation, bool useEnumIndex,
                      const registry::Registry* lookup = nullptr);

  // The reader of the registered type of that full name; SerialError when
  // nothing is registered under it.
  static CommandUnserializer forType(std::string_view typeName, bool useEnumIndex);

  template <class T>
  T concrete(const registry::ValueTree& data) const {
    return serializer_.readValue<T>(*typeInformation_, data);
  }
  // Parses the text as JSON, then as concrete.
  template <class T>
  T unserialize(std::string_view text) const {
    return concrete<T>(registry::parseJson(text, serializer_.settings()));
  }

  const registry::TypeDescriptor& typeInformation() const noexcept { return *typeInformation_; }
  const registry::SerializerSettings& settings() const noexcept { return serializer_.settings(); }

  static registry::SerializerSettings settingsFor(bool useEnumIndex, const registry::Registry* lookup);

 private:
  const registry::TypeDescriptor* typeInformation_;
  registry::TypedSerializer serializer_;
};

}  // namespace vavuzav::online::serialize
