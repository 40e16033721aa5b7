/*
 * Compares logged commands and converts them to and from text. Equality narrows step by step: the
 * record's index, then the constructor, then the parameters, which a table of functions sends to
 * the separately compiled part for that constructor. Reading goes through the type registry, so
 * the enumeration must be registered before commandFromText is called.
 */
#include "vavuzav/context/SectionCommandRecordTools.hpp"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandParts.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context {

namespace {

namespace parts = sectionCommandParts;

// The part holding the command's constructor; a valueless command fails as
// a visit of it would.
std::size_t partOf(const SectionCommand& command) {
  if (command.index() >= SectionCommand::kCount) throw std::bad_variant_access();
  // kPerPart is rounded up, so an index below kCount gives a part below kParts. With a kCount of
  // 20, kPerPart would be 3 and index 7 would fall in part 2, which covers 6 to 8.
  return command.index() / parts::kPerPart;
}

}  // namespace

std::string SectionCommandRecordTools::toString(const SectionCommandRecord& record) {
  return "[SectionCommandRecord index: " + lang::intToText(record.i.value) + ", command: " + commandText(record.c) +
         "]";
}

bool SectionCommandRecordTools::equals(const SectionCommandRecord& a, const SectionCommandRecord& b) {
  // Differing indexes settle the answer before the commands are looked at.
  return a.i.value == b.i.value && commandEquals(a.c, b.c);
}

bool SectionCommandRecordTools::commandEquals(const SectionCommand& a, const SectionCommand& b) {
  // The parts compare parameters of one shared constructor, so this must come first. Two valueless
  // commands have equal indexes, pass here and make partOf throw.
  if (a.index() != b.index()) return false;
  static constexpr bool (*same[])(const SectionCommand&, const SectionCommand&) = {
      &parts::samePayload<0>, &parts::samePayload<1>, &parts::samePayload<2>, &parts::samePayload<3>,
      &parts::samePayload<4>, &parts::samePayload<5>, &parts::samePayload<6>, &parts::samePayload<7>};
  // Raising kParts without adding table entries stops the build here instead of indexing past the
  // end.
  static_assert(std::size(same) == parts::kParts);
  return same[partOf(a)](a, b);
}

std::string SectionCommandRecordTools::commandText(const SectionCommand& command) {
  // lang::show's form of an enumeration with a text form of its own: the
  // generated one, compiled once with the enumeration's operations.
  return command.toString();
}

std::string_view SectionCommandRecordTools::constructorName(const SectionCommand& command) {
  return SectionCommand::kConstructors[command.index()];
}

std::shared_ptr<const SectionCommand> SectionCommandRecordTools::commandFromText(std::string_view text) {
  const registry::TypeDescriptor* d = registry::SerializedTypeRegistry::lookup(SectionCommand::kTypeName);
  if (d == nullptr) throw lang::TextError("the input enumeration is not registered");
  return std::make_shared<const SectionCommand>(registry::TypedSerializer().fromJsonText<SectionCommand>(*d, text));
}

}  // namespace vavuzav::context
