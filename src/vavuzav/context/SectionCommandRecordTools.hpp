#pragma once
// The text forms and the equality of logged inputs.
//
// Equality is the one the record/replay log pairs a live Ready input with
// its recorded copy by: two records are equal when their entrance indexes
// are equal and their commands are equal. Enumeration values (and options)
// compare structurally, constructor and parameters, recursively; numbers,
// flags, texts and value types over them compare by value; records, lists,
// maps, byte strings and shared objects compare by identity (the same
// object). So a record inside an input never equals a copy of it read back
// from a stored log: only inputs made of enumerations, numbers, flags and
// texts pair across a replay (LogicReady, the asset-load Complete inputs).
// This is deliberate; see "Input equality" in docs/ARCHITECTURE.md.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"

namespace vavuzav::context {

class SectionCommandRecordTools {
 public:
  // "[SectionCommandRecord index: -1, command: BackButton(0)]".
  static std::string toString(const SectionCommandRecord& record);
  static bool equals(const SectionCommandRecord& a, const SectionCommandRecord& b);
  static bool commandEquals(const SectionCommand& a, const SectionCommand& b);
  // lang::show(command), compiled once: "BackButton(0)". Files that log an
  // input use this and need not include the whole input enumeration.
  static std::string commandText(const SectionCommand& command);
  // The constructor's name: "BackButton".
  static std::string_view constructorName(const SectionCommand& command);
  // A command read from its stored form (`["BackButton",0]`, as the
  // record/replay log writes it), compiled once: lang::TextError when the
  // enumeration is not registered, the serializer's error when the text
  // does not read.
  static std::shared_ptr<const SectionCommand> commandFromText(std::string_view text);
};

}  // namespace vavuzav::context
