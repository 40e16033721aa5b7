#include "vavuzav/context/SectionCommandRecordTools.hpp"

#include <iterator>
#include <variant>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/context/SectionCommandEquality.hpp"

namespace vavuzav::context {

std::string SectionCommandRecordTools::toString(const SectionCommandRecord& record) {
  return "[SectionCommandRecord index: " + lang::intToText(record.i.value) + ", command: " + lang::show(record.c) +
         "]";
}

bool SectionCommandRecordTools::equals(const SectionCommandRecord& a, const SectionCommandRecord& b) {
  return a.i.value == b.i.value && commandEquals(a.c, b.c);
}

bool SectionCommandRecordTools::commandEquals(const SectionCommand& a, const SectionCommand& b) {
  // inputEquality::same over the enumeration, one part of its constructors
  // per source.
  namespace eq = sectionCommandEquality;
  if (a.index() != b.index()) return false;
  if (a.index() >= SectionCommand::kCount) throw std::bad_variant_access();
  static constexpr bool (*parts[])(const SectionCommand&, const SectionCommand&) = {
      &eq::samePayload<0>, &eq::samePayload<1>, &eq::samePayload<2>, &eq::samePayload<3>};
  static_assert(std::size(parts) == eq::kParts);
  return parts[a.index() / eq::kPerPart](a, b);
}

std::string_view SectionCommandRecordTools::constructorName(const SectionCommand& command) {
  return SectionCommand::kConstructors[command.index()];
}

}  // namespace vavuzav::context
