#pragma once
// A value's JSON text appended to a string the caller keeps, written in the
// string's own room: a writer of many small texts (the recorder, one a
// recorded input) allocates nothing once its string has grown. The text is
// the one TypedSerializer::toJsonText gives.
#include <string>

#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::registry {

// On a failure `out` is left as it was. `value` points to the C++ type of
// d's key.
void appendJson(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value, std::string& out);

template <class T>
void appendJsonText(const TypedSerializer& serializer, const TypeDescriptor& d, const T& value, std::string& out) {
  serializer.checkType<T>(d);
  appendJson(serializer, d, &value, out);
}

}  // namespace vavuzav::registry
