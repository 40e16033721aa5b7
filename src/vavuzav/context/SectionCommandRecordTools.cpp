#include "vavuzav/context/SectionCommandRecordTools.hpp"

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/context/InputEquality.hpp"

namespace vavuzav::context {

std::string SectionCommandRecordTools::toString(const SectionCommandRecord& record) {
  return "[SectionCommandRecord index: " + lang::intToText(record.i.value) + ", command: " + lang::show(record.c) +
         "]";
}

bool SectionCommandRecordTools::equals(const SectionCommandRecord& a, const SectionCommandRecord& b) {
  return a.i.value == b.i.value && commandEquals(a.c, b.c);
}

bool SectionCommandRecordTools::commandEquals(const SectionCommand& a, const SectionCommand& b) {
  return inputEquality::same(a, b);
}

std::string_view SectionCommandRecordTools::constructorName(const SectionCommand& command) {
  return SectionCommand::kConstructors[command.index()];
}

}  // namespace vavuzav::context
