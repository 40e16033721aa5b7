#pragma once
// The typed JSON reader's short way: a document in the exact form the
// writer gives it (no white space, every member present and in the
// descriptor's order, short integers, texts of plain printable ASCII without
// escapes, each enumeration with exactly its parameters) is read straight
// from the text into the value, without the parser. The text is read within
// its bounds only, so it needs no copy and no padding.
//
// It gives up, saying so, at the first byte it does not expect; it never
// fails. The caller then reads the whole text again with the full reader,
// which writes every part of the value and reports the same faults as
// before: a text read here is one the full reader reads to the same value
// without a fault.
#include <string_view>

namespace vavuzav::registry {

class Registry;
struct SerializerSettings;
struct TypeDescriptor;

// Whether the whole text was read into `value` (a value of `d`'s C++
// type). When not, the value may be partly written.
bool readExactJson(const Registry& registry, const SerializerSettings& settings, const TypeDescriptor& d,
                   void* value, std::string_view text);

}  // namespace vavuzav::registry
