#pragma once
// A value's JSON text appended to a string the caller keeps, written in the
// string's own room: a writer of many small texts (the recorder, one a
// recorded input) allocates nothing once its string has grown. The text is
// the one TypedSerializer::toJsonText gives.
#include <cstddef>
#include <string>

#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::registry {

// On a failure `out` is left as it was. `value` points to the C++ type of
// d's key.
void appendJson(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value, std::string& out);

// The value's text, and the comma after it, written by the walk at `at` of
// `room` over the bytes after it (JsonTextOut::InRoom: the room grown as the
// text needs, never cut back): where the text ends. For a writer that writes
// the text around it in the same string (JsonTextWriter::resumeAt). On a
// failure the room's bytes after `at` are unspecified.
std::size_t writeJsonInRoom(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value,
                            std::string& room, std::size_t at);

template <class T>
std::size_t writeJsonTextInRoom(const TypedSerializer& serializer, const TypeDescriptor& d, const T& value,
                                std::string& room, std::size_t at) {
  serializer.checkType<T>(d);
  return writeJsonInRoom(serializer, d, &value, room, at);
}

template <class T>
void appendJsonText(const TypedSerializer& serializer, const TypeDescriptor& d, const T& value, std::string& out) {
  serializer.checkType<T>(d);
  appendJson(serializer, d, &value, out);
}

}  // namespace vavuzav::registry
