/*
 * Builds a whole record from a command and an entrance index, so tests calling it need no record
 * definition themselves.
 */
#include "support/InputRecord.hpp"

#include "vavuzav/context/HookDispatcherIndex.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"

namespace vztest {

void withRecordOf(vavuzav::context::SectionCommand&& command, lang::Int entrance, RecordUse use) {
  // The record is a temporary that dies when use returns, so use must copy what it keeps.
  use(vavuzav::context::SectionCommandRecord{std::move(command), vavuzav::context::HookDispatcherIndex{entrance}});
}

}  // namespace vztest
