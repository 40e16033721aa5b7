#include "vavuzav/context/SectionCommandRecordTools.hpp"

#include <cstddef>
#include <iterator>
#include <string>
#include <variant>

#include "lang/NumberText.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandParts.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"

namespace vavuzav::context {

namespace {

namespace parts = sectionCommandParts;

// The part holding the command's constructor; a valueless command fails as
// a visit of it would.
std::size_t partOf(const SectionCommand& command) {
  if (command.index() >= SectionCommand::kCount) throw std::bad_variant_access();
  return command.index() / parts::kPerPart;
}

}  // namespace

std::string SectionCommandRecordTools::toString(const SectionCommandRecord& record) {
  return "[SectionCommandRecord index: " + lang::intToText(record.i.value) + ", command: " + commandText(record.c) +
         "]";
}

bool SectionCommandRecordTools::equals(const SectionCommandRecord& a, const SectionCommandRecord& b) {
  return a.i.value == b.i.value && commandEquals(a.c, b.c);
}

bool SectionCommandRecordTools::commandEquals(const SectionCommand& a, const SectionCommand& b) {
  if (a.index() != b.index()) return false;
  static constexpr bool (*same[])(const SectionCommand&, const SectionCommand&) = {
      &parts::samePayload<0>, &parts::samePayload<1>, &parts::samePayload<2>, &parts::samePayload<3>,
      &parts::samePayload<4>, &parts::samePayload<5>, &parts::samePayload<6>, &parts::samePayload<7>};
  static_assert(std::size(same) == parts::kParts);
  return same[partOf(a)](a, b);
}

std::string SectionCommandRecordTools::commandText(const SectionCommand& command) {
  static constexpr std::string (*text[])(const SectionCommand&) = {
      &parts::text<0>, &parts::text<1>, &parts::text<2>, &parts::text<3>,
      &parts::text<4>, &parts::text<5>, &parts::text<6>, &parts::text<7>};
  static_assert(std::size(text) == parts::kParts);
  return text[partOf(command)](command);
}

std::string_view SectionCommandRecordTools::constructorName(const SectionCommand& command) {
  return SectionCommand::kConstructors[command.index()];
}

}  // namespace vavuzav::context
