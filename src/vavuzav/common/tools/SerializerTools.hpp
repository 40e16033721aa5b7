#pragma once
// A value's round trip through the generic serializer: the JSON text of
// the type registry's serializer (default settings: enumerations by
// constructor name, fields marked secret written empty) and the value read
// back from it. The type is found by its dotted name (kTypeName); a type the
// registry does not hold, or a value it cannot write, raises SerialError.
//
//   std::string text = SerializerTools::serialize(entry);
//   auto back = SerializerTools::unserialize<LogPartStruct>(text);
//   auto copy = SerializerTools::simulateSerialize(entry);  // a deep copy as reading makes it
#include <string>
#include <string_view>

#include "lang/TypeName.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::common::tools {

class SerializerTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.SerializerTools";

  template <lang::HasTypeName T>
  static std::string serialize(const T& value) {
    return registry::TypedSerializer().toJsonText(descriptor<T>(), value);
  }
  template <lang::HasTypeName T>
  static T unserialize(std::string_view text) {
    return registry::TypedSerializer().fromJsonText<T>(descriptor<T>(), text);
  }
  template <lang::HasTypeName T>
  static T simulateSerialize(const T& value) {
    return unserialize<T>(serialize(value));
  }

 private:
  template <class T>
  static const registry::TypeDescriptor& descriptor() {
    constexpr std::string_view key = lang::typeNameOf<T>;
    const registry::TypeDescriptor* d = registry::SerializedTypeRegistry::lookup(key);
    if (d == nullptr) throw registry::SerialError("type not registered: " + std::string(key), "");
    return *d;
  }
};

}  // namespace vavuzav::common::tools
